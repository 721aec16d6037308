// Opening a combined file over a graph that holds unsaved work in the main
// window: a graph whose only change is an inserted text is asked about in a
// real message box, and Cancel keeps it with its text.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "app/command_table.h"
#include "app/main_window.h"
#include "app/qt_services.h"
#include "dialogs/annotation_dialog.h"
#include "dialogs/text_dialog.h"
#include "tests/app/main_window_fixture.h"

namespace vexo {
namespace {

// Scripted dialogs and choosers, but the messages in Qt's own boxes.
class QtMessageServices final : public ScriptedServices {
  public:
    MessageResult ShowMessage(const MessageRequest& request) override {
        messages.push_back(request);
        return boxes.ShowMessage(request);
    }
    QtServices boxes;
};

class ReplacingGraphsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>(services, test::TemporaryProgramState());
        window->resize(700, 500);
        window->Populate();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Inserts a text through the text command, its dialog ended by OK.
    void InsertText(const char* text) {
        services.dialogScripts.push_back([text](DialogModel& model) {
            auto& dialog = dynamic_cast<TextDialog&>(model);
            dialog.text = text;
            dialog.EndBy(0);
            return DialogEnding::Ok;
        });
        window->Dispatch(kCmdTextTool);
    }

    QtMessageServices services;
    std::unique_ptr<MainWindow> window;
};

TEST_F(ReplacingGraphsTest, AModifiedGraphWithOnlyATextIsAskedAboutAndCancelKeepsIt) {
    InsertText("unsaved note");
    Graph& graph = *window->Graphs().Current();
    ASSERT_TRUE(graph.titles[2].inUse);
    ASSERT_EQ(graph.titles[2].text, "unsaved note");
    ASSERT_TRUE(graph.entries.empty());
    ASSERT_EQ(graph.unchanged, 0);

    // Answers the box once it is up; goes with the test when none comes.
    QString asked;
    QTimer answer;
    answer.setSingleShot(true);
    QObject::connect(&answer, &QTimer::timeout, [&asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        asked = box->text();
        box->button(QMessageBox::Cancel)->click();
    });
    answer.start(0);
    services.QueueOpenPaths({std::string(VEXO_EXAMPLES) + "/two.vxa"});
    window->Dispatch(kCmdReadGraph);

    EXPECT_EQ(asked.toStdString(), "Delete All graphs");
    GraphSet& set = window->Graphs();
    ASSERT_EQ(set.Count(), 1);
    EXPECT_EQ(set.Current()->titles[2].text, "unsaved note");
    EXPECT_EQ(set.Current()->unchanged, 0);
    EXPECT_TRUE(set.documentName.empty());
}

}  // namespace
}  // namespace vexo
