// Loading Qt's translations for the interface's language.
#include "app/qt_translations.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vexo {

// Qt's own strings are looked up through translators installed on the application, so only texts
// translated after this call are affected.
QString InstallQtTranslations(QCoreApplication& app, TextLanguage language) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const QLocale locale = language == TextLanguage::Japanese
                               ? QLocale(QLocale::Japanese, QLocale::Japan)
                               : QLocale(QLocale::English, QLocale::UnitedStates);
    auto* translator = new QTranslator(&app);
    // The search goes from the full locale name to shorter ones, so Japanese can be served by
    // qtbase_ja.qm without a qtbase_ja_JP.qm.
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        app.installTranslator(translator);
        return QFileInfo(translator->filePath()).fileName();
    }
    // Without this the unused object would stay a child of the application until exit.
    delete translator;
    return {};
}

}  // namespace vexo
