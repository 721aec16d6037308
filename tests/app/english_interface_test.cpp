// The interface under an English locale: the main window's menus and every
// dialog form speak English, no label is cut off, and under a Japanese locale
// the same window is exactly the Japanese one. Pictures of every form in
// English go to the temporary folder (vexo_english_forms/) for a look.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "analysis/curve_range_dialog.h"
#include "analysis/entry_choice.h"
#include "analysis/lsq_dialog.h"
#include "analysis/peak_fit_dialog.h"
#include "analysis/result_dialog.h"
#include "analysis/user_constant_dialog.h"
#include "analysis/user_function_dialog.h"
#include "app/interface_language.h"
#include "app/main_window.h"
#include "dialogs/about_dialog.h"
#include "dialogs/axis_dialog.h"
#include "dialogs/axis_tick_dialogs.h"
#include "dialogs/directory_dialog.h"
#include "dialogs/dot_dialog.h"
#include "dialogs/entry_dialog.h"
#include "dialogs/export_dialog.h"
#include "dialogs/frame_dialog.h"
#include "dialogs/input_dialog.h"
#include "dialogs/mask_dialog.h"
#include "dialogs/qt/axis_and_entry_forms.h"
#include "dialogs/qt/dialog_qt_forms.h"
#include "dialogs/read_data_dialog.h"
#include "dialogs/reading_details_dialog.h"
#include "dialogs/recovery_dialog.h"
#include "dialogs/settings.h"
#include "dialogs/shape_dialogs.h"
#include "dialogs/size_dialog.h"
#include "dialogs/subscript_dialog.h"
#include "dialogs/text_dialog.h"
#include "dialogs/trimming_dialog.h"
#include "gra/font_mapping_dialog.h"
#include "platform/encoding.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/form_driver.h"
#include "tests/support/qt_app_environment.h"

namespace vexo {
namespace {

// Runs during static initialization, before any test starts. GoogleTest takes ownership of the
// environment, and the variable exists just to give the registration call somewhere to stand.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new test::QtAppEnvironment([] {
        RegisterDialogQtForms();
        RegisterAxisAndEntryForms();
    }));

// The interface as a start under `lang` puts it into effect.
void StartUnder(const char* lang) {
    // The locale variables belong to the whole process, so a test that changes them has to put the
    // Japanese locale back for the tests that follow.
    qputenv("LANG", lang);
    // LC_ALL and LC_MESSAGES take precedence over LANG, so a value inherited from the shell would
    // override the locale chosen here.
    qunsetenv("LC_ALL");
    qunsetenv("LC_MESSAGES");
    // Needs the application object to exist already. InterfaceLanguage() is evaluated after the
    // variables are set, and a language choice stored by the program can outweigh the locale.
    InstallInterfaceTranslations(*QCoreApplication::instance(), InterfaceLanguage());
}

// Text that has no CP932 form becomes an empty string instead of stopping the test.
std::string Cp932(const char* utf8) {
    return Utf8ToCp932(utf8).value_or("");
}

// The three ranges cover CJK punctuation with hiragana and katakana, the ideographs, and the
// half-width and full-width forms. One such character is enough: "ﾌｧｲﾙ(&F)" matches through its
// half-width katakana, and a full-width percent sign matches as well, while "Size (%)" does not.
bool HoldsJapanese(const QString& text) {
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30ff}\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(japanese);
}

