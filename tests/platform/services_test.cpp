// The scripted and headless services: what they record and how they answer.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <sstream>

#include "platform/headless_services.h"
#include "platform/scripted_services.h"
#include "temp_directory.h"

namespace vexo {
namespace {

// Checks two ways of running without a user. The scripted services answer messages and choosers
// from queues that the test fills, fall back to the default button or a cancel when a queue is
// empty, and keep the requests for inspection. The headless services write messages to a stream,
// cancel choosers, have no clipboard and really start the editor process. The rule for a message's
// default answer is tested first by itself.
MessageRequest Question(MessageButtons buttons, MessageResult defaultButton) {
    return {"確認", "上書きしますか", MessageIcon::Question, buttons, defaultButton, false};
}

TEST(DefaultAnswer, IsTheDefaultButtonWhenTheBoxHasItElseTheFirstButton) {
    struct Case {
        MessageButtons buttons;
        MessageResult defaultButton;
        MessageResult expected;
    };
    // Ok is no button of a YesNo box, so it counts as no choice and the first button, Yes, is the
    // answer. The order of the buttons in a box therefore matters.
    const Case cases[] = {
        {MessageButtons::Ok, MessageResult::Ok, MessageResult::Ok},
        {MessageButtons::Ok, MessageResult::No, MessageResult::Ok},
        {MessageButtons::OkCancel, MessageResult::Cancel, MessageResult::Cancel},
        {MessageButtons::YesNo, MessageResult::Ok, MessageResult::Yes},  // not set
        {MessageButtons::YesNo, MessageResult::No, MessageResult::No},
        {MessageButtons::YesNoCancel, MessageResult::Ok, MessageResult::Yes},
        {MessageButtons::YesNoCancel, MessageResult::No, MessageResult::No},
        {MessageButtons::YesNoCancel, MessageResult::Cancel, MessageResult::Cancel},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultAnswer(Question(c.buttons, c.defaultButton)), c.expected);
}

TEST(ScriptedServices, RecordsEveryMessageWholeAndAnswersFromTheQueue) {
    ScriptedServices services;
    // One answer for two questions: the first takes it, though its default differs.
    services.QueueMessage(MessageResult::No);
    EXPECT_EQ(services.ShowMessage(Question(MessageButtons::YesNo, MessageResult::Ok)),
              MessageResult::No);
    // Queue empty: the default button.
    EXPECT_EQ(services.ShowMessage(Question(MessageButtons::YesNoCancel, MessageResult::Cancel)),
              MessageResult::Cancel);
    // Ends up in the same list as the direct ShowMessage calls, as the third record.
    ShowError(services, "エラー", "run1.dat が見つかりません。");

    ASSERT_EQ(services.messages.size(), 3u);
    const MessageRequest& error = services.messages[2];
    EXPECT_EQ(error.caption, "エラー");
    EXPECT_EQ(error.text, "run1.dat が見つかりません。");
    EXPECT_EQ(error.icon, MessageIcon::Error);
    EXPECT_EQ(error.buttons, MessageButtons::Ok);
    EXPECT_EQ(services.messages[1].defaultButton, MessageResult::Cancel);
    EXPECT_EQ(services.MessageTexts(), (std::vector<std::string>{"上書きしますか", "上書きしますか",
                                                                 "run1.dat が見つかりません。"}));
}

TEST(ScriptedServices, ChoosersAnswerFromTheirQueuesThenCancel) {
    ScriptedServices services;
    // One queued answer with two files, not two answers: the first call below uses up both paths.
    services.QueueOpenPaths({"/data/a.dat", "/data/b.dat"});
    services.QueueSavePath("/data/out.vxp");
    services.QueueColour(0x0000FF);
    services.QueueDirectory("/tmp");
    services.QueueText("*.csv");

    EXPECT_EQ(services.ChooseOpenFileName({}).paths,
              (std::vector<std::string>{"/data/a.dat", "/data/b.dat"}));
    EXPECT_EQ(services.ChooseSaveFileName({}).path, "/data/out.vxp");
    EXPECT_EQ(services.ChooseColourValue({}).colour, 0x0000FFu);
    EXPECT_EQ(services.ChooseDirectoryName({}).directory, "/tmp");
    TextInputResult text = services.InputText({"ワイルドカードの設定", "", "*.*"});
    EXPECT_TRUE(text.accepted);
    EXPECT_EQ(text.text, "*.csv");

    // The queues are now empty, so the same calls report a cancel. ChooseFont had no queue entry
    // at all.
    EXPECT_FALSE(services.ChooseOpenFileName({}).chosen);
    EXPECT_FALSE(services.ChooseSaveFileName({}).chosen);
    EXPECT_FALSE(services.ChooseColourValue({}).chosen);
    EXPECT_FALSE(services.ChooseFont({}).chosen);
    EXPECT_FALSE(services.ChooseDirectoryName({}).chosen);
    EXPECT_FALSE(services.InputText({}).accepted);
    // The cancelled call is recorded too, which makes two.
    EXPECT_EQ(services.openRequests.size(), 2u);
    EXPECT_EQ(services.textRequests[0].caption, "ワイルドカードの設定");
}

TEST(ScriptedServices, KeepsAClipboardOfSeveralFormats) {
    ScriptedServices services;
    EXPECT_EQ(GetClipboardText(services), std::nullopt);
    // One call offers several formats of the same contents; GetClipboardText reads the text/plain
    // one.
    ASSERT_TRUE(services.SetClipboard({{"text/plain", "1\t2\r\n"}, {"image/svg+xml", "<svg/>"}}));
    EXPECT_EQ(GetClipboardText(services), "1\t2\r\n");
    EXPECT_EQ(services.GetClipboard("image/svg+xml"), "<svg/>");
    ASSERT_TRUE(SetClipboardText(services, "温度"));
    EXPECT_EQ(services.GetClipboard("image/svg+xml"), std::nullopt);  // replaced whole
    // Makes the next set fail, so that callers can be tested against a clipboard that refuses.
    services.clipboardWorks = false;
    EXPECT_FALSE(SetClipboardText(services, "x"));
}

TEST(ScriptedServices, RecordsHelpEditorAndStatusText) {
    ScriptedServices services;
    services.ShowHelp({HelpCommand::Keyword, "コマンド"});
    // With no queued answer the editor counts as started. The entry pushed next makes only the
    // second run fail.
    EditorResult ran = services.RunEditor({"vi", "/data/run1.dat"});
    services.editorAnswers.push_back({false, ENOENT, 0});
    EditorResult failed = services.RunEditor({"nano", "/data/run2.dat"});
    // Two writes to one index: statusWrites keeps both, statusText just the latest.
    services.SetStatusText(1, "X: 1.5");
    services.SetStatusText(1, "X: 2.5");

    EXPECT_EQ(services.helpRequests[0].keyword, "コマンド");
    EXPECT_TRUE(ran.started);
    EXPECT_FALSE(failed.started);
    EXPECT_EQ(services.editorRequests[1].file, "/data/run2.dat");
    EXPECT_EQ(services.statusWrites.size(), 2u);
    EXPECT_EQ(services.statusText[1], "X: 2.5");
}

TEST(HeadlessServices, WritesCaptionAndTextAndTakesTheDefaultAnswer) {
    std::ostringstream out;
    HeadlessServices services(out);
    EXPECT_EQ(services.ShowMessage(Question(MessageButtons::YesNo, MessageResult::No)),
              MessageResult::No);
    ShowError(services, "エラー", "run1.dat が見つかりません。");
    // Each message is one line of caption, colon and text; the answer that was taken is not
    // written.
    EXPECT_EQ(out.str(), "確認: 上書きしますか\nエラー: run1.dat が見つかりません。\n");
}

TEST(HeadlessServices, ChoosersCancelAndThereIsNoClipboard) {
    std::ostringstream out;
    HeadlessServices services(out);
    EXPECT_FALSE(services.ChooseOpenFileName({}).chosen);
    EXPECT_FALSE(services.ChooseSaveFileName({}).chosen);
    EXPECT_FALSE(services.ChooseColourValue({}).chosen);
    EXPECT_FALSE(services.ChooseFont({}).chosen);
    EXPECT_FALSE(services.ChooseDirectoryName({}).chosen);
    EXPECT_FALSE(services.InputText({}).accepted);
    EXPECT_FALSE(SetClipboardText(services, "x"));
    EXPECT_EQ(GetClipboardText(services), std::nullopt);
    // Cancelling writes nothing to the stream.
    EXPECT_EQ(out.str(), "");
}

TEST(HeadlessServices, RunsTheEditorWithTheFileAsOneArgumentAndWaits) {
    testing::TempDirectory dir;
    std::ostringstream out;
    HeadlessServices services(out);
    // A shell would split this name at its blanks and semicolon.
    const std::string file = dir / "a b; c*";
    // touch creates the file it is given, so the file itself is evidence of the argument that
    // arrived.
    EditorResult result = services.RunEditor({"touch", file});
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.exitStatus, 0);
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0);  // made, whole, before RunEditor returned
    // Had the name been split at its first blank, touch would have made a file called a.
    EXPECT_NE(::stat((dir / "a").c_str(), &st), 0);

    EditorResult missing = services.RunEditor({"no-such-editor-vexo", file});
    // A program that cannot be found counts as not started, with the errno, rather than as one
    // that ran and returned a failing status.
    EXPECT_FALSE(missing.started);
    EXPECT_EQ(missing.error, ENOENT);
}

}  // namespace
}  // namespace vexo
