// The core's translation hook: the source texts without a translator, the
// translation of the asking subsystem first, any other's next, and arguments
// placed where the translation puts them.
#include "platform/translation.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace vexo {
namespace {

// Checks looking up a text and filling in its arguments, with a small catalogue in place of real
// translations. Install() hands SetTextTranslator a function that owns the catalogue and looks up
// a pair of context and source text. Tr() then goes through that function, and Arg() puts the
// values into whatever text came out.
class TranslationTest : public ::testing::Test {
  protected:
    // The translator is shared by the whole process, so one left installed would break the test
    // that expects none.
    void TearDown() override { SetTextTranslator({}); }
    void Install(std::map<std::pair<std::string, std::string>, std::string> catalogue) {
        SetTextTranslator(
            [catalogue = std::move(catalogue)](std::string_view context, std::string_view source) {
                auto it = catalogue.find({std::string(context), std::string(source)});
                // An empty result tells Tr that this context has no such text; it then tries the
                // others and at last keeps the source.
                return it == catalogue.end() ? std::string() : it->second;
            });
    }
};

TEST_F(TranslationTest, WithoutATranslatorEveryTextStaysAsWritten) {
    EXPECT_FALSE(HasTextTranslator());
    EXPECT_EQ(Tr("app", "ﾌｧｲﾙ(&F)"), "ﾌｧｲﾙ(&F)");
    EXPECT_EQ(Arg(Tr("platform", "%1 が見つかりません。"), {"a.dat"}), "a.dat が見つかりません。");
}

TEST_F(TranslationTest, TheAskingContextComesFirstThenAnyOther) {
    Install({{{"dialogs", "確認"}, "OK"},
             {{"app", "確認"}, "Confirm"},
             {{"edit", "文字の移動"}, "Move Text"}});
    EXPECT_TRUE(HasTextTranslator());
    EXPECT_EQ(Tr("dialogs", "確認"), "OK");
    EXPECT_EQ(Tr("app", "確認"), "Confirm");
    // "app" has no entry for this text, so the one filed under "edit" is used.
    EXPECT_EQ(Tr("app", "文字の移動"), "Move Text") << "a step name shown by the shell";
    EXPECT_EQ(Tr("", "文字の移動"), "Move Text");
    EXPECT_EQ(Tr("app", "未訳の文"), "未訳の文") << "a text without a translation stays";
    EXPECT_EQ(Tr("app", "Cancel"), "Cancel");
}

TEST_F(TranslationTest, ArgumentsGoWhereTheTextPutsThem) {
    // The number after the percent sign picks the argument, so a translation may reorder or repeat
    // them. A percent sign without a number, and a number without an argument, stay as written. In
    // the last row the inserted "%2" is not filled in again: the result is "%2 holds b", not "b
    // holds b".
    const struct {
        const char* text;
        std::initializer_list<std::string_view> args;
        const char* expected;
    } cases[] = {
        {"%1の %2 に失敗しました", {"A.DAT", "fit"}, "A.DATの fit に失敗しました"},
        {"%2 of %1 failed", {"A.DAT", "fit"}, "fit of A.DAT failed"},
        {"100% of %1", {"x"}, "100% of x"},
        {"%3 stays without a third", {"a", "b"}, "%3 stays without a third"},
        {"%1%1", {"ab"}, "abab"},
        {"ends with %", {"a"}, "ends with %"},
        {"%1 holds %2", {"%2", "b"}, "%2 holds b"},
    };
    for (const auto& c : cases) EXPECT_EQ(Arg(c.text, c.args), c.expected) << c.text;
}

}  // namespace
}  // namespace vexo
