// Undo and redo on the real main window: each command that changes a graph
// taken back with Ctrl+Z and made again with Ctrl+Y, the graph files byte for
// byte as before; the menu items; the modified flag and the close question;
// dragging the frame's edge with the mouse, and Esc abandoning a drag.
#include <gtest/gtest.h>

#include <QAction>
#include <QMouseEvent>
#include <QTest>
#include <filesystem>
#include <functional>

#include "analysis/entry_choice.h"
#include "analysis/lsq_dialog.h"
#include "analysis/user_constant_dialog.h"
#include "app/command_table.h"
#include "app/image_window.h"
#include "app/main_menu.h"
#include "dialogs/axis_dialog.h"
#include "dialogs/frame_dialog.h"
#include "dialogs/mask_dialog.h"
#include "dialogs/text_dialog.h"
#include "edit/image_editor.h"
#include "edit/pointer_mapping.h"
#include "files/graph_file.h"
#include "graphset/native_graphs.h"
#include "platform/file_io.h"
#include "render/painting.h"
#include "tests/app/main_window_fixture.h"
#include "tests/platform/temp_directory.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
// Drives the main window through scripted dialogs and compares the written bytes of the whole
// graph set before a command, after it, after undo and after redo. The fixture opens a private
// copy of an example. The table in Rows() supplies the commands, and Files() turns the set into
// one comparable string. Dialog scripts, chosen paths and message answers are queued ahead of the
// step that uses them, so a test queues first and acts second. The mouse tests build on the same
// fixture but send their events to the image viewport.
const fs::path kExamples = fs::path(VEXO_FIXTURES) / ".." / ".." / "examples";

// A dialog script that accepts the dialog with the values it opened with.
DialogEnding Ok(DialogModel&) {
    return DialogEnding::Ok;
}

// The helpers are public because the lambdas of the table, which are not members, call Path, Key
// and DragOutArea through a reference to the fixture.
class UndoCommandsTest : public test::MainWindowFixture {
  public:
    // The order matters: the files must be copied before the graph is read, and the folder for
    // data blocks must be set before a command can paste a graph.
    void SetUp() override {
        // Copies keep the examples as they are when a test saves the graph under its own name.
        // cubic.dat is read separately by one row of the table.
        for (const char* name : {"annotations.vxp", "cubic.dat", "figure.gra"})
            fs::copy_file(kExamples / name, Path(name));
        CreateWindow(700, 500);
        ASSERT_TRUE(ShowWindow());
        // Data blocks of pasted graphs go into a folder of the test's own,
        // apart from the files the graphs read.
        fs::create_directory(Path("blocks"));
        // The graph set and the options each hold this folder, so both get the same value.
        window->Graphs().tempDirectory = Path("blocks") + "/";
        window->Options().tempDir = window->Graphs().tempDirectory;
        ReadGraph();
        // Stops here if the read failed or left another graph current, since what the tests expect
        // belongs to this file.
        ASSERT_EQ(G().fileName.str(), Path("annotations.vxp"));
    }
    std::string Path(const char* name) const { return (fs::path(dir.path()) / name).string(); }
    // Looks the current graph up at each call, so a check after an undo, a redo or a paste reads
    // the graph that is current then, not one remembered from before.
    Graph& G() { return *window->Graphs().Current(); }
    UndoHistory& History() { return window->Graphs().History(); }
    // The path is queued first because the command asks the scripted chooser for it while it runs.
    // A second call adds a second graph to the set and does not replace the first.
    void ReadGraph() {
        services.QueueOpenPaths({Path("annotations.vxp")});
        window->Dispatch(kCmdReadGraph);
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window.get(), static_cast<Qt::Key>(key), modifiers);
    }
    // Goes through the key and not through Dispatch, so the shortcut is tested along with the
    // history.
    void Undo() { Key(Qt::Key_Z, Qt::ControlModifier); }
    void Redo() { Key(Qt::Key_Y, Qt::ControlModifier); }
    // A rectangle dragged out inside the frame, as an area pick wants it.
    void DragOutArea() {
        // The editor's handlers take client points, so both corners are chosen on the page,
        // relative to the frame, and then converted. The rectangle measures 4000 by 3000 page
        // units (2000 to 6000 across, 2000 to 5000 down) wherever the frame stands and whatever
        // the window's scale.
        ImageEditor& editor = window->Editor();
        const SurfacePoint a =
            PageToClient(window->Image().InteractionMapping(), window->Image().ClientSize(),
                         {G().frameLeft + 2000, G().frameTop + 2000});
        const SurfacePoint b =
            PageToClient(window->Image().InteractionMapping(), window->Image().ClientSize(),
                         {G().frameLeft + 6000, G().frameTop + 5000});
        editor.OnImageButtonDown(a);
        editor.OnImageMouseMove(b);
        editor.OnImageButtonUp(b);
    }
    // The action is read directly, without opening its menu, so the menu state has to be brought
    // up to date first.
    bool Enabled(int id) {
        window->UpdateMenuState();
        return window->Menu().Action(id)->isEnabled();
    }
    QString MenuText(int id) {
        window->UpdateMenuState();
        return window->Menu().Action(id)->text();
    }

    // Every graph of the set as its graph file, one after the other.
    std::string Files() {
        std::string bytes;
        // One scratch file serves the whole set: it is created anew for each graph and its bytes
        // are collected before the next graph overwrites it.
        const std::string path = Path("written.vxp");
        for (const auto& graph : window->Graphs().Graphs()) {
            File file;
            EXPECT_EQ(OpenFile(path, FileMode::Create, file), 0);
            EXPECT_EQ(WriteGraphFile(*graph, file, false), 1);
            // Closed before it is read back, so that nothing written is still held in a buffer.
            EXPECT_EQ(file.Close(), 0);
            // The name goes in front of the bytes, so a changed file name shows up in a comparison
            // as well as a changed, added or missing graph.
            bytes += "[" + graph->fileName.str() + "]\n" + testing::ReadBytes(path);
        }
        return bytes;
    }

    testing::TempDirectory dir;
};

