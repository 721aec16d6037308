// Qt's own dialogs speak the language of the program's interface. The suite
// runs under LANG=ja_JP.UTF-8, set before the application starts.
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
    explicit Installed(TextLanguage language)
        : file(InstallQtTranslations(*QCoreApplication::instance(), language)) {}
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
    Installed installed(MessageLanguage());
    EXPECT_EQ(installed.file, "qtbase_ja.qm");
    const QStringList japanese = SaveDialogButtons();
    EXPECT_TRUE(japanese.contains("キャンセル")) << japanese.join(", ").toStdString();
    EXPECT_TRUE(japanese.contains("保存(&S)")) << japanese.join(", ").toStdString();
}

TEST(QtTranslations, TheEnglishInterfaceGetsQtsEnglishTexts) {
    Installed installed(TextLanguage::English);
    EXPECT_EQ(installed.file, "qtbase_en.qm");
    const QStringList buttons = SaveDialogButtons();
    EXPECT_TRUE(buttons.contains("Cancel")) << buttons.join(", ").toStdString();
    EXPECT_FALSE(buttons.contains("キャンセル")) << buttons.join(", ").toStdString();
}

}  // namespace
}  // namespace vexo
