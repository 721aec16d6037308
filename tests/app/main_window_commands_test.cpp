// The main window's tool bar, status bar and comment field, the option and
// data-file commands with the settings file, dropped files, and the analysis
// commands run from the menu with scripted dialog answers.
#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "analysis/entry_choice.h"
#include "analysis/lsq_dialog.h"
#include "analysis/result_dialog.h"
#include "app/command_table.h"
#include "app/image_window.h"
#include "app/main_menu.h"
#include "app/main_window.h"
#include "app/qt_services.h"
#include "app/status_bar.h"
#include "app/tool_bar.h"
#include "dialogs/export_dialog.h"
#include "dialogs/qt/dialog_forms.h"
#include "dialogs/qt/dialog_qt_forms.h"
#include "dialogs/subscript_dialog.h"
#include "platform/encoding.h"
#include "platform/file_paths.h"
#include "platform/profile.h"
#include "platform/scripted_services.h"
#include "tests/app/main_window_fixture.h"

namespace vexo {
namespace {

// Ends in a slash, so that a file name can be appended directly.
const std::string kExamples = std::string(VEXO_FIXTURES) + "/../../examples/";

// Stands for what a program start reads: fresh temporary state, but the settings as the file holds
// them now. A restart inside a test therefore sees just what was saved before it.
ProgramState StateFromSettingsFile() {
    ProgramState state = test::TemporaryProgramState();
    state.settings = LoadSettings();
    return state;
}

// A started main window on the given services, shown offscreen, with the
// options read from a settings file that starts out missing.
template <typename ServicesType>
class WindowFixture : public ::testing::Test {
  protected:
    // Removing the settings file gives each test the defaults. Start is kept apart from this so
    // that a test can start a second window with the file left in place.
    void SetUp() override {
        std::remove(ProfilePath("vexowin.ini").c_str());
        Start();
    }
    void Start() {
        // The new window is built before the assignment destroys the old one, so a test that
        // restarts resets `window` first; otherwise both would exist for a moment.
        window = std::make_unique<MainWindow>(services, StateFromSettingsFile());
        window->resize(700, 500);
        // A failed ASSERT returns from Start alone. When SetUp called it, gtest then skips the
        // test body.
        ASSERT_TRUE(window->AttachExtensionLibrary());
        window->Populate();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    bool Enabled(int id) {
        window->UpdateMenuState();
        return window->Menu().Action(id)->isEnabled();
    }
    // Not a pure read: UpdateMenuState can also correct an option, as the test with a snap grid of
    // 250 shows. Tests of a mark as it stands ask the action itself.
    bool Checked(int id) {
        window->UpdateMenuState();
        return window->Menu().Action(id)->isChecked();
    }
    // Looked up on each call, because commands change which graph is current; a reference kept
    // across a Dispatch may belong to another graph.
    Graph& Current() { return *window->Graphs().Current(); }

    // Declared before the window so that it is destroyed after it. It also outlives a restart
    // within a test: recorded messages, dialogs and unused answers carry over to the next window.
    ServicesType services;
    std::unique_ptr<MainWindow> window;
};

using ScriptedWindow = WindowFixture<ScriptedServices>;
using QtWindow = WindowFixture<QtServices>;

// The script for a dialog whose offered values are accepted as they are.
DialogEnding Ok(DialogModel&) {
    return DialogEnding::Ok;
}

// --- The comment field, the status bar and the tool bar ---------------------------

TEST_F(ScriptedWindow, CommentFieldFollowsTheCurrentGraph) {
    ToolBar& tools = window->Tools();
    // The text is only in the tool bar for now. Adding a graph has to store it in the graph being
    // left before the field is loaded with the new graph's comment.
    tools.SetCommentText("first graph");
    window->Dispatch(kCmdAddGraph);
    EXPECT_EQ(window->Graphs().At(0).comment.view(), "first graph");
    // Graphs hold their comment in code page 932 while the field works in UTF-8, so each crossing
    // converts.
    EXPECT_EQ(tools.CommentText(), Cp932ToUtf8(Current().comment.view()));

    tools.SetCommentText("二番目");
    // The command ids of the list are consecutive: kCmdGraphList + n makes the graph with index n
    // current.
    window->Dispatch(kCmdGraphList);  // back to the first graph
    EXPECT_EQ(tools.CommentText(), "first graph");
    EXPECT_EQ(window->Graphs().At(1).comment.view(), "\x93\xf1\x94\xd4\x96\xda");  // 二番目
    window->HandleKey(Qt::Key_F7, Qt::NoModifier);
    EXPECT_EQ(tools.CommentText(), "二番目");

    // A comment of 63 bytes read from a file goes back into the graph whole.
    window->Graphs().At(0).comment.assign(std::string(63, 'c'));
    // Going to the first graph loads its 63 bytes into the field, and leaving it writes the field
    // back. A field that cut the text would shorten the graph's comment here.
    window->Dispatch(kCmdGraphList);
    window->Dispatch(kCmdGraphList + 1);
    EXPECT_EQ(window->Graphs().At(0).comment.view(), std::string(63, 'c'));

    // Saving stores the field first.
    QTemporaryDir dir;
    tools.SetCommentText("saved");
    // Two graphs exist by now, so the save first asks whether to store just the current one; both
    // answers have to be queued before the command runs.
    services.QueueMessage(MessageResult::Yes);  // "現在選択中のグラフしかセーブしません"
    services.QueueSavePath(dir.filePath("one.VXP").toStdString());
    window->Dispatch(kCmdSaveCurrentGraph);
    EXPECT_EQ(Current().comment.view(), "saved");
}

// Runs on QtServices because it reads the real status bar; ScriptedServices records status texts
// in an array of its own.
TEST_F(QtWindow, StatusBarShowsTheCurrentGraphAndTheButtonHelp) {
    StatusBar& status = window->Status();
    // The number shown is the graph's index plus one, while the default file names count from 00,
    // so the second graph reads 2 and vexow01.
    EXPECT_EQ(status.StatusText(0), "1:vexow00.vxp");
    window->Dispatch(kCmdAddGraph);
    EXPECT_EQ(status.StatusText(0), "2:vexow01.vxp");
    window->Dispatch(kCmdGraphList);
    EXPECT_EQ(status.StatusText(0), "1:vexow00.vxp");

    window->Tools().PointerOver(4);
    EXPECT_EQ(status.StatusText(1), "印刷");
}

TEST_F(QtWindow, AnalysisCommandsAreEnabledOnceTheirFormsAreRegistered) {
    // Registration comes before the first Enabled call, which works out the menu state again.
    RegisterDialogQtForms();
    for (int id : std::initializer_list<int>{
             kCmdPolynomial,    kCmdExponential,      kCmdLogarithmic,
             kCmdPower,         kCmdGeneralFit,       kCmdEvaluateFit,
             kCmdCubicSpline,   kCmdParametricSpline, kCmdClosedSpline,
             kCmdClearAnalyses, kCmdDrawFunction,     kCmdConstants,
             kCmdCalculator,    kCmdExternalAnalysis, kCmdExternalAnalysis + 1,
             kCmdSubscript,     kCmdWildcard,         kCmdTempDirectory,
             kCmdScreenSize,    kCmdSaveSettings,     kCmdGraFontMapping})
        EXPECT_TRUE(Enabled(id)) << id;
    // This command depends on two forms, so the expected state is taken from the registry instead
    // of being fixed to true.
    const bool entryForm = FindDialogForm("UPDATEDIALOG") && FindDialogForm("LISTDIALOG2");
    EXPECT_EQ(Enabled(kCmdReadSettings), entryForm);
}

TEST_F(ScriptedWindow, ToolBarButtonsActAsTheirMenuCommands) {
    ToolBar& tools = window->Tools();
    // Renders are counted from here, since showing the window may already have drawn the body; the
    // button must add exactly one.
    const int renders = window->Image().BodyRenders();
    QTest::mouseClick(tools.Button(9), Qt::LeftButton);  // 54: redraw
    EXPECT_EQ(window->Image().BodyRenders(), renders + 1);

    window->Dispatch(kCmdAddGraph);
    QTest::mouseClick(tools.Button(1), Qt::LeftButton);  // 238: delete all graphs
    // Deleting all graphs leaves one in the set, which Current() relies on when it dereferences
    // the pointer.
    EXPECT_EQ(window->Graphs().Count(), 1);

    // The scripted chooser answers from this queue while the click is being handled, so the path
    // has to be there beforehand.
    services.QueueOpenPaths({kExamples + "cubic.vxp"});
    QTest::mouseClick(tools.Button(2), Qt::LeftButton);  // 224: open a graph file
    ASSERT_EQ(services.openRequests.size(), 1u);
    EXPECT_EQ(FileTitleOf(Current().fileName.view()), "cubic.vxp");
    EXPECT_GT(Current().entryCount(), 0);

    window->Display().paperWidth = 200;
    window->Display().paperHeight = 287;
    QTest::mouseClick(tools.Button(3), Qt::LeftButton);  // 117: preview
    EXPECT_TRUE(window->Display().preview);

    QTest::mouseClick(tools.Button(10), Qt::LeftButton);  // 653: help at its index
    ASSERT_EQ(services.helpRequests.size(), 1u);
    EXPECT_EQ(services.helpRequests[0].command, HelpCommand::Index);
}

// --- The desktop's Ctrl keys and the export command -----------------------------

TEST_F(ScriptedWindow, CtrlKeysRunTheCommandsTheirItemsShow) {
    // Each label serves twice: as the key for looking up the command, and as the text after the
    // tab in the menu item, which Qt shows in the shortcut column.
    const std::pair<const char*, int> items[] = {{"Ctrl+O", kCmdReadGraph},
                                                 {"Ctrl+S", kCmdSaveGraphInPlace},
                                                 {"Ctrl+Shift+S", kCmdSaveCurrentGraph},
                                                 {"Ctrl+P", kCmdPrint},
                                                 {"Ctrl+E", kCmdExport},
                                                 {"Ctrl+Q", kCmdExit}};
    for (auto [label, id] : items) {
        EXPECT_EQ(CommandOfShortcut(label), id) << label;
        EXPECT_TRUE(window->Menu().Action(id)->text().endsWith(QString("\t") + label)) << label;
    }
    // None of the window's own keys is taken.
    EXPECT_EQ(CommandOfShortcut("Ctrl+T"), 0);

    services.QueueOpenPaths({kExamples + "cubic.vxp"});
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(services.openRequests.size(), 1u);
    EXPECT_EQ(FileTitleOf(Current().fileName.view()), "cubic.vxp");

    // No save path is queued, so the chooser counts as cancelled; the recorded request alone shows
    // that the key reached "save as".
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(services.saveRequests.size(), 1u);  // "save as": the chooser, cancelled

    // Quitting asks about the changed graph first; Cancel keeps the window.
    Current().unchanged = 0;
    services.QueueMessage(MessageResult::Cancel);
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    ASSERT_FALSE(services.messages.empty());
    // The last message is read, because the keys pressed earlier in this test may have left
    // messages of their own.
    EXPECT_NE(services.messages.back().text.find("は変更されています"), std::string::npos);
    EXPECT_TRUE(window->isVisible());
}

// Ctrl+S writes a graph that has a file of its own back to it at once; only
// an untitled graph asks for a name, and Ctrl+Shift+S always does.
TEST_F(ScriptedWindow, CtrlSSavesInPlaceAndAsksOnlyForAnUntitledGraph) {
    // The test saves in place, so it works on copies; otherwise it would rewrite the example
    // itself.
    QTemporaryDir dir;
    const std::string path = dir.filePath("fit.vxp").toStdString();
    std::filesystem::copy_file(kExamples + "cubic.vxp", path);
    std::filesystem::copy_file(kExamples + "cubic.dat", dir.filePath("cubic.dat").toStdString());

    // A new graph: the chooser, offering its name; then it has a file.
    const std::string chosen = dir.filePath("new.vxp").toStdString();
    services.QueueSavePath(chosen);
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(services.saveRequests.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(chosen));
    // No second path is queued. The first save gave the graph a file, so this one must finish
    // without another request and the count stays at 1.
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(services.saveRequests.size(), 1u);

    // A graph read from a file, changed, with another graph beside it: no
    // chooser and no question, its own file rewritten.
    services.QueueOpenPaths({path});
    window->Dispatch(kCmdReadGraph);
    // Remembered instead of assumed, so that the test does not depend on whether the file went
    // into the blank graph or a new one.
    const int read = window->Graphs().CurrentIndex();
    window->Dispatch(kCmdAddGraph);
    window->Dispatch(kCmdGraphList + read);
    ASSERT_GE(window->Graphs().Count(), 2);
    Current().comment.assign("changed");
    // Set in the field as well as in the graph: a save stores the field first, and its older text
    // would otherwise replace "changed".
    window->Tools().SetCommentText("changed");
    Current().unchanged = 0;
    // Dropped so that the empty list below speaks for this one save and not for the steps before
    // it.
    services.messages.clear();
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(services.saveRequests.size(), 1u);
    EXPECT_TRUE(services.messages.empty());
    // A completed save sets the flag back to 1, the sign that graph and file agree.
    EXPECT_EQ(Current().unchanged, 1);
    EXPECT_EQ(Current().fileName.view(), path);
    std::ifstream saved(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(saved)), {});
    EXPECT_NE(text.find("changed"), std::string::npos);
    EXPECT_EQ(window->Graphs().CurrentIndex(), read);

