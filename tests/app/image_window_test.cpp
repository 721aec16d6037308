// The image window's mouse and keys on the real main window, offscreen, over
// examples/annotations.vxp: drags move exactly what they should, Tab cycles,
// Delete removes, Esc cancels, a double click on the bottom edge opens the
// X-axis form.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "app/image_window.h"
#include "app/main_window.h"
#include "data/data_points.h"
#include "dialogs/axis_dialog.h"
#include "dialogs/data_file_commands.h"
#include "edit/hit_test.h"
#include "edit/image_editor.h"
#include "edit/pointer_mapping.h"
#include "edit/selection.h"
#include "platform/scripted_services.h"
#include "render/axis_scaling.h"
#include "tests/app/main_window_fixture.h"

namespace vexo {
namespace {

// Positions come in two units: page coordinates, in which the graph is laid out, and viewport
// pixels, which mouse events carry. Mouse events go to the image's viewport, keys to the main
// window.
class ImageWindowTest : public test::MainWindowFixture {
  protected:
    void SetUp() override {
        // A fatal assertion inside ShowExample leaves just that function; the wrapper ends SetUp
        // as well, before titles[0] is read from a graph that did not load.
        ASSERT_NO_FATAL_FAILURE(ShowExample("annotations.vxp"));
        ASSERT_EQ(G().titles[0].text.view(), "Time / s");
    }

    Graph& G() { return *window->Graphs().Current(); }
    ImageWindow& Image() { return window->Image(); }
    QPoint ClientOf(int x, int y) {
        const SurfacePoint c =
            PageToClient(Image().InteractionMapping(), Image().ClientSize(), {x, y});
        return {c.x, c.y};
    }
    SurfacePoint PageOf(QPoint client) {
        return PointerToPage(Image().InteractionMapping(), {client.x(), client.y()});
    }
    // `buttons` is the state after the event, as in Qt: a press includes the left button, a
    // release no longer does. sendEvent returns after delivery, so a test can check the result at
    // once.
    void Send(QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, Image().viewport()->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(Image().viewport(), &event);
    }
    void Drag(QPoint from, QPoint to) {
        Send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        Send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        Send(QEvent::MouseMove, to, Qt::LeftButton);
        Send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window.get(), static_cast<Qt::Key>(key), modifiers);
    }
};

TEST_F(ImageWindowTest, DraggingATextMovesOnlyItsAnchorByTheSnappedDisplacement) {
    const Box box = G().titles[0].box;
    const QPoint from = ClientOf((box.x1 + box.x2) / 2, (box.y1 + box.y2) / 2);
    const QPoint to = from + QPoint(40, 20);
    // The expected displacement is converted from the two pixels, because 40 by 20 pixels make a
    // page distance that depends on the current mapping.
    const SurfacePoint d{PageOf(to).x - PageOf(from).x, PageOf(to).y - PageOf(from).y};
    // Copies, since the drag edits the graph in place and a reference would show the moved values.
    const Title before = G().titles[0];
    const Title other = G().titles[2];
    Drag(from, to);
    // The sum is snapped, not the displacement: an anchor at 1234 moved by 370 must land on the
    // grid position for 1604, so text that began off the grid ends on it.
    EXPECT_EQ(G().titles[0].x, SnapToGrid(before.x + d.x, 100));
    EXPECT_EQ(G().titles[0].y, SnapToGrid(before.y + d.y, 100));
    EXPECT_EQ(G().titles[2].x, other.x);
    EXPECT_EQ(G().frameHeight, 10000);
    // The flag reads backwards: 0 means that the graph has been modified since it was saved.
    EXPECT_EQ(G().unchanged, 0);
    EXPECT_EQ(window->Editor().State().kind, SelectionKind::Text);
    EXPECT_EQ(services.statusText[2].rfind("title: (", 0), 0u);
}

TEST_F(ImageWindowTest, DraggingTheBottomEdgeChangesOnlyTheHeight) {
    // The frame spans 4000 to 18000 across and 1500 to 11500 down, so this is the middle of its
    // bottom edge.
    const QPoint from = ClientOf(11000, 11500);  // the X axis, between the corner zones
    const QPoint to = from + QPoint(30, 27);
    const int dy = PageOf(to).y - PageOf(from).y;
    Drag(from, to);
    EXPECT_EQ(G().frameLeft, 4000);
    EXPECT_EQ(G().frameTop, 1500);
    EXPECT_EQ(G().frameWidth, 14000);
    // The edge's page position is snapped and the top, 1500, then taken off; with dy = 0 this
    // gives the original 10000.
    EXPECT_EQ(G().frameHeight, SnapToGrid(11500 + dy, 100) - 1500);
    EXPECT_GT(window->Image().BodyRenders(), 1);  // the frame change renders the body again
}

TEST_F(ImageWindowTest, TabCyclesDeleteRemovesEscCancels) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(window->Editor().State().kind, SelectionKind::Graph);
    Key(Qt::Key_Tab);
    EXPECT_EQ(window->Editor().State().kind, SelectionKind::Text);
    EXPECT_EQ(window->Editor().State().index, 0);
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(window->Editor().State().kind, SelectionKind::Graph);
    // The shifted Tab left the graph selected, so one more Tab brings the text back for Delete to
    // act on.
    Key(Qt::Key_Tab);
    Key(Qt::Key_Delete);
    EXPECT_EQ(G().titles[0].inUse, 0);
    EXPECT_FALSE(window->Editor().State().HasSelection());

