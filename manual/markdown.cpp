// The manual's Markdown: block structure line by line, inline marks in one pass.
#include "manual/markdown.h"

#include <cctype>
#include <cstring>

namespace vexo {
namespace {

// Reads a small Markdown dialect and gives it back as HTML, plain text, headings or references.
// Text is first cut into lines; HtmlWriter groups these into blocks, holds paragraphs and lists
// back until they end, and passes the text to InlineHtml, while the other readers walk the lines
// on their own. They share helpers such as IsFence, ParseHeading and ParseLink, so a change to one
// of these can alter what is shown, searched and linked at once. Lines and cells are views into
// the text passed in, which must outlive them.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A file read in binary mode keeps the CR of a CRLF line end; dropping it here keeps it
        // out of titles, cells and code.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        // The last line has no newline after it. Text that does end in one leaves an empty
        // remainder instead, so no extra blank line is added.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// Indentation is ignored and anything may follow the three backticks, so an opening fence with a
// language name counts too.
bool IsFence(std::string_view line) {
    return Trim(line).substr(0, 3) == "```";
}

// "## Title {#anchor}": the level (0 when the line is no heading), title and anchor.
int ParseHeading(std::string_view line, std::string_view& title, std::string& anchor) {
    int level = 0;
    while (level < static_cast<int>(line.size()) && line[static_cast<std::size_t>(level)] == '#')
        ++level;
    // More than four marks, no space after them or nothing after them make it ordinary text: "##x"
    // and "##" both give 0.
    if (level == 0 || level > 4 || line.size() <= static_cast<std::size_t>(level) ||
        line[static_cast<std::size_t>(level)] != ' ')
        return 0;
    title = Trim(line.substr(static_cast<std::size_t>(level) + 1));
    anchor.clear();
    if (!title.empty() && title.back() == '}') {
        std::size_t open = title.rfind("{#");
        if (open != std::string_view::npos) {
            // The braces and the '#' are cut off by count: in "Title {#a}" open is 6 and the size
            // is 10, so the anchor is the 10 - 6 - 3 = 1 character at 8.
            anchor = std::string(title.substr(open + 2, title.size() - open - 3));
            title = Trim(title.substr(0, open));
        }
    }
    return level;
}

// A list item's marker: "- ", "* " or "12. "; the length of the marker, 0 when none.
std::size_t ListMarker(std::string_view line, bool& ordered) {
    if (line.size() >= 2 && (line[0] == '-' || line[0] == '*') && line[1] == ' ') {
        ordered = false;
        return 2;
    }
    std::size_t digits = 0;
    while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) ++digits;
    // The size test guards the read of the space after the dot. "12. x" has 2 digits and gives 4,
    // where the item's text starts.
    if (digits > 0 && digits + 1 < line.size() && line[digits] == '.' && line[digits + 1] == ' ') {
        ordered = true;
        return digits + 2;
    }
    return 0;
}

// These four replacements are enough for element text and for double-quoted attribute values, so
// the same function serves both.
void AppendEscaped(std::string& out, char c) {
    switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
    }
}

std::string Escaped(std::string_view text) {
    std::string out;
    for (char c : text) AppendEscaped(out, c);
    return out;
}

// The test for 0 comes first because strchr also finds the string's terminating null.
bool IsEscapable(char c) {
    return c != 0 && std::strchr("\\`*_[]()#+-.!|{}<>%^@~", c) != nullptr;
}

// The length of the backtick run at `at` and the position of the code span's end
// (the first character of the closing run), npos when the run is not closed.
std::size_t CodeSpanEnd(std::string_view text, std::size_t at, std::size_t& run) {
    run = 0;
    while (at + run < text.size() && text[at + run] == '`') ++run;
    // A single backtick inside a span opened by two does not match the longer run, so such a span
    // can hold one.
    const std::string fence(run, '`');
    return text.find(fence, at + run);
}

