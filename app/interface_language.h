// Putting the interface's language into effect: the program's catalogue for
// the core's texts and the shell's, and Qt's own translations.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "app/language_choice.h"

class QCoreApplication;

namespace vexo {

// Puts `language` into effect for the program's own texts (the core's and the
// shell's): English installs the catalogue compiled into the program.
// Returns false when the catalogue could not be loaded.
bool InstallProgramTexts(TextLanguage language);
// Installs the program's catalogue and Qt's own translations for `language`
// on `app` (Qt's dialogs speak the same language as the program).
void InstallInterfaceTranslations(QCoreApplication& app, TextLanguage language);
// The language installed by the last InstallProgramTexts.
TextLanguage InstalledLanguage();

// `source` (a UTF-8 text of the program) as shown in the installed language.
QString Shown(const char* context, std::string_view source);

}  // namespace vexo
