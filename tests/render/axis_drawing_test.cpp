// Axis drawing on the recording surface: ticks, grid lines, axis lines and
// labels for each scale and frame type, the label formats, the ×10ⁿ caption,
// the shared zero and hostile settings, at exact page coordinates.
#include "render/axis_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/scripted_services.h"
#include "render/axis_scaling.h"
#include "render/axis_ticks.h"
#include "render/text_layout.h"
#include "surface/recording_surface.h"
#include "tests/render/axis_test_support.h"

namespace vexo {
namespace {

using testing::DrawnText;
using testing::NewGraph;
using testing::OnlyX;
using testing::Segment;
using testing::Segments;
using testing::Texts;
using testing::TextsAtY;

// Alignment flags of the recorded texts.
constexpr unsigned kCentreBottomUpdate = 6 | 8 | 1;
// Bottom alignment makes the recorded y the lower edge of a text.
constexpr unsigned kRightBottomUpdate = 2 | 8 | 1;
constexpr unsigned kLeftBottomUpdate = 0 | 8 | 1;
// The shared zero is the one text expected with these flags; the other labels checked here also
// carry the update bit, 1.
constexpr unsigned kRightBottom = 2 | 8;

// The frame of a new graph: (4000, 1500) … (18000, 11500). X labels hang
// 800 below the axis (the default height −24 at 100 % is −800).
constexpr int kX1 = 4000, kY1 = 1500, kX2 = 18000, kY2 = 11500;
// 11500 + 800 = 12300, the lower edge of the X labels. Tests use this y to pick the label row out
// of the recorded texts.
constexpr int kXLabelY = kY2 + 800;

// A test edits graph, calls Draw and then reads surface. The recording grows with each Draw, so a
// test that draws twice has to clear the surface in between.
class AxisDrawingTest : public ::testing::Test {
  protected:
    // With prepare false the settings reach DrawAxes exactly as the test left them, without the
    // pass through PrepareAxes.
    void Draw(bool prepare = true) {
        if (prepare) PrepareAxes(*graph, &services);
        DrawAxes(*graph, surface, true);
    }
    // The list is held in a local because both iterators given to std::find must come from the
    // same vector.
    bool HasSegment(const Segment& s) const {
        auto all = Segments(surface);
        return std::find(all.begin(), all.end(), s) != all.end();
    }
    // Built with the fixture, before SetUp runs, so a derived fixture can already change the axes
    // in its SetUp.
    std::unique_ptr<Graph> graph = NewGraph();
    ScriptedServices services;
    RecordingSurface surface;
};

// A step of 20 on 0 … 100 is 14000 / 5 = 2800 page units, and the minor ticks lie halfway, 1400
// after a major one: 5400, 8200 and so on.
TEST_F(AxisDrawingTest, LinearAxisTicksEvery20WithMinorTicksBetween) {
    OnlyX(*graph);
    Draw();
    // The whole vector is compared, so the order of drawing counts too: minor ticks, 150 long,
    // then major ticks, 300 long, then the axis line.
    std::vector<Segment> want;
    for (int x : {5400, 8200, 11000, 13800, 16600}) want.push_back({x, kY2, x, kY2 - 150});
    for (int x : {4000, 6800, 9600, 12400, 15200, 18000}) want.push_back({x, kY2, x, kY2 - 300});
    want.push_back({kX1, kY2, kX2, kY2});  // the axis line
    EXPECT_EQ(Segments(surface), want);

    std::vector<DrawnText> texts = Texts(surface);
    ASSERT_EQ(texts.size(), 6u);
    const char* labels[] = {"0", "20", "40", "60", "80", "100"};
    int xs[] = {4000, 6800, 9600, 12400, 15200, 18000};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].text, labels[i]);
        EXPECT_EQ(texts[i].x, xs[i]);
        EXPECT_EQ(texts[i].y, kXLabelY);
        EXPECT_EQ(texts[i].flags, kCentreBottomUpdate);
    }
    // The labels widen the drawn extent: "100" is 1200 wide and 886 high.
    EXPECT_EQ(graph->drawnExtent.x2, 18600);
    EXPECT_EQ(graph->drawnExtent.y2, kXLabelY);
}

