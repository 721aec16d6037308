// The language of the interface: Japanese under a ja_* locale, English under
// every other one (the "C" locale included), unless the user chose one under
// "表示言語" in "その他(&O)". The choice is read once, at the start; files,
// field codes and exit statuses never depend on it.
#pragma once

#include <string_view>

#include "app/usage_text.h"

namespace vexo {

enum class LanguageSetting { Automatic, Japanese, English };

// Where the choice is kept in vexowin.ini: [Interface] Language=auto|ja|en.
inline constexpr std::string_view kLanguageSection = "Interface";
inline constexpr std::string_view kLanguageKey = "Language";

// The stored choice: Automatic when the file, the key or a known value is
// missing. Reads the settings file without creating the configuration folder.
LanguageSetting ReadLanguageSetting();
// Stores `setting` for the next start; false when the file cannot be written.
bool WriteLanguageSetting(LanguageSetting setting);

// The language `setting` gives under the environment's `localeLanguage`.
TextLanguage ChosenLanguage(LanguageSetting setting, TextLanguage localeLanguage);
// The language of this run: the stored setting under the environment's locale.
TextLanguage InterfaceLanguage();

}  // namespace vexo