    window->Editor().StartAreaPick(AreaPurpose::Trimming, [](const PageRect&) {});
    EXPECT_TRUE(window->Editor().EditModePending());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(window->Editor().EditModePending());
}

TEST_F(ImageWindowTest, DoubleClickOnTheBottomEdgeOpensTheXAxisForm) {
    // Stays -1 if the dialog is not an AxisDialog, so the last check fails for a wrong form too.
    int axis = -1;
    services.dialogScripts.push_back([&](DialogModel& model) {
        if (auto* dialog = dynamic_cast<AxisDialog*>(&model)) axis = dialog->CurrentAxis();
        return DialogEnding::Cancel;
    });
    const QPoint at = ClientOf(11000, 11500);
    // Qt delivers a double click as press, release, double click, release; the single dialog
    // expected below shows that the first click opens none.
    Send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, at, Qt::NoButton);
    Send(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, at, Qt::NoButton);
    EXPECT_EQ(services.dialogsShown, std::vector<std::string>{"SET_SCALE"});
    EXPECT_EQ(axis, kAxisX);
}

TEST_F(ImageWindowTest, DoubleClickOnADataPointOpensItsEntrysForm) {
    // The first point of cubic.dat that lies inside the frame on no annotation.
    const std::optional<DataPoints> points = LoadDataPoints(G(), 0, READ_XY, services);
    ASSERT_TRUE(points);
    const AxisTransform t = GetAxisTransform(G(), kAxisX, kAxisY);
    QPoint at;
    // The null point stands for "not found yet", and the loop ends with the first point that
    // qualifies.
    for (std::size_t i = 0; i < points->x.size() && at.isNull(); ++i) {
        const QPoint client = ClientOf(TruncatePage(points->x[i] * t.sx + t.ox),
                                       TruncatePage(points->y[i] * t.sy + t.oy));
        // The test hits the page position of the rounded pixel, which is what the window will work
        // out from the event, and not the exact data point.
        if (HitTestGraph(G(), PageOf(client)).kind == SelectionKind::InsideFrame) at = client;
    }
    ASSERT_FALSE(at.isNull());
    Send(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, at, Qt::NoButton);
    EXPECT_EQ(services.dialogsShown, std::vector<std::string>{"UPDATEDIALOG"});
}

TEST_F(ImageWindowTest, PointerMovesShowThePositionAndTheDataValues) {
    // No button is held, so this is plain hovering, at the middle of the frame.
    Send(QEvent::MouseMove, ClientOf(11000, 6500), Qt::NoButton);
    EXPECT_EQ(services.statusText[1].front(), '(');
    EXPECT_EQ(services.statusText[2].rfind("座標 (", 0), 0u);
}

}  // namespace
}  // namespace vexo