// One command of the table. The window and the services are passed to it because the table is
// built once, while each test has a window of its own.
struct Row {
    const char* step;  // the name the history gives the step
    std::function<void(UndoCommandsTest&, MainWindow&, ScriptedServices&)> run;
};

// The percentage is queued as the answer to the command's text prompt. Besides being a row of its
// own, this serves as the new change made after an undo.
void Magnify(MainWindow& window, ScriptedServices& services, const char* percent) {
    services.QueueText(percent);
    window.Dispatch(kCmdMagnification);
}

// The rows run in this order on the same window. Each finds the graphs as the one before found
// them, because the loop ends every pass with an undo. The lambdas capture nothing, so the static
// table holds no reference to a finished test.
const std::vector<Row>& Rows() {
    using T = UndoCommandsTest;
    using W = MainWindow;
    using S = ScriptedServices;
    static const std::vector<Row> rows = {
        {"Frame",
         [](T&, W& w, S& s) {
             s.dialogScripts.push_back([](DialogModel& model) {
                 auto& frame = dynamic_cast<FrameDialog&>(model);
                 // Two fields are enough for a change; the others keep what the dialog opened
                 // with.
                 frame.left = "30";
                 frame.height = "90";
                 return DialogEnding::Ok;
             });
             w.Dispatch(kCmdFrame);
         }},
        {"X-Axis",
         [](T&, W& w, S& s) {
             s.dialogScripts.push_back([](DialogModel& model) {
                 dynamic_cast<AxisDialog&>(model).to = "250";
                 return DialogEnding::Ok;
             });
             w.Dispatch(kCmdXAxis);
         }},
        {"定数設定",
         [](T&, W& w, S& s) {
             s.dialogScripts.push_back([](DialogModel& model) {
                 dynamic_cast<UserConstantDialog&>(model).values[3] = "2.5";
                 return DialogEnding::Ok;
             });
             w.Dispatch(kCmdConstants);
         }},
        {"グラフの拡大/縮小", [](T&, W& w, S& s) { Magnify(w, s, "150"); }},
        {"表示/非表示切り替え",
         [](T&, W& w, S& s) {
             s.dialogScripts.push_back([](DialogModel& model) {
                 auto& list = dynamic_cast<EntryListDialog&>(model);
                 // Unselects the entries but keeps the length of the list, which has one flag for
                 // each of them.
                 list.selected.assign(list.selected.size(), false);
                 return DialogEnding::Ok;
             });
             w.Dispatch(kCmdShowHideEntries);
         }},
        {"文字の挿入",
         [](T&, W& w, S& s) {
             s.dialogScripts.push_back([](DialogModel& model) {
                 dynamic_cast<TextDialog&>(model).text = "new text";
                 return DialogEnding::Ok;
             });
             w.Dispatch(kCmdTextTool);
         }},
        {"矢印の挿入",
         [](T&, W& w, S& s) {
             s.dialogScripts.push_back(Ok);
             w.Dispatch(kCmdArrowTool);
         }},
        {"枠の挿入",
         [](T&, W& w, S& s) {
             s.dialogScripts.push_back(Ok);
             w.Dispatch(kCmdRectangleTool);
         }},
        {"トリミング",
         [](T& t, W& w, S& s) {
             // The command by itself only starts the pick. The dialog belongs to the drag, so its
             // script is queued between the two.
             w.Dispatch(kCmdTrimming);
             s.dialogScripts.push_back(Ok);  // the ranges of the rectangle dragged out
             t.DragOutArea();
         }},
        {"データマスク",
         [](T& t, W& w, S& s) {
             // Two dialogs take part: the mask dialog, left by its button for a new mask, and
             // after the drag the choice of entries. Their scripts are queued separately, each
             // ahead of the step that needs it.
             s.dialogScripts.push_back([](DialogModel& model) {
                 dynamic_cast<MaskDialog&>(model).Press(MaskDialog::kNew);
                 return DialogEnding::Ok;
             });
             w.Dispatch(kCmdDataMask);
             s.dialogScripts.push_back(Ok);  // the entries: all
             t.DragOutArea();
         }},
        {"クリップボードからの貼付け",
         [](T&, W& w, S& s) {
             s.clipboard = {{kClipboardTextFormat, "pasted text"}};
             s.dialogScripts.push_back(Ok);
             w.Dispatch(kCmdPasteText);
         }},
        {"多項式",
         [](T&, W& w, S& s) {
             // May be more answers than the command asks for. The loop clears what is left over
             // before the next row.
             for (int i = 0; i < 4; ++i) s.dialogScripts.push_back(Ok);
             w.Dispatch(kCmdPolynomial);
         }},
        {"ﾃﾞｰﾀﾌｧｲﾙを閉じる",
         [](T&, W& w, S& s) {
             s.dialogScripts.push_back(Ok);  // the list: the one entry chosen
             w.Dispatch(kCmdCloseDataFiles);
         }},
        {"グラフの読み込み",
         [](T& t, W& w, S& s) {
             // A data file read into the graph: a new entry with its dialog.
             s.QueueOpenPaths({t.Path("cubic.dat")});
             s.dialogScripts.push_back(Ok);
             w.Dispatch(kCmdReadGraph);
         }},
        {"文字の削除",
         [](T& t, W& w, S&) {
             // The Delete key works on the selection, so a text is selected through the editor
             // first.
             w.Editor().Select(SelectionKind::Text, 2);
             t.Key(Qt::Key_Delete);
         }},
        {"左端そろえ",
         [](T& t, W& w, S&) {
             // A group dragged out around everything, then its texts aligned.
             ImageEditor& editor = w.Editor();
             // Client points this time, spanning most of the 700 by 500 window. The press is near
             // the corner so that it starts a rubber band and does not pick up an object.
             editor.OnImageButtonDown({4, 4});
             editor.OnImageMouseMove({650, 460});
             editor.OnImageButtonUp({650, 460});
             // A failure here leaves only this lambda; the loop in the test then goes on to its
             // own checks.
             ASSERT_EQ(editor.State().kind, SelectionKind::Group);
             w.Dispatch(kCmdAlignLeft);
         }},
        {"新規グラフの追加", [](T&, W& w, S&) { w.Dispatch(kCmdAddGraph); }},
        {"グラフの削除", [](T&, W& w, S&) { w.Dispatch(kCmdDeleteGraph); }},
        {"グラフの貼付け",
         [](T&, W& w, S& s) {
             // The clipboard gets the window's own graphs in the native format, so the paste needs
             // no second source.
             s.clipboard = {{kNativeGraphsFormat, *NativeGraphData(w.Graphs())}};
             w.Dispatch(kCmdPasteGraphs);
         }},
    };
    return rows;
}

