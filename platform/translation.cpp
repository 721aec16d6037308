// The translator hook and the placing of arguments.
#include "platform/translation.h"

#include <utility>

namespace vexo {
namespace {

// Holds one translator for the whole process, which SetTextTranslator replaces and Tr consults,
// with the source text as the last resort. Arg works apart from it and fills numbered places in a
// text. The local static is built on first use, so calls during static initialisation find it
// ready.
TextTranslator& Installed() {
    static TextTranslator translator;
    return translator;
}

bool MayNeedTranslation(std::string_view source) {
    for (unsigned char c : source)
        if (c >= 0x80) return true;  // only the Japanese texts have translations
    return false;
}

}  // namespace

void SetTextTranslator(TextTranslator translator) {
    Installed() = std::move(translator);
}

bool HasTextTranslator() {
    return static_cast<bool>(Installed());
}

std::string Tr(std::string_view context, std::string_view source) {
    const TextTranslator& translator = Installed();
    if (!translator || !MayNeedTranslation(source)) return std::string(source);
    if (!context.empty())
        if (std::string found = translator(context, source); !found.empty()) return found;
    // The caller's context was asked first, even one not in this list, so it is skipped here.
    for (std::string_view other : kTextContexts) {
        if (other == context) continue;
        if (std::string found = translator(other, source); !found.empty()) return found;
    }
    return std::string(source);
}

std::string Arg(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        // "%2" gives n = 1, the second argument; with only one argument it stays as written.
        // Inserted arguments are not scanned again.
        const std::size_t n = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && n < args.size()) {
            out += *(args.begin() + n);
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace vexo
