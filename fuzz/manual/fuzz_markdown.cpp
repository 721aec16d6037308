// Any byte string as a manual page (a folder named by $VEXO_HELP_DIR may hold
// anything): its headings, links, pictures, HTML, plain text, and a search of
// it for the words of its first line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "manual/manual.h"
#include "manual/markdown.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    vexo::Manual manual;
    vexo::ManualPage page;
    page.name = "page.md";
    page.markdown = std::string(text);
    page.headings = vexo::HeadingsOf(text);
    manual.pages.push_back(page);
    for (const vexo::ManualReference& link : vexo::LinksOf(text))
        (void)manual.Resolves(link.target, page.name);
    (void)vexo::PicturesOf(text);
    (void)vexo::MarkdownToHtml(text);
    (void)vexo::PlainTextOf(text);
    (void)vexo::SearchManual(manual, text.substr(0, text.find('\n')));
    return 0;
}
