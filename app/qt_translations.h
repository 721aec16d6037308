// Qt's own texts (the buttons and labels of the file, colour, font and print
// dialogs) in the language of the program's interface, so that one window
// never mixes two languages.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "app/usage_text.h"

namespace vexo {

// Installs Qt's translation "qtbase" for `language` from Qt's translations
// folder on `app` (which owns it). Returns the name of the translation file
// installed ("qtbase_ja.qm"), or an empty text when there is none (Qt's texts
// then stay English).
QString InstallQtTranslations(QCoreApplication& app, TextLanguage language);

}  // namespace vexo
