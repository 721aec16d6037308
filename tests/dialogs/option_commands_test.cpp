// The option commands: toggles, the snap grid and the check marks of the
// menu, the dialogs they open, and what the shell must do afterwards.
#include "dialogs/option_commands.h"
#include "tests/support/config_home.h"

#include <gtest/gtest.h>

#include "dialogs/directory_dialog.h"
#include "dialogs/input_dialog.h"
#include "dialogs/size_dialog.h"
#include "dialogs/subscript_dialog.h"
#include "graphset/graph_set.h"
#include "platform/encoding.h"
#include "platform/scripted_services.h"
#include "tests/platform/temp_directory.h"

namespace vexo {
namespace {

using testing::TempDirectory;

// The members are built in order: the temporary home first, then the override that makes it the
// configuration folder, so that whatever a command saves lands there. The override is destroyed
// before the folder it points to.
class OptionCommandsTest : public ::testing::Test {
  protected:
    // Hands back the effect the command asks of the shell, or nullopt when the number is not an
    // option command; changes are read from settings and set.
    std::optional<OptionEffect> Run(int command) {
        return RunOptionCommand(command, settings, set, services);
    }

    TempDirectory home;
    test::ConfigHomeOverride configHome{home.path()};
    ScriptedServices services;
    HeadlessGraphSetView view;
    GraphSet set{services, view, home / "vexowin"};
    Settings settings = DefaultSettings();
};

// The third flag is set in every effect but this one. kRedraw alone adds the first flag and
// kRescroll alone the second, so the four constants differ from each other in at least one flag.
constexpr OptionEffect kNothing{false, false, false};
constexpr OptionEffect kRepaint{false, false, true};
constexpr OptionEffect kRedraw{true, false, true};
constexpr OptionEffect kRescroll{false, true, true};

TEST_F(OptionCommandsTest, TogglesFlipTheirFlagsAndTheMenuChecksFollow) {
    EXPECT_EQ(Run(657), kRedraw);
    EXPECT_EQ(Run(248), kRepaint);
    EXPECT_EQ(Run(223), kNothing);
    EXPECT_TRUE(settings.display.clipping);
    EXPECT_TRUE(settings.display.grid);
    EXPECT_TRUE(settings.withData);
    // The flag lives in the settings and in the graph set, and command 223 has to change both or
    // the menu and the saving would disagree.
    EXPECT_TRUE(set.withData);  // the set saves with the data from now on
    std::map<int, bool> checks = OptionMenuChecks(settings);
    EXPECT_TRUE(checks[657] && checks[248] && checks[223]);
    Run(657);
    Run(248);
    Run(223);
    checks = OptionMenuChecks(settings);
    EXPECT_FALSE(checks[657] || checks[248] || checks[223]);
    EXPECT_FALSE(set.withData);
}

TEST_F(OptionCommandsTest, SnapCommandsSetTheGridAndOneItemIsChecked) {
    const std::pair<int, int> cases[] = {{770, 1}, {771, 100}, {772, 200}, {773, 500}};
    // The inner loop compares all four items with the command just run: after 772 the grid is 200,
    // item 772 is checked and 770, 771 and 773 are not.
    for (auto [command, grid] : cases) {
        EXPECT_EQ(Run(command), kNothing);
        EXPECT_EQ(settings.snapGrid, grid);
        const std::map<int, bool> checks = OptionMenuChecks(settings);
        for (int item = 770; item <= 773; ++item)
            EXPECT_EQ(checks.at(item), item == command) << command << " " << item;
    }
}

TEST_F(OptionCommandsTest, AnUnusualGridBecomesNoneWhenTheMenuOpens) {
    settings.snapGrid = 250;
    EXPECT_EQ(settings.snapGrid, 250);  // snapping uses it until then
    // Asking for the check marks writes to the settings: 250 matches none of 1, 100, 200 and 500,
    // so it is replaced by 1 and item 770 gets the mark.
    const std::map<int, bool> checks = OptionMenuChecks(settings);
    EXPECT_EQ(settings.snapGrid, 1);
    EXPECT_TRUE(checks.at(770));
}

TEST_F(OptionCommandsTest, WildcardIsEditedInTheInputDialog) {
    services.dialogScripts.push_back([](DialogModel& model) {
        auto& input = dynamic_cast<InputDialog&>(model);
        EXPECT_EQ(Cp932ToUtf8(input.caption), "ワイルドカードの設定");
        EXPECT_EQ(input.prompt, "");
        EXPECT_EQ(input.text, "*.*");
        EXPECT_EQ(input.TextLimit(kInputText), 79u);
        input.text = "*.csv";
        return DialogEnding::Ok;
    });
    EXPECT_EQ(Run(112), kNothing);
    EXPECT_EQ(settings.userExt, "*.csv");
}

TEST_F(OptionCommandsTest, TheRecoveryIntervalTakesWholeSecondsWithinItsRange) {
    // Queues one answer and runs the command once, so each call stands for one complete visit to
    // the dialog. The text is captured by value because the script outlives the lambda's
    // parameter.
    const auto enter = [this](std::string text) {
        services.dialogScripts.push_back([text](DialogModel& model) {
            auto& input = dynamic_cast<InputDialog&>(model);
            EXPECT_EQ(Cp932ToUtf8(input.caption), "復元コピーの間隔");
            EXPECT_EQ(Cp932ToUtf8(input.prompt), "復元コピーを作る間隔 (0～3600 秒、0 で作らない)");
            input.text = text;
            return DialogEnding::Ok;
        });
        return Run(kRecoveryIntervalCommand);
    };
    EXPECT_EQ(enter("10"), kNothing);
    EXPECT_EQ(settings.recoveryInterval, 10);
    EXPECT_EQ(enter("0"), kNothing);
    EXPECT_EQ(settings.recoveryInterval, 0);
    // The interval is 0 before these, so a reading that turned "ten" or an empty text into 0 would
    // leave the value looking right; the message is what shows the refusal. "-1" and "3601" lie
    // just past the two limits, and "5s" begins like a number.
    for (const char* bad : {"-1", "3601", "ten", "5s", ""}) {
        services.messages.clear();
        enter(bad);
        EXPECT_EQ(settings.recoveryInterval, 0) << bad;
        EXPECT_EQ(services.MessageTexts(), std::vector<std::string>{"入力値が不正です"}) << bad;
    }
    services.messages.clear();
    Run(kRecoveryIntervalCommand);  // cancelled: no script left
    EXPECT_EQ(settings.recoveryInterval, 0);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(OptionCommandsTest, TempDirectoryIsChosenButNeverWhereTheGraphSetExtracts) {
    // The folder must exist before the dialog opens, since the script looks it up in the dialog's
    // listing.
    std::filesystem::create_directories(home / "tmpfiles");
    settings.tempDir = home.path();
    services.dialogScripts.push_back([](DialogModel& model) {
        auto& dialog = dynamic_cast<DirectoryDialog&>(model);
        EXPECT_EQ(Cp932ToUtf8(dialog.caption), "一時ファイル用ディレクトリ");
        // The entry is found by its bracketed name rather than by position. The size is read again
        // on each round, as opening a directory may change the list.
        for (std::size_t i = 0; i < dialog.directories.size(); ++i)
            if (dialog.directories[i] == "[tmpfiles]") dialog.Open(static_cast<int>(i));
        return DialogEnding::Ok;
    });
    EXPECT_EQ(Run(111), kRepaint);
    EXPECT_EQ(settings.tempDir, home / "tmpfiles/");
    EXPECT_EQ(set.tempDirectory, "");  // data blocks go into the session's folder only
    // Cancel keeps it.
    services.dialogScripts.push_back([](DialogModel& model) {
        // The dialog is moved elsewhere before the Cancel, so an unchanged setting proves that its
        // position is not written back.
        dynamic_cast<DirectoryDialog&>(model).Open(0);
        return DialogEnding::Cancel;
    });
    Run(111);
    EXPECT_EQ(settings.tempDir, home / "tmpfiles/");
}

TEST_F(OptionCommandsTest, SizeCommandsEditTheirOwnSettings) {
    services.dialogScripts.push_back([](DialogModel& model) {
        auto& size = dynamic_cast<SizeDialog&>(model);
        EXPECT_EQ(Cp932ToUtf8(size.caption), "表示サイズの設定");
        size.Press(kSize144);
        return DialogEnding::Ok;
    });
    EXPECT_EQ(Run(200), kRescroll);
    EXPECT_EQ(settings.display.screenSize, 144);
    EXPECT_EQ(settings.display.printSize, 100);

    services.dialogScripts.push_back([](DialogModel& model) {
        auto& size = dynamic_cast<SizeDialog&>(model);
        EXPECT_EQ(Cp932ToUtf8(size.caption), "印刷サイズの設定");
        size.Press(kSize200);
        return DialogEnding::Ok;
    });
    EXPECT_EQ(Run(108), kNothing);  // outside the preview nothing is shown of it
    EXPECT_EQ(settings.display.printSize, 200);
    // The same command now has another effect: it depends on whether the preview is on and not on
    // how the dialog ended.
    settings.display.preview = true;
    EXPECT_EQ(Run(108), kRescroll);  // cancelled, but the preview is redrawn
    EXPECT_EQ(settings.display.printSize, 200);
}

TEST_F(OptionCommandsTest, SubscriptDialogMarksThePicturesStaleAfterAnyEnding) {
    // No script is queued, so the dialog ends as cancelled. The effect is a redraw all the same,
    // while the three values keep their defaults.
    EXPECT_EQ(Run(113), kRedraw);  // cancelled
    EXPECT_EQ(settings.subscript, (SubscriptSetting{70, 50, 20}));
    EXPECT_EQ(services.dialogsShown, std::vector<std::string>{"SET_SUBSCRIPT"});
}

TEST_F(OptionCommandsTest, BackgroundAndEditorUseTheChoosers) {
    services.QueueColour(0x112233);
    EXPECT_EQ(Run(244), kRescroll);
    EXPECT_EQ(settings.display.background, 0x112233u);

    settings.editor = "xdg-open";
    services.QueueOpenPaths({"/usr/bin/kate"});
    EXPECT_EQ(Run(243), kNothing);
    EXPECT_EQ(settings.editor, "/usr/bin/kate");
    ASSERT_EQ(services.openRequests.size(), 1u);
    EXPECT_FALSE(services.openRequests[0].multiple);
    EXPECT_EQ(services.openRequests[0].initialDirectory, "");  // "xdg-open" has no directory
    Run(243);                                                  // cancelled
    EXPECT_EQ(settings.editor, "/usr/bin/kate");
    // The start directory comes from the path of the editor chosen before, "/usr/bin/kate" without
    // its last part.
    EXPECT_EQ(services.openRequests[1].initialDirectory, "/usr/bin");
}

TEST_F(OptionCommandsTest, SaveWritesTheFileAndShowsNothing) {
    settings.snapGrid = 500;
    EXPECT_EQ(Run(118), kNothing);
    EXPECT_TRUE(services.messages.empty());
    // A fresh load reads the value back from the overridden home, so the check covers the written
    // file and not the settings in memory.
    EXPECT_EQ(LoadSettings().snapGrid, 500);
}

TEST_F(OptionCommandsTest, SaveThatCannotWriteIsReported) {
    // A directory cannot be opened for writing by any user, so the save fails reliably, even where
    // permissions would not stop it.
    std::filesystem::create_directories(home / "vexowin/vexowin.ini");  // a directory in its place
    Run(118);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].caption, "エラー");
}

TEST_F(OptionCommandsTest, OtherCommandsAreNotOptions) {
    // nullopt tells the caller to try the number elsewhere; it differs from kNothing, which means
    // the command was handled and needs no drawing.
    EXPECT_EQ(Run(101), std::nullopt);
    EXPECT_EQ(Run(114), std::nullopt);
}

}  // namespace
}  // namespace vexo
