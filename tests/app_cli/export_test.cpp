// Export of every example to PNG, SVG and PDF: the picture's size follows the
// graphs' extents and something is drawn inside each frame; bad requests
// fail without touching the output. With the program built, the same runs
// end to end through the vexowin binary.
#include "app/export.h"

#include <gtest/gtest.h>

#include <zlib.h>
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <vector>

#include "app/command_session.h"
#include "render/axis_scaling.h"
#include "render/painting.h"
#include "tests/app_cli/program_run.h"
#include "tests/platform/temp_directory.h"

namespace vexo {
namespace {

using testing::ReadBytes;
using testing::TempDirectory;
using testing::WriteBytes;

// Exports graphs with ExportGraphs and reads the results back, PNG as images, SVG and PDF as
// bytes. A CommandSession has to open a file first, since its set, services and curves are what
// the export draws from, and its messages end up in a string stream the tests inspect. The
// parameterised tests run over these examples, the others over single cases. Where VEXOWIN_BINARY
// is defined, the program itself is also run through the shell.
const char* const kExamples[] = {"cubic.vxp", "decay.vxp", "response.vxp", "japanese.vxp",
                                 "two.vxa"};

std::string Example(const char* name) {
    return std::string(VEXO_EXAMPLES) + "/" + name;
}

// Pixels that are not white inside the frame (its border lines left out).
int InkInsideFrame(const QImage& image, const Graph& graph, const Box& box, int dpi) {
    const FrameBox frame = GetFrameBox(graph);
    // Converts graph units, hundredths of a millimetre, to pixels from the picture's corner: 2540
    // units are an inch, so (3540 - 1000) * 100 / 2540 = 100 pixels at 100 dpi. Multiplying first
    // keeps the fraction that an early integer division would lose.
    auto px = [&](int units, int origin) { return (units - origin) * dpi / 2540; };
    // The inset steps over the border lines, which would otherwise count as ink in an empty frame.
    // A frame of 8 pixels or less in either direction gives 0.
    const int inset = 4;
    int ink = 0;
    for (int y = px(frame.y1, box.y1) + inset; y < px(frame.y2, box.y1) - inset; ++y) {
        for (int x = px(frame.x1, box.x1) + inset; x < px(frame.x2, box.x1) - inset; ++x) {
            // The comparison includes alpha, so a transparent pixel would count as ink too; the
            // background has to be opaque white.
            if (image.pixel(x, y) != qRgb(255, 255, 255)) ++ink;
        }
    }
    return ink;
}

class ExportTest : public ::testing::TestWithParam<const char*> {
  protected:
    TempDirectory dir;
    std::ostringstream messages;
    // Members are built in the order declared, so the stream exists before the session receives it
    // and outlives it on destruction.
    CommandSession session{messages};
};

TEST_P(ExportTest, PngHasTheBoxSizeAndInkInEveryFrame) {
    ASSERT_TRUE(session.Open(Example(GetParam())));
    ExportOptions options;
    options.dpi = 100;
    ASSERT_TRUE(
        ExportGraphs(session.set, session.services, &session.curves, dir / "out.png", options));
    EXPECT_EQ(messages.str(), "");
    const Box box = PictureBounds(session.set.Graphs());
    // The expected size comes from the same bounds and resolution as the export, so the test
    // follows changes to the examples.
    const ExportSize size = PixelSize(box.x2 - box.x1, box.y2 - box.y1, options.dpi);
    QImage image(QString::fromStdString(dir / "out.png"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), size.width);
    EXPECT_EQ(image.height(), size.height);
    for (const auto& graph : session.set.Graphs())
        EXPECT_GT(InkInsideFrame(image, *graph, box, options.dpi), 50) << graph->fileName.str();
}

// The program's own PNG writer: the resolution of the export in the file, and
// files no more than 15 % larger than Qt's writer makes of the same pixels.
TEST_P(ExportTest, PngCarriesItsResolutionAndStaysSmall) {
    ASSERT_TRUE(session.Open(Example(GetParam())));
    ExportOptions options;
    options.dpi = 150;
    ASSERT_TRUE(
        ExportGraphs(session.set, session.services, &session.curves, dir / "out.png", options));
    const QImage image(QString::fromStdString(dir / "out.png"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.dotsPerMeterX(), 5906);
    EXPECT_EQ(image.dotsPerMeterY(), 5906);
    ASSERT_TRUE(image.save(QString::fromStdString(dir / "qt.png"), "PNG"));
    EXPECT_LE(double(std::filesystem::file_size(dir / "out.png")),
              1.15 * double(std::filesystem::file_size(dir / "qt.png")));
}

// The examples are the first thing a user opens: every text of theirs lies on
// the page, below its top and right of its left edge.
TEST_P(ExportTest, EverythingDrawnLiesOnThePage) {
    ASSERT_TRUE(session.Open(Example(GetParam())));
    ASSERT_TRUE(ExportGraphs(session.set, session.services, &session.curves, dir / "out.png", {}));
    // The picture box is what is drawn widened by 10 mm on every side.
    const Box box = PictureBounds(session.set.Graphs());
    // Adding 1000 units takes the margin off again: a box starting at -400 means drawing starts at
    // 600, on the page, while -1200 would give -200 and fail.
    EXPECT_GE(box.x1 + 1000, 0);
    EXPECT_GE(box.y1 + 1000, 0);
}

TEST_P(ExportTest, SvgAndPdfAreCompleteDocuments) {
    ASSERT_TRUE(session.Open(Example(GetParam())));
    ASSERT_TRUE(ExportGraphs(session.set, session.services, &session.curves, dir / "out.svg", {}));
    // The upper-case ending also checks that the format is recognised regardless of case.
    ASSERT_TRUE(ExportGraphs(session.set, session.services, &session.curves, dir / "out.PDF", {}));
    const std::string svg = ReadBytes(dir / "out.svg");
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("<polyline"), std::string::npos);
    EXPECT_NE(svg.find("<text"), std::string::npos);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    const std::string pdf = ReadBytes(dir / "out.PDF");
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    // This marker closes a PDF, so a file cut off while being written would fail here.
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
    EXPECT_GT(pdf.size(), 2000u);
    EXPECT_EQ(messages.str(), "");
}

// Five examples and three TEST_P bodies make fifteen tests; a name added to the array gets all
// three.
INSTANTIATE_TEST_SUITE_P(Examples, ExportTest, ::testing::ValuesIn(kExamples));

// A Plotek DPM file exports with the data of its blocks drawn in the frame.
TEST(Export, APlotekDpmFileDrawsItsData) {
    std::ostringstream messages;
    CommandSession session(messages);
    ASSERT_TRUE(session.Open(std::string(VEXO_FIXTURES) + "/plotek/two_blocks.dpm"));
    ASSERT_EQ(session.set.Count(), 1);
    TempDirectory dir;
    ExportOptions options;
    options.dpi = 100;
    ASSERT_TRUE(
        ExportGraphs(session.set, session.services, &session.curves, dir / "dpm.png", options));
    EXPECT_EQ(messages.str(), "");
    const QImage image(QString::fromStdString(dir / "dpm.png"));
    ASSERT_FALSE(image.isNull());
    const Box box = PictureBounds(session.set.Graphs());
    EXPECT_GT(InkInsideFrame(image, session.set.At(0), box, options.dpi), 50);
}

TEST(Export, OneGraphOfTwoIsFramedAlone) {
    std::ostringstream messages;
    CommandSession session(messages);
    ASSERT_TRUE(session.Open(Example("two.vxa")));
    ASSERT_EQ(session.set.Count(), 2);
    TempDirectory dir;
    ExportOptions options;
    options.dpi = 50;
    ASSERT_TRUE(
        ExportGraphs(session.set, session.services, &session.curves, dir / "all.png", options));
    // Graphs are numbered from 1 here, so 2 is the second; the export before it left the number at
    // its default and drew both.
    options.graph = 2;
    ASSERT_TRUE(
        ExportGraphs(session.set, session.services, &session.curves, dir / "two.png", options));
    const QImage all(QString::fromStdString(dir / "all.png"));
    const QImage second(QString::fromStdString(dir / "two.png"));
    // Both pictures use 50 dpi, so their heights compare directly: if the pair is 600 pixels high,
    // the single graph must stay below 400.
    EXPECT_LT(second.height(), all.height() * 2 / 3);
}

TEST(Export, AThumbnailFitsItsLongerSideIntoTheSizeAsked) {
    std::ostringstream messages;
    CommandSession session(messages);
    ASSERT_TRUE(session.Open(Example("two.vxa")));
    TempDirectory dir;
    ExportOptions options;
    options.thumbnail = 128;
    ASSERT_TRUE(
        ExportGraphs(session.set, session.services, &session.curves, dir / "t.png", options));
    const QImage thumbnail(QString::fromStdString(dir / "t.png"));
    EXPECT_LE(std::max(thumbnail.width(), thumbnail.height()), 128);
    EXPECT_GE(std::max(thumbnail.width(), thumbnail.height()), 100);  // whole dots per inch
    // File managers pass temporary names: a thumbnail is a PNG whatever the name says.
    for (const char* name : {"thumb-3Fx9Qa", "t.svg", "t.PDF.tmp"}) {
        ASSERT_TRUE(
            ExportGraphs(session.set, session.services, &session.curves, dir / name, options))
            << messages.str();
        EXPECT_EQ(ReadBytes(dir / name).rfind("\x89PNG\r\n\x1a\n", 0), 0u) << name;
    }
    // Thumbnails are of a sensible size; a size of 0 asks for none.
    for (const auto& [name, size] : {std::pair<const char*, int>{"t.png", 8}, {"zero.png", 0}}) {
        options.thumbnail = size;
        EXPECT_FALSE(
            ExportGraphs(session.set, session.services, &session.curves, dir / name, options));
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "zero.png"));
}

TEST(Export, BadRequestsFailAndLeaveTheOutputAlone) {
    std::ostringstream messages;
    CommandSession session(messages);
    ASSERT_TRUE(session.Open(Example("cubic.vxp")));
    TempDirectory dir;
    WriteBytes(dir / "old.png", "old");
    struct Case {
        std::string out;
        ExportOptions options;
    };
    for (const Case& c : {Case{dir / "old.png", {2, 150}}, Case{dir / "old.png", {0, 0}},
                          Case{dir / "out.bmp", {}}, Case{dir / "missing/x.png", {}}}) {
        messages.str("");
        EXPECT_FALSE(
            ExportGraphs(session.set, session.services, &session.curves, c.out, c.options));
        EXPECT_EQ(messages.str().rfind("エラー: ", 0), 0u) << messages.str();
    }
    EXPECT_EQ(ReadBytes(dir / "old.png"), "old");
    EXPECT_EQ(ExportFormatOf("a.SVG"), ExportFormat::Svg);
    EXPECT_EQ(ExportFormatOf(".png"), std::nullopt);
}

#ifdef VEXOWIN_BINARY
// The binary on files the test writes: its exit status (-1 for a signal or
// a hang); its messages (in Japanese, the program's own language) go to
// `errorFile`.
int RunBinary(std::vector<std::string> arguments, const std::string& errorFile) {
    testing::ProgramRun run;
    run.arguments = std::move(arguments);
    run.errorFile = errorFile;
    return testing::RunProgram(VEXOWIN_BINARY, run).status.value_or(-1);
}

// The cubic example, graph and data, in `dir`.
void CopyCubicInto(const TempDirectory& dir) {
    for (const char* name : {"cubic.dat", "cubic.vxp"})
        std::filesystem::copy_file(Example(name), dir / name);
}

TEST(Binary, ExportsConvertsAndFails) {
    TempDirectory dir;
    CopyCubicInto(dir);
    EXPECT_EQ(RunBinary({"--export", dir / "c.png", dir / "cubic.vxp"}, dir / "err"), 0)
        << ReadBytes(dir / "err");
    EXPECT_FALSE(QImage(QString::fromStdString(dir / "c.png")).isNull());
    // As the thumbnailer entry runs it.
    EXPECT_EQ(
        RunBinary({"--export", dir / "t.png", "--thumbnail", "64", dir / "cubic.vxp"}, dir / "err"),
        0)
        << ReadBytes(dir / "err");
    EXPECT_LE(QImage(QString::fromStdString(dir / "t.png")).width(), 64);
    EXPECT_EQ(RunBinary({"--convert", dir / "c2.vxp", dir / "cubic.vxp"}, dir / "err"), 0);
    EXPECT_EQ(ReadBytes(dir / "c2.vxp").rfind(" VexoWin ver. 1.5  VXP file\r\n", 0), 0u);
    // A data file that vanished is a warning: the picture is written without it.
    std::filesystem::remove(dir / "cubic.dat");
    EXPECT_EQ(RunBinary({"--export", dir / "d.png", dir / "cubic.vxp"}, dir / "err"), 0);
    EXPECT_NE(ReadBytes(dir / "err").find("エラー: cubic.dat が見つかりません。"),
              std::string::npos);
    EXPECT_FALSE(QImage(QString::fromStdString(dir / "d.png")).isNull());
    EXPECT_EQ(RunBinary({"--report"}, dir / "err"), 2);
}

// The streams of an exported PDF inflate whole, and their zlib headers say
// they were deflated at the program's level (2 … 5), not at zlib's default.
TEST(Binary, PdfStreamsAreDeflatedAtTheProgramsLevel) {
    TempDirectory dir;
    CopyCubicInto(dir);
    ASSERT_EQ(RunBinary({"--export", dir / "c.pdf", dir / "cubic.vxp"}, dir / "err"), 0)
        << ReadBytes(dir / "err");
    const std::string pdf = ReadBytes(dir / "c.pdf");
    int streams = 0;
    for (std::size_t at = pdf.find("/FlateDecode"); at != std::string::npos;
         at = pdf.find("/FlateDecode", at + 1)) {
        const std::size_t start = pdf.find("stream\n", at) + 7;
        const std::size_t end = pdf.find("endstream", start);
        ASSERT_NE(end, std::string::npos);
        const auto* bytes = reinterpret_cast<const Bytef*>(pdf.data() + start);
        EXPECT_EQ(bytes[1] >> 6, 1) << "stream " << streams;  // FLEVEL 1: levels 2 to 5
        std::vector<Bytef> inflated(1 << 22);
        uLongf size = static_cast<uLongf>(inflated.size());
        EXPECT_EQ(uncompress(inflated.data(), &size, bytes, static_cast<uLong>(end - start)), Z_OK)
            << "stream " << streams;
        ++streams;
    }
    EXPECT_GE(streams, 2);  // the page's contents and a font at least
}
#endif

}  // namespace
}  // namespace vexo
