// The surface's state model (save and restore, mapping, clipping, the current
// position after texts) and the default drawing calls in terms of the primitives.
#include <gtest/gtest.h>

#include <vector>

#include "surface/surface.h"

namespace vexo {
namespace {

// Collects what the default implementations hand to the primitives.
class PrimitiveLog final : public Surface {
  public:
    // A painted primitive with the pen and brush in force at that moment, so a test can see a pen
    // or brush that a drawing call selects only for its own duration. Points and text are copied,
    // since the span and view passed in need not outlive the call.
    struct Primitive {
        char kind;  // 'L' polyline, 'P' polygon, 'T' text
        std::vector<SurfacePoint> points;
        SurfacePen pen;
        SurfaceBrush brush;
        std::string text;
    };
    std::vector<Primitive> log;

  protected:
    void PaintPolyline(std::span<const SurfacePoint> p) override {
        log.push_back({'L', {p.begin(), p.end()}, Pen(), Brush(), {}});
    }
    void PaintPolygon(std::span<const SurfacePoint> p) override {
        log.push_back({'P', {p.begin(), p.end()}, Pen(), Brush(), {}});
    }
    // Only the origin and the bytes are kept; the extent is ignored, so tests check positions
    // through CurrentPosition.
    void PaintText(SurfacePoint origin, std::string_view text, const TextExtent&) override {
        log.push_back({'T', {origin}, Pen(), Brush(), std::string(text)});
    }
};

TEST(SurfaceState, RestoreBringsBackEverythingSaved) {
    NullSurface s;
    // Held by value, so that the calls below cannot change what the restored state is compared
    // with.
    SurfaceState before = s.State();
    s.SaveState();
    s.SelectPen({PenStyle::Dash, 0, 0x0000FF});
    s.SelectBrush({BrushStyle::Hatched, 0x00FF00, HatchStyle::Cross});
    SurfaceFont font;
    font.lfEscapement = 900;
    s.SelectFont(font);
    s.SetRasterOp(RasterOp::XorPen);
    s.SetTextColour(0x123456);
    s.SetBackgroundColour(0x654321);
    s.SetBackgroundMode(BackgroundMode::Transparent);
    s.SetTextAlign({TextHAlign::Right, TextVAlign::Bottom, true});
    s.SetWindowExt(100, 200);
    s.SetViewportExt(10, 10);
    s.MoveTo(5, 6);
    s.SelectClipRect(SurfaceRect{0, 0, 10, 10});
    // The second level saves the dashed pen, so the first restore must bring back that pen, and
    // only the second the initial state.
    s.SaveState();  // nested
    s.SelectPen({PenStyle::Null, 0, 0});
    s.RestoreState();
    EXPECT_EQ(s.Pen().style, PenStyle::Dash);
    s.RestoreState();
    const SurfaceState& after = s.State();
    EXPECT_EQ(after.pen, before.pen);
    EXPECT_EQ(after.brush, before.brush);
    EXPECT_EQ(after.font, before.font);
    EXPECT_EQ(after.rasterOp, RasterOp::CopyPen);
    EXPECT_EQ(after.textColour, before.textColour);
    EXPECT_EQ(after.backgroundMode, BackgroundMode::Opaque);
    EXPECT_EQ(after.textAlign, before.textAlign);
    EXPECT_EQ(after.mapping, before.mapping);
    EXPECT_EQ(after.position, before.position);
    EXPECT_FALSE(after.clip.has_value());
    s.RestoreState();  // nothing saved: no effect
    EXPECT_EQ(s.State().pen, before.pen);
}

TEST(SurfaceState, SelectingReturnsThePreviousObject) {
    NullSurface s;
    SurfacePen first{PenStyle::Solid, 40, 0xFF};
    s.SelectPen(first);
    // Selecting the default pen serves to get the previous one back as the return value.
    EXPECT_EQ(s.SelectPen({}), first);
    EXPECT_EQ(s.SetRasterOp(RasterOp::XorPen), RasterOp::CopyPen);
    EXPECT_EQ(s.SetBackgroundMode(BackgroundMode::Transparent), BackgroundMode::Opaque);
}

TEST(SurfaceMapping, AnisotropicWindowToViewport) {
    NullSurface s;
    // The screen mapping: 36 mm per 300 pixels across, twice that down.
    s.SetWindowOrg(0, 0);
    // Each axis scales on its own: x = 3600 · 300 / 3600 − 50 = 250 and y = 7200 · 300 / 7200 − 20
    // = 280.
    s.SetWindowExt(3600, 7200);
    s.SetViewportExt(300, 300);
    s.SetViewportOrg(-50, -20);
    EXPECT_EQ(s.LogicalToDevice({3600, 7200}), (SurfacePoint{250, 280}));
    EXPECT_EQ(s.DeviceToLogical({250, 280}), (SurfacePoint{3600, 7200}));
    s.SetWindowOrg(1000, 1000);
    // The window origin lands on the viewport origin whatever the extents are.
    EXPECT_EQ(s.LogicalToDevice({1000, 1000}), (SurfacePoint{-50, -20}));
    s.SetWindowExt(0, 0);  // a zero extent would divide by zero
    EXPECT_EQ(s.Mapping().windowExt, (SurfaceSize{1, 1}));
}

TEST(SurfaceClip, IntersectNarrowsInLogicalUnitsAndClipBoxAnswersLogical) {
    NullSurface s;
    s.SetWindowExt(100, 100);
    s.SetViewportExt(10, 10);
    s.SelectClipRect(SurfaceRect{0, 0, 50, 50});  // device units
    // Ten logical units make one pixel here, so the device edge 50 is answered as 500.
    EXPECT_EQ(s.ClipBox(), (SurfaceRect{0, 0, 500, 500}));
    s.IntersectClipRect({200, 300, 1000, 1000});
    // The clip is stored in device units: (200, 300) becomes (20, 30), and the far corner, 100 in
    // pixels, is cut back to the earlier 50.
    EXPECT_EQ(s.State().clip, (SurfaceRect{20, 30, 50, 50}));
    EXPECT_EQ(s.ClipBox(), (SurfaceRect{200, 300, 500, 500}));
    s.IntersectClipRect({600, 600, 700, 700});  // disjoint: empty
    // An empty clip is still a clip, unlike an absent one: the value is present and admits
    // nothing.
    EXPECT_TRUE(s.State().clip->Empty());
    s.SelectClipRect(std::nullopt);
    // Without a clip the box is the 16-bit device range in logical units: −32768 · 10 and 32767 ·
    // 10.
    EXPECT_EQ(s.ClipBox(), (SurfaceRect{-327680, -327680, 327670, 327670}));  // the device
}

TEST(SurfaceText, UpdatedCurrentPositionFollowsAlignmentAndEscapement) {
    // `end` is the position after drawing from (1000, 2000). Left alignment advances by the width
    // to 1800, right alignment goes back to 200, and centred text leaves the position alone. The
    // escapement is in tenths of a degree, counter-clockwise, with y growing downwards: 900 runs
    // up to 1200 and 2700 down to 2800.
    struct Case {
        TextHAlign h;
        int escapement;
        SurfacePoint end;
    };
    // "20" at −800 measures 800 wide on the reference measurer.
    const Case cases[] = {
        {TextHAlign::Left, 0, {1800, 2000}},   {TextHAlign::Right, 0, {200, 2000}},
        {TextHAlign::Center, 0, {1000, 2000}}, {TextHAlign::Left, 900, {1000, 1200}},
        {TextHAlign::Left, 1800, {200, 2000}}, {TextHAlign::Left, 2700, {1000, 2800}},
    };
    for (const Case& c : cases) {
        // A new surface for each case, so that neither the log nor the position carries over.
        PrimitiveLog s;
        SurfaceFont font;
        font.lfHeight = -800;
        font.lfEscapement = c.escapement;
        s.SelectFont(font);
        s.SetTextAlign({c.h, TextVAlign::Baseline, true});
        s.MoveTo(1000, 2000);
        s.TextOut(-5, -5, "20");  // the point is not used
        ASSERT_EQ(s.log.size(), 1u);
        EXPECT_EQ(s.log[0].points[0], (SurfacePoint{1000, 2000}));
        EXPECT_EQ(s.CurrentPosition(), c.end) << c.escapement;
    }
}

TEST(SurfaceText, WithoutUpdateDrawsAtThePointAndKeepsThePosition) {
    PrimitiveLog s;
    s.MoveTo(7, 8);
    s.TextOut(100, 200, "x");
    EXPECT_EQ(s.log.at(0).points[0], (SurfacePoint{100, 200}));
    EXPECT_EQ(s.CurrentPosition(), (SurfacePoint{7, 8}));
}

TEST(SurfaceDefaults, ShapesBecomePrimitives) {
    PrimitiveLog s;
    s.MoveTo(10, 20);
    s.LineTo(30, 40);
    EXPECT_EQ(s.CurrentPosition(), (SurfacePoint{30, 40}));
    s.Rectangle({0, 0, 100, 50});
    // The two points give the directions in which the arc starts and ends, seen from the centre
    // (100, 100): from the right, counter-clockwise, to the top.
    s.Pie({0, 0, 200, 200}, {200, 100}, {100, 0});  // the upper right quarter
    // LineTo, Rectangle and Pie make one primitive each; MoveTo only sets the position.
    ASSERT_EQ(s.log.size(), 3u);
    EXPECT_EQ(s.log[0].points, (std::vector<SurfacePoint>{{10, 20}, {30, 40}}));
    // The four corners go round from the top left, and the first is not repeated at the end.
    EXPECT_EQ(s.log[1].points, (std::vector<SurfacePoint>{{0, 0}, {100, 0}, {100, 50}, {0, 50}}));
    const std::vector<SurfacePoint>& pie = s.log[2].points;
    EXPECT_EQ(pie.front(), (SurfacePoint{200, 100}));
    EXPECT_EQ(pie[pie.size() - 2], (SurfacePoint{100, 0}));  // counter-clockwise, upwards
    EXPECT_EQ(pie.back(), (SurfacePoint{100, 100}));         // back through the centre
    // An arc taken the other way round would cover the other three quarters and have points left
    // of or below the centre.
    for (const SurfacePoint& p : pie) {
        EXPECT_GE(p.x, 100);
        EXPECT_LE(p.y, 100);
    }
}

TEST(SurfaceDefaults, FillRectUsesItsBrushWithoutOutlineAndKeepsTheState) {
    PrimitiveLog s;
    SurfacePen pen{PenStyle::Solid, 40, 0xFF};
    s.SelectPen(pen);
    s.FillSolidRect({0, 0, 10, 10}, 0x00FF00);
    // Left and right are both 5, so the rectangle has no width.
    s.FillSolidRect({5, 5, 5, 10}, 0x00FF00);  // empty: nothing
    ASSERT_EQ(s.log.size(), 1u);
    // The null pen was in force while painting, yet the 40-wide pen is back afterwards, so the
    // fill swaps both objects and restores them.
    EXPECT_EQ(s.log[0].pen.style, PenStyle::Null);
    EXPECT_EQ(s.log[0].brush.colour, 0x00FF00u);
    EXPECT_EQ(s.Pen(), pen);
    EXPECT_EQ(s.Brush(), SurfaceBrush{});
}

TEST(SurfaceTextAlign, FlagsRoundTrip) {
    // 1 is the update flag, 2 right, 6 centre, 8 bottom and 24 baseline. As 6 contains the bit of
    // 2 and 24 that of 8, each direction has to be read as a field, not bit by bit: 15 is update,
    // centre and bottom.
    for (unsigned flags : {0u, 1u, 2u, 6u, 8u, 24u, 25u, 30u, 15u}) {
        EXPECT_EQ(TextAlignFlags(TextAlignFromFlags(flags)), flags);
    }
    TextAlign a = TextAlignFromFlags(6 | 24 | 1);
    EXPECT_EQ(a.horizontal, TextHAlign::Center);
    EXPECT_EQ(a.vertical, TextVAlign::Baseline);
    EXPECT_TRUE(a.updateCurrentPosition);
}

}  // namespace
}  // namespace vexo