// For each row: run, undo, redo, then undo and branch off with another change. The set must be
// back at its first state after each undo that should reach it.
TEST_F(UndoCommandsTest, EveryCommandIsUndoneAndRedoneByteForByte) {
    for (bool twoGraphs : {false, true}) {
        // The second round repeats the table with two graphs, so a command or an undo that
        // disturbs the graph that is not current is noticed too.
        if (twoGraphs) ReadGraph();
        ASSERT_EQ(window->Graphs().Count(), twoGraphs ? 2 : 1);
        for (const Row& row : Rows()) {
            SCOPED_TRACE(std::string(row.step) + (twoGraphs ? " (two graphs)" : ""));
            // Scripts left by the previous row would otherwise answer this row's dialogs.
            services.dialogScripts.clear();
            const std::string before = Files();
            row.run(*this, *window, services);
            const std::string after = Files();
            // Without a difference the comparisons below would pass even if undo did nothing.
            ASSERT_NE(before, after);
            EXPECT_EQ(History().UndoName(), row.step);

            Undo();
            EXPECT_EQ(Files(), before);
            Redo();
            EXPECT_EQ(Files(), after);
            // A new change after two undos: the first change is gone for good.
            Undo();
            // 120 differs from the 150 of the magnification row, so the check that the result is
            // not the old one holds for that row as well.
            Magnify(*window, services, "120");
            Undo();
            EXPECT_EQ(Files(), before);
            EXPECT_EQ(History().RedoName(), "グラフの拡大/縮小");
            Redo();
            EXPECT_EQ(G().magnification, 120);
            EXPECT_NE(Files(), after);
            // The redo just made was the last one: the row's own step, undone before the new
            // change, must not come up behind it.
            EXPECT_FALSE(History().CanRedo());
            Undo();
            // Also hands the next row the state this one started from.
            EXPECT_EQ(Files(), before);
        }
    }
}

