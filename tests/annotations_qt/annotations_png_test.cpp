// Renders a graph with a GRA figure, the three arrow kinds, rectangles with and
// without a shadow, dots and figures of several points and a legend to a PNG on
// the Qt surface, and checks that each item left ink where it was recorded.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>

#include <QImage>
#include <QPainter>

#include "data/line_reader.h"
#include "files/graph_file.h"
#include "platform/file_io.h"
#include "platform/headless_services.h"
#include "render/annotations.h"
#include "render/graph_body.h"
#include "render/qt/qt_surface.h"

namespace vexo {
namespace {

// 0.2 mm per pixel: a page of 240 × 180 mm in 1200 × 900 pixels.
constexpr int kPageUnitsPerPixel = 20;

void AddArrow(Graph& g, int index, int shape, double x1, double y1, double x2, double y2,
              Colour colour) {
    PrepareArrow(g, index);
    Arrow& a = g.arrows[static_cast<std::size_t>(index)];
    a.inUse = 1;
    a.shape = static_cast<std::int16_t>(shape);
    a.x1 = x1;
    a.y1 = y1;
    a.x2 = x2;
    a.y2 = y2;
    a.color = colour;
}

// The sample graph; `folder` is where its data file and figure lie ("" for
// names relative to the graph file, as the example graph file holds them).
std::unique_ptr<Graph> SampleGraph(const std::string& folder) {
    std::unique_ptr<Graph> g = CreateGraph("annotations.vxp");
    g->titles[0].text.assign("Time / s");
    g->titles[1].text.assign("Signal");
    HeadlessServices services;
    AttachDataFile(*g, services, -1, folder + "cubic.dat", 0, 1, 0, -1, 0, 0);
    // The GRA figure at 95 mm, 8 mm, 100 %.
    AddArrow(*g, 0, kShapeGra, 95, 8, 0, 0, 0);
    g->arrows[0].graFile.assign(folder + "figure.gra");
    g->arrows[0].headLength = 10000;
    AddArrow(*g, 1, kShapeFilledHead, 20, 20, 50, 45, 0x0000FF);
    g->arrows[1].width = 80;
    AddArrow(*g, 2, kShapeOpenHead, 20, 60, 50, 60, 0x008000);
    g->arrows[2].lineType = kLineDashed;
    AddArrow(*g, 3, kShapeErrorBarEnd, 70, 50, 70, 80, 0xFF0000);
    AddArrow(*g, 4, kShapeRectangle, 60, 15, 85, 35, 0x808080);
    g->arrows[4].headLength = 150;
    g->arrows[4].faceColor = 0xE0FFFF;
    AddArrow(*g, 5, kShapeRectangle, 100, 50, 130, 70, 0x000000);
    g->arrows[5].headLength = 0;
    g->arrows[5].faceColor = 0xFFE0E0;

    // A marker with a dashed line sample, a hatched polygon and a closed curve.
    auto dot = [&](int index, int plotType, std::initializer_list<DotPoint> points) -> Dot& {
        Dot& d = g->dots[static_cast<std::size_t>(index)];
        InitDot(d);
        d.inUse = 1;
        d.plotType = static_cast<std::int16_t>(plotType);
        d.pointCount = static_cast<std::int16_t>(points.size());
        std::copy(points.begin(), points.end(), d.points.begin());
        return d;
    };
    Dot& marker = dot(0, 4, {{2500, 8500}});
    marker.lineType = kLineDashed;
    marker.lineLength = 800;
    marker.dotColor = 0x0000C0;
    Dot& polygon = dot(1, 30, {{5000, 7500}, {6500, 9000}, {4000, 9300}});
    polygon.lineType = kLineSolid;
    polygon.brush.style = 2;
    polygon.brush.hatch = 5;
    polygon.dotColor = 0x008000;
    Dot& curve = dot(2, 32, {{9000, 8000}, {10500, 7300}, {12000, 8200}, {10500, 9400}});
    curve.lineType = kLineSolid;
    curve.lineWidth = 30;
    curve.lineColor = 0xC000C0;

    PrepareTitle(*g, 2);
    g->titles[2].x = 600;
    g->titles[2].y = 600;
    g->titles[2].text.assign("%01E%01N");
    return g;
}

TEST(AnnotationsPng, EveryKindLeavesInkWhereItWasRecorded) {
    char folder[] = "/tmp/annotations_png_XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    ::setenv("XDG_CONFIG_HOME", folder, 1);  // the GRA library's Pictor.ini

    std::unique_ptr<Graph> graph = SampleGraph(VEXO_EXAMPLES "/");
    QImage image(1200, 900, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QtSurface surface(painter);
        surface.SetWindowExt(kPageUnitsPerPixel, kPageUnitsPerPixel);
        surface.SetViewportExt(1, 1);
        HeadlessServices services;
        RenderGraphBody(*graph, services, surface, BodyRenderOptions{});
        DrawAnnotations(*graph, surface);
    }
    ASSERT_TRUE(image.save(VEXO_PNG_OUT "/annotations.png"));
    std::system((std::string("rm -rf '") + folder + "'").c_str());

    // Some pixel inside each recorded box (widened by a pixel) is not white.
    auto inked = [&](int x1, int y1, int x2, int y2) {
        for (int y = std::min(y1, y2) / kPageUnitsPerPixel - 1;
             y <= std::max(y1, y2) / kPageUnitsPerPixel + 1; ++y) {
            for (int x = std::min(x1, x2) / kPageUnitsPerPixel - 1;
                 x <= std::max(x1, x2) / kPageUnitsPerPixel + 1; ++x) {
                if (image.valid(x, y) && (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) return true;
            }
        }
        return false;
    };
    for (int i = 0; i <= 5; ++i) {
        const Box& b = graph->arrows[static_cast<std::size_t>(i)].box;
        EXPECT_TRUE(inked(b.x1, b.y1, b.x2, b.y2)) << "arrow " << i;
    }
    const Box& figure = graph->arrows[0].box;
    EXPECT_EQ(figure.x2 - figure.x1, 4000);  // the figure is 40 × 30 mm at 100 %
    EXPECT_EQ(figure.y2 - figure.y1, 3000);
    for (int i = 0; i <= 2; ++i) {
        const Box& b = graph->dots[static_cast<std::size_t>(i)].box;
        EXPECT_TRUE(inked(b.x1, b.y1, b.x2, b.y2)) << "dot " << i;
    }
    const Box& legend = graph->titles[2].box;
    EXPECT_GT(legend.x2 - legend.x1, 0);
    EXPECT_TRUE(inked(legend.x1, legend.y1, legend.x2, legend.y2));
}

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// examples/annotations.vxp is the sample graph as the graph-file writer writes
// it (the test writes the current form beside its PNG; copy it over the example
// when the sample changes), and the reader takes it back.
TEST(AnnotationsExample, IsTheSampleGraphAsWrittenAndReadsBack) {
    const std::string written = VEXO_PNG_OUT "/annotations.vxp";
    {
        File file;
        ASSERT_EQ(OpenFile(written, FileMode::Create, file), 0);
        ASSERT_EQ(WriteGraphFile(*SampleGraph(""), file, false), 1);
        ASSERT_EQ(file.Close(), 0);
    }
    const std::string example = VEXO_EXAMPLES "/annotations.vxp";
    EXPECT_EQ(FileBytes(written), FileBytes(example))
        << "regenerate: cp " << written << " " << example;

    LineReader reader(LineReader::OpenForReading(example.c_str()));
    std::string first;
    ASSERT_TRUE(reader.readLine(first));
    while (!first.empty() && (first.back() == '\n' || first.back() == '\r')) first.pop_back();
    const int type = IdentifyGraphFile(first);
    ASSERT_GE(type, 2);
    std::unique_ptr<Graph> read = CreateGraph(example);
    HeadlessServices services;
    ReadGraphFile(*read, reader, services, type);
    const std::unique_ptr<Graph> sample = SampleGraph("");
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(read->arrows[i].shape, sample->arrows[i].shape) << i;
        EXPECT_EQ(read->arrows[i].headLength, sample->arrows[i].headLength) << i;
    }
    EXPECT_EQ(read->arrows[0].graFile, "figure.gra");
    EXPECT_EQ(read->dots[2].plotType, 32);
    EXPECT_EQ(read->titles[2].text, "%01E%01N");
    EXPECT_EQ(read->entryCount(), 1);
}

}  // namespace
}  // namespace vexo
