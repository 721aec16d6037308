// Qt's own texts (the buttons and labels of the file, colour, font and print
// dialogs) in the user's language, or in Japanese, the program's language,
// when Qt has no translation for the user's locale.
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>

namespace vexo {

// Installs Qt's translation "qtbase" for `locale` from Qt's translations
// folder on `app` (which owns it), Japanese when there is none for `locale`
// (the "C" locale among them). Returns the name of the translation file
// installed ("qtbase_ja.qm"), or an empty text when not even the Japanese one
// is installed (Qt's texts then stay English).
QString InstallQtTranslations(QCoreApplication& app, const QLocale& locale = QLocale::system());

}  // namespace vexo
