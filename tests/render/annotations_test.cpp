// Annotations on the recording surface: axis-referenced positions, the three
// arrow heads, rectangles and shadows, GRA figures, dots and figures of several
// points, erasing, magnification, the drawing order and every recorded box.
#include "render/annotations.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>

#include "render/arrows.h"
#include "render/dots.h"
#include "surface/recording_surface.h"
#include "tests/render/axis_test_support.h"

namespace vexo {
namespace {

using testing::Segment;
using testing::Segments;

// A graph with its frame at (4000, 1500), 14000 × 10000, X 0 … 1 and Y 0 … 100.
class AnnotationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        graph_ = CreateGraph("test.vxp");
        graph_->axes[0].from = 0;
        graph_->axes[0].to = 1;
    }
    Arrow& NewArrow(int shape, double x1, double y1, double x2, double y2) {
        Arrow& a = graph_->arrows[0];
        PrepareArrow(*graph_, 0);
        a.inUse = 1;
        a.shape = static_cast<std::int16_t>(shape);
        a.x1 = x1;
        a.y1 = y1;
        a.x2 = x2;
        a.y2 = y2;
        return a;
    }
    Dot& NewDot(int plotType, std::initializer_list<DotPoint> points) {
        Dot& d = graph_->dots[0];
        InitDot(d);
        d.inUse = 1;
        d.plotType = static_cast<std::int16_t>(plotType);
        d.pointCount = static_cast<std::int16_t>(points.size());
        std::copy(points.begin(), points.end(), d.points.begin());
        return d;
    }

    std::unique_ptr<Graph> graph_;
    RecordingSurface surface_;
};

TEST_F(AnnotationTest, AxisValuesAlongTheFrame) {
    Graph& g = *graph_;
    g.axes[1].from = 0;
    g.axes[1].to = 100;
    struct Case {
        int axis;
        int scaleType;
        double from, to, value, position;
    };
    const Case cases[] = {
        {0, 0, 0, 1, 0.5, 7000.5},  // the middle of the width
        {0, 0, 0, 1, 2, 14000},     // beyond the range: the frame edge
        {0, 0, 0, 1, -2, 0},
        {1, 0, 0, 100, 25, 7500.5},  // Y: the to value at the top
        {1, 0, 0, 100, 100, 0.5},
        {2, 1, 1, 100, 10, 7000.5},                              // logarithmic
        {2, 3, 1, 100, 0, 0.5},                                  // ≤ 1e-30: the from value
        {0, 4, 1, 10, 2, 14000 * (0.5 - 1) / (0.1 - 1) + 0.5},   // reciprocal of from and to
        {3, 2, 0.1, 1, 2, 10000 * (1 - 0.5) / (1 - 0.1) + 0.5},  // the range in reciprocal units
        {3, 2, 0.1, 1, 0, 10000},                                // 0: the from value, at the bottom
        {0, 0, 5, 5, 3, 0},                                      // an empty range: the from edge
        {1, 0, 5, 5, 3, 10000},
        {1, 1, -1, 10, 3, 10000},  // a range without a logarithm
    };
    for (const Case& c : cases) {
        Axis& axis = g.axes[static_cast<std::size_t>(c.axis)];
        axis.scaleType = static_cast<std::int16_t>(c.scaleType);
        axis.from = c.from;
        axis.to = c.to;
        EXPECT_NEAR(AxisValueToFramePosition(g, c.value, c.axis), c.position, 1e-6)
            << "axis " << c.axis << " type " << c.scaleType << " value " << c.value;
    }
}

