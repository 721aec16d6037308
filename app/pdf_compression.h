// The compression level of the streams of the PDF files the program writes.
// QPdfWriter offers no setting and deflates at zlib's default level (6),
// which took 70 % of the export of ten data lines of 32000 points; level 4
// writes them in 40 % of that time, 7 % larger (bench/plot_speed).
#pragma once

namespace vexo {

// zlib's default level as the PDF writer asks for it, while an object of this
// class lives; one at a time, on the thread that writes the PDF.
//
// The level is set where zlib is asked for its default: the program defines
// zlib's deflateInit_ itself and exports it from the executable, whose symbols
// the dynamic linker finds first, also for Qt's calls. Outside such a scope,
// and in a binary that does not export it, zlib runs as it always does. The
// window's module carries a copy of this code, but it exports the level's
// setter as the executable does, so that its calls, like Qt's, reach the
// executable's copy.
class PdfCompressionScope {
  public:
    static constexpr int kLevel = 4;
    PdfCompressionScope();
    ~PdfCompressionScope();
    PdfCompressionScope(const PdfCompressionScope&) = delete;
    PdfCompressionScope& operator=(const PdfCompressionScope&) = delete;
};

}  // namespace vexo

// Sets the level deflateInit_ gives a default; of C linkage, to be exported.
extern "C" void VexowinSetPdfDeflateLevel(int level);
