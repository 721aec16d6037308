// Qt's own dialogs speak the user's language, and Japanese, the program's,
// where Qt has no translation for the locale. The suite runs under
// LANG=ja_JP.UTF-8, set before the application starts.
#include "app/qt_translations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTranslator>

#include "tests/support/qt_app_environment.h"

namespace vexo {
namespace {

// Qt reads the locale from the environment once, when it is first asked.
[[maybe_unused]] const bool japaneseLocale = [] {
    for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES"}) qputenv(name, "ja_JP.UTF-8");
    qputenv("LANGUAGE", "ja");
    return true;
}();

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new test::QtAppEnvironment);

// The texts of the widget form of the save dialog's buttons.
QStringList SaveDialogButtons() {
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList texts;
    for (QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons())
        texts << button->text();
    return texts;
}

// Installs the translation for `locale` for the length of one check.
class Installed {
  public:
    explicit Installed(const QLocale& locale)
        : file(InstallQtTranslations(*QCoreApplication::instance(), locale)) {}
    ~Installed() {
        for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    QString file;
};

TEST(QtTranslations, TheFileDialogsButtonsAreJapaneseUnderAJapaneseLocale) {
    ASSERT_EQ(QLocale::system().language(), QLocale::Japanese);
    const QStringList english = SaveDialogButtons();
    ASSERT_TRUE(english.contains("Cancel"));
    Installed installed(QLocale::system());
    EXPECT_EQ(installed.file, "qtbase_ja.qm");
    const QStringList japanese = SaveDialogButtons();
    EXPECT_TRUE(japanese.contains("キャンセル")) << japanese.join(", ").toStdString();
    EXPECT_TRUE(japanese.contains("保存(&S)")) << japanese.join(", ").toStdString();
}

TEST(QtTranslations, EachLocaleGetsItsOwnAndOneWithoutTranslationGetsJapanese) {
    const struct {
        QLocale locale;
        const char* file;
        const char* cancel;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "qtbase_de.qm", "Abbrechen"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "qtbase_en.qm", "Cancel"},
        {QLocale::c(), "qtbase_ja.qm", "キャンセル"},
        {QLocale(QLocale::Swahili, QLocale::Kenya), "qtbase_ja.qm", "キャンセル"},
    };
    for (const auto& c : cases) {
        Installed installed(c.locale);
        EXPECT_EQ(installed.file, c.file) << c.locale.name().toStdString();
        EXPECT_TRUE(SaveDialogButtons().contains(QString::fromUtf8(c.cancel)))
            << c.locale.name().toStdString();
    }
}

}  // namespace
}  // namespace vexo
