// Installing the language of the interface.
#include "app/interface_language.h"

#include <QCoreApplication>
#include <QTranslator>

#include "app/qt_translations.h"
#include "platform/translation.h"

namespace vexo {
namespace {

// Keeps one translator and one record of the language in effect for the whole process, and sends
// text lookups through them. InstallProgramTexts sets both, InstallInterfaceTranslations builds on
// it to serve Qt as well, and Shown reads whatever was installed last.
constexpr const char* kCatalogue = ":/translations/vexowin_en.qm";

// The catalogue of the run; it lives as long as the program.
QTranslator& Catalogue() {
    static QTranslator translator;
    return translator;
}

TextLanguage& Installed() {
    static TextLanguage language = TextLanguage::Japanese;
    return language;
}

}  // namespace

bool InstallProgramTexts(TextLanguage language) {
    // Back to Japanese with no translator first, so a catalogue that fails to load leaves that
    // state behind and not half of a change.
    Installed() = TextLanguage::Japanese;
    SetTextTranslator({});
    if (language == TextLanguage::Japanese) return true;
    if (!Catalogue().load(QString::fromLatin1(kCatalogue))) return false;
    SetTextTranslator([](std::string_view context, std::string_view source) {
        // translate() needs null-terminated strings, which a string_view does not promise; the
        // copies are.
        const QByteArray key(source.data(), static_cast<qsizetype>(source.size()));
        const QByteArray where(context.data(), static_cast<qsizetype>(context.size()));
        return Catalogue().translate(where.constData(), key.constData()).toStdString();
    });
    Installed() = language;
    return true;
}

void InstallInterfaceTranslations(QCoreApplication& app, TextLanguage language) {
    InstallProgramTexts(language);
    // Asks what was really installed: after a failed load this is Japanese, although `language`
    // says English.
    if (InstalledLanguage() == TextLanguage::English)
        QCoreApplication::installTranslator(&Catalogue());
    else
        QCoreApplication::removeTranslator(&Catalogue());
    InstallQtTranslations(app, language);
}

TextLanguage InstalledLanguage() {
    return Installed();
}

QString Shown(const char* context, std::string_view source) {
    return QString::fromStdString(Tr(context, source));
}

}  // namespace vexo
