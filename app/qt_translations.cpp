// Loading Qt's translations, with Japanese as the fallback.
#include "app/qt_translations.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace vexo {

// Tries one translator object on the locale's file first and on the Japanese one second, so at
// most one ends up installed.
QString InstallQtTranslations(QCoreApplication& app, const QLocale& locale) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto* translator = new QTranslator(&app);
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder) ||
        translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                         QStringLiteral("_"), folder)) {
        app.installTranslator(translator);
        return QFileInfo(translator->filePath()).fileName();
    }
    // Its parent would keep the unloaded translator until the application ends, so it is deleted
    // here.
    delete translator;
    return {};
}

}  // namespace vexo