    // "Save as" asks even for a graph with a file (after the question of
    // saving only the current one of several graphs).
    services.QueueMessage(MessageResult::Yes);
    // Again no path is queued, so the chooser is cancelled and nothing is written; what counts is
    // that it was asked a second time, although the graph has a file.
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(services.saveRequests.size(), 2u);

    // Both are in the menu with their keys.
    EXPECT_TRUE(window->Menu().Action(kCmdSaveGraphInPlace)->text().endsWith("\tCtrl+S"));
    EXPECT_TRUE(window->Menu().Action(kCmdSaveCurrentGraph)->text().endsWith("\tCtrl+Shift+S"));
}

TEST_F(ScriptedWindow, ExportWritesTheChosenFileAndRemembersTheChoices) {
    QTemporaryDir dir;
    services.QueueOpenPaths({kExamples + "cubic.vxp"});
    window->Dispatch(kCmdReadGraph);
    std::string offered;
    services.dialogScripts.push_back([&](DialogModel& model) {
        auto& dialog = dynamic_cast<ExportDialog&>(model);
        // Read before the script overwrites it, to keep what the command itself suggested.
        offered = dialog.path;
        EXPECT_FALSE(dialog.severalGraphs);
        dialog.path = dir.filePath("picture").toStdString();  // the filter adds ".png"
        dialog.dpi = 50;
        return DialogEnding::Ok;
    });
    QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(services.dialogsShown, std::vector<std::string>{"EXPORT"});
    // No folder is remembered yet, as SetUp removed the settings file, so the offer is the bare
    // name taken from the graph's file.
    EXPECT_EQ(offered, "cubic.png");
    QImage picture(dir.filePath("picture.png"));
    ASSERT_FALSE(picture.isNull());
    // The same picture --export draws at that resolution.
    EXPECT_LT(picture.width(), 600);
    // Loaded afresh from the stored choices, not taken from the dialog object that was just
    // closed.
    const ExportDialog remembered = LoadExportChoices();
    EXPECT_EQ(remembered.folder, dir.path().toStdString());
    EXPECT_EQ(remembered.dpi, 50);

    services.dialogScripts.push_back([&](DialogModel& model) {
        offered = dynamic_cast<ExportDialog&>(model).path;
        return DialogEnding::Cancel;
    });
    window->Dispatch(kCmdExport);
    // The folder comes from the last export but the name from the graph: "cubic.png" is offered
    // again, not the "picture" typed before.
    EXPECT_EQ(offered, dir.filePath("cubic.png").toStdString());
}

// --- Options and the settings file -------------------------------------------------

TEST_F(ScriptedWindow, GraFontMappingRunsTheLibrarysDialogAndRepaints) {
    EXPECT_TRUE(Enabled(kCmdGraFontMapping));
    const int renders = window->Image().BodyRenders();
    services.dialogScripts.push_back(Ok);
    window->Dispatch(kCmdGraFontMapping);
    ASSERT_EQ(services.dialogsShown, std::vector<std::string>{"FONT_MAPPING"});
    // The repaint may still be waiting in the event queue when Dispatch returns, so the queue is
    // run before the renders are compared.
    QApplication::processEvents();
    EXPECT_GT(window->Image().BodyRenders(), renders);
}

TEST_F(ScriptedWindow, OptionsPersistAcrossARestartOnlyWhenSaved) {
    // Most of these commands are toggles, so the result depends on the starting state. The second
    // call reaches the same options just because the restart went back to the defaults; had they
    // been kept, it would switch them off.
    auto change = [this] {
        window->Dispatch(kCmdClipping);
        window->Dispatch(kCmdDrawGrid);
        window->Dispatch(kCmdWithData);
        window->Dispatch(kCmdSnap2mm);
        services.QueueColour(0x102030);
        window->Dispatch(kCmdBackground);
        services.dialogScripts.push_back([](DialogModel& model) {
            auto& dialog = dynamic_cast<SubscriptDialog&>(model);
            // The form holds text, and the values arrive as numbers in the order size, super, sub:
            // {60, 40, 30}.
            dialog.size = "60";
            dialog.super = "40";
            dialog.sub = "30";
            return DialogEnding::Ok;
        });
        window->Dispatch(kCmdSubscript);
    };
    change();
    EXPECT_TRUE(Checked(kCmdClipping));
    EXPECT_TRUE(Checked(kCmdDrawGrid));
    EXPECT_TRUE(Checked(kCmdWithData));
    EXPECT_TRUE(Checked(kCmdSnap2mm));
    EXPECT_FALSE(Checked(kCmdSnap1mm));
    // The option lives in two places, the program's options and the graph set; the checks after
    // the second restart cover both.
    EXPECT_TRUE(window->Graphs().withData);
    EXPECT_EQ(window->Image().render.subscript, (SubscriptSetting{60, 40, 30}));

    // Ended without "設定の保存": the next start has the defaults.
    window->close();
    // The old window is destroyed before the next one reads the settings file, as at a real
    // program end.
    window.reset();
    Start();
    EXPECT_FALSE(window->Display().clipping);
    EXPECT_FALSE(window->Options().withData);
    // In page units, hundredths of a millimetre: 100 is the 1 mm grid, and the 2 mm item gives the
    // 200 expected further down.
    EXPECT_EQ(window->Options().snapGrid, 100);
    EXPECT_EQ(window->Display().background, 0xFFFFFFu);
    EXPECT_EQ(window->Image().render.subscript, (SubscriptSetting{70, 50, 20}));

    change();
    window->Dispatch(kCmdSaveSettings);
    // The services are the same object since the test began, so this covers the first round of
    // changes too.
    EXPECT_TRUE(services.messages.empty());  // no confirmation, no message
    window->close();                         // stores the placement beside the options
    window.reset();
    Start();
    EXPECT_TRUE(window->Display().clipping);
    EXPECT_TRUE(window->Display().grid);
    EXPECT_TRUE(window->Options().withData);
    EXPECT_TRUE(window->Graphs().withData);
    EXPECT_EQ(window->Options().snapGrid, 200);
    EXPECT_EQ(window->Display().background, 0x102030u);
    EXPECT_EQ(window->Image().render.subscript, (SubscriptSetting{60, 40, 30}));
    EXPECT_TRUE(Checked(kCmdClipping));
    EXPECT_TRUE(Checked(kCmdSnap2mm));
}

// The check marks as the user sees them: without opening the menu in between,
// after a click on the item and after a start with the setting saved.
TEST_F(ScriptedWindow, WatchItemShowsItsStateAtStartAndAfterAClick) {
    // The action is asked directly. Checked() would bring the menu up to date first and so hide a
    // mark that had fallen behind.
    QAction* watch = window->Menu().Action(kCmdWatchDataFiles);
    ASSERT_NE(watch, nullptr);
    EXPECT_TRUE(watch->isCheckable());
    EXPECT_FALSE(watch->isChecked());
    // trigger() flips the mark of a checkable action by itself and then runs the command. Checking
    // both option and mark catches a command that flips the mark a second time.
    watch->trigger();
    EXPECT_TRUE(window->Options().watchDataFiles);
    EXPECT_TRUE(watch->isChecked());
    watch->trigger();
    EXPECT_FALSE(window->Options().watchDataFiles);
    EXPECT_FALSE(watch->isChecked());

    // A toggle run by its command rather than its item shows it too.
    window->Dispatch(kCmdDrawGrid);
    EXPECT_TRUE(window->Menu().Action(kCmdDrawGrid)->isChecked());

    window->Dispatch(kCmdWatchDataFiles);
    window->Dispatch(kCmdSaveSettings);
    window->close();
    window.reset();
    Start();
    // Fetched again, because the earlier action went with the old window's menu.
    watch = window->Menu().Action(kCmdWatchDataFiles);
    EXPECT_TRUE(watch->isCheckable());
    EXPECT_TRUE(watch->isChecked());
    EXPECT_TRUE(window->Menu().Action(kCmdDrawGrid)->isChecked());
    EXPECT_TRUE(window->Menu().Action(kCmdShowAll)->isChecked());
}

TEST_F(ScriptedWindow, SnapGridOutsideTheMenuBecomesNoneWhenTheMenuOpens) {
    // The first window is gone before the file is written, so nothing it stores while ending can
    // replace the value.
    window.reset();
    ASSERT_TRUE(WriteProfileString("UserInfo", "Glid", "250", "vexowin.ini"));
    Start();
    // Must be read before Checked below: the 250 from the file stays until the menu state is
    // updated, which finds no item for it and falls back to 1, the step for no grid.
    EXPECT_EQ(window->Options().snapGrid, 250);
    EXPECT_TRUE(Checked(kCmdSnapNone));
    EXPECT_EQ(window->Options().snapGrid, 1);
}

// --- Data files -------------------------------------------------------------------

TEST_F(ScriptedWindow, DataFileCommandsFollowTheEntryCount) {
    for (int id : {kCmdCloseDataFiles, kCmdUpdateDataFiles, kCmdEditDataFiles, kCmdMoveDataFiles})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(kCmdOpenDataFiles));

