// The file-open error message for each DOS error code.
#include <gtest/gtest.h>

#include "platform/file_messages.h"
#include "platform/scripted_services.h"

namespace vexo {
namespace {

// Reports error codes through scripted services, which record the message, and compares what the
// user would be shown. Codes with a wording of their own get it, while 3, 5 and 0 share the
// general "FileOpen Error" text. Fresh services for each code make the count of one message hold
// for that call alone.
TEST(ReportFileOpenError, ShowsTheTextOfEachCode) {
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {2, "run1.dat が見つかりません。"},
        {19, "書き込み禁止エラーです。(run1.dat)"},
        {29, "書き込みに失敗しました。(run1.dat)"},
        {30, "読み取りに失敗しました。(run1.dat)"},
        {32, "run1.dat: 共有違反です。"},
        {82, "run1.dat: 作成できません。"},
        {256, "run1.dat は通常のファイルではありません。"},
        {3, "FileOpen Error run1.dat"},
        {5, "FileOpen Error run1.dat"},
        {0, "FileOpen Error run1.dat"},
    };
    for (const auto& c : cases) {
        ScriptedServices services;
        ReportFileOpenError(services, c.code, "run1.dat");
        ASSERT_EQ(services.messages.size(), 1u);
        const MessageRequest& m = services.messages[0];
        EXPECT_EQ(m.text, c.text);
        EXPECT_EQ(m.caption, "エラー");
        EXPECT_EQ(m.icon, MessageIcon::Error);
        EXPECT_EQ(m.buttons, MessageButtons::Ok);
    }
}

TEST(ReportFileOpenError, ShowsACodePage932NameInUtf8) {
    ScriptedServices services;
    // The second byte, 0x5C, is also the backslash, so the two bytes must be converted as one
    // character.
    ReportFileOpenError(services, 2, "\x95\x5C.dat");
    EXPECT_EQ(services.messages.at(0).text, "表.dat が見つかりません。");
}

TEST(ReportFileOpenError, TakesThePercentSignOfANameLiterally) {
    ScriptedServices services;
    // Used as part of a format, the %s would ask for an argument that was never passed.
    ReportFileOpenError(services, 32, "100%s.dat");
    EXPECT_EQ(services.messages.at(0).text, "100%s.dat: 共有違反です。");
}

}  // namespace
}  // namespace vexo
