// The Markdown of the manual's pages: headings with anchors ("## 書式 {#codes}"),
// paragraphs, lists, tables, fenced code, inline code, bold, links and pictures,
// read into sections and converted to the HTML the help window shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexo {

// One heading of a page: level 1 … 4, its anchor ("" when it has none) and its
// title as plain text. `line` is its line number (from 0).
struct ManualHeading {
    int level = 0;
    std::string anchor;
    std::string title;
    int line = 0;
};

// A link or picture reference of a page: the target as written ("markup.md#codes",
// "pictures/markup.png") and the line it is on (from 0).
struct ManualReference {
    std::string target;
    int line = 0;
};

std::vector<ManualHeading> HeadingsOf(std::string_view markdown);
// The targets of the links ([text](target)), pictures left out.
std::vector<ManualReference> LinksOf(std::string_view markdown);
// The sources of the pictures (![alt](source)).
std::vector<ManualReference> PicturesOf(std::string_view markdown);

// The page as an HTML document for Qt's text browser (UTF-8 in, UTF-8 out).
// Links to other pages ("x.md", "x.md#a") become links to "x.html", which the
// help window maps back to the page; every heading with an anchor carries it.
std::string MarkdownToHtml(std::string_view markdown);

// The text of a stretch of Markdown without its marks, for searching.
std::string PlainTextOf(std::string_view markdown);

}  // namespace vexo
