// The graph body on the recording surface: lines cut at the frame, breaks at
// missing values, areas crossing the top, dashes across segments, bars from the
// base, error bars at a clamped end, the curves of a provider, clip regions.
#include "render/graph_body.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/scripted_services.h"
#include "render/clipped_polyline.h"
#include "surface/recording_surface.h"

namespace vexo {
namespace {

using Ints = std::vector<int>;

// Draws small data sets onto a surface that records its calls, then compares the recorded page
// coordinates with values worked out by hand. The fixture sets round axis ranges, AddEntry writes
// a data file and returns its entry for further settings, and DrawEntry draws that entry alone,
// without axes or background. Path turns the recorded line calls into one list of moves and lines,
// while filled shapes are looked up by their kind of call. The last two tests render the whole
// body instead, to check the background, the drawing order and the clip regions.
std::string PathStep(const char* step, SurfacePoint p) {
    return step + std::to_string(p.x) + " " + std::to_string(p.y);
}

// The lines drawn, in order, as "M x y" and "L x y": MoveTo and LineTo calls,
// and each polyline as a move to its first point and lines to the others.
std::vector<std::string> Path(const RecordingSurface& s) {
    std::vector<std::string> out;
    // Polylines and single line calls end up in the same form, so the expected paths do not depend
    // on which of them the drawing code uses.
    for (std::size_t i = 0; i < s.Size(); ++i) {
        const RecordedCall c = s.Call(i);
        if (c.kind == SurfaceCall::MoveTo || c.kind == SurfaceCall::LineTo) {
            out.push_back(PathStep(c.kind == SurfaceCall::MoveTo ? "M " : "L ",
                                   {c.args[0], c.args[1]}));
        } else if (c.kind == SurfaceCall::Polyline) {
            for (std::size_t k = 0; k < c.points.size(); ++k)
                out.push_back(PathStep(k == 0 ? "M " : "L ", c.points[k]));
        }
    }
    return out;
}

class BodyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/vexo_body_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        graph = CreateGraph("");
        graph->scaleSet = 1;
        // With these ranges a point lies at page x = 4000 + 1400 X and page y = 11500 - 1000 Y, as
        // page y grows downward. The point (1, 5) is thus at 5400, 6500.
        for (Axis& a : graph->axes) {
            a.from = 0;
            a.to = 10;
        }
        // Frame 4000 … 18000 × 1500 … 11500: 1400 page units per X unit, 1000 per Y unit.
    }
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }

    DataEntry& AddEntry(const std::string& contents) {
        // The number of entries so far goes into the name, so a second entry in the same test gets
        // its own file.
        const std::string path = dir + "/e" + std::to_string(graph->entryCount()) + ".dat";
        std::ofstream(path, std::ios::binary) << contents;
        auto& e = graph->entries.emplace_back(std::make_unique<DataEntry>());
        InitDataEntry(*e, 0, path, 0, 0);
        // Plot type 0 draws no marker, which leaves the line as the sole output unless a test
        // changes these settings.
        e->plotType = 0;
        e->lineType = kLineSolid;
        // The entry is held by pointer, so this reference stays good when more entries are added.
        return *e;
    }
    void DrawEntry(int index, const BodyRenderOptions& options = {}) {
        DrawDataEntry(*graph, services, surface, index, options, std::nullopt);
    }

    std::string dir;
    std::unique_ptr<Graph> graph;
    ScriptedServices services;
    RecordingSurface surface;
};

TEST_F(BodyTest, LineIsCutAtTheFrameWithoutJoiningAcrossTheGap) {
    AddEntry("1 5\n2 15\n3 15\n4 5\n");
    DrawEntry(0);
    // The first segment meets Y = 10 at X = 1.5, page x 6100, and the last one at X = 3.5, page x
    // 8900. The segment between them lies wholly above the frame, so a new move must follow.
    EXPECT_EQ(Path(surface), (std::vector<std::string>{"M 5400 6500", "L 6100 1500", "M 8900 1500",
                                                       "L 9600 6500"}));
}