// The first state is written after the graph was added, so a single undo must take back the
// template and leave the new graph in place.
TEST_F(UndoCommandsTest, ATemplateReadIntoTheNewGraphIsTakenBack) {
    window->Dispatch(kCmdAddGraph);
    const std::string empty = Files();
    services.QueueOpenPaths({Path("annotations.vxp")});
    window->Dispatch(kCmdSetTemplate);
    const std::string read = Files();
    ASSERT_NE(read, empty);
    EXPECT_EQ(History().UndoName(), "ﾃﾝﾌﾟﾚｰﾄの設定");
    Undo();
    EXPECT_EQ(Files(), empty);
    Redo();
    EXPECT_EQ(Files(), read);
}

TEST_F(UndoCommandsTest, TheItemsComeFirstInTheEditMenuAndNameTheirStep) {
    const QList<QAction*> edit = window->menuBar()->actions()[2]->menu()->actions();
    // Guards the indexing below; a shorter menu would make it read past the end.
    ASSERT_GE(edit.size(), 3);
    EXPECT_EQ(edit[0], window->Menu().Action(kCmdUndo));
    EXPECT_EQ(edit[1], window->Menu().Action(kCmdRedo));
    EXPECT_FALSE(Enabled(kCmdRedo));
    // With nothing to redo, the item shows its plain label, without the colon and step name seen
    // further down.
    EXPECT_EQ(MenuText(kCmdRedo), "やり直し(&R)\tCtrl+Y");

    Magnify(*window, services, "150");
    EXPECT_TRUE(Enabled(kCmdUndo));
    EXPECT_EQ(MenuText(kCmdUndo), "元に戻す: グラフの拡大/縮小(&U)\tCtrl+Z");
    Undo();
    // 100 is the magnification the example is read with, so the undo has gone all the way back.
    EXPECT_EQ(G().magnification, 100);
    EXPECT_EQ(MenuText(kCmdRedo), "やり直し: グラフの拡大/縮小(&R)\tCtrl+Y");
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // redo's second key
    EXPECT_EQ(G().magnification, 150);
    EXPECT_FALSE(Enabled(kCmdRedo));
}