TEST_F(AnnotationTest, FilledHeadIsWidenedByTheLineWidthAndTheShaftStopsAtItsBase) {
    // 10 mm right and 10 mm down, 20 mm long; head 5 mm, line 1 mm.
    Arrow& a = NewArrow(kShapeFilledHead, 10, 10, 10, 30);
    a.headLength = 500;
    a.width = 100;
    a.color = 0x0000FF;
    DrawArrowItem(*graph_, surface_, a, false);
    const std::vector<RecordedCall> heads = surface_.Find(SurfaceCall::Polygon);
    ASSERT_EQ(heads.size(), 1u);
    // The tip at the second end; the base 5 mm back, 0.6 × 5 mm + 1 mm = 4 mm wide.
    EXPECT_EQ(heads[0].args, (std::vector<int>{3, 5000, 4500, 4800, 4000, 5200, 4000}));
    EXPECT_EQ(surface_.Find(SurfaceCall::Brush).back().line, "Brush solid 0x0000FF");
    EXPECT_EQ(Segments(surface_), (std::vector<Segment>{{5000, 4000, 5000, 2500}}));
    EXPECT_EQ(surface_.Find(SurfaceCall::Pen).back().line, "Pen 100 0x0000FF solid");
    EXPECT_EQ(a.box, (Box{5000, 2500, 5000, 4500}));
    EXPECT_EQ(a.midpoint, (std::array<std::int16_t, 2>{5000, 3500}));
    EXPECT_EQ(surface_.TranscriptLines().front(), "Save");
    EXPECT_EQ(surface_.TranscriptLines().back(), "Restore");
}

TEST_F(AnnotationTest, OpenHeadAndErrorBarEnds) {
    Arrow& a = NewArrow(kShapeOpenHead, 10, 10, 30, 10);  // to the right
    a.headLength = 1000;
    a.width = 0;
    DrawArrowItem(*graph_, surface_, a, false);
    EXPECT_EQ(Segments(surface_),
              (std::vector<Segment>{
                  {6000, 2800, 7000, 2500}, {7000, 2500, 6000, 2200}, {7000, 2500, 5000, 2500}}));
    surface_.Clear();
    a.shape = kShapeErrorBarEnd;
    DrawArrowItem(*graph_, surface_, a, false);
    EXPECT_EQ(Segments(surface_),
              (std::vector<Segment>{
                  {5000, 2000, 5000, 3000}, {7000, 2000, 7000, 3000}, {7000, 2500, 5000, 2500}}));
    EXPECT_EQ(a.box, (Box{5000, 2500, 7000, 2500}));
}

TEST_F(AnnotationTest, DegenerateArrowsDrawNothingButAreRecorded) {
    Arrow& a = NewArrow(kShapeFilledHead, 10, 10, 10, 10);
    DrawArrowItem(*graph_, surface_, a, false);
    EXPECT_EQ(surface_.Count(SurfaceCall::Polygon), 0u);
    EXPECT_EQ(surface_.Count(SurfaceCall::LineTo), 0u);
    EXPECT_EQ(a.box, (Box{5000, 2500, 5000, 2500}));
    // A head longer than the arrow: the head, but no shaft running backwards.
    surface_.Clear();
    a.y2 = 12;
    a.headLength = 500;
    DrawArrowItem(*graph_, surface_, a, false);
    EXPECT_EQ(surface_.Count(SurfaceCall::Polygon), 1u);
    EXPECT_EQ(surface_.Count(SurfaceCall::LineTo), 0u);
    // Not in use: nothing at all.
    surface_.Clear();
    a.inUse = 0;
    DrawArrowItem(*graph_, surface_, a, false);
    EXPECT_TRUE(surface_.Empty());
}

TEST_F(AnnotationTest, AxisReferencedEndsAndMagnification) {
    Arrow& a = NewArrow(kShapeOpenHead, 0.5, 10, 7, 30);
    a.headLength = 0;
    a.xReference = 1;  // X axis 0 … 1: 0.5 is the middle, 7 the right edge
    DrawArrowItem(*graph_, surface_, a, false);
    EXPECT_EQ(a.box, (Box{11000, 2500, 18000, 4500}));
    // Magnification 200 doubles everything about the frame corner, the pen too.
    graph_->magnification = 200;
    a.xReference = 0;
    a.x1 = 10;
    a.x2 = 10;
    a.width = 40;
    surface_.Clear();
    DrawArrowItem(*graph_, surface_, a, false);
    EXPECT_EQ(a.box, (Box{6000, 3500, 6000, 7500}));
    EXPECT_EQ(surface_.Find(SurfaceCall::Pen).back().line, "Pen 80 0x000000 solid");
    // Magnification 0 and far-off positions are drawn without trouble.
    graph_->magnification = 0;
    DrawArrowItem(*graph_, surface_, a, false);
    EXPECT_EQ(a.box, (Box{4000, 1500, 4000, 1500}));
    graph_->magnification = 100;
    a.x2 = 1e300;
    a.lineType = kLineDotted;
    a.pitch = 0;
    DrawArrowItem(*graph_, surface_, a, false);
    EXPECT_EQ(a.box.x2, 32767);
}