// "[text](target)" starting at `at` ('[' there): the text, the target and the
// position after ')'; false when the brackets do not form a link.
bool ParseLink(std::string_view text, std::size_t at, std::string_view& label,
               std::string_view& target, std::size_t& after) {
    // Brackets are counted so that a label may hold a picture: in "[![a](b.png)](c.md)" the first
    // ']' brings the depth from 2 to 1, and the second one closes the label.
    int depth = 0;
    for (std::size_t i = at; i < text.size(); ++i) {
        if (text[i] == '\\') {
            // The escaped character is stepped over, so an escaped ']' does not close the label.
            ++i;
            continue;
        }
        if (text[i] == '`') {
            std::size_t run = 0;
            std::size_t end = CodeSpanEnd(text, i, run);
            if (end == std::string_view::npos) return false;
            // Lands on the last backtick of the closing run, and the loop's ++i moves past it.
            // Brackets inside code are therefore not counted.
            i = end + run - 1;
            continue;
        }
        if (text[i] == '[') ++depth;
        if (text[i] == ']' && --depth == 0) {
            if (i + 1 >= text.size() || text[i + 1] != '(') return false;
            // The target ends at the first ')', so it cannot contain one itself.
            std::size_t close = text.find(')', i + 2);
            if (close == std::string_view::npos) return false;
            label = text.substr(at + 1, i - at - 1);
            target = text.substr(i + 2, close - i - 2);
            after = close + 1;
            return true;
        }
    }
    return false;
}

// "x.md#a" → "x.html#a"; other targets unchanged.
std::string HtmlTarget(std::string_view target) {
    // An address with a scheme is kept whole, even when it ends in ".md".
    if (target.find("://") != std::string_view::npos) return std::string(target);
    std::size_t hash = target.find('#');
    std::string_view page = target.substr(0, hash);
    std::string_view anchor = hash == std::string_view::npos ? "" : target.substr(hash);
    // The size test demands a name before the ending. "axes.md#tick-marks" loses the 3 characters
    // of ".md" and gets its anchor back, '#' included: "axes.html#tick-marks". A bare "#a" has an
    // empty page part and passes unchanged.
    if (page.size() > 3 && page.substr(page.size() - 3) == ".md")
        return std::string(page.substr(0, page.size() - 3)) + ".html" + std::string(anchor);
    return std::string(target);
}

std::string InlineHtml(std::string_view text) {
    std::string out;
    bool bold = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        // Escapes are handled first, so the escaped character is written out before the tests
        // below can take it for a mark.
        if (c == '\\' && i + 1 < text.size() && IsEscapable(text[i + 1])) {
            AppendEscaped(out, text[i + 1]);
            i += 2;
            continue;
        }
        if (c == '`') {
            std::size_t run = 0;
            std::size_t end = CodeSpanEnd(text, i, run);
            // An unclosed run is no code: control falls through, and this one backtick is written
            // as text.
            if (end != std::string_view::npos) {
                std::string_view code = text.substr(i + run, end - i - run);
                // One space on each side is dropped, which lets code begin or end with a backtick.
                // The size test keeps a span that is a single space.
                if (code.size() >= 2 && code.front() == ' ' && code.back() == ' ')
                    code = code.substr(1, code.size() - 2);
                out += "<code>" + Escaped(code) + "</code>";
                i = end + run;
                continue;
            }
        }
        if (c == '*' && i + 1 < text.size() && text[i + 1] == '*') {
            out += bold ? "</b>" : "<b>";
            bold = !bold;
            i += 2;
            continue;
        }
        std::string_view label, target;
        std::size_t after = 0;
        // The picture must be tried before the link; otherwise the '!' would be written as text
        // and the rest would become a link.
        if (c == '!' && i + 1 < text.size() && text[i + 1] == '[' &&
            ParseLink(text, i + 1, label, target, after)) {
            out += "<img src=\"" + Escaped(target) + "\" alt=\"" + Escaped(label) + "\">";
            i = after;
            continue;
        }
        if (c == '[' && ParseLink(text, i, label, target, after)) {
            // The label is converted by a call of its own, so a link may show bold text, code or a
            // picture, and bold opened in the label is closed before the link ends.
            out += "<a href=\"" + Escaped(HtmlTarget(target)) + "\">" + InlineHtml(label) + "</a>";
            i = after;
            continue;
        }
        AppendEscaped(out, c);
        ++i;
    }
    // An unpaired "**" leaves bold on; closing it here keeps it from spreading into the following
    // blocks.
    if (bold) out += "</b>";
    return out;
}