TEST_F(AxisDrawingTest, FrameTypeOneDrawsAllFourAxesAndTheFrame) {
    // The extent starts as the bare frame, so the check at the end sees only what the drawing
    // added on the left.
    graph->drawnExtent = {kX1, kY1, kX2, kY2};
    Draw();
    EXPECT_TRUE(HasSegment({kX1, kY2, kX2, kY2}));
    EXPECT_TRUE(HasSegment({kX1, kY1, kX1, kY2}));
    EXPECT_TRUE(HasSegment({kX1, kY1, kX2, kY1}));
    EXPECT_TRUE(HasSegment({kX2, kY1, kX2, kY2}));
    // Ticks point into the frame. Value 20 lies at 11500 − 0.2 · 10000 = 9500 on Y and R, and at
    // 4000 + 0.2 · 14000 = 6800 on U.
    EXPECT_TRUE(HasSegment({kX1, 9500, kX1 + 300, 9500}));  // Y tick at 20
    EXPECT_TRUE(HasSegment({6800, kY1, 6800, kY1 + 300}));  // U tick at 20
    EXPECT_TRUE(HasSegment({kX2, 9500, kX2 - 300, 9500}));  // R tick at 20
    // Y labels are right-aligned on the frame, centred on their tick.
    auto texts = Texts(surface);
    // 9900 is the tick at 9500 plus 400, half the label height of 800, because the text is placed
    // by its lower edge.
    auto y20 = std::find_if(texts.begin(), texts.end(),
                            [](const DrawnText& t) { return t.x == kX1 && t.y == 9900; });
    // The iterator is dereferenced next, so a missing label has to end the test here; an EXPECT
    // would go on and read past the end.
    ASSERT_NE(y20, texts.end());
    EXPECT_EQ(y20->text, "20");
    EXPECT_EQ(y20->flags, kRightBottomUpdate);
    // U and R draw no labels by default: 6 on X, 6 on Y.
    EXPECT_EQ(texts.size(), 12u);
    EXPECT_EQ(graph->drawnExtent.x1, kX1 - 1200);  // "100" left of the Y axis
}

TEST_F(AxisDrawingTest, OutsideTicksAndMagnification) {
    OnlyX(*graph);
    // The top left corner stays in place while lengths halve: 14000 becomes 7000 and 10000 becomes
    // 5000. Tick length, label distance and font height halve with them.
    graph->magnification = 50;  // frame 4000 … 11000, 1500 … 6500
    graph->axes[kAxisX].majorTicks.outside = 1;
    graph->axes[kAxisX].division = 1;
    graph->axes[kAxisX].autoStep = 0;
    Draw();
    // The outside setting adds a second tick below the axis and keeps the inner one; each is 150
    // long here.
    EXPECT_TRUE(HasSegment({4000, 6500, 4000, 6350}));  // inside, 300 at 50 %
    EXPECT_TRUE(HasSegment({4000, 6500, 4000, 6650}));  // outside
    EXPECT_EQ(TextsAtY(surface, 6500 + 400).size(), 6u);
    auto fonts = surface.Find(SurfaceCall::Font);
    ASSERT_FALSE(fonts.empty());
    EXPECT_EQ(fonts.front().font.lfHeight, -400);
}

TEST_F(AxisDrawingTest, LogAxisOverSixDecadesTicksOnlyAtPowersOfTen) {
    OnlyX(*graph);
    Axis& x = graph->axes[kAxisX];
    x.scaleType = 1;
    x.from = 1;
    x.to = 1e6;
    Draw();
    // A decade is 14000 / 6 = 2333.3 wide and positions come out at the nearest unit: 8666.7 is
    // 8667 and 13333.3 is 13333. Comparing the full list also proves that no minor ticks were
    // drawn.
    std::vector<Segment> want;
    const int xs[] = {4000, 6333, 8667, 11000, 13333, 15667, 18000};
    for (int px : xs) want.push_back({px, kY2, px, kY2 - 300});
    want.push_back({kX1, kY2, kX2, kY2});
    EXPECT_EQ(Segments(surface), want);
    // "10" starts half its width (800) left of the tick; the exponent, in a
    // font of 70 %, starts where it ends, raised by half the label height.
    auto texts = Texts(surface);
    ASSERT_EQ(texts.size(), 14u);
    // The texts come in pairs, so label k is at index 2k and its exponent at 2k + 1; seven labels
    // make the 14 texts.
    for (int k = 0; k <= 6; ++k) {
        const DrawnText& ten = texts[static_cast<std::size_t>(2 * k)];
        const DrawnText& power = texts[static_cast<std::size_t>(2 * k + 1)];
        EXPECT_EQ(ten.text, "10");
        // "10" is 800 wide, so it runs from 400 left of the tick to 400 right of it, which is
        // where the exponent has to start.
        EXPECT_EQ(ten.x, xs[k] - 400);
        EXPECT_EQ(ten.y, kXLabelY);
        EXPECT_EQ(ten.flags, kLeftBottomUpdate);
        EXPECT_EQ(power.text, std::to_string(k));
        EXPECT_EQ(power.x, xs[k] + 400);
        EXPECT_EQ(power.y, kXLabelY - 400);
    }
    // 70 % of the label height 800 is 560, negative like the label font's own height.
    bool smallFont = false;
    for (const RecordedCall& f : surface.Find(SurfaceCall::Font))
        smallFont = smallFont || f.font.lfHeight == -560;
    EXPECT_TRUE(smallFont);
}