TEST_F(AnnotationTest, RectanglesWithAndWithoutShadow) {
    Arrow& r = NewArrow(kShapeRectangle, 30, 40, 10, 20);  // corners reversed
    r.headLength = 0;
    r.color = 0x808080;
    r.faceColor = 0x00FFFF;
    DrawArrowItem(*graph_, surface_, r, false);
    EXPECT_EQ(r.x1, 10);  // put in order in the record
    EXPECT_EQ(r.y1, 20);
    EXPECT_EQ(r.x2, 30);
    EXPECT_EQ(r.y2, 40);
    std::vector<RecordedCall> rects = surface_.Find(SurfaceCall::Rectangle);
    ASSERT_EQ(rects.size(), 1u);  // no shadow: the front only
    EXPECT_EQ(rects[0].args, (std::vector<int>{5000, 3500, 7000, 5500}));
    EXPECT_EQ(surface_.Find(SurfaceCall::Brush).back().line, "Brush solid 0x00FFFF");
    EXPECT_EQ(surface_.Find(SurfaceCall::Pen).back().line, "Pen 1 0x808080 solid");
    EXPECT_EQ(r.box, (Box{5000, 3500, 7000, 5500}));

    surface_.Clear();
    r.headLength = 200;  // a 2 mm shadow: drawn first, and the box grows by it
    DrawArrowItem(*graph_, surface_, r, false);
    rects = surface_.Find(SurfaceCall::Rectangle);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].args, (std::vector<int>{5200, 3700, 7200, 5700}));
    EXPECT_EQ(rects[1].args, (std::vector<int>{5000, 3500, 7000, 5500}));
    EXPECT_EQ(surface_.Find(SurfaceCall::Brush)[0].line, "Brush solid 0x808080");
    EXPECT_EQ(r.box, (Box{5000, 3500, 7200, 5700}));
    EXPECT_EQ(r.midpoint, (std::array<std::int16_t, 2>{6100, 4600}));
}

TEST_F(AnnotationTest, EraseDrawsEveryColourWhite) {
    Arrow& a = NewArrow(kShapeFilledHead, 10, 10, 10, 30);
    a.color = 0x0000FF;
    DrawArrowItem(*graph_, surface_, a, true);
    for (const RecordedCall& pen : surface_.Find(SurfaceCall::Pen)) {
        EXPECT_EQ(pen.args[1], 0xFFFFFF) << pen.line;
    }
    for (const RecordedCall& brush : surface_.Find(SurfaceCall::Brush)) {
        EXPECT_EQ(brush.args[1], 0xFFFFFF) << brush.line;
    }
    EXPECT_EQ(surface_.Find(SurfaceCall::RasterOp).back().line, "Rop copy");
}

// GRA figures go through the library, which reads Pictor.ini from the
// configuration folder: point it at a temporary one.
class FigureTest : public AnnotationTest {
  protected:
    void SetUp() override {
        AnnotationTest::SetUp();
        char pattern[] = "/tmp/annotation_figure_XXXXXX";
        folder_ = ::mkdtemp(pattern);
        ::setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
    }
    void TearDown() override { std::system(("rm -rf '" + folder_ + "'").c_str()); }
    std::string folder_;
};