    services.QueueOpenPaths({kExamples + "cubic.dat", kExamples + "decay.dat"});
    // One script for each of the two files, since the entry dialog is shown for every file opened.
    services.dialogScripts = {Ok, Ok};  // the data-entry dialog of each file
    window->Dispatch(kCmdOpenDataFiles);
    ASSERT_EQ(Current().entryCount(), 2);
    EXPECT_EQ(services.dialogsShown, (std::vector<std::string>{"UPDATEDIALOG", "UPDATEDIALOG"}));
    EXPECT_EQ(Current().unchanged, 0);
    for (int id : {kCmdCloseDataFiles, kCmdUpdateDataFiles, kCmdEditDataFiles, kCmdMoveDataFiles})
        EXPECT_TRUE(Enabled(id)) << id;

    // Close the second: chosen in the list, then confirmed.
    services.dialogScripts.push_back([](DialogModel& model) {
        auto& list = dynamic_cast<EntryListDialog&>(model);
        // One flag per listed entry. Sizing the list first makes index 1 valid and leaves the
        // first file unselected.
        list.selected.assign(list.items.size(), false);
        list.selected[1] = true;
        return DialogEnding::Ok;
    });
    services.QueueMessage(MessageResult::Yes);
    window->Dispatch(kCmdCloseDataFiles);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "1個のファイルをCloseします");
    ASSERT_EQ(Current().entryCount(), 1);
    EXPECT_EQ(FileTitleOf(Current().entry(0).fileName.view()), "cubic.dat");
    // Moving needs at least two entries: the command was off with none, on with two, and is off
    // again with one.
    EXPECT_FALSE(Enabled(kCmdMoveDataFiles));
}