// The cells of a table row, split at '|' outside code spans and escapes.
std::vector<std::string_view> TableCells(std::string_view row) {
    row = Trim(row);
    if (!row.empty() && row.front() == '|') row.remove_prefix(1);
    // A last '|' after a backslash is text of the cell and not the row's border, so it stays.
    if (!row.empty() && row.back() == '|' && (row.size() < 2 || row[row.size() - 2] != '\\'))
        row.remove_suffix(1);
    // "| a | b |" has been cut down to " a | b " by now and gives the cells "a" and "b".
    std::vector<std::string_view> cells;
    std::size_t start = 0;
    // Runs up to i == row.size() so that the last cell, which no '|' follows, is stored too.
    for (std::size_t i = 0; i <= row.size(); ++i) {
        if (i < row.size() && row[i] == '\\') {
            ++i;
            continue;
        }
        if (i < row.size() && row[i] == '`') {
            std::size_t run = 0;
            std::size_t end = CodeSpanEnd(row, i, run);
            // The jump skips any '|' inside the code. Backticks that are never closed are stepped
            // over one at a time as text.
            if (end != std::string_view::npos) i = end + run - 1;
            continue;
        }
        if (i == row.size() || row[i] == '|') {
            cells.push_back(Trim(row.substr(start, i - start)));
            start = i + 1;
        }
    }
    return cells;
}

// An empty cell is refused, so "| |" stays a row of data, while "|---|:-:|" passes.
bool IsAlignmentRow(std::string_view row) {
    for (std::string_view cell : TableCells(row)) {
        if (cell.empty()) return false;
        for (char c : cell)
            if (c != '-' && c != ':') return false;
    }
    return true;
}

// Two lines of a paragraph meet with a space unless both sides are Japanese
// (bytes beyond ASCII), which runs on without one.
void AppendParagraphLine(std::string& paragraph, std::string_view line) {
    if (!paragraph.empty()) {
        // Reading line.front() needs a line that is not empty; Block passes trimmed lines it has
        // already found to hold text. One byte on each side decides, so a Latin letter next to a
        // Japanese one still gets a space.
        const bool wide = static_cast<unsigned char>(paragraph.back()) >= 0x80 &&
                          static_cast<unsigned char>(line.front()) >= 0x80;
        if (!wide) paragraph += ' ';
    }
    paragraph += line;
}

// Writes the HTML of the blocks; one instance per page.
class HtmlWriter {
  public:
    std::string Convert(std::string_view markdown) {
        std::vector<std::string_view> lines = SplitLines(markdown);
        for (std::size_t i = 0; i < lines.size(); ++i) i = Block(lines, i);
        // A paragraph or list that runs to the end of the text is still in the buffers here.
        Flush();
        return out_;
    }