TEST_F(FigureTest, PlayedAtItsAnchorAndMagnificationAndRecordedByItsRectangle) {
    const std::string path = folder_ + "/figure.gra";
    std::ofstream(path, std::ios::binary)
        << "Plotek GRA file\r\n\r\nA 0,0,10,0,0\r\nL 0,0,0,1000,500\r\n";
    Arrow& f = NewArrow(kShapeGra, 10, 20, 0, 0);
    f.graFile.assign(path);
    f.headLength = 5000;          // 50 %
    graph_->magnification = 200;  // and the graph's 200 %: 1:1
    DrawArrowItem(*graph_, surface_, f, false);
    // Anchor: (10 mm, 20 mm) ×2 from the frame corner.
    EXPECT_EQ(Segments(surface_), (std::vector<Segment>{{6000, 5500, 7000, 6000}}));
    EXPECT_EQ(f.box, (Box{6000, 5500, 7000, 6000}));
    EXPECT_EQ(f.midpoint, (std::array<std::int16_t, 2>{6500, 5750}));

    // Erasing covers the recorded rectangle with white.
    surface_.Clear();
    DrawArrowItem(*graph_, surface_, f, true);
    const std::vector<RecordedCall> fills = surface_.Find(SurfaceCall::FillRect);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].line, "FillRect 6000 5500 7001 6001 solid 0xFFFFFF");

    // A file that cannot be played draws nothing and records the empty rectangle.
    f.graFile.assign(folder_ + "/missing.gra");
    surface_.Clear();
    DrawArrowItem(*graph_, surface_, f, false);
    EXPECT_EQ(surface_.Count(SurfaceCall::LineTo), 0u);
    EXPECT_EQ(f.box, (Box{30000, 30000, -30000, -30000}));
}

TEST_F(AnnotationTest, SingleMarkerWithADashedLineSample) {
    // Marker 4 mm, dashed line of half-length 5 mm at (20 mm, 10 mm) from the corner.
    Dot& d = NewDot(2, {{2000, 1000}});
    d.size = 400;
    d.lineType = kLineDashed;
    d.lineLength = 500;
    d.pitch = 300;
    d.dotColor = 0x00FF00;
    DrawDotItem(*graph_, surface_, d, false, true);
    const std::vector<Segment> dashes = Segments(surface_);
    ASSERT_GT(dashes.size(), 2u);  // dashed: several pieces
    int low = 1 << 30, high = -(1 << 30);
    for (const Segment& s : dashes) {
        EXPECT_EQ(s.y0, 2500);
        low = std::min({low, s.x0, s.x1});
        high = std::max({high, s.x0, s.x1});
    }
    EXPECT_EQ(low, 6000 - 500);  // a 10 mm line through the marker
    EXPECT_LE(high, 6000 + 500);
    EXPECT_GT(high, 6000 + 300);
    EXPECT_EQ(surface_.Find(SurfaceCall::BackgroundMode)[0].line, "BkMode opaque");
    EXPECT_GT(surface_.Count(SurfaceCall::Polygon) + surface_.Count(SurfaceCall::Ellipse),
              0u);  // the marker
    // The box: half-size 200 ·7/5 = 280 up and down, the line's 500 across.
    EXPECT_EQ(d.box, (Box{5500, 2220, 6500, 2780}));
    d.lineType = kLineNone;
    DrawDotItem(*graph_, surface_, d, false, false);
    EXPECT_EQ(d.box, (Box{5720, 2220, 6280, 2780}));
}

TEST_F(AnnotationTest, WithoutTheDrawFlagOnlyTheBoxIsRecorded) {
    Dot& d = NewDot(31, {{0, 0}, {1000, 1000}, {2000, 0}});
    DrawDotItem(*graph_, surface_, d, false, false);
    EXPECT_TRUE(surface_.Empty());
    EXPECT_EQ(d.box, (Box{4000 - 210, 1500 - 210, 4000 + 210, 1500 + 210}));
}

