// The image window's interaction on a graph set without a display: clicks,
// drags with snapping and limits, the frame's edges and corners, groups,
// placing, area picking, the keys, and that XOR marks never stay behind.
#include "edit/image_editor.h"

#include <gtest/gtest.h>

#include "dialogs/settings.h"
#include "edit/outline_drawing.h"
#include "graphset/graph_set.h"
#include "platform/scripted_services.h"
#include "tests/edit/annotated_graph.h"
#include "tests/edit/fake_edit_window.h"

namespace vexo {
namespace {

using K = SelectionKind;

// The graph set's view, with the selection and the repaint of the editor.
class EditorView final : public GraphSetView {
  public:
    // Holds only the window at construction; the fixture fills in editor later, because the editor
    // itself is built from this view. HasSelection and ClearSelection use that pointer unchecked,
    // so it must be set before the graph set calls either of them.
    explicit EditorView(test::FakeEditWindow& window) : window_(window) {}
    ImageEditor* editor = nullptr;
    void SetGraphList(const std::vector<std::string>&, int) override {}
    void SetWindowTitle(const std::string&) override {}
    std::string CommentText() const override { return {}; }
    void SetCommentText(const std::string&) override {}
    bool ShowsSeveralGraphs() const override { return true; }
    bool HasSelection() const override { return editor->State().HasSelection(); }
    void ClearSelection() override { editor->ClearSelection(); }
    // Only lowers the flag, which the window's next Repaint hands to BeginPaint. No paint raises
    // it again, so a test that goes on after an invalidation has to set it back to true itself.
    void InvalidatePictures() override { window_.picturesValid = false; }
    void Repaint() override { window_.Repaint(); }

  private:
    test::FakeEditWindow& window_;
};

// Joins a real graph set and a real editor to scripted services and a fake window. Nothing is
// measured by painting: hit tests see the boxes that AnnotatedGraph wrote, so a test that moves an
// item and wants to hit it again must move its box by hand.
class ImageEditorTest : public ::testing::Test {
  protected:
    // The two back pointers come first because adding a graph may already call the view or repaint
    // the window. The annotations are then copied into graph 0, whose frame stays as AddGraph made
    // it.
    void SetUp() override {
        view.editor = &editor;
        window.editor = &editor;
        graphs.AddGraph();
        Graph& g = graphs.At(0);
        const auto annotated = test::AnnotatedGraph();
        g.titles = annotated->titles;
        g.arrows = annotated->arrows;
        g.dots = annotated->dots;
        // Set last, after the annotations are in place, so that a later 0 can only come from what
        // the test did.
        g.unchanged = 1;
    }

    Graph& G() { return graphs.At(0); }
    // The release is at the same point as the last move, after one move halfway. With from equal
    // to to this is a click with two moves of zero length, which several tests use as a plain
    // press and release.
    void Drag(SurfacePoint from, SurfacePoint to) {
        editor.OnImageButtonDown(from);
        editor.OnImageMouseMove({(from.x + to.x) / 2, (from.y + to.y) / 2});
        editor.OnImageMouseMove(to);
        editor.OnImageButtonUp(to);
    }
    // What the screen must hold: the marker of the selection, nothing else.
    std::set<std::string> MarkerOnly() {
        // Draws the current marker into a second, empty fake window and takes the shapes that
        // remain. Comparing these with the real window's shapes finds both a missing marker and
        // leftover outlines, without spelling out how a marker looks.
        test::FakeEditWindow marker;
        marker.DrawImmediately([&](Surface& s) {
            DrawSelectionMarker(s, editor.State().marker, editor.State().shape);
        });
        return marker.xorShapes;
    }

