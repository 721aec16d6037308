// The manual as a whole: its pages read from one folder (one Markdown file a
// page), in the order of the contents page, where a link leads, and the search
// over every section.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "manual/markdown.h"

namespace vexo {

// The page every help request without a topic opens; it links the others in
// the order the contents list them.
inline constexpr std::string_view kManualIndexPage = "index.md";

struct ManualPage {
    std::string name;   // the file name, "markup.md"
    std::string title;  // its first heading
    std::string markdown;
    std::vector<ManualHeading> headings;
};

struct Manual {
    std::vector<ManualPage> pages;  // the index first, then as the index links them

    const ManualPage* Find(std::string_view name) const;
    // Whether "page.md", "page.md#anchor" or "#anchor" (on page `from`) names a
    // page, and a section of it, that exists.
    bool Resolves(std::string_view target, std::string_view from = kManualIndexPage) const;
};

// Reads every "*.md" file of `directory` (UTF-8); an unreadable or missing
// folder gives an empty manual.
Manual LoadManual(const std::string& directory);

// One section that holds every word of a query.
struct ManualHit {
    std::string page;     // "markup.md"
    std::string anchor;   // the section's anchor, "" for the top of the page
    std::string heading;  // the section's title
    std::string excerpt;  // the text around the first word found
};

// The sections (from one heading to the next) whose text holds every word of
// `query` (words separated by spaces; Latin letters compared without case), in
// the manual's order. An empty query finds nothing.
std::vector<ManualHit> SearchManual(const Manual& manual, std::string_view query);

}  // namespace vexo
