// The unsigned counts of the analysis dialogs.
#include "analysis/dialog_text.h"

#include <cstddef>

namespace vexo {
namespace {

// Reads a count typed into a dialog, skipping blanks at both ends and requiring digits in between.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

}  // namespace

unsigned ReadUnsigned(std::string_view text, bool* ok) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    std::size_t end = text.size();
    while (end > i && IsBlank(text[end - 1])) --end;
    unsigned value = 0;
    bool good = i < end;
    for (std::size_t k = i; good && k < end; ++k) {
        if (text[k] < '0' || text[k] > '9') {
            good = false;
            break;
        }
        value = value * 10 + static_cast<unsigned>(text[k] - '0');
        // Checked after each digit, so value is at most 65535 before the next step and 655359
        // after it, which cannot wrap around.
        if (value > 65535) good = false;
    }
    if (ok != nullptr) *ok = good;
    return good ? value : 0;
}

}  // namespace vexo