// The caller owns the result. Drag and drop events just point to it, so it has to outlive each
// event built on it.
QMimeData* UrlsOf(const std::vector<QUrl>& urls) {
    auto* data = new QMimeData;
    data->setUrls(QList<QUrl>(urls.begin(), urls.end()));
    return data;
}

TEST_F(ScriptedWindow, DroppingADataFileAttachesIt) {
    QTemporaryDir dir;
    const QString data = dir.filePath("drop.dat");
    {
        // The inner block closes the stream, so the three lines are in the file before the drop
        // reads it.
        std::ofstream out(data.toStdString(), std::ios::binary);
        out << "1 10\r\n2 20\r\n3 15\r\n";
    }
    // A web address is no local file, so the window must turn the drag down as soon as it enters.
    std::unique_ptr<QMimeData> web(UrlsOf({QUrl("https://example.org/a.dat")}));
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, web.get(), Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(window.get(), &refused);
    EXPECT_FALSE(refused.isAccepted());

    std::unique_ptr<QMimeData> files(UrlsOf({QUrl::fromLocalFile(data)}));
    // Qt sends a drop to a widget only after it accepted the enter event, so the test keeps that
    // order, although sendEvent would deliver a drop without it.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, files.get(), Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());

    services.dialogScripts.push_back(Ok);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, files.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &drop);
    ASSERT_EQ(Current().entryCount(), 1);
    EXPECT_EQ(Current().entry(0).fileName.view(), data.toStdString());
    EXPECT_EQ(Current().unchanged, 0);
    // The axes follow the data.
    EXPECT_LE(Current().axes[kAxisX].from, 1.0);
    // Bounds instead of exact values, since scaling may round the axes outwards from the data, 1
    // to 3 across and 10 to 20 up.
    EXPECT_GE(Current().axes[kAxisX].to, 3.0);
    EXPECT_GE(Current().axes[kAxisY].to, 20.0);
    EXPECT_EQ(services.dialogsShown, std::vector<std::string>{"UPDATEDIALOG"});

    // A graph file dropped goes to the graph set: into a new graph, since the
    // current one holds data now.
    std::unique_ptr<QMimeData> graph(
        UrlsOf({QUrl::fromLocalFile(QString::fromStdString(kExamples + "cubic.vxp"))}));
    QDragEnterEvent again(QPoint(10, 10), Qt::CopyAction, graph.get(), Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(window.get(), &again);
    QDropEvent second(QPointF(10, 10), Qt::CopyAction, graph.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &second);
    // The current graph is modified, yet nothing is asked: it stays in the set beside the new one,
    // so nothing would be lost.
    EXPECT_EQ(services.MessageTexts(), std::vector<std::string>{});
    EXPECT_EQ(window->Graphs().Count(), 2);
    EXPECT_EQ(FileTitleOf(Current().fileName.view()), "cubic.vxp");
}

