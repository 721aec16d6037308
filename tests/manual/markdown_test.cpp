// The manual's Markdown: headings and their anchors, links and pictures, and
// the HTML the help window shows.
#include "manual/markdown.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vexo {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Headings come back in page order with the anchor cut out of the title and the inline marks
// removed. The size is asserted before any indexing, because a wrong count would make the later
// subscripts run past the end.
TEST(ManualMarkdown, HeadingsCarryTheirAnchorsAndPlainTitles) {
    const std::string page =
        "# 文字列の書き方\n"
        "\n"
        "text\n"
        "## 書式の一覧 {#codes}\n"
        "```\n"
        "# not a heading {#no}\n"
        "```\n"
        "### `%G` の値 {#field-codes}\n"
        "#####five is no heading\n";
    auto headings = HeadingsOf(page);
    // Three of the five lines that start with # count: the one inside the fence is code, and
    // "#####five" has no space after its marks.
    ASSERT_EQ(headings.size(), 3u);
    EXPECT_EQ(headings[0].level, 1);
    EXPECT_EQ(headings[0].anchor, "");
    EXPECT_EQ(headings[0].title, "文字列の書き方");
    EXPECT_EQ(headings[1].anchor, "codes");
    EXPECT_EQ(headings[1].title, "書式の一覧");
    EXPECT_EQ(headings[1].line, 3);
    EXPECT_EQ(headings[2].level, 3);
    EXPECT_EQ(headings[2].anchor, "field-codes");
    EXPECT_EQ(headings[2].title, "%G の値");
}

TEST(ManualMarkdown, LinksAndPicturesAreFoundOutsideCode) {
    const std::string page =
        "See [the codes](markup.md#codes) and [here](#top).\n"
        "![a graph](pictures/start.png) `[not](a.md)`\n"
        "```\n"
        "[nor](b.md)\n"
        "```\n"
        "[![picture in a link](pictures/x.png)](start.md)\n"
        "\\[escaped](c.md)\n";
    auto links = LinksOf(page);
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0].target, "markup.md#codes");
    EXPECT_EQ(links[1].target, "#top");
    EXPECT_EQ(links[2].target, "start.md");
    EXPECT_EQ(links[2].line, 5);
    auto pictures = PicturesOf(page);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].target, "pictures/start.png");
    // A picture wrapped in a link appears in both lists, here with its own file and in links[2]
    // with the page it leads to.
    EXPECT_EQ(pictures[1].target, "pictures/x.png");
}

TEST(ManualMarkdown, HtmlHasAnchorsPageLinksAndEscapedText) {
    std::string html = MarkdownToHtml(
        "## 上付き {#super}\n"
        "a<b & **bold** and `x^2 <y>` [next](markup.md#codes) [out](https://example.org/a.md)\n"
        "![pic](pictures/p.png)\n");
    EXPECT_THAT(html, HasSubstr("<h2><a name=\"super\"></a>上付き</h2>"));
    EXPECT_THAT(html, HasSubstr("a&lt;b &amp; <b>bold</b>"));
    EXPECT_THAT(html, HasSubstr("<code>x^2 &lt;y&gt;</code>"));
    // A link to another manual page has .md turned into .html and keeps its fragment; the absolute
    // address below keeps its .md.
    EXPECT_THAT(html, HasSubstr("<a href=\"markup.html#codes\">next</a>"));
    EXPECT_THAT(html, HasSubstr("<a href=\"https://example.org/a.md\">out</a>"));
    EXPECT_THAT(html, HasSubstr("<img src=\"pictures/p.png\" alt=\"pic\">"));
}

TEST(ManualMarkdown, BlocksBecomeParagraphsListsTablesAndCode) {
    std::string html = MarkdownToHtml(
        "日本語の行が\n"
        "続く。\n"
        "Latin lines\n"
        "join.\n"
        "\n"
        "- one\n"
        "  more of one\n"
        "- two\n"
        "1. first\n"
        "2. second\n"
        "\n"
        "| 書式 | 意味 |\n"
        "|---|:--:|\n"
        "| `^` | 上付き \\| 右 |\n"
        "| `a|b` | code keeps its bar |\n"
        "\n"
        "```\n"
        "x < 1\n"
        "```\n");
    // The join depends on the characters around the line break: two Japanese lines meet without a
    // space, while a break next to Latin text becomes one.
    EXPECT_THAT(html, HasSubstr("<p>日本語の行が続く。 Latin lines join.</p>"));
    EXPECT_THAT(html, HasSubstr("<ul>\n<li>one more of one</li>\n<li>two</li>\n</ul>"));
    // The numbered items follow the bullets with no blank line between, so the change of marker
    // alone must close one list and open the other.
    EXPECT_THAT(html, HasSubstr("<ol>\n<li>first</li>\n<li>second</li>\n</ol>"));
    EXPECT_THAT(html, HasSubstr("<tr><th>書式</th><th>意味</th></tr>"));
    EXPECT_THAT(html, HasSubstr("<tr><td><code>^</code></td><td>上付き | 右</td></tr>"));
    // A bar inside a code span does not split the cell, so it needs no backslash, unlike the bar
    // in the row above.
    EXPECT_THAT(html, HasSubstr("<td><code>a|b</code></td>"));
    // The alignment row is the only source of dashes in this page, so finding them would mean it
    // was output as text.
    EXPECT_THAT(html, Not(HasSubstr("---")));
    EXPECT_THAT(html, HasSubstr("<pre>x &lt; 1\n</pre>"));
}

TEST(ManualMarkdown, PlainTextDropsTheMarks) {
    // Here the line break becomes a space even before Japanese text, unlike in the HTML
    // paragraphs.
    EXPECT_EQ(PlainTextOf("**太字** と `^2` の [リンク](a.md#b)\n次"), "太字 と ^2 の リンク 次");
    // Headings give their titles, tables their cells; anchors, alignment rows
    // and fences are no text to find.
    std::string text = PlainTextOf("## 書式 {#codes}\n| a | `#0102` |\n|---|:-:|\n```\nx\n```\n");
    EXPECT_THAT(text, HasSubstr("書式"));
    EXPECT_THAT(text, HasSubstr("#0102"));
    EXPECT_THAT(text, Not(HasSubstr("{#")));
    EXPECT_THAT(text, Not(HasSubstr("--")));
    EXPECT_THAT(text, Not(HasSubstr("`")));
}

}  // namespace
}  // namespace vexo
