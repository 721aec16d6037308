// The insertion commands in the main window: the text button's dialog placed
// with the pointer (the place button's 797 and the click that puts the text
// down), Enter on a selected text opening its dialog, and the arrow button
// waiting for the first end.
#include <gtest/gtest.h>

#include <QTest>

#include "app/command_table.h"
#include "app/main_window.h"
#include "dialogs/annotation_dialog.h"
#include "dialogs/text_dialog.h"
#include "edit/image_editor.h"
#include "platform/profile.h"
#include "platform/scripted_services.h"
#include "tests/app/main_window_fixture.h"

namespace vexo {
namespace {

class InsertionCommandsTest : public test::MainWindowFixture {
  protected:
    void SetUp() override {
        CreateWindow(700, 500);
        ASSERT_TRUE(ShowWindow());
    }
    // The next dialog gets `text` and ends with `button` (0: OK).
    void ThenText(const char* text, int button) {
        services.dialogScripts.push_back([text, button](DialogModel& model) {
            auto& dialog = dynamic_cast<TextDialog&>(model);
            EXPECT_EQ(dialog.Enabled(kAnnotationPlace), true);
            dialog.text = text;
            dialog.EndBy(button);
            return DialogEnding::Ok;
        });
    }
    Graph& Current() { return *window->Graphs().Current(); }
};

TEST_F(InsertionCommandsTest, PlacedTextFollowsThePointerUntilTheClick) {
    ThenText("x_1@", kAnnotationPlace);
    window->Dispatch(kCmdTextTool);
    ImageEditor& editor = window->Editor();
    EXPECT_EQ(editor.State().mode, EditMode::Placing);
    EXPECT_EQ(editor.State().pendingKind, SelectionKind::Text);
    EXPECT_FALSE(Current().titles[2].inUse) << "out of the graph until placed";
    const SurfacePoint click{200, 150};
    const SurfacePoint page = editor.PointerToPage(click);
    editor.OnImageMouseMove(click);
    editor.OnImageButtonDown(click);
    editor.OnImageButtonUp(click);
    const Title& title = Current().titles[2];
    EXPECT_TRUE(title.inUse);
    EXPECT_EQ(title.text, "x_1@");
    // The anchor lands under the click, within the snap step.
    EXPECT_NEAR(title.x, page.x - Current().frameLeft, 100);
    EXPECT_NEAR(title.y, page.y - Current().frameTop, 100);
    EXPECT_EQ(editor.State().mode, EditMode::Idle);
}

TEST_F(InsertionCommandsTest, EnterOpensTheSelectedTextsDialog) {
    ThenText("Alpha", 0);
    window->Dispatch(kCmdTextTool);
    EXPECT_EQ(Current().titles[2].text, "Alpha");
    EXPECT_EQ(window->Editor().State().kind, SelectionKind::Text);
    ThenText("Beta", 0);
    window->HandleKey(Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(services.dialogsShown, (std::vector<std::string>{"SetLegend", "SetLegend"}));
    EXPECT_EQ(Current().titles[2].text, "Beta");
}

TEST_F(InsertionCommandsTest, ArrowButtonPlacesByItsFirstEnd) {
    services.dialogScripts.push_back([](DialogModel& model) {
        dynamic_cast<AnnotationDialog&>(model).EndBy(kAnnotationPlace);
        return DialogEnding::Ok;
    });
    window->Dispatch(kCmdArrowTool);
    EXPECT_EQ(services.dialogsShown, std::vector<std::string>{"SET_ARROW"});
    EXPECT_EQ(window->Editor().State().mode, EditMode::AwaitFirstPoint);
    EXPECT_FALSE(Current().arrows[0].inUse);
}

}  // namespace
}  // namespace vexo