TEST_F(AxisDrawingTest, LogAxisMinorTicksAtEveryMultiplier) {
    OnlyX(*graph);
    Axis& x = graph->axes[kAxisX];
    // Scale type 3 is logarithmic like type 1 but writes plain numbers, so "100" is one text and
    // not "10" with a raised "2".
    x.scaleType = 3;
    x.from = 1;
    x.to = 100;
    // With the automatic step off, the increment and division set here are the ones used.
    x.autoStep = 0;
    x.increment = 10;
    x.division = 10;
    Draw();
    // Two decades over 14000: 7000 each; minor ticks at 1 … 9 of both decades
    // and at 100, major ticks at 1, 10, 100.
    auto segments = Segments(surface);
    // The end point tells the two styles apart: minor ticks stop 150 above the axis and major ones
    // 300. The count is 9 + 9 + 1, so the major positions 1, 10 and 100 carry a minor tick as
    // well.
    long minor = std::count_if(segments.begin(), segments.end(),
                               [](const Segment& s) { return s.y1 == kY2 - 150; });
    EXPECT_EQ(minor, 19);
    EXPECT_TRUE(HasSegment({4000 + 2107, kY2, 4000 + 2107, kY2 - 150}));  // log10 2 · 7000
    EXPECT_TRUE(HasSegment({11000, kY2, 11000, kY2 - 300}));
    EXPECT_EQ(TextsAtY(surface, kXLabelY), (std::vector<std::string>{"1", "10", "100"}));
}

// A table of axis settings and the labels drawn on X.
struct LabelCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // 0 is linear and 3 logarithmic. 2 and 4 are both reciprocal, but 2 takes from and to in
    // reciprocal units, here 0 … 0.5, while 4 takes them as data values, here 300 … 1000.
    int type;
    // The increment has no effect when autoStep is set: auto_0_100 passes 1 and still gets steps
    // of 20.
    double from, to, increment;
    bool autoStep;
    // Numbers that need more digits than these are scaled by a power of 1000. A step of 0.002 with
    // 2 decimals is labelled 2, and 5000 with 3 integer digits is labelled 5. The decimals also
    // set the length of labels that keep their zeros.
    int intDigits, decDigits;
    // Ticks count from 0, a labelCount of −1 means no limit and 0 means no labels. With first 1
    // and interval 2 on steps of 20, the labels are 40 and 80, ticks 2 and 4, not ticks 1 and 3.
    int firstLabel, labelCount, labelInterval;
    // plusSign marks positive values and leaves zero bare. zeroAsZero writes zero as "0" even
    // where keepZeros pads the others; without it, one decimal gives "0.0".
    bool plusSign, keepZeros, zeroAsZero;
    // In the order of drawing, which for the reciprocal axis of type 4 runs from 1000 down to 300.
    std::vector<std::string> labels;
};

class AxisLabelTable : public ::testing::TestWithParam<LabelCase> {};

// Every row builds its own graph and surface, so no setting carries over from one case to the
// next.
TEST_P(AxisLabelTable, DrawsTheseLabels) {
    const LabelCase& c = GetParam();
    auto graph = NewGraph();
    OnlyX(*graph);
    Axis& x = graph->axes[kAxisX];
    x.scaleType = static_cast<std::int16_t>(c.type);
    x.from = c.from;
    x.to = c.to;
    x.increment = c.increment;
    x.autoStep = c.autoStep;
    x.intDigits = static_cast<std::int16_t>(c.intDigits);
    x.decDigits = static_cast<std::int16_t>(c.decDigits);
    x.firstLabel = static_cast<std::int16_t>(c.firstLabel);
    x.labelCount = static_cast<std::int16_t>(c.labelCount);
    x.labelInterval = static_cast<std::int16_t>(c.labelInterval);
    x.plusSign = c.plusSign;
    x.keepZeros = c.keepZeros;
    x.zeroAsZero = c.zeroAsZero;
    ScriptedServices services;
    PrepareAxes(*graph, &services);
    RecordingSurface surface;
    DrawAxes(*graph, surface, true);
    // Only texts in the label row are compared. The scaled cases also draw a power of ten caption,
    // which lies at another height.
    EXPECT_EQ(TextsAtY(surface, kXLabelY), c.labels);
}

using Labels = std::vector<std::string>;

