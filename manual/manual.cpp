// Reading the manual's folder, resolving links and searching the sections.
#include "manual/manual.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace vexo {
namespace {

// Loads a folder of Markdown pages into memory and answers lookups and searches from that copy.
// LoadManual reads the pages through ReadPage, which takes the headings once, and then puts them
// in reading order; Find, Resolves and SearchManual work on the result without changing it.
// ForEachSection turns a heading's line number into a byte offset to cut a page into sections, so
// the stored text and its headings must stay in step. A file that cannot be opened becomes a page
// with empty text.
std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ManualPage ReadPage(const std::filesystem::path& path) {
    ManualPage page;
    page.name = path.filename().string();
    page.markdown = ReadWhole(path);
    page.headings = HeadingsOf(page.markdown);
    // A page without headings falls back on its file name, so even an empty file has a title.
    page.title = page.headings.empty() ? page.name : page.headings.front().title;
    return page;
}

// The index first, then the pages in the order the index first links them, then
// any page it does not link, by name.
void OrderAsTheIndex(std::vector<ManualPage>& pages) {
    // A folder is listed in no fixed order, so sorting by name gives a definite start; the stable
    // sort below keeps it among pages of equal rank.
    std::sort(pages.begin(), pages.end(),
              [](const ManualPage& a, const ManualPage& b) { return a.name < b.name; });
    auto index = std::find_if(pages.begin(), pages.end(),
                              [](const ManualPage& p) { return p.name == kManualIndexPage; });
    if (index == pages.end()) return;
    std::vector<std::string> order{std::string(kManualIndexPage)};
    for (const ManualReference& link : LinksOf(index->markdown)) {
        // The anchor is cut off, so "axes.md#tick-marks" counts as "axes.md". A link within the
        // index itself, such as "#top", leaves an empty name and is passed over.
        std::string name = link.target.substr(0, link.target.find('#'));
        if (!name.empty() && std::find(order.begin(), order.end(), name) == order.end())
            order.push_back(name);
    }
    auto rank = [&](const ManualPage& p) {
        // A page the index does not link gets order.size(), one past the last listed place, and so
        // comes after the linked ones.
        return static_cast<std::size_t>(std::find(order.begin(), order.end(), p.name) -
                                        order.begin());
    };
    std::stable_sort(pages.begin(), pages.end(),
                     [&](const ManualPage& a, const ManualPage& b) { return rank(a) < rank(b); });
}

std::string AsciiLower(std::string_view text) {
    std::string out(text);
    // One byte becomes one byte and UTF-8 sequences are left alone, so an offset found in the
    // lowered text also fits the original. SearchManual relies on this.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::vector<std::string> WordsOf(std::string_view query) {
    std::vector<std::string> words;
    std::istringstream in{std::string(query)};
    for (std::string word; in >> word;) words.push_back(AsciiLower(word));
    return words;
}

// About `width` bytes of `text` around `at`, cut at character boundaries.
std::string ExcerptAround(const std::string& text, std::size_t at, std::size_t width) {
    auto isContinuation = [&](std::size_t i) {
        return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    };
    // A third of the width goes before the match: with at = 100 and width = 90 the cut runs from
    // 70 to 160, and both ends then move outwards off any continuation byte.
    std::size_t start = at > width / 3 ? at - width / 3 : 0;
    while (start > 0 && isContinuation(start)) --start;
    std::size_t end = std::min(text.size(), start + width);
    while (end < text.size() && isContinuation(end)) ++end;
    std::string excerpt = text.substr(start, end - start);
    excerpt.erase(0, excerpt.find_first_not_of(' '));
    return (start > 0 ? "…" : "") + excerpt + (end < text.size() ? "…" : "");
}

// Calls `take(heading, body)` for each section of `page`; the text before the
// first heading belongs to the page's top.
template <typename Take>
void ForEachSection(const ManualPage& page, Take take) {
    // starts[n] is the byte offset of line n, counted from 0 like ManualHeading::line.
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < page.markdown.size(); ++i)
        if (page.markdown[i] == '\n') starts.push_back(i + 1);
    auto offsetOf = [&](int line) {
        return line < static_cast<int>(starts.size()) ? starts[static_cast<std::size_t>(line)]
                                                      : page.markdown.size();
    };
    ManualHeading top{0, "", page.title, 0};
    const ManualHeading* current = &top;
    std::size_t from = 0;
    for (const ManualHeading& heading : page.headings) {
        std::size_t at = offsetOf(heading.line);
        // A heading at the very start has nothing before it, so no top section is reported. The
        // body includes its own heading line, which lets a search find words of the title.
        if (at > from) take(*current, std::string_view(page.markdown).substr(from, at - from));
        current = &heading;
        from = at;
    }
    take(*current, std::string_view(page.markdown).substr(from));
}

}  // namespace

const ManualPage* Manual::Find(std::string_view name) const {
    for (const ManualPage& page : pages)
        if (page.name == name) return &page;
    return nullptr;
}

bool Manual::Resolves(std::string_view target, std::string_view from) const {
    const std::size_t hash = target.find('#');
    std::string_view name = target.substr(0, hash);
    const ManualPage* page = Find(name.empty() ? from : name);
    if (page == nullptr) return false;
    if (hash == std::string_view::npos) return true;
    std::string_view anchor = target.substr(hash + 1);
    return std::any_of(page->headings.begin(), page->headings.end(),
                       [&](const ManualHeading& h) { return h.anchor == anchor; });
}

Manual LoadManual(const std::string& directory) {
    Manual manual;
    std::error_code error;
    // With the error code, a missing folder gives an empty range instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        if (entry.path().extension() == ".md" && entry.is_regular_file(error))
            manual.pages.push_back(ReadPage(entry.path()));
    }
    OrderAsTheIndex(manual.pages);
    return manual;
}

std::vector<ManualHit> SearchManual(const Manual& manual, std::string_view query) {
    std::vector<ManualHit> hits;
    const std::vector<std::string> words = WordsOf(query);
    if (words.empty()) return hits;
    for (const ManualPage& page : manual.pages) {
        // Sections without an anchor of their own are found at the last one before them.
        std::string anchor;
        ForEachSection(page, [&](const ManualHeading& heading, std::string_view body) {
            // The top (level 0) or a level 1 heading without an anchor resets it to "", so a hit
            // there leads to the start of the page.
            if (!heading.anchor.empty() || heading.level <= 1) anchor = heading.anchor;
            const std::string text = PlainTextOf(body);
            const std::string lower = AsciiLower(text);
            std::size_t first = std::string::npos;
            for (const std::string& word : words) {
                std::size_t at = lower.find(word);
                // One missing word rules the section out. The return leaves the lambda alone, and
                // the walk goes on with the next section.
                if (at == std::string::npos) return;
                first = std::min(first, at);
            }
            hits.push_back({page.name, anchor, heading.title, ExcerptAround(text, first, 90)});
        });
    }
    return hits;
}

}  // namespace vexo