TEST_F(BodyTest, MissingValueBreaksTheLine) {
    AddEntry("1 5\n2 =\n3 5\n4 6\n");
    DrawEntry(0);
    // Both segments that touch the missing value are lost. The first point then has no partner and
    // leaves no trace, and the path starts at X = 3.
    EXPECT_EQ(Path(surface), (std::vector<std::string>{"M 8200 6500", "L 9600 5500"}));
}

TEST_F(BodyTest, LineLeavingAtTheLeftAndComingBackIsCut) {
    AddEntry("-1 5\n1 5\n2 -5\n3 5\n");
    DrawEntry(0);
    // The dip below the frame crosses Y = 0 at X = 1.5 and X = 2.5, which gives 6100 and 7500 on
    // the bottom edge. The cut at the left edge is at X = 0.
    EXPECT_EQ(Path(surface), (std::vector<std::string>{"M 4000 6500", "L 5400 6500", "L 6100 11500",
                                                       "M 7500 11500", "L 8200 6500"}));
}

TEST_F(BodyTest, AreaCrossingTheTopIsFilledToTheTopEdge) {
    DataEntry& e = AddEntry("1 5\n2 15\n3 5\n");
    e.lineType = kLineArea;
    DrawEntry(0);
    auto polygons = surface.Find(SurfaceCall::Polygon);
    ASSERT_EQ(polygons.size(), 4u);
    // Baseline: the bottom edge (the range 0 … 10 does not hold 0 inside).
    EXPECT_EQ(polygons[0].args, (Ints{4, 6100, 1500, 6800, 1500, 6800, 11500, 6100, 11500}));
    EXPECT_EQ(polygons[1].args, (Ints{4, 5400, 6500, 6100, 1500, 6100, 11500, 5400, 11500}));
    EXPECT_EQ(polygons[2].args, (Ints{4, 6800, 1500, 7500, 1500, 7500, 11500, 6800, 11500}));
    EXPECT_EQ(polygons[3].args, (Ints{4, 7500, 1500, 8200, 6500, 8200, 11500, 7500, 11500}));
    auto brushes = surface.Find(SurfaceCall::Brush);
    ASSERT_FALSE(brushes.empty());
    EXPECT_EQ(brushes[0].args[0], static_cast<int>(BrushStyle::Solid));
}

TEST_F(BodyTest, AreaAboveTheRangeOnBothEndsFillsTheSpan) {
    DataEntry& e = AddEntry("1 15\n2 15\n");
    e.lineType = kLineArea;
    DrawEntry(0);
    auto polygons = surface.Find(SurfaceCall::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    // No part of this line is visible, yet the area below it is, so one rectangle of full height
    // covers X = 1 to 2.
    EXPECT_EQ(polygons[0].args, (Ints{4, 5400, 1500, 6800, 1500, 6800, 11500, 5400, 11500}));
}

TEST_F(BodyTest, DashPatternContinuesAcrossSegments) {
    graph->axes[0].to = 140;  // 100 page units per X unit
    DataEntry& e = AddEntry("0 5\n3 5\n10 5\n");
    e.lineType = kLineDashed;
    e.line.width = 0;
    e.line.pitch = 1000;
    DrawEntry(0);
    // The first dash is 500 long, from 4000 to 4500, and the data point at 4300 merely divides it
    // into 300 and 200. A pattern that started afresh there would have reached 4800.
    EXPECT_EQ(Path(surface), (std::vector<std::string>{"M 4000 6500", "L 4300 6500", "M 4300 6500",
                                                       "L 4500 6500"}));
}

TEST_F(BodyTest, BarsGoUpAndDownFromTheBase) {
    // Zero is now in the middle of the axis, at page y 6500, so bars can go both ways. The first
    // bar is centred on 6800 and reaches 150 to the left and 151 to the right.
    graph->axes[1].from = -5;
    graph->axes[1].to = 5;
    DataEntry& e = AddEntry("2 3\n4 -2\n");
    e.lineType = kLineNone;
    e.plotType = 13;
    DrawEntry(0);
    auto rects = surface.Find(SurfaceCall::Rectangle);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].args, (Ints{6650, 3500, 6951, 6500}));  // up from y = 0
    EXPECT_EQ(rects[1].args, (Ints{9450, 8500, 9751, 6500}));  // down to it
}