INSTANTIATE_TEST_SUITE_P(
    Cases, AxisLabelTable,
    ::testing::Values(LabelCase{"auto_0_100", 0, 0, 100, 1, true, 5, 5, 0, -1, 1, false, false,
                                true, Labels{"0", "20", "40", "60", "80", "100"}},
                      LabelCase{"scaled_up_by_1000", 0, 0, 0.01, 0.002, false, 5, 2, 0, -1, 1,
                                false, false, true, Labels{"0", "2", "4", "6", "8", "10"}},
                      LabelCase{"scaled_down_by_1000", 0, 0, 20000, 5000, false, 3, 5, 0, -1, 1,
                                false, false, true, Labels{"0", "5", "10", "15", "20"}},
                      LabelCase{"first_and_interval", 0, 0, 100, 20, false, 5, 5, 1, -1, 2, false,
                                false, true, Labels{"40", "80"}},
                      LabelCase{"first_and_count", 0, 0, 100, 20, false, 5, 5, 1, 2, 1, false,
                                false, true, Labels{"20", "40"}},
                      LabelCase{"no_labels", 0, 0, 100, 20, false, 5, 5, 0, 0, 1, false, false,
                                true, Labels{}},
                      LabelCase{"plus_sign", 0, 0, 100, 20, false, 5, 5, 0, -1, 1, true, false,
                                true, Labels{"0", "+20", "+40", "+60", "+80", "+100"}},
                      LabelCase{"across_zero", 0, -100, 100, 50, false, 5, 5, 0, -1, 1, false,
                                false, true, Labels{"-100", "-50", "0", "50", "100"}},
                      LabelCase{"keep_zeros", 0, 0, 1, 0.25, false, 5, 2, 0, -1, 1, false, true,
                                true, Labels{"0", "0.25", "0.50", "0.75", "1.00"}},
                      LabelCase{"zero_kept_as_number", 0, 0, 2, 1, false, 5, 1, 0, -1, 1, false,
                                true, false, Labels{"0.0", "1.0", "2.0"}},
                      LabelCase{"trailing_zeros_removed", 0, 0, 1, 0.25, false, 5, 3, 0, -1, 1,
                                false, false, false, Labels{"0", "0.25", "0.5", "0.75", "1"}},
                      LabelCase{"entirely_negative", 0, -88, 0, 1, true, 5, 5, 0, -1, 1, false,
                                false, true, Labels{"-80", "-60", "-40", "-20", "0"}},
                      LabelCase{"reciprocal_display", 2, 0, 0.5, 1, true, 5, 5, 0, -1, 1, false,
                                false, true, Labels{"0", "0.1", "0.2", "0.3", "0.4", "0.5"}},
                      // "500" and "1000" would touch: every second label.
                      LabelCase{"log_plain_labels", 3, 1, 1000, 1, true, 5, 5, 0, -1, 1, false,
                                false, true, Labels{"1", "10", "100", "1000"}},
                      LabelCase{"log_every_second", 3, 1, 1000, 1, true, 5, 5, 0, -1, 2, false,
                                false, true, Labels{"1", "10", "100", "1000"}},
                      // 1000 and 900, 900 and 800, … would overlap, 1000 and 800 nearly touch.
                      LabelCase{"reciprocal_plain_labels", 4, 300, 1000, 1, true, 5, 5, 0, -1, 1,
                                false, false, true, Labels{"1000", "500"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Labels the stored step would put on top of each other: every k-th one
// (k of 1, 2, 5, 10, …) is left in, the ticks all stay, the step is kept.
TEST(LabelThinning, KeepsEveryKthLabelSoThatNoneOverlap) {
    auto spaced = [](int count, int pitch, int width) {
        std::vector<LabelSpan> spans;
        for (int i = 0; i < count; ++i) spans.push_back({double(i), i * pitch, i * pitch + width});
        return spans;
    };
    struct Case {
        std::vector<LabelSpan> spans;
        double every;
    };
    for (const Case& c : {Case{spaced(6, 2800, 1200), 1}, Case{spaced(6, 1200, 1200), 1},
                          Case{spaced(6, 1199, 1200), 2}, Case{spaced(251, 56, 1200), 50},
                          Case{spaced(100, 300, 1200), 5}, Case{spaced(1, 0, 5000), 1},
                          Case{spaced(2, 10, 5000), 2}, Case{{}, 1}}) {
        EXPECT_EQ(LabelThinning(c.spans, 0), c.every) << c.spans.size();
    }
    // The index decides, not the order: ticks -3 … 3 keep -2, 0, 2 at k = 2.
    std::vector<LabelSpan> around;
    for (int i = -3; i <= 3; ++i) around.push_back({double(i), 1000 * i, 1000 * i + 1500});
    EXPECT_EQ(LabelThinning(around, 0), 2);
}

TEST_F(AxisDrawingTest, LabelsThatWouldOverlapAreLeftOutAndTheTicksStay) {
    struct Case {
        int axis;
        std::vector<std::string> labels;
    };
    // 0 … 500 by 5 (a step the correction keeps: 20 steps to the power of ten
    // 100): 101 labels. Every tenth would be 1400 apart across, which leaves
    // labels 1200 wide less than the gap of half a label height (400), and 990
    // apart up, for labels 886 high: every twentieth both ways.
    const std::vector<std::string> everyTwentieth = {"0", "100", "200", "300", "400", "500"};
    for (const Case& c : {Case{kAxisX, everyTwentieth}, Case{kAxisY, everyTwentieth}}) {
        auto g = NewGraph();
        for (int a = 0; a < 4; ++a) g->axes[a].draw = a == c.axis;
        Axis& axis = g->axes[c.axis];
        axis.from = 0;
        axis.to = 500;  // the range grew from 0 … 10
        axis.increment = 5;
        axis.autoStep = 0;
        axis.division = 1;
        PrepareAxes(*g, &services);
        ASSERT_EQ(axis.increment, 5);
        RecordingSurface withLabels;
        DrawAxes(*g, withLabels, true);
        std::vector<std::string> drawn;
        for (const DrawnText& t : Texts(withLabels)) drawn.push_back(t.text);
        EXPECT_EQ(drawn, c.labels) << c.axis;
        EXPECT_EQ(axis.increment, 5);

        // The ticks are those drawn without labels: 101 of them.
        axis.drawLabels = 0;
        RecordingSurface withoutLabels;
        DrawAxes(*g, withoutLabels, true);
        EXPECT_EQ(Segments(withLabels), Segments(withoutLabels));
        EXPECT_EQ(Segments(withLabels).size(), 101u + 1u) << c.axis;  // and the axis line
    }
}

TEST_F(AxisDrawingTest, ReciprocalTicksAgreeWithTheDataMapping) {
    OnlyX(*graph);
    Axis& x = graph->axes[kAxisX];
    x.scaleType = 4;
    x.from = 300;
    x.to = 1000;
    Draw();
    AxisTransform t = GetAxisTransform(*graph, kAxisX, kAxisY);
    for (double v : {300.0, 500.0, 1000.0}) {
        const int px = TruncatePage(ToAxisSpace(v, 4) * t.sx + t.ox);
        EXPECT_TRUE(HasSegment({px, kY2, px, kY2 - 300})) << v;
    }
    auto texts = Texts(surface);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().text, "500");
    EXPECT_EQ(texts.back().x, TruncatePage(ToAxisSpace(500, 4) * t.sx + t.ox));
}

// The first piece of the caption starts at the anchor laid out as the caption
// text of the axis's label font would be.
struct CaptionSize {
    int width = 0;
    int height = 0;
};

// Lays the caption out as a title on a fresh graph and a surface that records nothing, then
// returns the size of the box that LayoutText stored. The graph is at its default magnification,
// so the sizes fit only tests that leave it unchanged.
CaptionSize MeasureCaption(const Axis& axis, const char* text) {
    auto g = NewGraph();
    Title t;
    t.inUse = 1;
    // Both fonts are set to the label font, so the size does not depend on which of them a
    // character uses.
    t.latinFont = axis.labelFont;
    t.japaneseFont = axis.labelFont;
    t.text.assign(text);
    NullSurface null;
    LayoutText(*g, null, t, false, false);
    return {t.box.x2 - t.box.x1, t.box.y2 - t.box.y1};
}

TEST_F(AxisDrawingTest, CaptionTimesTenToTheMinusThreeBelowTheXAxis) {
    OnlyX(*graph);
    Axis& x = graph->axes[kAxisX];
    x.from = 0;
    x.to = 0.01;
    // A step of 0.002 does not fit 2 decimals, so the labels are multiplied by 1000 and the
    // caption has to state 10 to the −3.
    x.increment = 0.002;
    x.autoStep = 0;
    x.decDigits = 2;
    Draw();
    auto texts = Texts(surface);
    // The caption is recorded as several texts, so the test looks for its pieces. \xB4 is the
    // multiplication sign only in the symbol font, hence the check of the symbol flag.
    auto times = std::find_if(texts.begin(), texts.end(),
                              [](const DrawnText& t) { return t.symbol && t.text == "\xB4"; });
    ASSERT_NE(times, texts.end());
    auto power =
        std::find_if(texts.begin(), texts.end(), [](const DrawnText& t) { return t.text == "-3"; });
    EXPECT_NE(power, texts.end());
    // R is the height of "10" at 33 × the stored height as a cell height: 791.
    const CaptionSize size = MeasureCaption(x, "[%G\xB4%A10^-3@]");
    // Anchors are relative to the frame's corner, and kX1 and kY1 are added when comparing. The
    // caption ends flush with the right edge of the frame, 14000 wide.
    const int anchorX = 14000 - size.width;
    // Below the frame's 10000 come the caption's own height and 791 · 5 / 6 = 659 in integer
    // arithmetic.
    const int anchorY = 10000 + size.height + 791 * 5 / 6;
    auto open =
        std::find_if(texts.begin(), texts.end(), [](const DrawnText& t) { return t.text == "["; });
    ASSERT_NE(open, texts.end());
    EXPECT_EQ(open->x, kX1 + anchorX);
    EXPECT_EQ(open->y, kY1 + anchorY);
}

TEST_F(AxisDrawingTest, CaptionOfTheYAxisLeftOfItsLabels) {
    // Only Y is left on, so the one "[" among the texts belongs to its caption.
    graph->axes[kAxisX].draw = 0;
    graph->axes[kAxisU].draw = 0;
    graph->axes[kAxisR].draw = 0;
    Axis& y = graph->axes[kAxisY];
    y.from = 0;
    y.to = 20000;
    y.increment = 5000;
    y.autoStep = 0;
    y.intDigits = 3;
    Draw();
    const CaptionSize size = MeasureCaption(y, "[%G\xB4%A10^3@]");
    // The widest label, "20", is 800 wide and right-aligned on the frame edge.
    const int anchorX = (kX1 - 800 - kX1) - size.width;
    auto texts = Texts(surface);
    auto open =
        std::find_if(texts.begin(), texts.end(), [](const DrawnText& t) { return t.text == "["; });
    ASSERT_NE(open, texts.end());
    EXPECT_EQ(open->x, kX1 + anchorX);
    EXPECT_EQ(open->y, kY1 + size.height / 2);
}

// The caption lies beside the labels, outside the frame: the drawn extent that
// exports and picture copies are framed by takes its box in.
TEST_F(AxisDrawingTest, TheCaptionWidensTheDrawnExtentOnEverySide) {
    for (int index : {kAxisX, kAxisY, kAxisU, kAxisR}) {
        // A new graph for each side, so that the extent and the settings of the previous axis
        // cannot hide a missing enlargement.
        graph = NewGraph();
        graph->frameType = 1;                       // the box frame draws all four axes
        graph->drawnExtent = {kX1, kY1, kX2, kY2};  // as a render starts it
        surface.Clear();
        for (int other = 0; other < 4; ++other) {
            graph->axes[other].draw = other == index;
            graph->axes[other].sameAs = 0;  // U and R on their own settings
        }
        Axis& axis = graph->axes[index];
        axis.from = 0;
        axis.to = 20000;
        axis.increment = 5000;
        axis.autoStep = 0;
        axis.intDigits = 3;
        // U and R draw no labels by default, and an axis without labels gets no caption.
        axis.drawLabels = 1;
        Draw();
        auto texts = Texts(surface);
        auto open = std::find_if(texts.begin(), texts.end(),
                                 [](const DrawnText& t) { return t.text == "["; });
        ASSERT_NE(open, texts.end()) << index;
        // The caption's box where it was drawn: its first piece is at its anchor.
        auto g = NewGraph();
        // The caption is laid out again at the place where its first piece was recorded, which
        // gives its full box without repeating the anchor formula of each side.
        Title t;
        t.inUse = 1;
        t.latinFont = t.japaneseFont = axis.labelFont;
        t.text.assign("[%G\xB4%A10^3@]");
        // Title positions are relative to the frame, so the frame's corner is taken off the page
        // position.
        t.x = static_cast<std::int16_t>(open->x - g->frameLeft);
        t.y = static_cast<std::int16_t>(open->y - g->frameTop);
        NullSurface null;
        LayoutText(*g, null, t, false, false);
        // The extent also takes in the frame and the labels, so it may be larger than the
        // caption's box but must not cut into it.
        const Box& extent = graph->drawnExtent;
        EXPECT_LE(extent.x1, t.box.x1) << index;
        EXPECT_GE(extent.x2, t.box.x2) << index;
        EXPECT_LE(extent.y1, t.box.y1) << index;
        EXPECT_GE(extent.y2, t.box.y2) << index;
    }
}

TEST_F(AxisDrawingTest, NoCaptionWithoutOverflowDigitsOrLabels) {
    OnlyX(*graph);
    Axis& x = graph->axes[kAxisX];
    x.from = 0;
    x.to = 0.01;
    x.increment = 0.002;
    x.autoStep = 0;
    x.decDigits = 2;
    x.overflowDigits = 0;
    Draw();
    for (const DrawnText& t : Texts(surface)) EXPECT_FALSE(t.symbol);
    surface.Clear();
    // Switched back on so that the missing labels alone account for the missing caption.
    x.overflowDigits = 1;
    x.drawLabels = 0;
    Draw();
    EXPECT_TRUE(Texts(surface).empty());
}

TEST_F(AxisDrawingTest, GridLinesAcrossTheFrameInFrameTypeZero) {
    graph->frameType = 0;
    graph->axes[kAxisY].draw = 0;
    Axis& x = graph->axes[kAxisX];
    x.majorTicks.lineType = 3;  // dotted
    x.majorTicks.outside = 1;   // no effect on grid lines
    x.minorTicks.lineType = 0;  // nothing
    Draw();
    auto segments = Segments(surface);
    // Collects the pieces of the one grid line at value 20, x = 4000 + 0.2 · 14000.
    std::vector<Segment> at6800;
    for (const Segment& s : segments)
        if (s.x0 == 6800 && s.x1 == 6800) at6800.push_back(s);
    // Dots 40 long every 300 from the top edge to the bottom edge.
    ASSERT_EQ(at6800.size(), 34u);
    // Dots start at 0, 300 … 9900 below the top edge, which makes 34 on a height of 10000.
    EXPECT_EQ(at6800.front(), (Segment{6800, kY1, 6800, kY1 + 40}));
    for (const Segment& s : at6800) {
        EXPECT_GE(std::min(s.y0, s.y1), kY1);
        EXPECT_LE(std::max(s.y0, s.y1), kY2);
    }
    // 5400 is the first minor position, at value 10; line type 0 must leave it empty.
    for (const Segment& s : segments) EXPECT_FALSE(s.x0 == 5400 && s.x1 == 5400);
    // The four axis lines make the frame.
    EXPECT_TRUE(HasSegment({kX1, kY1, kX2, kY1}));
    EXPECT_TRUE(HasSegment({kX2, kY1, kX2, kY2}));
}

TEST_F(AxisDrawingTest, HalfFrameDrawsOnlyXAndY) {
    graph->frameType = 2;
    // Labels are asked for on U to show that this frame type leaves the axis out whatever its own
    // settings say.
    graph->axes[kAxisU].drawLabels = 1;
    Draw();
    EXPECT_FALSE(HasSegment({kX1, kY1, kX2, kY1}));          // U line
    EXPECT_FALSE(HasSegment({kX2, kY1, kX2, kY2}));          // R line
    EXPECT_FALSE(HasSegment({6800, kY1, 6800, kY1 + 300}));  // U tick
    EXPECT_FALSE(HasSegment({kX2, 9500, kX2 - 300, 9500}));  // R tick
    EXPECT_EQ(Texts(surface).size(), 12u);                   // X and Y labels only
    EXPECT_TRUE(HasSegment({kX1, kY2, kX2, kY2}));
    EXPECT_TRUE(HasSegment({kX1, kY1, kX1, kY2}));
}

// The range −1 … 1 puts zero in the middle of the frame, at 4000 + 7000 = 11000 across and 1500 +
// 5000 = 6500 down, away from every edge.
class CrossingAxesTest : public AxisDrawingTest {
  protected:
    void SetUp() override {
        graph->frameType = 3;
        for (Axis& a : graph->axes) {
            a.from = -1;
            a.to = 1;
        }
    }
};

TEST_F(CrossingAxesTest, AxesCrossAtZeroWithOneSharedZero) {
    graph->sharedZero = 1;
    Draw();
    // Y = 0 lies at y 6500, X = 0 at x 11000.
    EXPECT_TRUE(HasSegment({kX1, 6500, kX2, 6500}));
    // The Y axis line stands where X is zero, and the X line where Y is zero.
    EXPECT_TRUE(HasSegment({11000, kY1, 11000, kY2}));
    EXPECT_TRUE(HasSegment({11000, 6500, 11000, 6200}));  // X tick at 0
    EXPECT_TRUE(HasSegment({11000, 6500, 11300, 6500}));  // Y tick at 0
    EXPECT_TRUE(HasSegment({7500, 6500, 7500, 6350}));    // X minor tick at −0.5
    EXPECT_FALSE(HasSegment({kX1, kY1, kX2, kY1}));       // no U line
    // The X labels follow their axis into the frame: 6500 + 800 = 7300.
    std::vector<std::string> xLabels = TextsAtY(surface, 7300);
    // The axes skip their own zero and the shared one is drawn after all other labels, so "0"
    // comes last and not between −1 and 1.
    EXPECT_EQ(xLabels, (std::vector<std::string>{"-1", "1", "0"}));
    auto texts = Texts(surface);
    const DrawnText& zero = texts.back();
    EXPECT_EQ(zero.text, "0");
    EXPECT_EQ(zero.x, 11000);
    EXPECT_EQ(zero.y, 7300);
    // Right-aligned at x 11000, the zero ends at the Y axis line and does not straddle it.
    EXPECT_EQ(zero.flags, kRightBottom);
    long zeros =
        std::count_if(texts.begin(), texts.end(), [](const DrawnText& t) { return t.text == "0"; });
    EXPECT_EQ(zeros, 1);
}

TEST_F(CrossingAxesTest, WithoutTheSharedZeroEachAxisLabelsItsZero) {
    Draw();
    auto texts = Texts(surface);
    long zeros =
        std::count_if(texts.begin(), texts.end(), [](const DrawnText& t) { return t.text == "0"; });
    EXPECT_EQ(zeros, 2);
}

TEST_F(CrossingAxesTest, CrossingAtAGivenTick) {
    graph->axes[kAxisX].crossing = 2;  // ticks −1, 0, 1: the third, value 1
    Draw();
    EXPECT_TRUE(HasSegment({kX2, kY1, kX2, kY2}));  // Y drawn at x = 1
    // Indexes count the ticks from 0 and give the page position of that tick. The flag is true for
    // the tick at zero, and an index past the last tick falls back to the from end.
    EXPECT_EQ(FindAxisCrossing(*graph, kAxisX, 2), (AxisCrossing{kX2, false}));
    EXPECT_EQ(FindAxisCrossing(*graph, kAxisX, 1), (AxisCrossing{11000, true}));
    EXPECT_EQ(FindAxisCrossing(*graph, kAxisX, 7), (AxisCrossing{kX1, false}));  // past the end
}

TEST_F(CrossingAxesTest, LogarithmicAxisIsCrossedAtItsFromEnd) {
    Axis& y = graph->axes[kAxisY];
    y.scaleType = 1;
    y.from = 1;
    y.to = 1000;
    Draw();
    // −1 asks for the crossing at zero. A logarithmic axis has no zero, so the from end is used,
    // here the bottom edge, and the flag is false.
    EXPECT_EQ(FindAxisCrossing(*graph, kAxisY, -1), (AxisCrossing{kY2, false}));
    EXPECT_TRUE(HasSegment({kX1, kY2, kX2, kY2}));
    EXPECT_TRUE(HasSegment({11000, kY2, 11000, kY2 - 300}));
}

TEST_F(AxisDrawingTest, SharedZeroAtTheCornerOfTheFrame) {
    graph->sharedZero = 1;
    Draw();
    // Both axes start at zero, so they cross in the lower left corner and the flag is true for
    // both; U gets the same x but no flag.
    EXPECT_EQ(FindAxisCrossing(*graph, kAxisX, -1), (AxisCrossing{kX1, true}));
    EXPECT_EQ(FindAxisCrossing(*graph, kAxisY, -1), (AxisCrossing{kY2, true}));
    EXPECT_EQ(FindAxisCrossing(*graph, kAxisU, -1), (AxisCrossing{kX1, false}));
    auto texts = Texts(surface);
    long zeros =
        std::count_if(texts.begin(), texts.end(), [](const DrawnText& t) { return t.text == "0"; });
    EXPECT_EQ(zeros, 1);
    // The single zero is drawn last, at the corner and in the row of the X labels.
    EXPECT_EQ(texts.back().x, kX1);
    EXPECT_EQ(texts.back().y, kXLabelY);
    // An axis not starting at zero draws its own zero.
    surface.Clear();
    // Y now runs −100 … 100 with its zero halfway up the frame, so X and Y no longer share one and
    // each writes its own.
    graph->axes[kAxisY].from = -100;
    Draw();
    texts = Texts(surface);
    zeros =
        std::count_if(texts.begin(), texts.end(), [](const DrawnText& t) { return t.text == "0"; });
    EXPECT_EQ(zeros, 2);
}

TEST_F(AxisDrawingTest, TickRangeAndLimitedAxisLine) {
    OnlyX(*graph);
    Axis& x = graph->axes[kAxisX];
    // The range is in ten-thousandths of the axis length: 2000 is 4000 + 0.2 · 14000 = 6800 and
    // 8000 is 15200. Ticks and labels on the two limits are kept.
    x.rangeStart = 2000;
    x.rangeEnd = 8000;
    // Cuts the axis line to the same range; the check below shows that the full line is then gone.
    x.lineLimited = 1;
    Draw();
    EXPECT_EQ(TextsAtY(surface, kXLabelY), (std::vector<std::string>{"20", "40", "60", "80"}));
    EXPECT_TRUE(HasSegment({6800, kY2, 15200, kY2}));
    EXPECT_FALSE(HasSegment({kX1, kY2, kX2, kY2}));
    EXPECT_FALSE(HasSegment({5400, kY2, 5400, kY2 - 150}));  // minor tick at 10: outside
}

TEST_F(AxisDrawingTest, LabelShiftMovesLabelsNotTicks) {
    OnlyX(*graph);
    graph->axes[kAxisX].labelShiftX = 100;
    // Page y grows downwards, so −50 raises the labels.
    graph->axes[kAxisX].labelShiftY = -50;
    Draw();
    auto texts = Texts(surface);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().x, 4100);
    EXPECT_EQ(texts.front().y, kXLabelY - 50);
    EXPECT_TRUE(HasSegment({4000, kY2, 4000, kY2 - 300}));
}

// Settings as a file could hold them, drawn without the correction.
TEST_F(AxisDrawingTest, HostileSettingsStayBounded) {
    for (Axis& a : graph->axes) {
        // Stepping through 0 … 100 by 1e-300 would practically never end, so the drawing has to
        // stop at its own step limit.
        a.increment = 1e-300;
        a.division = 32767;
        a.labelFont.lfHeight = -32768;
        a.drawLabels = 1;
    }
    graph->axes[kAxisY].scaleType = 4;
    // Together with the NaN and the negative start of a logarithmic axis below, these make
    // positions that are not finite or far off the page.
    graph->axes[kAxisY].from = 1e-300;
    graph->axes[kAxisY].to = 1e300;
    graph->axes[kAxisU].scaleType = 1;
    graph->axes[kAxisU].from = -5;
    graph->axes[kAxisR].from = std::nan("");
    graph->magnification = 32767;
    // Preparing the axes would correct these values first, so it is skipped. The + 4 in the bound
    // leaves room for one axis line per axis.
    Draw(false);
    // Two passes of both tick styles (inside and outside at most) per axis.
    EXPECT_LE(surface.Count(SurfaceCall::LineTo),
              static_cast<std::size_t>(4 * 2 * 2 * kMaxTickSteps + 4));
    surface.Clear();
    graph->magnification = 0;
    // The same graph, now prepared, has to produce lines again, even at magnification 0.
    Draw(true);
    EXPECT_GT(surface.Count(SurfaceCall::LineTo), 0u);
}

}  // namespace
}  // namespace vexo