// The flag is 1 while the graph equals its file and 0 once it differs, and CloseQuery gives 1 when
// the window may close. Traced: change and undo give 1, redo 0, save 1, undo 0, redo 1. The saved
// state moves with the save, so the same undo first clears the difference and later creates it.
TEST_F(UndoCommandsTest, TheCloseQuestionAsksOnlyWhenSomethingDiffersFromTheSavedFile) {
    Magnify(*window, services, "150");
    Undo();
    EXPECT_EQ(G().unchanged, 1);
    EXPECT_EQ(window->CloseQuery(), 1);
    EXPECT_TRUE(services.messages.empty()) << "nothing differs from the file";

    Redo();
    EXPECT_EQ(G().unchanged, 0);
    // Queued before the question is asked; Cancel must keep the window open.
    services.QueueMessage(MessageResult::Cancel);
    EXPECT_EQ(window->CloseQuery(), 0);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].caption, "VexoWin");

    // Saved with the change: now the undone state is the one that differs.
    services.messages.clear();
    window->Dispatch(kCmdSaveGraphs);
    EXPECT_EQ(G().unchanged, 1);
    EXPECT_EQ(History().UndoName(), "グラフの拡大/縮小") << "saving is no step";
    Undo();
    EXPECT_EQ(G().unchanged, 0);
    // No lets the window close without saving, hence 1 although the graph differs from its file.
    services.QueueMessage(MessageResult::No);
    EXPECT_EQ(window->CloseQuery(), 1);
    EXPECT_EQ(services.messages.size(), 1u);
    Redo();
    EXPECT_EQ(G().unchanged, 1);
}

TEST_F(UndoCommandsTest, FitsFollowTheAxisRangeAnUndoOrRedoPutsBack) {
    // A fit takes the points within the axis range: after undoing a narrower
    // range it is the fit of the whole range again, and after redoing it the
    // fit of the narrower one.
    for (int i = 0; i < 4; ++i) {
        // The same script suits whichever dialog comes up: the pointer cast gives null for one
        // that is not the fit's, and that dialog is simply accepted.
        services.dialogScripts.push_back([](DialogModel& model) {
            if (auto* lsq = dynamic_cast<LsqDialog*>(&model)) lsq->degreeIndex = 3;  // a cubic
            return DialogEnding::Ok;
        });
    }
    window->Dispatch(kCmdPolynomial);
    // A leftover script would be taken by the axis dialog below and leave the range as it was.
    services.dialogScripts.clear();  // those the command did not show
    auto fitted = [&] {
        // Forces a new drawing before the coefficients are read, so they belong to the present
        // axis range and not to a cached picture.
        window->InvalidatePictures();
        window->Image().Repaint();
        for (const auto& entry : G().entries)
            if (entry->kind == Kind::Polynomial && entry->resultValid) return entry->coefficients;
        // An ASSERT cannot be used in a lambda that returns a value, so the failure is recorded
        // and empty coefficients are returned.
        ADD_FAILURE() << "no fit computed";
        return decltype(DataEntry::coefficients){};
    };
    const auto whole = fitted();
    services.dialogScripts.push_back([](DialogModel& model) {
        dynamic_cast<AxisDialog&>(model).to = "5";
        return DialogEnding::Ok;
    });
    window->Dispatch(kCmdXAxis);
    const auto narrow = fitted();
    // If the narrower range gave the same fit, the checks after undo and redo would prove nothing.
    ASSERT_NE(narrow, whole);

    Undo();
    EXPECT_EQ(fitted(), whole);
    Redo();
    EXPECT_EQ(fitted(), narrow);
}