TEST_F(BodyTest, BarsOnALogarithmicAxisStartAtTheBottom) {
    graph->axes[1].from = 1;
    graph->axes[1].to = 100;
    graph->axes[1].scaleType = 1;
    DataEntry& e = AddEntry("2 10\n");
    e.lineType = kLineNone;
    e.plotType = 13;
    DrawEntry(0);
    auto rects = surface.Find(SurfaceCall::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    // Zero has no place on a logarithmic axis, so the bar stands on the bottom edge, 11500. The
    // value 10 is halfway between 1 and 100, at 6500.
    EXPECT_EQ(rects[0].args, (Ints{6650, 6500, 6951, 11500}));
}

TEST_F(BodyTest, HorizontalBarsGoToTheBaseColumn) {
    DataEntry& e = AddEntry("2 3\n");
    e.lineType = kLineNone;
    e.plotType = 26;
    e.barBase = 1;
    DrawEntry(0);
    auto rects = surface.Find(SurfaceCall::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    // The value comes first and the base second, so the left argument may exceed the right one: X
    // = 2 is 6800 and the base X = 1 is 5400.
    EXPECT_EQ(rects[0].args, (Ints{6800, 8350, 5400, 8651}));
}

TEST_F(BodyTest, ErrorBarHasNoCapAtAClampedEnd) {
    DataEntry& e = AddEntry("5 -7 2 5\n");  // X 5 with ends -2 and 7; Y in field 3
    // Columns count from 0 here. The two fields after X hold its errors as signed offsets, so 5 -
    // 7 gives -2 and 5 + 2 gives 7, and Y has to be read from beyond them.
    e.yColumn = 3;
    e.xErrorBar = 1;
    e.lineType = kLineNone;
    DrawEntry(0);
    // The bar runs from the left edge; only the end inside the range has a cap.
    EXPECT_EQ(Path(surface), (std::vector<std::string>{"M 4000 6500", "L 13800 6500",
                                                       "M 13800 6350", "L 13800 6651"}));
}

TEST_F(BodyTest, VerticalErrorBarsWithBothCaps) {
    DataEntry& e = AddEntry("5 4 -1 2\n");
    e.yErrorBar = 1;
    e.lineType = kLineNone;
    // The caps take their width from the marker size, half of it to either side: 11000 - 50 is
    // 10950. The errors -1 and 2 put the ends at Y = 3 and Y = 6.
    e.markerSize = 100;
    DrawEntry(0);
    EXPECT_EQ(Path(surface),
              (std::vector<std::string>{"M 11000 8500", "L 11000 5500", "M 10950 8500",
                                        "L 11051 8500", "M 10950 5500", "L 11051 5500"}));
}

TEST_F(BodyTest, ErrorBarOfAPointOutsideTheOtherRangeIsNotDrawn) {
    // The bar itself would fit, from X = 4 to 7, but Y = 50 lies off the axis and there is no row
    // to draw it on.
    DataEntry& e = AddEntry("5 -1 2 50\n");
    e.yColumn = 3;
    e.xErrorBar = 1;
    e.lineType = kLineNone;
    DrawEntry(0);
    EXPECT_TRUE(Path(surface).empty());
}

TEST_F(BodyTest, RectanglesAndDiagonalsFromTwoColumnPairs) {
    // X 1 (next 2), Y 3 (next 4): corners (1, 2) and (3, 4).
    DataEntry& e = AddEntry("1 2 3 4\n");
    // A column and its right-hand neighbour form one corner, so the pair at column 0 gives (1, 2)
    // and the pair at column 2 gives (3, 4).
    e.yColumn = 2;
    e.lineType = kLineNone;
    e.plotType = 27;
    DrawEntry(0);
    auto rects = surface.Find(SurfaceCall::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].args, (Ints{5400, 9500, 8200, 7500}));
    surface.Clear();
    e.plotType = 28;
    DrawEntry(0);
    EXPECT_EQ(Path(surface), (std::vector<std::string>{"M 5400 9500", "L 8200 7500"}));
}

TEST_F(BodyTest, MarkersOutsideTheRangeAreNotDrawn) {
    // The limits belong to the range, so the point (10, 10) in the corner of the frame keeps its
    // marker beside (1, 1).
    DataEntry& e = AddEntry("1 1\n11 1\n1 -1\n10 10\n");
    e.lineType = kLineNone;
    e.plotType = 6;
    DrawEntry(0);
    EXPECT_EQ(surface.Count(SurfaceCall::Rectangle), 2u);
}

class FixedCurve : public CurveProvider {
  public:
    std::vector<CurveBlock> ComputeCurves(Graph&, int entryIndex, std::vector<double>& x,
                                          std::vector<double>& y, Services&) override {
        ++calls;
        lastEntry = entryIndex;
        // The points arrive by reference to the caller's vectors, so they are copied here to be
        // examined after drawing has finished.
        seenX = x;
        seenY = y;
        // Three x values followed by three y values: the diagonal of the frame, which is easy to
        // tell from the data points.
        return {CurveBlock{0, 5, 10, 0, 5, 10}};
    }
    int calls = 0;
    int lastEntry = -1;
    std::vector<double> seenX, seenY;
};

TEST_F(BodyTest, DerivedEntryDrawsTheProvidersCurveWithTheCurvePen) {
    DataEntry& e = AddEntry("1 1\n20 2\n3 3\n");
    e.kind = Kind::Polynomial;
    e.lineType = kLineNone;
    e.curveLine = {80, 0x0000FF, 300};
    FixedCurve provider;
    BodyRenderOptions options;
    options.curves = &provider;
    DrawEntry(0, options);
    EXPECT_EQ(provider.calls, 1);
    EXPECT_EQ(e.recomputePending, 0);
    // The point outside the X range was taken out before the fit.
    ASSERT_EQ(provider.seenX.size(), 3u);
    // The point is not erased but overwritten with a huge negative value, so the count stays at 3
    // and the points after it keep their index.
    EXPECT_LE(provider.seenX[1], -1e300);
    EXPECT_EQ(provider.seenX[2], 3);
    EXPECT_EQ(Path(surface),
              (std::vector<std::string>{"M 4000 11500", "L 11000 6500", "L 18000 1500"}));
    auto pens = surface.Find(SurfaceCall::Pen);
    ASSERT_FALSE(pens.empty());
    EXPECT_EQ(pens[0].args[0], 80);
    EXPECT_EQ(static_cast<Colour>(pens[0].args[1]), 0x0000FFu);
}

TEST_F(BodyTest, OutsideRangeFlagHandsAllPointsToTheProvider) {
    DataEntry& e = AddEntry("1 1\n20 2\n");
    e.kind = Kind::Exponential;
    e.outsideRange = 1;
    FixedCurve provider;
    BodyRenderOptions options;
    options.curves = &provider;
    DrawEntry(0, options);
    ASSERT_EQ(provider.seenX.size(), 2u);
    EXPECT_EQ(provider.seenX[1], 20);
}

TEST_F(BodyTest, WithoutAProviderDerivedEntriesDrawOnlyTheirPoints) {
    DataEntry& e = AddEntry("1 1\n20 2\n3 3\n");
    e.kind = Kind::Polynomial;
    e.plotType = 6;
    DrawEntry(0);
    EXPECT_EQ(e.recomputePending, 1);
    // All points are drawn again (the limited set was only for the fit).
    EXPECT_EQ(surface.Count(SurfaceCall::Rectangle), 2u);
    // The line runs through the outside point and is cut at X = 10: going out, Y is 1 + 9/19, page
    // y 10026, and coming back it is 2 + 10/17, page y 8912.
    EXPECT_EQ(Path(surface), (std::vector<std::string>{"M 5400 10500", "L 18000 10026",
                                                       "M 18000 8912", "L 8200 8500"}));
}

TEST_F(BodyTest, HiddenExternalAnalysisRunsButDrawsNoCurve) {
    DataEntry& e = AddEntry("1 1\n");
    e.kind = Kind::ExternalHidden;
    FixedCurve provider;
    BodyRenderOptions options;
    options.curves = &provider;
    DrawEntry(0, options);
    // The provider still has to be called although its curve is thrown away. One data point makes
    // no line either, so the path is empty.
    EXPECT_EQ(provider.calls, 1);
    EXPECT_TRUE(Path(surface).empty());
}

TEST_F(BodyTest, UnreadableEntryIsSkipped) {
    // The name is changed after the entry was set up, so the failure comes when the data is read
    // for drawing. It must leave neither output nor a message.
    AddEntry("1 1\n2 2\n").fileName.assign(dir + "/missing.dat");
    DrawEntry(0);
    EXPECT_TRUE(surface.Empty());
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(BodyTest, RenderFillsTheBackgroundAndDrawsVisibleEntriesOnly) {
    graph->frameBkColor = 0x00FFFF;
    AddEntry("1 1\n2 2\n");
    AddEntry("1 1\n2 2\n").visible = 0;
    RenderGraphBody(*graph, services, surface, {});
    auto fills = surface.Find(SurfaceCall::FillRect);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(Ints(fills[0].args.begin(), fills[0].args.begin() + 4),
              (Ints{4000, 1500, 18000, 11500}));
    // The drawn extent starts as the frame box; the labels widen it.
    EXPECT_LE(graph->drawnExtent.x1, 4000);
    EXPECT_LE(graph->drawnExtent.y1, 1500);
    EXPECT_GE(graph->drawnExtent.x2, 18000);
    EXPECT_GE(graph->drawnExtent.y2, 11500);
    // The entry's one segment was drawn after the axes.
    const auto path = Path(surface);
    ASSERT_GE(path.size(), 2u);
    // The axes also add lines to the path, so just its last two steps are compared, from (1, 1) to
    // (2, 2).
    EXPECT_EQ(path[path.size() - 2], "M 5400 10500");
    EXPECT_EQ(path.back(), "L 6800 9500");
    // Metafile mode selects no clip region.
    EXPECT_EQ(surface.Count(SurfaceCall::SelectClip), 0u);
}

TEST_F(BodyTest, DeviceModeClipsToTheFrameRegion) {
    AddEntry("1 1\n2 2\n").plotType = 2;
    // Page units divided by ten give pixels, so the frame becomes 400 to 1800 by 150 to 1150
    // before the scroll offsets are subtracted.
    surface.SetWindowExt(10, 10);
    surface.SetViewportExt(1, 1);  // ten page units a pixel
    BodyRenderOptions options;
    options.metafileMode = false;
    options.clipping = true;
    options.scrollX = 100;
    options.scrollY = 50;
    options.callerClip = SurfaceRect{0, 0, 2000, 1500};
    RenderGraphBody(*graph, services, surface, options);
    auto clips = surface.Find(SurfaceCall::SelectClip);
    ASSERT_GE(clips.size(), 3u);
    // The caller's region is selected first and again at the very end, so the surface is handed
    // back with the clipping it came with.
    EXPECT_EQ(clips.front().args, (Ints{0, 0, 2000, 1500}));
    // The caller's clip box (0 … 20000 × 0 … 15000) within the frame, in pixels.
    EXPECT_EQ(clips[1].args, (Ints{400 - 100, 150 - 50, 1800 - 100, 1150 - 50}));
    EXPECT_EQ(clips.back().args, (Ints{0, 0, 2000, 1500}));
}

}  // namespace
}  // namespace vexo