// --- Analysis ---------------------------------------------------------------------

// The least-squares cubic through the points of a two-column file, solved
// here by the normal equations in long double.
std::array<double, 4> CubicThrough(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    // Four equations, one for each coefficient; the fifth column is the right-hand side.
    long double m[4][5] = {};
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        long double x = 0, y = 0;
        // Skips a line that does not begin with two numbers, such as a heading.
        if (!(fields >> x >> y)) continue;
        // Powers up to 6 are needed, because row r and column c add x^(r+c) and both indices reach
        // 3. Row 1, column 2, for example, sums x^3.
        long double powers[7] = {1};
        for (int k = 1; k < 7; ++k) powers[k] = powers[k - 1] * x;
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) m[r][c] += powers[r + c];
            m[r][4] += powers[r] * y;
        }
    }
    // Gauss-Jordan elimination without exchanging rows. The pivots are positive as long as the
    // file has at least four different x values; with fewer, the matrix is singular and the
    // division below has no usable pivot.
    for (int p = 0; p < 4; ++p)
        for (int r = 0; r < 4; ++r) {
            if (r == p) continue;
            const long double f = m[r][p] / m[p][p];
            // Starting at column p is enough, since earlier rounds already cleared the columns to
            // its left in row p.
            for (int c = p; c < 5; ++c) m[r][c] -= f * m[p][c];
        }
    std::array<double, 4> a{};
    // Only the diagonal is left, so each coefficient is one division; a[k] belongs to x^k.
    for (int k = 0; k < 4; ++k)
        a[static_cast<std::size_t>(k)] = static_cast<double>(m[k][4] / m[k][k]);
    return a;
}