// Every text of `dialog` a user reads as the program's own: its caption, the
// labels, buttons, group titles, tabs and the items of its lists to choose from.
QStringList OwnTexts(QWidget& dialog) {
    // findChildren searches the whole widget tree, so texts nested inside groups and tab pages are
    // collected too. Line edits are left out because they hold values, not wording of the program.
    QStringList texts{dialog.windowTitle()};
    for (auto* label : dialog.findChildren<QLabel*>()) texts << label->text();
    for (auto* button : dialog.findChildren<QAbstractButton*>()) texts << button->text();
    for (auto* group : dialog.findChildren<QGroupBox*>()) texts << group->title();
    for (auto* tabs : dialog.findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    // An editable list is skipped, since its entries can be values a user types and not fixed
    // choices.
    for (auto* combo : dialog.findChildren<QComboBox*>())
        if (!combo->isEditable())
            for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    return texts;
}

// The labels and buttons narrower than their text needs.
QStringList CutOff(QWidget& dialog) {
    // Holds the texts themselves and not a count, so that a failure can name the labels that are
    // too narrow.
    QStringList cut;
    auto check = [&](QWidget* widget, const QString& text) {
        // isVisibleTo asks whether the widget would show when the dialog does, so a control the
        // form hides is not reported. A label 80 pixels wide whose minimum hint is 96 is listed;
        // one exactly as wide as its hint is not.
        if (widget->isVisibleTo(&dialog) && !text.isEmpty() &&
            widget->width() < widget->minimumSizeHint().width())
            cut << text;
    };
    // A label that wraps can continue on another line, so being narrower than its full text does
    // not mean that text is lost.
    for (auto* label : dialog.findChildren<QLabel*>())
        if (!label->wordWrap()) check(label, label->text());
    for (auto* button : dialog.findChildren<QAbstractButton*>()) check(button, button->text());
    return cut;
}

// Pairs a form with a factory and not with a finished model, so each model is built just before
// its form is shown and destroyed before the next one.
struct FormCase {
    // Must be the registered template name in full: it names the picture file and is compared with
    // the registered names at the end of the test.
    const char* name;
    std::function<std::unique_ptr<DialogModel>()> model;
};

// Every dialog form with a model such as its command makes.
class EnglishForms : public ::testing::Test {
  protected:
    // The language has to be in effect before a form is built, because the checks read the texts
    // of the finished widgets.
    void SetUp() override { StartUnder("en_US.UTF-8"); }
    void TearDown() override { StartUnder("ja_JP.UTF-8"); }

    // The factories reach services, graph, entry and the other members through the captured this
    // pointer, so they stay valid after this method returns but not beyond the fixture. A factory
    // that used a local variable of this method by reference would be left dangling.
    std::vector<FormCase> Cases() {
        std::vector<FormCase> cases = {
            {"SET_SCALE",
             [&] { return std::make_unique<AxisDialog>(services, graph, links, kAxisX); }},
            {"SetScaleSub1", [&] { return std::make_unique<TickMarksDialog>(services); }},
            {"SetScaleSub2", [&] { return std::make_unique<TickLabelsDialog>(); }},
            {"SET_POSITION", [&] { return std::make_unique<FrameDialog>(services, graph); }},
            {"UPDATEDIALOG", [&] { return std::make_unique<EntryDialog>(services, entry, 0); }},
            {"UPDATEDIALOG2", [&] { return std::make_unique<ReadingDetailsDialog>(); }},
            {"SetLegend", [&] { return std::make_unique<TextDialog>(services, graph, 0); }},
            {"SET_DOT", [&] { return std::make_unique<DotDialog>(services, dot); }},
            {"SET_ARROW", [&] { return std::make_unique<ArrowDialog>(services, arrow); }},
            {"SET_RECTANGLE", [&] { return std::make_unique<RectangleDialog>(services, arrow); }},
            {"SET_GRAFILE", [&] { return std::make_unique<FigureDialog>(services, arrow); }},
            {"SET_TRIMING",
             [&] {
                 return std::make_unique<TrimmingDialog>(graph, TrimCorners{0, 0, 100, 100});
             }},
            {"SET_PRINTSIZE", [&] { return std::make_unique<SizeDialog>(SizeKind::Print, 100); }},
            {"SET_SUBSCRIPT",
             [&] { return std::make_unique<SubscriptDialog>(SubscriptSetting{}); }},
            {"READ_DATA",
             [&] {
                 // One point and a callback that does nothing are enough to open the form, as the
                 // test reads its texts and closes it.
                 return std::make_unique<ReadDataDialog>(std::vector<ReadPoint>{{1, 2, 1, 0}},
                                                         [](int, int) {});
             }},
            {"MASKDIALOG", [&] { return std::make_unique<MaskDialog>(graph, [] {}); }},
            {"MY_INPUTDIALOG",
             [&] {
                 // The prompt is handed over in Japanese, like the directory caption below. The
                 // form therefore passes only if wording supplied by the caller is translated too,
                 // not just the labels built into the form.
                 return std::make_unique<InputDialog>("ZOOM", Cp932("拡大率(5％～%1％)"), "100", 8);
             }},
            {"DIRDIALOG",
             [&] {
                 return std::make_unique<DirectoryDialog>(Cp932("一時ファイル用ディレクトリ"),
                                                          "/tmp");
             }},
            {"AboutDialog", [&] { return std::make_unique<AboutDialog>(); }},
            {"EXPORT", [&] { return std::make_unique<ExportDialog>(); }},
            {"RECOVERY", [&] { return std::make_unique<RecoveryDialog>(); }},
            {"SET_RENZOKU",
             [&] {
                 return std::make_unique<CurveRangeDialog>(CurveRangeDialog::From(entry, true));
             }},
            {"LSQ_DIALOG",
             [&] { return std::make_unique<LsqDialog>(LsqDialog::From(entry, Kind::Polynomial)); }},
            {"SET_USERCONSTANT",
             [&] { return std::make_unique<UserConstantDialog>(UserConstantDialog::From(graph)); }},
            {"SET_USERFUNCTION",
             [&] {
                 return std::make_unique<UserFunctionDialog>(
                     UserFunctionDialog::From(GeneralFitBlock{}));
             }},
            {"SET_GAUSS",
             [&] {
                 return std::make_unique<PeakFitDialog>(PeakFitDialog::From(VexoExtPeakSettings{}));
             }},
            {"InformationDialog",
             [&] {
                 return std::make_unique<ResultDialog>(ResultDialog::From(entry, "y = a0 + a1 x"));
             }},
            {"LISTDIALOG",
             [&] {
                 // This model is filled in field by field, so it is built first and returned from
                 // a variable.
                 auto list = std::make_unique<EntryListDialog>();
                 list->caption = "スプライン補間するファイルの選択";
                 // The item points at the fixture's entry, which outlives the model.
                 list->items = {{0, "SAMPLE.DAT", &entry}};
                 // One flag for the one item above; the two lists go together by position.
                 list->selected = {true};
                 list->newEnabled = true;
                 return list;
             }},
            {"FONT_MAPPING", [&] { return std::make_unique<FontMappingDialog>(); }},
        };
        return cases;
    }

    // GoogleTest creates a new fixture for each test, so these start out fresh. They are members
    // because the models built from them may go on using them while a form is open.
    ScriptedServices services;
    Graph graph;
    DataEntry entry;
    Dot dot;
    // Shared by the arrow, rectangle and figure dialogs, so a form that changed it would pass the
    // change on to the next one.
    Arrow arrow;
    // The empty braces set all four flags to zero.
    std::array<Flag, 4> links{};
};

// Goes through the table twice over: first each case is shown and checked, then the names shown
// are held against the program's own registry, so a form missing from the table fails the test.
TEST_F(EnglishForms, EveryFormSpeaksEnglishAndNoLabelIsCutOff) {
    const QString folder = QDir::temp().filePath("vexo_english_forms");
    QDir().mkpath(folder);
    std::vector<std::string> shown;
    for (const FormCase& c : Cases()) {
        // Adds the form's name to any failure below, since the same checks run for each case.
        SCOPED_TRACE(c.name);
        std::unique_ptr<DialogModel> model = c.model();
        // Compares just as many characters as the case name has, so a longer template name with
        // the same beginning also passes: "LISTDIALOG" would accept "LISTDIALOG2". A mismatch ends
        // the whole test, not just this case.
        ASSERT_EQ(std::string(model->TemplateName()).substr(0, std::strlen(c.name)), c.name);
        test::Drive(*model, [&](QDialog& d) {
            // The picture is taken before the checks, so a form that fails them can still be
            // looked at.
            d.grab().save(folder + "/" + c.name + ".png");
            for (const QString& text : OwnTexts(d))
                EXPECT_FALSE(HoldsJapanese(text)) << text.toStdString();
            EXPECT_TRUE(CutOff(d).isEmpty()) << CutOff(d).join(" | ").toStdString();
            d.reject();  // some forms have no Cancel button
        });
        // Recorded only after the form has been shown, so the comparison below reflects forms that
        // really went through the checks.
        shown.emplace_back(c.name);
    }
    // A form added to the program is added here too.
    for (const std::string& name : RegisteredDialogTemplates()) {
        if (name == "LISTDIALOG2") continue;  // the list form, with one choice
        // This comparison is exact, unlike the prefix check above, which is why the second list
        // template needs its own exception.
        EXPECT_NE(std::find(shown.begin(), shown.end(), name), shown.end()) << name;
    }
}

// The main window as a start under a locale makes it, on services that show
// the real forms.
class InterfaceLanguageWindow : public ::testing::Test {
  protected:
    // The window goes first, so it does not live through the change of language.
    void TearDown() override {
        window.reset();
        StartUnder("ja_JP.UTF-8");
    }
    // The language comes before the window because the menus take their texts while the window is
    // being made. A failed assertion at the end leaves this helper but not the test that called
    // it.
    void Start(const char* lang) {
        StartUnder(lang);
        window = std::make_unique<MainWindow>(services, test::TemporaryProgramState());
        window->resize(800, 600);
        window->Populate();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    QStringList MenuTitles() {
        QStringList titles;
        for (QAction* action : window->menuBar()->actions()) titles << action->text();
        return titles;
    }
    // Walks the menu depth first and drops separators. A submenu's own title is listed ahead of
    // its entries: an item A, a separator and a submenu B holding C give A, B, C.
    QList<QAction*> ItemsOf(const QMenu* menu) {
        QList<QAction*> items;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator()) continue;
            items << action;
            if (action->menu()) items << ItemsOf(action->menu());
        }
        return items;
    }
    // Qt puts a shortcut after a tab in the action's text, so just the part before the tab is
    // compared. The mnemonic mark counts: "L&egend" is found, "Legend" is not. The first match in
    // menu bar order wins, and null means there was none.
    QAction* Item(const QString& text) {
        for (QAction* menu : window->menuBar()->actions())
            for (QAction* item : ItemsOf(menu->menu()))
                if (item->text().section(u'\t', 0, 0) == text) return item;
        return nullptr;
    }
    // The labels of the form the item opens.
    QStringList FormTexts(QAction* item) {
        QStringList texts;
        // Arranged before the trigger, because the item's form runs and closes inside trigger().
        // If no form opened, the list would stay empty.
        test::ActOnNextForm([&](QDialog& d) {
            texts = OwnTexts(d);
            test::Cancel(d);
        });
        item->trigger();
        return texts;
    }

    // Declared before the window, so it is destroyed after the window that uses it.
    test::FormServices services;
    std::unique_ptr<MainWindow> window;
};

