// The texts of --help and --version. The usage is written in the user's
// language: Japanese under a ja_* locale, English otherwise.
#pragma once

#include <string>

namespace vexo {

enum class TextLanguage { Japanese, English };

// The language of messages by the environment, as the C library reads it:
// the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
TextLanguage MessageLanguage();

// The usage: every mode and option, and the exit statuses.
std::string UsageText(TextLanguage language);

// "vexowin 1.5" and the Qt version the program runs on, one per line.
std::string VersionText();

// What follows the line of a usage error.
inline constexpr const char* kSeeHelp = "詳しくは vexowin --help";

}  // namespace vexo
