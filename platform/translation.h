// The program's texts in the user's language. The Japanese texts are the
// source texts: without a translator (the tests, a Japanese user) every text
// stays exactly as written. The Qt shell installs its English catalogue.
// Texts are UTF-8.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace vexo {

// The subsystems' contexts of the catalogue, one per folder of the program.
inline constexpr std::string_view kTextContexts[] = {
    "app",   "dialogs", "analysis", "edit", "graphset", "platform", "render", "document",
    "files", "data",    "expr",     "gra",  "surface",  "ole",      "unreg",  "recovery"};

// Looks `source` up in `context`; returns the translation, or an empty text
// when the catalogue has none.
using TextTranslator =
    std::function<std::string(std::string_view context, std::string_view source)>;

// Installs `translator` for every later Tr (an empty one: the source texts).
void SetTextTranslator(TextTranslator translator);
bool HasTextTranslator();

// `source` in the user's language: its translation in `context`, else in any
// other context (a text shown by a subsystem other than the one that wrote
// it), else `source` itself.
std::string Tr(std::string_view context, std::string_view source);

// `text` with %1 … %9 replaced by the arguments, so that a translation may
// place them where its language wants them.
std::string Arg(std::string_view text, std::initializer_list<std::string_view> args);

}  // namespace vexo