    // The order of these members matters: each is built from references to ones above it, and the
    // editor needs all of them but the test's own helpers. They are destroyed in reverse, so the
    // editor goes first.
    ScriptedServices services;
    test::FakeEditWindow window;
    EditorView view{window};
    GraphSet graphs{services, view, "/nonexistent/vexowin"};
    // The editor reads this object while it runs, so a test can change snapGrid or display.showAll
    // after construction and the next press obeys it.
    Settings settings = DefaultSettings();
    ImageEditor editor{graphs, services, view, window, settings};
};

TEST_F(ImageEditorTest, AClickWithoutMovementSelectsAndChangesNothing) {
    // Inside text 2's box, (6000, 3000)–(8000, 3600), and 500 units away from dot 0's second point
    // at (7000, 3200), which lies in the same box.
    editor.OnImageButtonDown({6500, 3300});
    EXPECT_TRUE(window.captured);
    editor.OnImageButtonUp({6500, 3300});
    EXPECT_FALSE(window.captured);
    EXPECT_EQ(editor.State().kind, K::Text);
    EXPECT_EQ(editor.State().index, 2);
    EXPECT_EQ(G().titles[2].x, 2000);
    EXPECT_EQ(G().unchanged, 1);
    EXPECT_EQ(window.xorShapes, MarkerOnly());
    // Titles are reported in millimetres from the frame's corner, so the stored 2000 and 1500 read
    // 20.00 and 15.00.
    EXPECT_EQ(services.statusText[2], "title: (20.00, 15.00)");
}

TEST_F(ImageEditorTest, TextDragsSnapToWholeMillimetresRelativeToTheFrame) {
    // Starts off the grid so that snapping the position and snapping the displacement give
    // different results: 2030 + 140 = 2170 goes to 2200, where a displacement rounded to 100 would
    // give 2130. The first case shows that a drag below 1 mm on an axis is dropped before any
    // rounding, since 2070 and 1590 would otherwise become 2100 and 1600.
    G().titles[2].x = 2030;
    const struct {
        SurfacePoint d;
        int x, y;
        bool modified;
    } cases[] = {{{40, 90}, 2030, 1500, false},    // 0.4 mm, 0.9 mm: nothing
                 {{140, 0}, 2200, 1500, true},     // 1.4 mm: the nearest whole millimetre
                 {{-160, 49}, 1900, 1500, true}};  // 18.70 mm: 19 mm
    for (const auto& c : cases) {
        G().unchanged = 1;
        const Box box = G().titles[2].box;
        const SurfacePoint from{box.x1 + 300, box.y2 - 50};  // away from dot 0's point
        Drag(from, {from.x + c.d.x, from.y + c.d.y});
        EXPECT_EQ(G().titles[2].x, c.x);
        EXPECT_EQ(G().titles[2].y, c.y);
        EXPECT_EQ(G().unchanged == 0, c.modified);
        // The fake paint records no boxes: move the recorded box along.
        const int moved = c.x - 2030;
        test::SetBox(G().titles[2].box, 6000 + moved, 3000, 8000 + moved, 3600);
        // The box keeps its shift while x returns to 2030. That does no harm, because the next
        // press is derived from the box and only the drag's displacement is added to x.
        G().titles[2].x = 2030;
    }
}

TEST_F(ImageEditorTest, WithoutSnappingAnyMoveCommitsAndMagnificationScalesIt) {
    // With a grid of one unit the smallest possible drag counts: 2000 becomes 2001.
    settings.snapGrid = 1;
    Drag({6500, 3300}, {6501, 3300});
    EXPECT_EQ(G().titles[2].x, 2001);
    G().magnification = 200;  // page units are halved into the graph's units
    // The box is given in page units, so it is put where the press at (6500, 3300) hits it
    // whatever the magnification. The drag of 400 page units then adds 400 · 100 / 200 = 200 to
    // 2001.
    test::SetBox(G().titles[2].box, 6000, 3000, 8000, 3600);
    Drag({6500, 3300}, {6900, 3300});
    EXPECT_EQ(G().titles[2].x, 2201);
}

TEST_F(ImageEditorTest, FrameEdgesAndCorners) {
    // Frame (4000, 1500)–(18000, 11500), 14000 × 10000.
    const struct {
        const char* what;
        SurfacePoint from, to;
        // The frame expected after the drag. Bottom edge: 600 sideways is ignored and 500 down
        // gives 10500. Corner: 1000 left and 1000 down give left 3000, width 15000 and height
        // 11000. Right edge dragged to 2000: the sides swap, leaving 2000 to 4000. Right edge
        // dragged to 58000: it stops at 4000 + 28000 = 32000.
        int left, top, width, height;
    } cases[] = {
        {"top edge moves the frame", {10000, 1500}, {10500, 2000}, 4500, 2000, 14000, 10000},
        {"bottom edge changes the height",
         {10000, 11500},
         {10600, 12000},
         4000,
         1500,
         14000,
         10500},
        {"bottom-left corner moves left and bottom",
         {4100, 11400},
         {3100, 12400},
         3000,
         1500,
         15000,
         11000},
        {"right edge past the left edge is normalised",
         {18000, 6000},
         {2000, 6000},
         2000,
         1500,
         2000,
         10000},
        {"right edge dropped on the left edge is 10 mm",
         {18000, 6000},
         {4000, 6000},
         4000,
         1500,
         1000,
         10000},
        {"the page limit stops the drag", {18000, 6000}, {58000, 6000}, 4000, 1500, 28000, 10000},
    };
    for (const auto& c : cases) {
        // Every case starts from the same frame, otherwise its press would miss the edge that the
        // case before it had moved.
        SetFrame(G(), 4000, 1500, 14000, 10000);
        Drag(c.from, c.to);
        EXPECT_EQ(G().frameLeft, c.left) << c.what;
        EXPECT_EQ(G().frameTop, c.top) << c.what;
        EXPECT_EQ(G().frameWidth, c.width) << c.what;
        EXPECT_EQ(G().frameHeight, c.height) << c.what;
        EXPECT_FALSE(window.picturesValid) << c.what;
        // Raised again so that the next case has to lower it by its own change.
        window.picturesValid = true;
    }
}

TEST_F(ImageEditorTest, AFrameDroppedWhereItWasIsNoChange) {
    // Both displacements are 30 units, under the 100 of the grid, so the height must stay exactly
    // 10000 and the graph must not count as modified.
    Drag({10000, 11500}, {10030, 11530});  // below the grid
    Drag({10000, 1500}, {10000, 1500});
    EXPECT_EQ(G().frameHeight, 10000);
    EXPECT_EQ(G().unchanged, 1);
}

TEST_F(ImageEditorTest, AxisReferencedArrowMovesOnlyVertically) {
    // A set xReference pins x1 and x2: the drag goes 500 both ways, yet only the y values change,
    // from 35 to 40. The status text prints the names x1 and x2 in place of numbers that the drag
    // cannot alter.
    G().arrows[0].xReference = 1;
    G().titles[3].inUse = 0;                  // the text over its middle
    editor.OnImageButtonDown({11000, 5010});  // the middle
    editor.OnImageMouseMove({11500, 5510});
    EXPECT_EQ(services.statusText[2], "arrow: (x1, 40.00)-( x2, 40.00)");
    editor.OnImageButtonUp({11500, 5510});
    EXPECT_DOUBLE_EQ(G().arrows[0].x1, 60.0);
    EXPECT_DOUBLE_EQ(G().arrows[0].y1, 40.0);
    EXPECT_DOUBLE_EQ(G().arrows[0].y2, 40.0);
}

TEST_F(ImageEditorTest, ArrowEndAndRectangleCornerMoveAlone) {
    // The press is 50 units short of the end at (12000, 5000), near enough to take that end and
    // not the whole arrow. Only y2 follows, 35 + 10 = 45.
    Drag({11950, 5000}, {11950, 6000});  // the end of arrow 0
    EXPECT_DOUBLE_EQ(G().arrows[0].y1, 35.0);
    EXPECT_DOUBLE_EQ(G().arrows[0].y2, 45.0);
    // Pressed 100 units inside the corner (16000, 9000). The displacement of 1000 is added to the
    // corner, 120 + 10 and 75 + 10, so the offset of the press does not show in the result.
    Drag({15900, 8900}, {16900, 9900});  // corner (x2, y2) of the rectangle
    EXPECT_DOUBLE_EQ(G().arrows[2].x1, 90.0);
    EXPECT_DOUBLE_EQ(G().arrows[2].x2, 130.0);
    EXPECT_DOUBLE_EQ(G().arrows[2].y2, 85.0);
}

TEST_F(ImageEditorTest, AnAreaSelectsAGroupWhichMovesAndIsDeleted) {
    editor.OnImageButtonDown({8500, 2800});  // inside the frame on no item
    EXPECT_EQ(editor.State().kind, K::Area);
    editor.OnImageMouseMove({9500, 3800});
    // An area is reported in page millimetres, 8500 as 85.00, unlike a title, whose numbers count
    // from the frame.
    EXPECT_EQ(services.statusText[2], "選択: (85.00, 28.00)-( 95.00, 38.00)");
    editor.OnImageButtonUp({9500, 3800});
    // The release turns the area into a group, and its marker shrinks from the dragged rectangle
    // to the boxes of what it touched.
    ASSERT_EQ(editor.State().kind, K::Group);
    // Dot 1's box (9000, 3000)–(9400, 3400) alone touches.
    EXPECT_EQ(editor.State().marker, (PageRect{9000, 3000, 9400, 3400}));
    EXPECT_EQ(window.xorShapes, MarkerOnly());

    // The press lies inside the marker, so it drags the group and does not start a new area. Both
    // the point and the marker move by (1000, 1000), and the group stays selected for the deletion
    // that follows.
    Drag({9200, 3200}, {10200, 4200});
    EXPECT_EQ(G().dots[1].points[0], (DotPoint{6200, 2700}));
    EXPECT_EQ(editor.State().kind, K::Group);
    EXPECT_EQ(G().unchanged, 0);
    EXPECT_EQ(editor.State().marker, (PageRect{10000, 4000, 10400, 4400}));

    test::SetBox(G().dots[1].box, 10000, 4000, 10400, 4400);  // as the paint records it
    editor.DeleteSelection();
    EXPECT_EQ(G().dots[1].inUse, 0);
    EXPECT_EQ(editor.State().kind, K::Nothing);
    EXPECT_TRUE(window.xorShapes.empty());
}

TEST_F(ImageEditorTest, AnAreaTouchingNothingSelectsNothing) {
    // This region is inside the frame but clear of every annotation: arrow 3 ends at x 7000 and
    // arrow 2 begins at 13000. The rubber rectangle and the status text written during the drag
    // must both be gone after the release.
    Drag({9000, 9000}, {9500, 9500});
    EXPECT_EQ(editor.State().kind, K::Nothing);
    EXPECT_EQ(services.statusText[2], "");
    EXPECT_TRUE(window.xorShapes.empty());
}

TEST_F(ImageEditorTest, TenDragsLeaveNoXorDebris) {
    // Each outline is erased by drawing it a second time, so one unmatched draw in any step leaves
    // a shape in the set for good. Repeating the drag shows debris that a single one might hide.
    for (int i = 0; i < 10; ++i) {
        const Box box = G().titles[2].box;
        const SurfacePoint from{box.x1 + 300, box.y2 - 50};  // away from dot 0's point
        editor.OnImageButtonDown(from);
        for (int step = 1; step <= 5; ++step) editor.OnImageMouseMove({from.x + 60 * step, from.y});
        // The marker stays at the old place during the drag, and only the newest outline remains
        // of the five that were drawn.
        EXPECT_EQ(window.xorShapes.size(), 3u);  // marker (two rectangles) and rubber
        editor.OnImageButtonUp({from.x + 300, from.y});
        EXPECT_EQ(window.xorShapes, MarkerOnly()) << "drag " << i;
        // Without this the next press would still aim at the old place. Ten shifts of 300 bring x
        // from 2000 to 5000.
        test::SetBox(G().titles[2].box, box.x1 + 300, box.y1, box.x2 + 300, box.y2);
    }
    EXPECT_EQ(G().titles[2].x, 5000);
}

TEST_F(ImageEditorTest, TabCyclesDeleteRemovesAndAStaleSelectionIsDropped) {
    editor.SelectNextItem();
    EXPECT_EQ(editor.State().kind, K::Graph);
    // The frame is reported by its two corners on the page: 4000 + 14000 = 18000 reads 180.00 and
    // 1500 + 10000 = 11500 reads 115.00.
    EXPECT_EQ(services.statusText[2], "Graph: (40.00, 15.00)-( 180.00, 115.00)");
    editor.SelectNextItem();
    EXPECT_EQ(editor.State().kind, K::Text);
    EXPECT_EQ(window.xorShapes, MarkerOnly());
    editor.SelectPreviousItem();
    EXPECT_EQ(editor.State().kind, K::Graph);

    editor.SelectNextItem();  // text 2
    editor.DeleteSelection();
    EXPECT_EQ(G().titles[2].inUse, 0);
    EXPECT_EQ(G().unchanged, 0);

    editor.SelectNextItem();  // from nothing: the graph; then text 3
    editor.SelectNextItem();
    // Text 2 is out of use by now, so the cycle passes over it.
    ASSERT_EQ(editor.State().index, 3);
    G().titles[3].inUse = 0;  // as a dialog or a reload would
    // Nothing tells the editor that the record went out of use; it finds out during the paint. The
    // fake clears its XOR shapes between BeginPaint and EndPaint, so an empty set means that
    // EndPaint drew no marker for the lost selection.
    window.Repaint();
    EXPECT_EQ(editor.State().kind, K::Nothing);
    EXPECT_TRUE(window.xorShapes.empty());
}

// Field 2 never describes what is no longer selected, or a selection as it
// was before a change: each way the selection goes or changes.
TEST_F(ImageEditorTest, TheSelectionsStatusTextFollowsTheSelection) {
    const std::string graphText = "Graph: (40.00, 15.00)-( 180.00, 115.00)";
    struct Case {
        const char* what;
        std::function<void()> change;
        std::string status;
    };
    const Case cases[] = {
        {"deleted", [&] { editor.DeleteSelection(); }, ""},
        {"another graph current",
         [&] {
             // Graph 0 is current again at the end, so comparing only the first and last index
             // would miss this: the change itself has to drop the selection.
             graphs.AddGraph();
             graphs.SelectGraph(0);
         },
         ""},
        {"pictures rebuilt",
         [&] {
             window.picturesValid = false;
             window.Repaint();
         },
         ""},
        {"record out of use",
         [&] {
             G().titles[2].inUse = 0;
             window.Repaint();
         },
         ""},
        {"moved by a dialog",
         [&] {
             // The selection survives this one. The repaint must write its text anew from the
             // record, 3000 as 30.00.
             G().titles[2].x = 3000;
             window.Repaint();
         },
         "title: (30.00, 15.00)"},
    };
    for (const Case& c : cases) {
        // Running SetUp again refills graph 0 but also adds a graph, so the surplus is deleted
        // until one is left. The picture flag is raised after that, since an earlier case may have
        // left it lowered and the next repaint would then drop the selection.
        SetUp();
        while (graphs.Count() > 1) graphs.DeleteGraph();
        window.picturesValid = true;
        editor.OnImageButtonDown({6500, 3300});
        editor.OnImageButtonUp({6500, 3300});
        ASSERT_EQ(services.statusText[2], "title: (20.00, 15.00)") << c.what;
        c.change();
        EXPECT_EQ(services.statusText[2], c.status) << c.what;
    }

    // The frame as a dialog left it: its new size, not the old one.
    editor.ClearSelection();
    editor.SelectNextItem();
    ASSERT_EQ(editor.State().kind, K::Graph);
    EXPECT_EQ(services.statusText[2], graphText);
    // The new right edge is 4000 + 10000 = 14000 and the new bottom edge 1500 + 8000 = 9500, hence
    // 140.00 and 95.00.
    SetFrame(G(), 4000, 1500, 10000, 8000);
    window.Repaint();
    EXPECT_EQ(services.statusText[2], "Graph: (40.00, 15.00)-( 140.00, 95.00)");

    // The pointer's read-out is not the selection's: a repaint leaves it.
    editor.OnImageMouseMove({9000, 5000});
    // The frame is still selected here, so the repaint has a text it could write. It must notice
    // that the field now holds the pointer's position and leave it alone.
    const std::string pointer = services.statusText[2];
    ASSERT_EQ(pointer.rfind("座標", 0), 0u);
    window.Repaint();
    EXPECT_EQ(services.statusText[2], pointer);
}

TEST_F(ImageEditorTest, RebuiltPicturesDropTheSelection) {
    // The frame is selected because no annotation record is behind it that could be out of use:
    // the lowered flag alone must end the selection.
    editor.SelectNextItem();
    window.picturesValid = false;
    window.Repaint();
    EXPECT_FALSE(editor.State().HasSelection());
}

TEST_F(ImageEditorTest, ATextIsPlacedWhereTheClickSnapsIt) {
    Title& text = G().titles[4];
    PrepareTitle(G(), 4);
    text.text.assign("new");
    text.inUse = 0;  // laid out at the pointer, out of use while it waits
    text.x = 3000;
    text.y = 3000;
    test::SetBox(text.box, 7000, 4500, 7600, 4800);
    // The pointer starts on the text's own position, 4000 + 3000 and 1500 + 3000, so later moves
    // count from there.
    editor.StartPlacement(K::Text, 4, {7000, 4500});
    EXPECT_EQ(window.pointer, PointerShape::Cross);
    EXPECT_EQ(editor.State().mode, EditMode::Placing);
    editor.OnImageMouseMove({7260, 4740});  // the outline follows the pointer
    // Only the outline, with no marker, as nothing is selected while the text waits.
    EXPECT_EQ(window.xorShapes.size(), 1u);
    editor.OnImageButtonDown({7260, 4740});
    // A text is committed by the press, not the release. The pointer moved by (260, 240), giving
    // 3260 and 3240, which snap to 3300 and 3200.
    EXPECT_EQ(text.inUse, 1);
    EXPECT_EQ(text.x, 3300);
    EXPECT_EQ(text.y, 3200);
    EXPECT_EQ(window.immediateTexts, 1);
    EXPECT_EQ(window.pointer, PointerShape::Arrow);
    editor.OnImageButtonUp({7260, 4740});
    EXPECT_EQ(editor.State().kind, K::Text);
    EXPECT_EQ(editor.State().index, 4);
}

TEST_F(ImageEditorTest, EscapeLeavesAWaitingItemOutOfTheGraph) {
    PrepareTitle(G(), 4);
    G().titles[4].inUse = 0;
    editor.StartPlacement(K::Text, 4, {7000, 4500});
    // A move first, so that there is an outline on the screen which cancelling has to erase.
    editor.OnImageMouseMove({7300, 4500});
    ASSERT_TRUE(editor.EditModePending());
    editor.CancelEditMode();
    EXPECT_EQ(editor.State().mode, EditMode::Idle);
    EXPECT_EQ(window.pointer, PointerShape::Arrow);
    EXPECT_EQ(G().titles[4].inUse, 0);
    EXPECT_TRUE(window.xorShapes.empty());
}

TEST_F(ImageEditorTest, ANewArrowTakesItsFirstPointAtThePressAndItsSecondAtTheRelease) {
    Arrow& arrow = G().arrows[5];
    PrepareArrow(G(), 5);
    arrow.inUse = 0;
    arrow.x1 = arrow.x2 = 30.0;  // both ends at the pointer, as the insertion leaves them
    arrow.y1 = arrow.y2 = 60.0;
    editor.StartPlacement(K::ArrowWhole, 5, {7000, 7500});
    EXPECT_EQ(editor.State().mode, EditMode::AwaitFirstPoint);
    // The point in graph units is (35.2, 59.8), which snaps to (35, 60); the status text already
    // shows the snapped values before the press.
    editor.OnImageMouseMove({7520, 7480});
    EXPECT_EQ(services.statusText[2], "arrow: (35.00, 60.00)");
    editor.OnImageButtonDown({7520, 7480});
    EXPECT_DOUBLE_EQ(arrow.x1, 35.0);
    EXPECT_DOUBLE_EQ(arrow.y1, 60.0);
    editor.OnImageMouseMove({9000, 9000});
    // The second point comes from the release and not from the move before it: (50.4, 84.6) snaps
    // to (50, 85), where the move at (9000, 9000) would have given y 75. The first point must stay
    // as the press left it.
    editor.OnImageButtonUp({9040, 9960});
    EXPECT_EQ(arrow.inUse, 1);
    EXPECT_DOUBLE_EQ(arrow.x2, 50.0);
    EXPECT_DOUBLE_EQ(arrow.y2, 85.0);
    EXPECT_DOUBLE_EQ(arrow.x1, 35.0);
    EXPECT_EQ(editor.State().kind, K::ArrowWhole);
}

TEST_F(ImageEditorTest, AreaPickingHandsTheDraggedRectangleOn) {
    std::vector<PageRect> picked;
    editor.StartAreaPick(AreaPurpose::DataMask, [&](const PageRect& r) { picked.push_back(r); });
    // The graph counts as modified as soon as picking starts, before any rectangle has been
    // dragged.
    EXPECT_EQ(G().unchanged, 0);
    ASSERT_EQ(window.pointerMoves.size(), 1u);
    EXPECT_EQ(window.pointerMoves[0], (SurfacePoint{4000, 11500}));  // bottom-left of the frame
    EXPECT_EQ(editor.State().pendingKind, K::Graph);
    editor.OnImageButtonDown({9000, 9000});
    EXPECT_EQ(editor.State().mode, EditMode::AreaDragging);
    editor.OnImageMouseMove({8000, 6500});
    EXPECT_EQ(services.statusText[2].rfind("T: (", 0), 0u);
    editor.OnImageButtonUp({8000, 6500});
    ASSERT_EQ(picked.size(), 1u);
    // The corners arrive in the order of the drag, press first, and are not sorted: here x1 > x2
    // and y1 > y2. A receiver that needs left before right has to order them itself.
    EXPECT_EQ(picked[0], (PageRect{9000, 9000, 8000, 6500}));
    EXPECT_TRUE(window.xorShapes.empty());

    editor.StartAreaPick(AreaPurpose::Trimming, [&](const PageRect& r) { picked.push_back(r); });
    EXPECT_EQ(editor.State().pendingKind, K::Nothing);
    editor.OnImageButtonDown({9000, 9000});
    // Picking still ends here, although the callback is not run and the count stays at 1.
    editor.OnImageButtonUp({9000, 9000});  // no movement: nothing handed on
    EXPECT_EQ(picked.size(), 1u);
    EXPECT_EQ(editor.State().mode, EditMode::Idle);
}

TEST_F(ImageEditorTest, WithEveryGraphShownAPressOnAnotherGraphMakesItCurrent) {
    graphs.AddGraph();
    Graph& second = graphs.At(1);
    // Placed to the right of graph 0, whose frame ends at 18000, so the press at x 21500 can only
    // belong to this graph.
    SetFrame(second, 20000, 1500, 8000, 6000);
    PrepareTitle(second, 2);
    second.titles[2].text.assign("other");
    test::SetBox(second.titles[2].box, 21000, 3000, 22000, 3500);
    graphs.SelectGraph(0);
    ASSERT_TRUE(settings.display.showAll);
    Drag({21500, 3200}, {21500, 3200});
    EXPECT_EQ(graphs.CurrentIndex(), 1);
    EXPECT_EQ(editor.State().kind, K::Text);
    EXPECT_EQ(editor.State().index, 2);

    settings.display.showAll = false;  // only the current graph is there to hit
    graphs.SelectGraph(0);
    Drag({21500, 3200}, {21500, 3200});
    EXPECT_EQ(graphs.CurrentIndex(), 0);
    // The same press now finds nothing and begins an area. As it is released without moving, the
    // kind stays Area and is not resolved into a group or nothing.
    EXPECT_EQ(editor.State().kind, K::Area);
}

TEST_F(ImageEditorTest, DoubleClicksOpenTheDialogOfWhatIsUnderThePointer) {
    int texts = 0;
    // Adds the index, so the total of 2 checks both that the callback ran and which text it was
    // given.
    editor.annotationDialogs.editText = [&](int index) { texts += index; };
    editor.OnImageDoubleClick({6500, 3300});
    EXPECT_EQ(texts, 2);
    editor.OnImageDoubleClick({10000, 11500});  // bottom edge: the X axis
    editor.OnImageDoubleClick({10000, 1500});   // top edge: the U axis (shown as X while shared)
    editor.OnImageDoubleClick({4100, 1600});    // a corner: the frame
    EXPECT_EQ(services.dialogsShown,
              (std::vector<std::string>{"SET_SCALE", "SET_SCALE", "SET_POSITION"}));
    int updates = 0;
    // Set only now, because no earlier click in this test should reach the update command. The
    // point is inside the frame and clear of the annotations.
    editor.updateDataFiles = [&] { ++updates; };
    editor.OnImageDoubleClick({9000, 9500});  // inside, no data: the update command
    EXPECT_EQ(updates, 1);
}

}  // namespace
}  // namespace vexo