TEST_F(InterfaceLanguageWindow, AnEnglishLocaleGetsEnglishMenusAndDialogs) {
    Start("en_US.UTF-8");
    EXPECT_EQ(MenuTitles(), (QStringList{"&File", "&Data", "&Edit", "&Graph", "A&xes", "&Insert",
                                         "&Analysis", "&Options", "&Help"}));
    // Each title keeps a mnemonic of its own, as the Japanese titles do.
    QSet<QChar> mnemonics;
    // Takes the character after the ampersand in lower case: "A&xes" gives x and "&Analysis" gives
    // a, so the two do not collide. A shared letter would make the set smaller than the list of
    // titles.
    for (const QString& title : MenuTitles())
        mnemonics.insert(title.at(title.indexOf(u'&') + 1).toLower());
    EXPECT_EQ(mnemonics.size(), MenuTitles().size());
    ASSERT_NE(Item("Overwrite &Save"), nullptr);
    ASSERT_NE(Item("Save Graph As"), nullptr);
    ASSERT_NE(Item("L&egend"), nullptr);
    // The one Japanese text allowed is the language choice that names Japanese in its own script.
    for (QAction* menu : window->menuBar()->actions())
        for (QAction* item : ItemsOf(menu->menu()))
            EXPECT_TRUE(!HoldsJapanese(item->text()) || item->text() == "日本語")
                << item->text().toStdString();

    ASSERT_NE(Item("Subscripts"), nullptr);
    const QStringList texts = FormTexts(Item("Subscripts"));
    EXPECT_TRUE(texts.contains("Size (%)")) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains("Superscript offset")) << texts.join(" | ").toStdString();
}

