// The PDF streams' compression level, set in zlib's deflateInit_.
#include "app/pdf_compression.h"

#include <zlib.h>

namespace vexo {
namespace {

// Read on the thread that writes the PDF, which is the one that set it.
thread_local int defaultLevel = Z_DEFAULT_COMPRESSION;

}  // namespace

PdfCompressionScope::PdfCompressionScope() {
    VexowinSetPdfDeflateLevel(kLevel);
}

PdfCompressionScope::~PdfCompressionScope() {
    VexowinSetPdfDeflateLevel(Z_DEFAULT_COMPRESSION);
}

}  // namespace vexo

extern "C" void VexowinSetPdfDeflateLevel(int level) {
    vexo::defaultLevel = level;
}

// zlib's deflateInit_ (the function behind its deflateInit macro) with the
// same parameters deflateInit gives deflateInit2_, but for the level.
extern "C" int deflateInit_(z_streamp stream, int level, const char* version, int streamSize) {
    if (level == Z_DEFAULT_COMPRESSION) level = vexo::defaultLevel;
    return deflateInit2_(stream, level, Z_DEFLATED, MAX_WBITS, 8, Z_DEFAULT_STRATEGY, version,
                         streamSize);
}