TEST_F(AnnotationTest, FiguresOfSeveralPoints) {
    struct Case {
        int plotType;
        std::size_t segments;  // with a solid line
        std::size_t rectangles, polygons;
    };
    const Case cases[] = {
        {29, 2, 0, 0},   // the polyline: its points
        {30, 3, 0, 1},   // the polygon, its closing edge in the line
        {31, 29, 0, 0},  // a smooth curve of 10·3 points
        {32, 39, 0, 0},  // closed: 10·4 points, back to the first
        {27, 4, 1, 0},   // the rectangle of the first two points, traced round
        {5, 2, 0, 0},    // a marker type through several points: a polyline
    };
    for (const Case& c : cases) {
        Dot& d = NewDot(c.plotType, {{0, 0}, {1000, 1000}, {2000, 0}});
        if (c.plotType == 27) d.pointCount = 2;
        d.lineType = kLineSolid;
        d.lineColor = 0xFF0000;
        surface_.Clear();
        DrawDotItem(*graph_, surface_, d, false, true);
        const std::vector<Segment> segments = Segments(surface_);
        EXPECT_EQ(segments.size(), c.segments) << c.plotType;
        EXPECT_EQ(surface_.Count(SurfaceCall::Rectangle), c.rectangles) << c.plotType;
        EXPECT_EQ(surface_.Count(SurfaceCall::Polygon), c.polygons) << c.plotType;
        ASSERT_FALSE(segments.empty());
        EXPECT_EQ(segments.front().x0, 4000);
        EXPECT_EQ(segments.front().y0, 1500);
        if (c.plotType == 32 || c.plotType == 30 || c.plotType == 27) {
            EXPECT_EQ(segments.back().x1, 4000) << c.plotType;  // closed
            EXPECT_EQ(segments.back().y1, 1500) << c.plotType;
        }
        if (c.plotType == 31) EXPECT_EQ(segments.back().x1, 6000);
    }
    // Without a line type only the fill is drawn.
    Dot& d = NewDot(30, {{0, 0}, {1000, 1000}, {2000, 0}});
    d.lineType = kLineNone;
    d.brush.style = 2;
    d.brush.hatch = 4;
    d.dotColor = 0x123456;
    surface_.Clear();
    DrawDotItem(*graph_, surface_, d, false, true);
    EXPECT_TRUE(Segments(surface_).empty());
    EXPECT_EQ(surface_.Find(SurfaceCall::Brush).back().line, "Brush hatched 0x123456 cross");
    EXPECT_EQ(surface_.Find(SurfaceCall::Polygon)[0].args,
              (std::vector<int>{3, 4000, 1500, 5000, 2500, 6000, 1500}));
}

TEST_F(AnnotationTest, ErasedDotsAreWhiteOnATransparentBackground) {
    Dot& d = NewDot(30, {{0, 0}, {1000, 1000}, {2000, 0}});
    d.lineType = kLineDashDot;
    d.lineColor = 0xFF0000;
    d.dotColor = 0x00FF00;
    DrawDotItem(*graph_, surface_, d, true, true);
    EXPECT_EQ(surface_.Find(SurfaceCall::BackgroundMode)[0].line, "BkMode transparent");
    for (const RecordedCall& pen : surface_.Find(SurfaceCall::Pen)) {
        EXPECT_EQ(pen.args[1], 0xFFFFFF) << pen.line;
    }
    for (const RecordedCall& brush : surface_.Find(SurfaceCall::Brush)) {
        EXPECT_EQ(brush.args[1], 0xFFFFFF) << brush.line;
    }
}

TEST_F(AnnotationTest, ArrowsThenDotsThenTexts) {
    Arrow& a = NewArrow(kShapeRectangle, 10, 10, 20, 20);
    (void)a;
    NewDot(29, {{0, 0}, {100, 100}}).lineType = kLineSolid;
    Title& t = graph_->titles[2];
    PrepareTitle(*graph_, 2);
    t.text.assign("Note");
    DrawAnnotations(*graph_, surface_);
    const std::vector<std::string> lines = surface_.TranscriptLines();
    auto first = [&](const std::string& prefix) {
        return std::find_if(lines.begin(), lines.end(),
                            [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }) -
               lines.begin();
    };
    EXPECT_LT(first("Rectangle"), first("LineTo"));
    EXPECT_LT(first("LineTo"), first("Text"));
    EXPECT_LT(first("Text"), static_cast<long>(lines.size()));
    EXPECT_NE(t.box, Box{});  // recorded by the layout
    EXPECT_NE(graph_->dots[0].box, Box{});
}

}  // namespace
}  // namespace vexo