TEST_F(InterfaceLanguageWindow, AJapaneseLocaleGetsTheJapaneseInterfaceAsItAlwaysWas) {
    Start("ja_JP.UTF-8");
    EXPECT_EQ(MenuTitles(), (QStringList{"ﾌｧｲﾙ(&F)", "ﾃﾞｰﾀ(&D)", "編集(&E)", "ｸﾞﾗﾌ(&G)", "軸(&S)",
                                         "挿入(&I)", "解析(&A)", "その他(&O)", "ﾍﾙﾌﾟ(&H)"}));
    ASSERT_NE(Item("グラフの上書き保存(&S)"), nullptr);
    ASSERT_NE(Item("凡例(&E)"), nullptr);
    ASSERT_NE(Item("表示言語"), nullptr);
    const QStringList texts = FormTexts(Item("サブスクリプトの設定"));
    EXPECT_TRUE(texts.contains("大きさ(%)")) << texts.join(" | ").toStdString();
    EXPECT_TRUE(texts.contains("上付き文字位置")) << texts.join(" | ").toStdString();
    // The shell's own windows too, after an English start in the same process.
    EXPECT_EQ(QCoreApplication::translate("app", "VexoWin ヘルプ"), "VexoWin ヘルプ");
}

// Makes no window; the fixture is used for its TearDown, which restores the Japanese locale.
TEST_F(InterfaceLanguageWindow, TheShellsOwnTextsFollowTheLanguage) {
    StartUnder("en_US.UTF-8");
    EXPECT_EQ(QCoreApplication::translate("app", "VexoWin ヘルプ"), "VexoWin Help");
    EXPECT_EQ(QCoreApplication::translate("dialogs", "PNGの解像度(&R):"), "PNG &resolution:");
    StartUnder("C");
    EXPECT_EQ(InstalledLanguage(), TextLanguage::English) << "the C locale is English";
    StartUnder("ja_JP.UTF-8");
    EXPECT_EQ(QCoreApplication::translate("app", "VexoWin ヘルプ"), "VexoWin ヘルプ");
}

