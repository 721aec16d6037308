// The main window as the program starts it: the graph set and its names, the
// cached pictures, the menu texts and states, keys, the close question, printing.
#include "app/main_window.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

#include "app/command_table.h"
#include "app/image_window.h"
#include "app/main_menu.h"
#include "app/printing.h"
#include "platform/file_io.h"
#include "platform/profile.h"
#include "platform/scripted_services.h"
#include "tests/app/main_window_fixture.h"

namespace vexo {
namespace {

// A started main window on scripted services, shown offscreen.
class MainWindowTest : public test::MainWindowFixture {
  protected:
    // GoogleTest runs this before each test, so every test gets a fresh window and fresh services.
    // The title is read between creating and showing the window, because ShowWindow populates it.
    // A failed ASSERT here ends the set-up as a fatal failure, and the test body is then not run.
    void SetUp() override {
        CreateWindow(640, 480);
        EXPECT_EQ(window->windowTitle(), "Vexo for Windows");  // before the first graph
        ASSERT_TRUE(window->AttachExtensionLibrary());
        ASSERT_TRUE(ShowWindow());
    }

    // Collects the texts of the graph list by walking its whole range of command ids. An id
    // without an action gives null and is skipped, so the result has one text per listed graph, in
    // id order.
    std::vector<std::string> GraphItems() {
        std::vector<std::string> items;
        for (int id = kCmdGraphList; id <= kCmdGraphListLast; ++id)
            if (QAction* action = window->Menu().Action(id))
                items.push_back(action->text().toStdString());
        return items;
    }
    // The tests change graphs and flags directly, so the menu state is computed anew before each
    // look. The action is used without a null check: `id` must be a command that the menu holds.
    bool Enabled(int id) {
        window->UpdateMenuState();
        return window->Menu().Action(id)->isEnabled();
    }
};

// An item's text joins the graph's place, counted from 1, with its file name. The place is
// renumbered after a deletion, while the number in the file name stays with the graph.
TEST_F(MainWindowTest, StartsWithOneGraphAndTheListFollowsTheSet) {
    GraphSet& graphs = window->Graphs();
    ASSERT_EQ(graphs.Count(), 1);
    EXPECT_EQ(graphs.At(0).fileName.view(), "vexow00.vxp");
    EXPECT_EQ(GraphItems(), std::vector<std::string>{"&1:vexow00.vxp"});
    EXPECT_EQ(window->windowTitle(), "VexoWin - vexow00.vxp");
    // The first status text carries the same place and name as the menu item, without the mnemonic
    // mark.
    EXPECT_EQ(services.statusText[0], "1:vexow00.vxp");

    window->Dispatch(kCmdAddGraph);
    window->Dispatch(kCmdAddGraph);
    EXPECT_EQ(GraphItems(),
              (std::vector<std::string>{"&1:vexow00.vxp", "&2:vexow01.vxp", "&3:vexow02.vxp"}));
    // An added graph becomes the current one: after two additions to the first graph the index is
    // 2, counted from 0.
    EXPECT_EQ(graphs.CurrentIndex(), 2);
    EXPECT_TRUE(window->Menu().Action(kCmdGraphList + 2)->isChecked());

    window->Dispatch(kCmdGraphList + 1);  // make the second current, then delete it
    EXPECT_EQ(services.statusText[0], "2:vexow01.vxp");
    window->Dispatch(kCmdDeleteGraph);
    EXPECT_EQ(GraphItems(), (std::vector<std::string>{"&1:vexow00.vxp", "&2:vexow02.vxp"}));
    // Deleting index 1 of three leaves the index at 1, which now means the former third graph,
    // vexow02.
    EXPECT_EQ(graphs.CurrentIndex(), 1);
    window->Dispatch(kCmdAddGraph);
    // The new name is not built from the count: two graphs are left, vexow00 and vexow02, and the
    // next one is vexow03. A name made from the count would repeat vexow02.
    EXPECT_EQ(graphs.At(2).fileName.view(), "vexow03.vxp");
}

// Works with the count of body renders: a repaint raises it only when the cached picture is stale,
// so the differences tell a replay from a new rendering.
TEST_F(MainWindowTest, CachedPictureIsReplayedUntilInvalidated) {
    ImageWindow& image = window->Image();
    // Showing the window in SetUp may already have painted, so the counts are compared with this
    // start value and not with zero.
    const int before = image.BodyRenders();
    InvalidatePictures();
    image.Repaint();
    const int first = image.BodyRenders();
    EXPECT_EQ(first, before + 1);  // the one graph shown
    EXPECT_TRUE(PictureCacheValid());
    // Three ways to paint again: the window's own Repaint, a scroll by one line, and Qt's
    // immediate repaint. None of them changes the contents, so none may render the body.
    image.Repaint();
    image.Scroll(ScrollBar::Vertical, ScrollRequest::LineDown);
    image.repaint();
    EXPECT_EQ(image.BodyRenders(), first);  // replayed, not rendered again

    InvalidatePictures();
    image.Repaint();
    EXPECT_EQ(image.BodyRenders(), first + 1);

    // Something was drawn: the frame of the graph is not the background.
    const QImage& backing = image.Backing();
    ASSERT_FALSE(backing.isNull());
    EXPECT_EQ(backing.format(), QImage::Format_RGB32);
    // Counts the pixels with a grey value below 128; each comparison adds 0 or 1. The bound of 100
    // asks for clearly more than a few stray pixels without tying the test to an exact drawing.
    int dark = 0;
    for (int y = 0; y < backing.height(); ++y)
        for (int x = 0; x < backing.width(); ++x) dark += qGray(backing.pixel(x, y)) < 128;
    EXPECT_GT(dark, 100);
}

// Adds up the renders with two graphs: one for the single display, then two for the display of
// all, which makes before + 3.
TEST_F(MainWindowTest, ShowAllRendersEveryGraphOnce) {
    window->Dispatch(kCmdAddGraph);
    InvalidatePictures();
    window->Image().Repaint();
    // Taken after a repaint with a valid cache, so that what follows counts only the renders
    // caused by the two display commands.
    int before = window->Image().BodyRenders();
    window->Dispatch(kCmdShowSingle);  // stale again; the repaint shows one graph
    window->Image().Repaint();
    EXPECT_EQ(window->Image().BodyRenders(), before + 1);
    window->Dispatch(kCmdShowAll);
    // No Repaint comes before this check, so the command itself must have painted both graphs by
    // the time Dispatch returns.
    EXPECT_EQ(window->Image().BodyRenders(), before + 3);
}

// Every text of the command table, exactly as the user sees it.
TEST_F(MainWindowTest, MenuTextsAreTheCommandTable) {
    // The ids are written as plain numbers, so a command that is given another number fails here
    // as well as a changed text. An `&` marks the mnemonic and a tab separates the shortcut, and
    // both belong to the compared text. The order of the pairs is not checked.
    const std::vector<std::pair<int, const char*>> texts = {{220, "新規グラフの追加(&I)"},
                                                            {221, "グラフの削除(&D)"},
                                                            {238, "グラフの全削除"},
                                                            {224, "グラフの読み込み(&O)\tCtrl+O"},
                                                            {217, "グラフの上書き保存(&S)"},
                                                            {218, "現在のグラフを保存\tCtrl+S"},
                                                            {222, "グラフの個別保存\tCtrl+Shift+S"},
                                                            {226, "名前を付けて全保存(&A)"},
                                                            {223, "データと共に保存(&W)"},
                                                            {225, "Save as default"},
                                                            {237, "ﾃﾝﾌﾟﾚｰﾄの設定(&T)"},
                                                            {106, "印刷(&P)\tCtrl+P"},
                                                            {107, "プリンタの設定(&R)..."},
                                                            {108, "印刷時の拡大設定"},
                                                            {117, "Preview(&V)"},
                                                            {126, "エクスポート(&X)...\tCtrl+E"},
                                                            {125, "OLE Update"},
                                                            {110, "終了(&X)\tCtrl+Q"},
                                                            {101, "ﾃﾞｰﾀﾌｧｲﾙを開く(&O)"},
                                                            {102, "ﾃﾞｰﾀﾌｧｲﾙを閉じる(&C)"},
                                                            {103, "&Update"},
                                                            {104, "&Move"},
                                                            {678, "表示/非表示切り替え(&D)"},
                                                            {670, "ﾃﾞｰﾀﾌｧｲﾙの編集(&E)"},
                                                            {669, "&Save Data"},
                                                            {668, "&Read Value"},
                                                            {623, "Data Mas&k"},
                                                            {621, "図面コピー(&C)"},
                                                            {622, "データコピー(&D)"},
                                                            {115, "データ貼付け(&P)"},
                                                            {201, "&X-Axis"},
                                                            {202, "&Y-Axis"},
                                                            {203, "&U-Axis"},
                                                            {204, "&R-Axis"},
                                                            {652, "&Clear Scale"},
                                                            {651, "トリミング(&T)"},
                                                            {207, "&Frame"},
                                                            {205, "グラフの拡大/縮小(&Z)"},
                                                            {241, "グラフの全表示"},
                                                            {242, "グラフの個別表示"},
                                                            {209, "X軸タイトル(&X)"},
                                                            {210, "Y軸タイトル(&Y)"},
                                                            {211, "その他の文字(&O)"},
                                                            {213, "クリップボードからの貼付け"},
                                                            {212, "凡例(&E)"},
                                                            {245, "左端そろえ(&L)"},
                                                            {246, "両端ぞろえ(&C)"},
                                                            {247, "右端そろえ(&R)"},
                                                            {214, "矢印(&A)"},
                                                            {216, "枠(&R)"},
                                                            {116, "&Gra-file"},
                                                            {215, "&Dot"},
                                                            {661, "多項式(&P)"},
                                                            {662, "指数(&E)"},
                                                            {663, "対数(&L)"},
                                                            {664, "べき"},
                                                            {665, "一般関数(&F)"},
                                                            {666, "値評価"},
                                                            {625, "３次スプライン(&S)"},
                                                            {626, "ﾊﾟﾗﾒﾄﾘｯｸｽﾌﾟﾗｲﾝ"},
                                                            {627, "ﾊﾟﾗﾒﾄﾘｯｸｽﾌﾟﾗｲﾝ(閉曲線)"},
                                                            {680, "&About DLL"},
                                                            {659, "&Clear"},
                                                            {656, "任意関数描画(&A)"},
                                                            {667, "定数設定(&P)"},
                                                            {660, "Copy &to Clipboard"},
                                                            {111, "一時ディレクトリ"},
                                                            {112, "ワイルドカード"},
                                                            {114, "ファイルの読込み方"},
                                                            {113, "サブスクリプトの設定"},
                                                            {200, "表示の拡大/縮小(&Z)"},
                                                            {244, "背景色(&C)"},
                                                            {243, "エディタの登録(&E)"},
                                                            {118, "設定の保存"},
                                                            {124, "&Gra-file Font Mapping"},
                                                            {657, "クリッピング(&C)"},
                                                            {770, "なし"},
                                                            {771, "&1mm単位"},
                                                            {772, "&2mm単位"},
                                                            {773, "&5mm単位"},
                                                            {248, "&Draw glid"},
                                                            {774, "四則計算機\tF3"},
                                                            {653, "ヘルプ(&H)\tF1"},
                                                            {109, "VexoWinについて(&A)"}};
    for (const auto& [id, text] : texts) {
        QAction* action = window->Menu().Action(id);
        // Stops at the first id without an action, since the next line uses the pointer. The id is
        // printed because the loop has one failure line for all entries.
        ASSERT_NE(action, nullptr) << id;
        EXPECT_EQ(action->text().toStdString(), text) << id;
    }
    // The graph list follows the last separator of the fourth popup.
    QList<QAction*> popups = window->menuBar()->actions();
    // The fourth popup is read by its index 3, so a shorter menu bar must end the test here.
    ASSERT_GE(popups.size(), 4);
    EXPECT_EQ(popups[3]->text().toStdString(), "ｸﾞﾗﾌ(&G)");
    QList<QAction*> items = popups[3]->menu()->actions();
    // At the start the list holds one graph, so the separator is the last item but one. With more
    // graphs it would stand further up.
    EXPECT_TRUE(items[items.size() - 2]->isSeparator());
    EXPECT_EQ(items.back()->data().toInt(), kCmdGraphList);
}

// The analyses of the extension library take consecutive ids from kCmdExternalAnalysis. The null
// at + 2 shows that the library adds exactly two.
TEST_F(MainWindowTest, ExtensionAnalysesFollowAboutDll) {
    QAction* gauss = window->Menu().Action(kCmdExternalAnalysis);
    QAction* lorentz = window->Menu().Action(kCmdExternalAnalysis + 1);
    ASSERT_NE(gauss, nullptr);
    ASSERT_NE(lorentz, nullptr);
    EXPECT_EQ(gauss->text(), "&Gaussian fitting");
    EXPECT_EQ(lorentz->text(), "&Lorenzian fitting");
    EXPECT_EQ(window->Menu().Action(kCmdExternalAnalysis + 2), nullptr);
    // Finds the popup through the action itself, as the first object the action was added to. With
    // an empty list value(0) is null, the cast keeps it null, and the next line stops the test.
    auto* popup = qobject_cast<QMenu*>(gauss->associatedObjects().value(0));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title(), "特殊処理(&E)");
    // An action's data holds its command id, so the first item can be recognised without comparing
    // its text.
    EXPECT_EQ(popup->actions().front()->data().toInt(), kCmdAboutDll);
    EXPECT_TRUE(Enabled(kCmdAboutDll));
}

// Walks the graph count through its limits in the real window: with one graph there is nothing to
// save or delete as a set, and with ten no more can be added.
TEST_F(MainWindowTest, MenuStateFollowsTheGraphCount) {
    EXPECT_FALSE(Enabled(kCmdSaveAllAs));
    EXPECT_FALSE(Enabled(kCmdDeleteAllGraphs));
    EXPECT_TRUE(Enabled(kCmdAddGraph));
    window->Dispatch(kCmdAddGraph);
    EXPECT_TRUE(Enabled(kCmdSaveAllAs));
    EXPECT_TRUE(Enabled(kCmdDeleteAllGraphs));
    while (window->Graphs().Count() < 10) window->Dispatch(kCmdAddGraph);
    // The loop above stops at ten graphs, the count at which adding is switched off.
    EXPECT_FALSE(Enabled(kCmdAddGraph));
    // The insertion menu, its buttons' commands and the picture copy are built.
    for (int id : {kCmdXTitle, kCmdYTitle, kCmdOtherTexts, kCmdLegend, kCmdArrow, kCmdRectangle,
                   kCmdGraFile, kCmdDot, kCmdTrimming, kCmdCopyPicture})
        EXPECT_TRUE(Enabled(id)) << id;
    // The axis dialogs: U and R follow X and Y while their same-as flags are set.
    for (int id : {int{kCmdXAxis}, int{kCmdYAxis}, int{kCmdFrame}, int{kCmdAbout}})
        EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_FALSE(Enabled(kCmdUAxis));
    // A new graph starts with this flag set, which keeps the U axis item off. Clearing it frees
    // the U axis, and Enabled computes the state again, so the change shows at once.
    window->Graphs().Current()->axes[kAxisX].sameAs = 0;
    EXPECT_TRUE(Enabled(kCmdUAxis));
}

// F7 stands for the second graph. With only one graph the key must leave the current index alone
// and not move it out of range.
TEST_F(MainWindowTest, FunctionKeysSelectExistingGraphsOnly) {
    window->HandleKey(Qt::Key_F7, Qt::NoModifier);
    EXPECT_EQ(window->Graphs().CurrentIndex(), 0);  // there is no graph 2
    window->Dispatch(kCmdAddGraph);
    // The addition made the second graph current. Going back to the first lets the next F7 show an
    // effect.
    window->Dispatch(kCmdGraphList);
    window->HandleKey(Qt::Key_F7, Qt::NoModifier);
    EXPECT_EQ(window->Graphs().CurrentIndex(), 1);
}

TEST_F(MainWindowTest, PageDownScrollsOnePage) {
    ImageWindow& image = window->Image();
    // Brings the ranges up to date before maxY is read. With a maxY of 0 every position would be
    // clamped to 0 and the checks below would prove nothing, hence the ASSERT.
    image.UpdateScrollRanges();
    ASSERT_GT(image.Scrolling().maxY, 0);
    window->HandleKey(Qt::Key_PageDown, Qt::NoModifier);
    // A page is the height of the viewport, but at least 40, and the position stops at maxY: with
    // a height of 400 and a maxY of 300 it becomes 300.
    EXPECT_EQ(image.Scrolling().y,
              std::min(image.Scrolling().maxY, std::max(image.viewport()->height(), 40)));
    window->HandleKey(Qt::Key_End, Qt::NoModifier);
    EXPECT_EQ(image.Scrolling().y, image.Scrolling().maxY);
    window->HandleKey(Qt::Key_Right, Qt::NoModifier);
    // One press of Right moves 50 from the left edge, or to maxX if that is nearer.
    EXPECT_EQ(image.Scrolling().x, std::min(image.Scrolling().maxX, 50));
}

TEST_F(MainWindowTest, EscapeLeavesThePreview) {
    // The preview needs a paper size, which is set by hand because nothing has been printed in
    // this test.
    window->Display().paperWidth = 200;
    window->Display().paperHeight = 287;
    window->Dispatch(kCmdPreview);
    EXPECT_TRUE(window->Display().preview);
    window->HandleKey(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(window->Display().preview);
}

// The preview shows the paper in white with its black shadow 0.5 mm (at half
// scale) to the right and below, over the background colour.
TEST_F(MainWindowTest, PreviewShowsThePaperAndItsShadow) {
    window->Display().paperWidth = 200;
    window->Display().paperHeight = 287;
    // A grey with three equal parts reads the same in either byte order and differs from both the
    // white paper and the black shadow.
    window->Display().background = 0x808080;
    window->Dispatch(kCmdPreview);
    // The backing image is read straight after the command, without a Repaint, so the preview must
    // be drawn when Dispatch returns.
    const QImage& image = window->Image().Backing();
    const SurfaceSize dpi = window->Image().ScreenDpi();
    // 10·W page units at window extent ex/10 onto 150 pixels.
    const double perUnit = 150.0 / (1080000 / dpi.cx / 10);
    // With 96 dpi the extent is 1080000 / 96 / 10 = 1125, so a unit is 150 / 1125 = 0.133 pixels.
    // The paper then ends at 266 and the shadow at 273, and the three probes below fall at 264,
    // 270 and 276.
    const int paperRight = static_cast<int>(2000 * perUnit);
    const int shadowRight = static_cast<int>(2050 * perUnit);
    // Keeps the rightmost probe inside the image, where reading a pixel is valid.
    ASSERT_LT(shadowRight + 3, image.width());
    // The shadow starts about 7 pixels down at 96 dpi. Row 20 is below that, so it crosses paper,
    // shadow and background in turn.
    const int y = 20;
    EXPECT_EQ(QColor(image.pixel(paperRight - 2, y)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel((paperRight + shadowRight) / 2 + 1, y)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(shadowRight + 3, y)), QColor(0x80, 0x80, 0x80));
}

// CloseQuery returns 1 when the window may close and 0 when it must stay. An unmodified graph
// raises no question.
TEST_F(MainWindowTest, CloseQueryAsksOnlyAboutModifiedGraphs) {
    EXPECT_EQ(window->CloseQuery(), 1);
    EXPECT_TRUE(services.messages.empty());

    // The flag is stored the other way round: 0 means that the graph has been modified. The queued
    // result answers the next message box.
    window->Graphs().At(0).unchanged = 0;
    services.QueueMessage(MessageResult::Cancel);
    EXPECT_EQ(window->CloseQuery(), 0);
    ASSERT_EQ(services.messages.size(), 1u);
    const MessageRequest& asked = services.messages.back();
    EXPECT_EQ(asked.caption, "VexoWin");
    EXPECT_EQ(asked.text, " vexow00.vxp は変更されています\n保存しますか?");
    EXPECT_EQ(asked.buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(asked.icon, MessageIcon::Question);

    // Cancel left the graph modified, so the question comes again. The answer No lets the window
    // close without saving.
    services.QueueMessage(MessageResult::No);
    EXPECT_EQ(window->CloseQuery(), 1);
}

// A second graph is added so that the page holds more than one. The PDF output needs no real
// printer.
TEST_F(MainWindowTest, PrintsEveryGraphIntoAPdf) {
    window->Dispatch(kCmdAddGraph);
    // Declared before the printer and therefore destroyed after it, so the folder outlives the
    // object that writes into it.
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(dir.filePath("page.pdf"));
    EXPECT_TRUE(Printing::PrintPage(printer, window.get(), window->Graphs(), services,
                                    window->Display(), window->Image().render));
    QFileInfo pdf(dir.filePath("page.pdf"));
    // The size only shows that a page was written, not what is on it.
    EXPECT_GT(pdf.size(), 1000);
    // Printing stores the paper size in the display settings. The printable width may reach the
    // full 210 mm of A4 but not exceed it.
    EXPECT_GT(window->Display().paperWidth, 150);  // the printable width of A4, in mm
    EXPECT_LE(window->Display().paperWidth, 210);
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(MainWindowTest, ClosingStoresThePlacementUnlessCancelled) {
    // Removes what an earlier run or test may have stored; otherwise the check after Cancel could
    // find an old file.
    std::remove(ProfilePath("vexowin.ini").c_str());
    window->Graphs().At(0).unchanged = 0;
    services.QueueMessage(MessageResult::Cancel);
    // QWidget::close returns false when the close event is refused, and the window then stays
    // visible.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(FileExists(ProfilePath("vexowin.ini")));

    services.QueueMessage(MessageResult::No);
    // Taken before closing, while the window is still shown. The stored size is the outer one,
    // with the frame, and not that of the client area.
    const QRect outer = window->frameGeometry();
    EXPECT_TRUE(window->close());
    EXPECT_EQ(GetProfileInt("Window", "XSize", 0, "vexowin.ini"), outer.width());
    EXPECT_EQ(GetProfileInt("Window", "YSize", 0, "vexowin.ini"), outer.height());
    // The default of -1 tells a missing entry from a stored position of 0.
    EXPECT_EQ(GetProfileInt("Window", "XPos", -1, "vexowin.ini"), outer.x());
}

TEST_F(MainWindowTest, PlacementOfTheWindowRoundTrips) {
    WindowPlacement placement = window->CurrentPlacement();
    EXPECT_EQ(placement.state, WindowState::Normal);
    // If storing failed, the next line would compare with older or default values, so the test
    // stops here.
    ASSERT_TRUE(StoreWindowPlacement(placement));
    EXPECT_EQ(ReadWindowPlacement(), placement);
}

}  // namespace
}  // namespace vexo
