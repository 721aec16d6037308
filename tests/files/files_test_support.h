// Helpers for the graph file tests: scratch directories, whole files, and
// writing or reading a graph through real files.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/decimal_comma_locale.h"
#include "data/line_reader.h"
#include "document/graph_model.h"
#include "ext/vexoext_block.h"
#include "files/graph_file.h"
#include "platform/file_io.h"
#include "platform/scripted_services.h"

namespace vexo::test {

// Gives the graph file tests real files to work on and a graph with every kind of record filled
// in. WrittenText sends a graph through WriteGraphFile and returns the bytes of the file. ReadText
// goes the other way: it puts bytes into a file, takes the identification line off the reader and
// lets ReadGraphFile continue from the second line. A test can therefore edit the text between the
// two steps. Scratch files live in a TempDirectory, which removes them when it goes out of scope,
// so their content has to be read or their descriptor opened before that.
class TempDirectory {
  public:
    TempDirectory() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vexo-files-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer. It
        // returns a pointer into that same buffer, which path_ copies before `pattern` is
        // destroyed.
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDirectory() {
        // With an error code remove_all reports a failure there instead of throwing; an exception
        // leaving the destructor would end the whole test program.
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

inline std::string ReadBytes(const std::string& path) {
    // Binary mode keeps CR LF and Ctrl-Z as they are on disk, which the byte comparisons depend
    // on. A file that cannot be opened yields an empty string, so the failure shows up in the
    // comparison of the caller.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    // The stream is flushed and closed when it goes out of scope at the return, so the caller can
    // open the path at once. Earlier content of the file is replaced.
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

inline std::string Fixture(const std::string& name) {
    return ReadBytes(std::string(VEXO_FIXTURES) + "/files/" + name);
}

// Lines of a CR LF text without their line ends, and back.
inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A final CR LF adds no empty line, but an empty line in the middle is kept: "a\r\n\r\nb\r\n"
    // gives "a", "" and "b". For an unended last line `end` becomes the text size, and start =
    // size + 2 then ends the loop.
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}
inline std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    // Each line gets a CR LF, the last one too, so a text that did not end in one comes back from
    // SplitLines and JoinLines with two bytes more.
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// Writes `graph` into a file and returns its bytes.
inline std::string WrittenText(const Graph& graph, bool withData = false) {
    TempDirectory dir;
    File file;
    EXPECT_EQ(OpenFile(dir / "out.vxp", FileMode::Create, file), 0);
    EXPECT_EQ(WriteGraphFile(graph, file, withData), 1);
    // Closing comes before ReadBytes, which opens the path a second time and should find the
    // complete file.
    EXPECT_EQ(file.Close(), 0);
    return ReadBytes(dir / "out.vxp");
}

// A reader on a file holding `bytes` (the file is removed at once; the
// descriptor stays readable).
inline std::unique_ptr<LineReader> ReaderOn(const std::string& bytes) {
    TempDirectory dir;
    WriteBytes(dir / "in.vxp", bytes);
    const int fd = LineReader::OpenForReading((dir / "in.vxp").c_str());
    EXPECT_GE(fd, 0);
    return std::make_unique<LineReader>(fd);
}

// Reads a graph file held in `bytes` into a new graph named `name`.
inline std::unique_ptr<Graph> ReadText(const std::string& bytes, ScriptedServices& services,
                                       int* embedded = nullptr,
                                       const std::string& name = "/nowhere/g.vxp") {
    auto reader = ReaderOn(bytes);
    std::string first;
    // The identification line has to be consumed here, since ReadGraphFile gets only the type
    // number and expects the reader to stand on the line after it.
    reader->readLine(first);
    auto graph = CreateGraph(name);
    const int type = IdentifyGraphFile(first);
    // EXPECT and not ASSERT, because the fatal macros return without a value and so do not compile
    // in a function that returns a graph.
    EXPECT_GE(type, kVersion10);
    EXPECT_LE(type, kVersion15);
    const int flag = ReadGraphFile(*graph, *reader, services, type);
    if (embedded) *embedded = flag;
    return graph;
}


}  // namespace vexo::test

namespace vexo::test {

inline constexpr const char* kMincho = "\x82\x6c\x82\x72 \x96\xbe\x92\xa9";  // ＭＳ 明朝

// A graph with every kind of record in use: an entry of every kind, texts,
// an arrow, a rectangle and a GRA figure, dots of one, three and ten points,
// masks and constants. Values are ones that six significant digits hold.
inline std::unique_ptr<Graph> MakeFullGraph(Services& services, const std::string& dir = "/data") {
    auto g = CreateGraph(dir + "/full.vxp");
    g->comment.assign("comment \x83\x65\x83\x58\x83\x67");  // comment テスト
    g->frameLeft = 3000;
    g->frameTop = 1200;
    g->frameWidth = 15000;
    g->frameHeight = 9000;
    g->frameBkColor = 0x00C0FFEE;
    g->magnification = 120;
    g->frameType = 3;
    g->sharedZero = 1;
    g->spareWord = 9;
    g->frameLine = {60, 0x0000FF, 250};
    // One entry for each kind index from 0 to 10. The columns cycle with k % 3 and one flag with k
    // % 2, so neighbouring entries differ: k = 7 gets columns 1 and 2 and flag 1, k = 8 gets
    // columns 2 and 3 and flag 0.
    for (int k = 0; k < 11; ++k) {
        const std::string name = dir + "/run" + std::to_string(k) + ".dat";
        const int i = AttachDataFile(*g, services, -1, name, static_cast<std::int16_t>(k % 3),
                                     static_cast<std::int16_t>(k % 3 + 1), 2, 500, k % 2, 1);
        // The fields below are set after AttachDataFile and so replace whatever it put there.
        DataEntry& e = g->entry(i);
        e.kind = kKindsByIndex[static_cast<std::size_t>(k)];
        e.tabAsSpace = 1;
        e.countAbsolute = 1;
        e.countValidOnly = 1;
        e.outsideRange = 1;
        e.line = {80, 0x112233, 400};
        e.lineType = 2;
        e.plotType = static_cast<std::int16_t>(k + 3);
        e.markerSize = 250;
        e.markerColor = 0x445566;
        e.xOnU = 1;
        e.yOnR = 1;
        e.readStep = 3;
        e.xAverage = 2;
        e.yAverage = 4;
        e.markerBrush = {2, 0x778899, 3};
        e.xTransformOn = 1;
        e.yTransformOn = 1;
        e.xTransform.assign("x*2+a");
        e.yTransform.assign("log(y)");
        e.spacing = 1;
        e.curvePoints = 201;
        e.degree = 3;
        e.fitFlags = 1;
        e.curveFrom = 0.5;
        e.curveTo = 1234.5;
        e.fixedX = -2.25;
        e.fixedY = 3.125;
        e.barBase = 0.75;
        e.curveLineType = 4;
        e.curveLine = {30, 0xABCDEF, 150};
        e.visible = k % 2 == 0;
        if (e.kind == Kind::General) {
            GeneralFitBlock block;
            block.function.assign("a*exp(-b*x)+c");
            block.derivatives[0].assign("exp(-b*x)");
            // Derivative 1 stays empty between two filled ones, so the writer has to give it an
            // empty line of its own to keep derivative 2 in its place.
            block.derivatives[2].assign("1");
            block.initialValues = {1.5, 0.25, -3, 4, 5, 6, 7, 8, 9.5};
            block.tolerance = 0.01;
            // The zeros at positions 1 and 3 are not stored in the file. They let the tests tell
            // the flags of the source graph from the ones that reading sets.
            block.freeFlags = {1, 0, 1, 0, 1, 1, 1, 1, 1};
            e.analysisBlock = block;
        }
        if (e.kind == Kind::ExternalDrawn || e.kind == Kind::ExternalHidden) {
            // A peak fit of the extension library, its settings taken from two lines.
            e.analysisName.assign("GAUSS_F");
            ExternalBlock block;
            // The block is initialised before the settings lines are loaded into it. Those are
            // passed one at a time with their line number, 0 and then 1, and are written to the
            // file in the same order.
            InitExternalAnalysis(nullptr, "GAUSS_F", block.bytes, nullptr, 1, nullptr);
            LOADEXTERNALANALYZE(nullptr, "0.1", 0, "GAUSS_F", ExternalBlockHandle(block.bytes));
            LOADEXTERNALANALYZE(nullptr, "1 2 1 5 1 1", 1, "GAUSS_F",
                                ExternalBlockHandle(block.bytes));
            e.analysisBlock = block;
        }
    }
    for (std::size_t a = 0; a < 4; ++a) {
        Axis& axis = g->axes[a];
        // Start values of -1.5, -3, -4.5 and -6, together with spare1 and scaleType, differ from
        // axis to axis, so a swap of two axis blocks cannot go unnoticed.
        axis.from = -1.5 * static_cast<double>(a + 1);
        axis.to = 250.5;
        axis.increment = 12.5;
        axis.division = 5;
        axis.spare1 = static_cast<std::int16_t>(11 * a);
        axis.spare2 = 99;
        axis.lineLimited = 1;
        axis.rangeStart = 500;
        axis.rangeEnd = 9500;
        axis.crossing = 3;
        axis.labelCount = 4;
        axis.firstLabel = 1;
        axis.labelInterval = 2;
        axis.plusSign = 1;
        axis.keepZeros = 1;
        axis.zeroAsZero = 0;
        axis.intDigits = 3;
        axis.decDigits = 2;
        axis.spareReal = 2.5;
        axis.scaleType = static_cast<std::int16_t>(a);
        axis.autoStep = 0;
        axis.sameAs = 0;
        axis.draw = a != 2;
        axis.drawLabels = 1;
        axis.overflowDigits = 0;
        axis.majorTicks = {0, 1, {50, 0x010203, 350}, 400, 2};
        axis.minorTicks = {1, 1, {20, 0x040506, 120}, 100, 3};
        axis.labelFont.lfHeight = -30;
        axis.labelFont.lfWeight = 700;
        axis.labelFont.lfItalic = 1;
        axis.labelFont.lfFaceName.assign("Arial");
        axis.labelColor = 0x00FF00;
        axis.labelShiftX = -100;
        axis.labelShiftY = 200;
    }
    g->titles[0].text.assign("X \x83\x65\x83\x58\x83\x67 %01E");  // X テスト %01E
    g->titles[1].text.assign("Y axis");
    // A new graph uses titles 0 and 1 only. PrepareTitle puts slot 2 into use, and it runs first
    // so that the values set below are the ones that stay.
    PrepareTitle(*g, 2);
    Title& free = g->titles[2];
    free.text.assign("%S150free text");
    free.color = 0x0000FF;
    free.background = 2;
    // Both angles must be equal here: reading sets the orientation from the escapement, so
    // differing values would not survive a round trip.
    free.latinFont.lfEscapement = free.latinFont.lfOrientation = 1800;
    free.japaneseFont.lfEscapement = free.japaneseFont.lfOrientation = 1800;
    free.japaneseFont.lfFaceName.assign(kMincho);
    PrepareArrow(*g, 0);
    g->arrows[0].inUse = 1;
    g->arrows[0].color = 0x123456;
    PrepareArrow(*g, 1);
    Arrow& box = g->arrows[1];
    box.inUse = 1;
    box.shape = kShapeRectangle;
    box.x1 = 10;
    box.y1 = 20;
    box.x2 = 30.5;
    box.y2 = 40.25;
    box.xReference = 1;
    box.yReference = 2;
    box.faceColor = 0x00FFFF;
    PrepareArrow(*g, 2);
    Arrow& gra = g->arrows[2];
    gra.inUse = 1;
    gra.shape = kShapeGra;
    gra.headLength = 15000;
    // The blank in the name makes the reader take the rest of the line as the file name and not
    // just the next word.
    gra.graFile.assign(dir + "/figure one.gra");
    for (std::size_t d = 0; d < 3; ++d) {
        Dot& dot = g->dots[d];
        dot.inUse = 1;
        // Gives the plot types 7, 30 and 31 for the three dots.
        dot.plotType = static_cast<std::int16_t>(d == 0 ? 7 : 29 + d);
        dot.lineWidth = 55;
        dot.lineColor = 0x00AA00;
        dot.dotColor = 0xAA0000;
        dot.lineLength = 800;
        dot.lineType = 1;
        dot.size = 350;
        dot.pitch = 200;
        dot.brush = {1, 0x101010, 4};
        dot.pointCount = static_cast<std::int16_t>(d == 0 ? 1 : d == 1 ? 3 : 10);
        for (int p = 0; p < dot.pointCount; ++p) {
            // Point p is (100p + 5, -50p), so p = 0 gives (5, 0) and p = 2 gives (205, -100). The
            // first point is written on the dot's own line and the others on lines of their own.
            dot.points[static_cast<std::size_t>(p)] = {static_cast<std::int16_t>(100 * p + 5),
                                                       static_cast<std::int16_t>(-50 * p)};
        }
    }
    g->symbolFont.lfHeight = -20;
    g->constants = {1, -2, 3.5, 0.001, 1e+10, 6, 7, 8, 9.25};
    // 1e-05 here and 1e+10 in the constants are written in exponent form, so that form is covered
    // in both directions.
    g->masks = {{0, 1, 2, 3, 4}, {3, -1.5, 2.5, 1e-05, 100}};
    return g;
}

}  // namespace vexo::test