TEST_F(InterfaceLanguageWindow, TheLanguageChosenInTheMenuIsStoredForTheNextStart) {
    Start("ja_JP.UTF-8");
    // The test relies on starting with no stored choice, otherwise the locale alone would not
    // decide the language.
    EXPECT_EQ(ReadLanguageSetting(), LanguageSetting::Automatic);
    QAction* english = Item("English");
    ASSERT_NE(english, nullptr);
    english->trigger();
    EXPECT_EQ(ReadLanguageSetting(), LanguageSetting::English);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, "表示言語は次回の起動から切り替わります。");
    // This run keeps its language; the next start, under the same locale, is English.
    EXPECT_EQ(InstalledLanguage(), TextLanguage::Japanese);
    // InstalledLanguage() reports what is in effect now, while InterfaceLanguage() works the
    // choice out again. That is why the two differ after the trigger: Japanese is still installed,
    // and the stored English setting outweighs the Japanese locale.
    EXPECT_EQ(InterfaceLanguage(), TextLanguage::English);
    // Going back to automatic lets the locale decide again and leaves no English choice stored
    // behind this test.
    Item("自動")->trigger();
    EXPECT_EQ(ReadLanguageSetting(), LanguageSetting::Automatic);
    EXPECT_EQ(InterfaceLanguage(), TextLanguage::Japanese);
}

TEST(InterfaceLanguageFiles, TheSettingsFileIsTheSameBytesInBothLanguages) {
    const QString folder = QDir::temp().filePath("vexo_language_settings");
    // Clears files of an earlier run, so what is compared was written by this one.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    Settings settings = DefaultSettings();
    settings.watchDataFiles = true;
    std::string written[2];
    const char* locales[2] = {"ja_JP.UTF-8", "en_US.UTF-8"};
    for (int i = 0; i < 2; ++i) {
        StartUnder(locales[i]);
        // Each language gets its own file, vexowin0.ini and vexowin1.ini, so the second save does
        // not start from the first one's contents.
        const std::string path = (folder + "/vexowin" + QString::number(i) + ".ini").toStdString();
        ASSERT_EQ(SaveSettings(settings, path), 0) << locales[i];
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The file is opened without text mode, so line endings are part of the comparison.
        written[i] = file.readAll().toStdString();
    }
    StartUnder("ja_JP.UTF-8");
    // Two empty files would be equal as well, so the comparison below means something only if
    // there is content.
    EXPECT_FALSE(written[0].empty());
    EXPECT_TRUE(written[0] == written[1]) << written[1];
}

}  // namespace
}  // namespace vexo
