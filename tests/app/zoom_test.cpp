// Zooming the image window on the real main window, offscreen: Ctrl with the
// wheel about the pointer, Ctrl++, Ctrl+- and Ctrl+0, the screen size in the
// status bar, the cached pictures replayed at the new size, the graph untouched.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <cstdint>
#include <cstdlib>

#include "app/command_table.h"
#include "app/image_window.h"
#include "app/main_menu.h"
#include "app/main_window.h"
#include "app/status_bar.h"
#include "dialogs/data_file_commands.h"
#include "edit/pointer_mapping.h"
#include "render/axis_scaling.h"
#include "tests/app/main_window_fixture.h"

namespace vexo {
namespace {

class ZoomTest : public test::MainWindowFixture {
  protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(ShowExample("annotations.vxp"));
        G().unchanged = 1;
    }
    Graph& G() { return *window->Graphs().Current(); }
    ImageWindow& Image() { return window->Image(); }
    int Size() { return window->Display().screenSize; }
    SurfacePoint PageOf(QPoint client) {
        return PointerToPage(Image().InteractionMapping(), {client.x(), client.y()});
    }
    void Wheel(QPoint at, int angle, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(at, Image().viewport()->mapToGlobal(at), QPoint(), QPoint(0, angle),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Image().viewport(), &event);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(window.get(), static_cast<Qt::Key>(key), modifiers);
    }
};

TEST_F(ZoomTest, CtrlWheelZoomsAboutThePointerAndReplaysThePictures) {
    const QPoint at(300, 200);
    const SurfacePoint page = PageOf(at);
    const int renders = Image().BodyRenders();
    Wheel(at, 120, Qt::ControlModifier);
    EXPECT_EQ(Size(), 120);
    EXPECT_EQ(window->Status().ScreenSizeText(), "120%");
    // The page point under the pointer stays there, to a pixel.
    const SurfacePoint after = PageOf(at);
    const SurfaceMapping m = Image().InteractionMapping();
    const int pixel = m.windowExt.cx / m.viewportExt.cx + 1;
    EXPECT_LE(std::abs(after.x - page.x), pixel);
    EXPECT_LE(std::abs(after.y - page.y), pixel);

    // Half a notch is no step; the other half makes one.
    Wheel(at, 60, Qt::ControlModifier);
    EXPECT_EQ(Size(), 120);
    Wheel(at, 60, Qt::ControlModifier);
    EXPECT_EQ(Size(), 144);
    Wheel(at, -240, Qt::ControlModifier);
    EXPECT_EQ(Size(), 100);
    // The wheel alone scrolls and leaves the size.
    Wheel(at, -120, Qt::NoModifier);
    EXPECT_EQ(Size(), 100);

    QApplication::processEvents();
    EXPECT_EQ(Image().BodyRenders(), renders);  // replayed, not rendered again
    EXPECT_EQ(G().unchanged, 1);                // the graph file has nothing to save
}

TEST_F(ZoomTest, CtrlPlusMinusAndZeroStepAndFitThePage) {
    Key(Qt::Key_Plus);
    EXPECT_EQ(Size(), 120);
    Key(Qt::Key_Equal);  // the same key without Shift
    EXPECT_EQ(Size(), 144);
    Key(Qt::Key_Minus);
    Key(Qt::Key_Minus);
    Key(Qt::Key_Minus);
    EXPECT_EQ(Size(), 85);
    EXPECT_EQ(window->Status().ScreenSizeText(), "85%");

    // Ctrl+0: what the graph drew (its texts and shapes too), from the page's
    // corner, fills the window the narrower way; in the preview the paper does.
    const Box drawn = GetGraphExtent(G());
    if (!window->Display().PaperKnown()) {  // no printer: an A4 page
        window->Display().paperWidth = 200;
        window->Display().paperHeight = 287;
    }
    for (bool paper : {false, true}) {
        if (paper) window->Dispatch(kCmdPreview);
        const int right = paper ? window->Display().paperWidth * 100 : drawn.x2 + 500;
        const int bottom = paper ? window->Display().paperHeight * 100 : drawn.y2 + 500;
        ASSERT_GT(right, 500);
        Key(Qt::Key_0);
        const int fitted = Size();
        EXPECT_EQ(Image().Scrolling().x, 0);
        EXPECT_EQ(Image().Scrolling().y, 0);
        const SurfaceMapping m = Image().InteractionMapping();
        const std::int64_t width = std::int64_t{right} * m.viewportExt.cx / m.windowExt.cx;
        const std::int64_t height = std::int64_t{bottom} * m.viewportExt.cy / m.windowExt.cy;
        const QSize client = Image().viewport()->size();
        EXPECT_LE(width, client.width()) << paper;
        EXPECT_LE(height, client.height()) << paper;
        // Two percent more would not fit.
        EXPECT_TRUE(width * (fitted + 2) / fitted > client.width() ||
                    height * (fitted + 2) / fitted > client.height())
            << paper << " " << fitted;
        EXPECT_EQ(window->Status().ScreenSizeText(), QString("%1%").arg(fitted));
    }
    EXPECT_EQ(G().unchanged, 1);
}

TEST_F(ZoomTest, TheMenuShowsTheKeysAndTheDialogSetsTheSameSize) {
    const std::pair<int, const char*> items[] = {
        {kCmdZoomIn, "\tCtrl++"}, {kCmdZoomOut, "\tCtrl+-"}, {kCmdZoomFit, "\tCtrl+0"}};
    for (auto [id, key] : items) {
        QAction* action = window->Menu().Action(id);
        ASSERT_NE(action, nullptr) << id;
        EXPECT_TRUE(action->text().endsWith(key)) << id;
    }
    window->Dispatch(kCmdZoomIn);
    EXPECT_EQ(Size(), 120);
    // "表示の拡大/縮小(&Z)" edits the same setting; the status bar follows it.
    services.dialogScripts.push_back([](DialogModel&) { return DialogEnding::Cancel; });
    window->Dispatch(kCmdScreenSize);
    EXPECT_EQ(Size(), 120);
    EXPECT_EQ(window->Status().ScreenSizeText(), "120%");
}

}  // namespace
}  // namespace vexo