// --- The mouse ---------------------------------------------------------------------

class UndoMouseTest : public UndoCommandsTest {
  protected:
    QPoint ClientOf(int x, int y) {
        ImageWindow& image = window->Image();
        const SurfacePoint c = PageToClient(image.InteractionMapping(), image.ClientSize(), {x, y});
        return {c.x, c.y};
    }
    // sendEvent returns after the handlers have run, so a test can check the result at once.
    // `button` is the one that caused the event, `buttons` those still held: a press has the left
    // one in both, a move in the second and a release in the first.
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QWidget* viewport = window->Image().viewport();
        QMouseEvent event(type, at, viewport->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
    void Press(QPoint at) { Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void Move(QPoint at) { Send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    void Release(QPoint at) { Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }
    // The frame's bottom edge, away from the axis titles and labels.
    QPoint BottomEdge() {
        const Graph& g = G();
        // A third of the way along the edge: with a left of 2000 and a width of 9000 the point
        // lies at 5000.
        return ClientOf(g.frameLeft + g.frameWidth / 3, g.frameTop + g.frameHeight);
    }
};

TEST_F(UndoMouseTest, DraggingTheFramesBottomEdgeIsUndoneAndRedoneByKey) {
    // Copied as a number before the drag, since the graph itself is about to change.
    const std::int16_t height = G().frameHeight;
    const QPoint edge = BottomEdge();
    Press(edge);
    Move(edge + QPoint(0, 40));
    Release(edge + QPoint(0, 40));
    const std::int16_t dragged = G().frameHeight;
    ASSERT_GT(dragged, height);
    EXPECT_EQ(History().UndoName(), "枠の変形");

    Undo();
    EXPECT_EQ(G().frameHeight, height);
    Redo();
    EXPECT_EQ(G().frameHeight, dragged);
}

TEST_F(UndoMouseTest, EscDuringADragMovesNothingAndRecordsNothing) {
    const std::string before = Files();
    const std::size_t steps = History().StepCount();
    const QPoint edge = BottomEdge();
    Press(edge);
    Move(edge + QPoint(0, 40));
    Key(Qt::Key_Escape);
    // The button is still down after Esc, so the rest of the movement and the release arrive as
    // usual and must have no effect.
    Move(edge + QPoint(0, 60));
    Release(edge + QPoint(0, 60));
    EXPECT_EQ(Files(), before);
    EXPECT_EQ(History().StepCount(), steps);
    EXPECT_EQ(window->Editor().State().mode, EditMode::Idle);

    // A text put down by the placing click and dragged on: Esc takes it out again.
    services.dialogScripts.push_back([](DialogModel& model) {
        auto& text = dynamic_cast<TextDialog&>(model);
        text.text = "placed";
        // Ending the dialog by its place button leaves the text waiting for a click in the image.
        text.EndBy(kAnnotationPlace);
        return DialogEnding::Ok;
    });
    window->Dispatch(kCmdTextTool);
    // Taken after the command, while the text waits to be placed. Esc has to bring back this state
    // and this number of steps, not those from before the command.
    const std::string waiting = Files();
    const std::size_t placing = History().StepCount();
    const QPoint at = ClientOf(G().frameLeft + 2000, G().frameTop + 2000);
    Move(at);
    Press(at);
    Move(at + QPoint(30, 30));
    Key(Qt::Key_Escape);
    Release(at + QPoint(30, 30));
    EXPECT_EQ(Files(), waiting);  // the text is out of the graph again
    EXPECT_EQ(History().StepCount(), placing);
}

}  // namespace
}  // namespace vexo