  private:
    // Handles the block starting at line `i`; returns the last line it used.
    std::size_t Block(const std::vector<std::string_view>& lines, std::size_t i) {
        std::string_view line = lines[i];
        std::string_view trimmed = Trim(line);
        // Fence uses up the lines of the code block itself, so a '#' or '|' inside code does not
        // reach the tests below.
        if (IsFence(line)) return Fence(lines, i);
        if (trimmed.empty()) {
            Flush();
            return i;
        }
        std::string_view title;
        std::string anchor;
        if (int level = ParseHeading(trimmed, title, anchor)) {
            Flush();
            const std::string tag = "h" + std::to_string(level);
            out_ += "<" + tag + ">";
            if (!anchor.empty()) out_ += "<a name=\"" + Escaped(anchor) + "\"></a>";
            out_ += InlineHtml(title) + "</" + tag + ">\n";
            return i;
        }
        if (trimmed.front() == '|') return Table(lines, i);
        bool ordered = false;
        if (std::size_t marker = ListMarker(trimmed, ordered)) {
            // Text above the list is written before the list starts, which keeps the page's order.
            // With the FlushList before paragraph text below, it also means that a paragraph and a
            // list are never pending together.
            FlushParagraph();
            // A change between bullets and numbers ends the list. inList_ is then false, so the
            // next line does not write the last item a second time.
            if (inList_ && ordered != ordered_) FlushList();
            // The previous item is complete only now, since indented lines could still have been
            // added to it. The last item of a list is written by FlushList.
            if (inList_) list_ += "<li>" + InlineHtml(item_) + "</li>\n";
            ordered_ = ordered;
            item_ = std::string(trimmed.substr(marker));
            inList_ = true;
            return i;
        }
        // The untrimmed line is tested here, because the trimmed one has lost the indentation that
        // marks it as part of the item.
        if (inList_ && line.front() == ' ') {
            AppendParagraphLine(item_, trimmed);
            return i;
        }
        if (inList_) FlushList();
        AppendParagraphLine(paragraph_, trimmed);
        return i;
    }

    std::size_t Fence(const std::vector<std::string_view>& lines, std::size_t i) {
        Flush();
        out_ += "<pre>";
        std::size_t j = i + 1;
        // Code is escaped but not passed to InlineHtml, so marks inside it show as written.
        for (; j < lines.size() && !IsFence(lines[j]); ++j) out_ += Escaped(lines[j]) + "\n";
        out_ += "</pre>\n";
        // Without a closing fence j has run past the end; the code then reaches to the last line,
        // which is the one to return.
        return j < lines.size() ? j : lines.size() - 1;
    }

    std::size_t Table(const std::vector<std::string_view>& lines, std::size_t i) {
        Flush();
        out_ += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n";
        std::size_t j = i;
        // The first row is a header only if an alignment row follows it; otherwise it is written
        // with td like the rest.
        bool header = j + 1 < lines.size() && Trim(lines[j + 1]).substr(0, 1) == "|" &&
                      IsAlignmentRow(lines[j + 1]);
        for (; j < lines.size() && Trim(lines[j]).substr(0, 1) == "|"; ++j) {
            if (header && j == i + 1) continue;  // the alignment row
            const char* cell = header && j == i ? "th" : "td";
            out_ += "<tr>";
            for (std::string_view text : TableCells(lines[j]))
                out_ += std::string("<") + cell + ">" + InlineHtml(text) + "</" + cell + ">";
            out_ += "</tr>\n";
        }
        out_ += "</table>\n";
        // Block has seen a '|' at the start of line i, so the loop runs at least once, j is at
        // least i + 1 and the result never lies before i.
        return j - 1;
    }

    void FlushParagraph() {
        if (paragraph_.empty()) return;
        out_ += "<p>" + InlineHtml(paragraph_) + "</p>\n";
        paragraph_.clear();
    }
    void FlushList() {
        if (!inList_) return;
        list_ += "<li>" + InlineHtml(item_) + "</li>\n";
        out_ += std::string(ordered_ ? "<ol>\n" : "<ul>\n") + list_ +
                (ordered_ ? "</ol>\n" : "</ul>\n");
        list_.clear();
        item_.clear();
        inList_ = false;
    }
    void Flush() {
        FlushParagraph();
        FlushList();
    }

    std::string out_;
    // Markdown, not HTML: the lines are joined before conversion, so bold text or a link may run
    // across a line break.
    std::string paragraph_;
    // The finished items as HTML. The open item waits in item_ as Markdown until it is complete.
    std::string list_;
    std::string item_;
    bool inList_ = false;
    bool ordered_ = false;
};