TEST_F(ScriptedWindow, CubicDataOpenedAndFittedWithAPolynomial) {
    const std::string file = kExamples + "cubic.dat";
    services.QueueOpenPaths({file});
    services.dialogScripts.push_back(Ok);  // the data-entry dialog
    window->Dispatch(kCmdOpenDataFiles);
    ASSERT_EQ(Current().entryCount(), 1);

    std::vector<std::string> lines;
    services.dialogScripts.push_back([](DialogModel& model) {
        // Index 3 picks the cubic, which the four coefficients a0 to a3 in the result confirm.
        dynamic_cast<LsqDialog&>(model).degreeIndex = 3;
        return DialogEnding::Ok;
    });
    services.dialogScripts.push_back(Ok);  // the curve range
    services.dialogScripts.push_back([&lines](DialogModel& model) {
        lines = dynamic_cast<ResultDialog&>(model).lines;
        return DialogEnding::Ok;
    });
    ASSERT_TRUE(Enabled(kCmdPolynomial));
    window->Dispatch(kCmdPolynomial);
    EXPECT_EQ(services.dialogsShown,
              (std::vector<std::string>{"UPDATEDIALOG", "LSQ_DIALOG", "SET_RENZOKU",
                                        "InformationDialog"}));
    // The formula, four coefficients, σ and |r| make seven lines.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "y=Σan x^n");
    const std::array<double, 4> expected = CubicThrough(file);
    for (int k = 0; k < 4; ++k) {
        const std::string prefix = "a" + std::to_string(k) + "=";
        ASSERT_EQ(lines[k + 1].rfind(prefix, 0), 0u) << lines[k + 1];
        const double value = std::stod(lines[k + 1].substr(prefix.size()));
        // The tolerance is relative for large coefficients and absolute for small ones: an
        // expected 250 may be off by 0.0025, an expected 0.002 by 0.00001. The dialog's values are
        // printed text, so exact equality cannot be asked for.
        EXPECT_NEAR(value, expected[static_cast<std::size_t>(k)],
                    1e-5 * std::max(1.0, std::fabs(expected[static_cast<std::size_t>(k)])))
            << lines[k + 1];
    }
    EXPECT_GT(std::stod(lines[5]), 0.0);  // σ
    ASSERT_EQ(lines[6].rfind("|r|=", 0), 0u);
    // Skips the four characters of "|r|=" to reach the number.
    EXPECT_GT(std::stod(lines[6].substr(4)), 0.9);
    // The fit is kept as a property of the data entry, beside being listed in the dialog.
    EXPECT_EQ(Current().entry(0).kind, Kind::Polynomial);
    EXPECT_EQ(Current().unchanged, 0);
}

TEST_F(ScriptedWindow, F3RunsTheCalculator) {
    // The calculator asks for its expression through the services, so the answer is queued before
    // the key is handled.
    services.QueueText("1+2");
    window->HandleKey(Qt::Key_F3, Qt::NoModifier);
    ASSERT_EQ(services.textRequests.size(), 1u);
    EXPECT_EQ(services.textRequests[0].caption, "四則計算機");
    ASSERT_EQ(services.messages.size(), 1u);
    // The answer repeats the expression as typed and gives the result with six decimals, even for
    // a whole number.
    EXPECT_EQ(services.messages[0].text, "1+2=3.000000");
}

}  // namespace
}  // namespace vexo