// One line's text without its inline marks.
std::string InlinePlainText(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' && i + 1 < text.size() && IsEscapable(text[i + 1])) {
            out += text[++i];
            continue;
        }
        std::string_view label, target;
        std::size_t after = 0;
        if (c == '[' && ParseLink(text, i, label, target, after)) {
            // Only the label is kept, and the target is not searched. For a picture the '!' was
            // dropped one step earlier, so its alternative text remains.
            out += InlinePlainText(label);
            i = after - 1;
            continue;
        }
        // Dropped wherever they stand, paired or not. An escaped one has been copied above and
        // stays.
        if (c == '`' || c == '*' || c == '|' || c == '!') continue;
        out += c;
    }
    return out;
}

// Calls `take` for every link (pictures when `pictures`) outside code.
template <typename Take>
void ForEachReference(std::string_view markdown, bool pictures, Take take) {
    std::vector<std::string_view> lines = SplitLines(markdown);
    bool fenced = false;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        std::string_view line = lines[n];
        if (IsFence(line)) {
            // Each fence line switches between text and code, and the lines in between are passed
            // over, so an example link in a code block is not reported.
            fenced = !fenced;
            continue;
        }
        if (fenced) continue;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '\\') {
                ++i;
                continue;
            }
            if (line[i] == '`') {
                std::size_t run = 0;
                std::size_t end = CodeSpanEnd(line, i, run);
                // Skips the code span; an unclosed backtick is plain text, and the links after it
                // are still found.
                if (end != std::string_view::npos) i = end + run - 1;
                continue;
            }
            if (line[i] != '[') continue;
            const bool picture = i > 0 && line[i - 1] == '!';
            std::string_view label, target;
            std::size_t after = 0;
            // A '[' that forms no link is passed over alone, so a link further along the line is
            // still found.
            if (!ParseLink(line, i, label, target, after)) continue;
            if (picture == pictures)
                take(ManualReference{std::string(target), static_cast<int>(n)});
            if (picture) i = after - 1;  // a link's label may hold a picture: look inside
        }
    }
}

}  // namespace

std::vector<ManualHeading> HeadingsOf(std::string_view markdown) {
    std::vector<ManualHeading> headings;
    std::vector<std::string_view> lines = SplitLines(markdown);
    bool fenced = false;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        // The switch comes before the heading test, so a '#' line inside code is no heading. The
        // closing fence itself is tested again but gives level 0.
        if (IsFence(lines[n])) fenced = !fenced;
        std::string_view title;
        std::string anchor;
        int level = fenced ? 0 : ParseHeading(Trim(lines[n]), title, anchor);
        // The line number counts blank and fenced lines too, as it must match the line's place in
        // the page's text.
        if (level > 0) headings.push_back({level, anchor, PlainTextOf(title), static_cast<int>(n)});
    }
    return headings;
}

std::vector<ManualReference> LinksOf(std::string_view markdown) {
    std::vector<ManualReference> links;
    ForEachReference(markdown, false, [&](ManualReference r) { links.push_back(std::move(r)); });
    return links;
}

std::vector<ManualReference> PicturesOf(std::string_view markdown) {
    std::vector<ManualReference> pictures;
    ForEachReference(markdown, true, [&](ManualReference r) { pictures.push_back(std::move(r)); });
    return pictures;
}

std::string MarkdownToHtml(std::string_view markdown) {
    return "<html><head><meta charset=\"utf-8\"></head><body>\n" + HtmlWriter().Convert(markdown) +
           "</body></html>\n";
}

std::string PlainTextOf(std::string_view markdown) {
    std::string out;
    for (std::string_view line : SplitLines(markdown)) {
        std::string_view text = Trim(line);
        std::string_view title;
        std::string anchor;
        // Fence lines and alignment rows hold no words for a search. The code between the fences
        // is kept.
        if (IsFence(text) || (!text.empty() && text.front() == '|' && IsAlignmentRow(text)))
            continue;
        if (ParseHeading(text, title, anchor) > 0) text = title;
        // Neighbouring lines are always parted by a space here, in contrast to
        // AppendParagraphLine, which joins Japanese lines without one.
        if (!out.empty()) out += ' ';
        out += InlinePlainText(text);
    }
    return out;
}

}  // namespace vexo
