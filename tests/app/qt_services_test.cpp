// The Qt services: message boxes as requested, filters, fonts, the clipboard,
// the editor started without a shell, dialogs found by template name.
#include "app/qt_services.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <cerrno>

#include "app/font_colour_dialog.h"
#include "dialogs/qt/dialog_forms.h"

namespace vexo {
namespace {

// What a message box showed.
struct BoxSeen {
    QString caption, text;
    // These starting values differ from what the tests expect (a real icon, a default button,
    // application modality), so a box that was never looked at fails the comparisons instead of
    // passing by chance.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    Qt::WindowModality modality = Qt::NonModal;
};

// ShowMessage blocks in the box's own event loop, so the answer has to be prepared first: a zero
// timer queued before the call fires inside that loop, reads the box into BoxSeen and clicks a
// button. The comparisons run once ShowMessage has returned.
TEST(QtServices, MessageBoxShowsWhatIsAskedAndAnswersTheButton) {
    QtServices services;
    struct Case {
        MessageRequest request;
        // NoButton means "click whatever is the default", which also proves that the default leads
        // to the expected answer: row two names No as its default and gets No back. Row three
        // presses Cancel although its default is Yes.
        QMessageBox::StandardButton press;
        QMessageBox::StandardButtons buttons;
        // Row two asks for No as the default in its request. The other rows name none, and expect
        // the first button: Ok, or Yes for the YesNoCancel box.
        QMessageBox::StandardButton defaultButton;
        QMessageBox::Icon icon;
        MessageResult answer;
    };
    const Case cases[] = {
        {{"エラー", "不正なファイルです", MessageIcon::Error, MessageButtons::Ok},
         QMessageBox::NoButton,
         QMessageBox::Ok,
         QMessageBox::Ok,
         QMessageBox::Critical,
         MessageResult::Ok},
        {{"データが変更されています", "保存せずに削除しますか？", MessageIcon::Question,
          MessageButtons::YesNo, MessageResult::No},
         QMessageBox::NoButton,
         QMessageBox::Yes | QMessageBox::No,
         QMessageBox::No,
         QMessageBox::Question,
         MessageResult::No},
        {{"VexoWin", "x は変更されています\n保存しますか?", MessageIcon::Question,
          MessageButtons::YesNoCancel},
         QMessageBox::Cancel,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         QMessageBox::Yes,
         QMessageBox::Question,
         MessageResult::Cancel},
        {{"Message", "Could not update doc.", MessageIcon::Warning, MessageButtons::Ok},
         QMessageBox::Ok,
         QMessageBox::Ok,
         QMessageBox::Ok,
         QMessageBox::Warning,
         MessageResult::Ok},
    };
    for (const Case& c : cases) {
        // The timer callback holds its own reference and a copy of the button to press, so nothing
        // dangles should it fire after this iteration has ended.
        auto seen = std::make_shared<BoxSeen>();
        QTimer::singleShot(0, [seen, press = c.press] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A fatal assertion in a lambda leaves only the lambda. It prevents the null
            // dereference below, but the test body carries on.
            ASSERT_NE(box, nullptr);
            seen->caption = box->windowTitle();
            seen->text = box->text();
            seen->icon = box->icon();
            seen->buttons = box->standardButtons();
            seen->defaultButton = box->standardButton(box->defaultButton());
            QAbstractButton* button = press == QMessageBox::NoButton
                                          ? static_cast<QAbstractButton*>(box->defaultButton())
                                          : box->button(press);
            // The click is what ends the box's event loop; without it ShowMessage would not return
            // and the test would hang here.
            button->click();
        });
        EXPECT_EQ(services.ShowMessage(c.request), c.answer) << c.request.text;
        EXPECT_EQ(seen->caption.toStdString(), c.request.caption);
        EXPECT_EQ(seen->text.toStdString(), c.request.text);
        EXPECT_EQ(seen->icon, c.icon);
        EXPECT_EQ(seen->buttons, c.buttons);
        EXPECT_EQ(seen->defaultButton, c.defaultButton);
    }
}

// Works like the test above, with the reading queued before the blocking call. The modality has to
// be read while the box is up, since it is gone when ShowDialogFailure returns.
TEST(QtServices, DialogFailureBoxIsApplicationModal) {
    QtServices services;
    auto seen = std::make_shared<BoxSeen>();
    QTimer::singleShot(0, [seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen->caption = box->windowTitle();
        seen->text = box->text();
        seen->modality = box->windowModality();
        box->defaultButton()->click();
    });
    ShowDialogFailure(services);
    EXPECT_EQ(seen->caption, "System Error");
    EXPECT_EQ(seen->text, "Unable to display dialog");
    EXPECT_EQ(seen->modality, Qt::ApplicationModal);
}

TEST(QtServices, FiltersShowTheirDescriptionAndMatchWithoutCase) {
    // Each letter of a pattern becomes a two-case set, so ".vxp" matches ".VXP" too on a
    // case-sensitive file system, and the ";" between patterns becomes the space Qt expects.
    EXPECT_EQ(QtNameFilter({"VXP,PRMﾌｧｲﾙ", "*.vxp;*.prm"}).toStdString(),
              "VXP,PRMﾌｧｲﾙ (*.[vV][xX][pP] *.[pP][rR][mM])");
    // Qt takes the last parentheses as the pattern list, so the list is appended even when the
    // description already ends in one. "*.*" has no letters and passes through unchanged, as does
    // "*.1" below.
    EXPECT_EQ(QtNameFilter({"すべてのﾌｧｲﾙ (*.*)", "*.*"}).toStdString(),
              "すべてのﾌｧｲﾙ (*.*) (*.*)");
    EXPECT_EQ(QtNameFilter({"vexoﾌｧｲﾙ (*.1)", "*.1"}).toStdString(), "vexoﾌｧｲﾙ (*.1) (*.1)");
    // The dialog shows the description alone, as given.
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters({QtNameFilter({"VXPﾌｧｲﾙ (*.vxp)", "*.vxp"})});
    // Only the count is checked: one filter with two pairs of parentheses is still one filter to
    // the dialog.
    EXPECT_EQ(dialog.nameFilters().size(), 1);
}

TEST(QtServices, ClipboardCarriesTextAndNamedFormats) {
    QtServices services;
    // The length 3 is given because a std::string built from the bare literal would stop at the
    // zero byte. Both formats go in with one call, so that neither replaces the other.
    ASSERT_TRUE(services.SetClipboard(
        {{"text/plain", "ＭＳ 明朝 1.5"}, {"application/x-vexowin-data", std::string("a\0b", 3)}}));
    EXPECT_EQ(GetClipboardText(services), "ＭＳ 明朝 1.5");
    EXPECT_EQ(services.GetClipboard("application/x-vexowin-data"), std::string("a\0b", 3));
    // A format that is not on the clipboard gives nullopt, which a caller can tell from an empty
    // entry.
    EXPECT_EQ(services.GetClipboard("application/x-other"), std::nullopt);
}

TEST(QtServices, EditorGetsTheFileAsOneArgumentWithoutAShell) {
    QtServices services;
    QTemporaryDir dir;
    // A name a shell would split and act on.
    const QString name = dir.filePath("a b; touch injected");
    // Creates the empty file; the temporary QFile closes it at the end of the statement.
    QFile(name).open(QIODevice::WriteOnly);
    // ls stands in for the editor because its exit status tells whether the name arrived whole:
    // split at the space, it would look for files that do not exist and fail.
    EditorResult ran = services.RunEditor({"/bin/ls", name.toStdString()});
    EXPECT_TRUE(ran.started);
    EXPECT_EQ(ran.exitStatus, 0);  // ls found the one file
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("injected")));
    // A shell would run "touch injected" in the working directory, so that place is checked as
    // well as the file's own folder.
    EXPECT_FALSE(QFileInfo::exists("injected"));

    // A program that cannot be started is reported through started and an errno value, not through
    // an exit status.
    EditorResult missing = services.RunEditor({"/nonexistent/editor", name.toStdString()});
    EXPECT_FALSE(missing.started);
    EXPECT_EQ(missing.error, ENOENT);
}

// A launcher returns at once: the edit lasts until the user ends it in the
// box, the file is watched meanwhile, and the main window is disabled (but
// painted) until then.
TEST(QtServices, ALaunchersEditLastsUntilTheUserEndsIt) {
    QWidget owner;
    owner.show();
    QtServices services(&owner);
    QTemporaryDir dir;
    const QString name = dir.filePath("run.dat");
    // Truncating and writing again replaces the whole content, and the QFile closes at the end of
    // the lambda, so the text is on disk when it returns.
    auto write = [&](const char* text) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    write("1 1\n");
    bool disabledMeanwhile = false;
    QString boxText;
    // This change falls between the launcher's exit and the click at 1500 ms. The file grows from
    // 4 to 8 bytes.
    QTimer::singleShot(200, [&] { write("1 1\n2 4\n"); });
    // Runs while RunEditor is still waiting, the one moment when the disabled owner and the box
    // can be observed. The click on the box's button then ends the edit.
    QTimer::singleShot(1500, [&] {
        disabledMeanwhile = !owner.isEnabled();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible()) continue;
            boxText = box->text();
            box->buttons().front()->click();
        }
    });
    int changes = 0;
    // /bin/true exits at once, as a launcher does. If RunEditor returned with it, neither timer
    // would have fired and the checks on the box and the owner would fail.
    const EditorResult result =
        services.RunEditor({"/bin/true", name.toStdString(), {}, true, [&] { ++changes; }});
    EXPECT_TRUE(result.started);
    EXPECT_TRUE(disabledMeanwhile);
    EXPECT_TRUE(owner.isEnabled());
    // Emptying the file and filling it again is one save, and must be reported once.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(boxText.contains(QStringLiteral("run.dat"))) << boxText.toStdString();
}

class NamedModel final : public DialogModel {
  public:
    // Keeps the pointer, not a copy, so the name must outlive the model; the tests pass string
    // literals.
    explicit NamedModel(const char* name) : name_(name) {}
    const char* TemplateName() const override { return name_; }
    int value = 0;

  private:
    const char* name_;
};

TEST(QtServices, DialogsAreFoundByTemplateName) {
    QtServices services;
    NamedModel unknown("NO_SUCH_TEMPLATE");
    EXPECT_EQ(services.RunDialog(unknown), DialogEnding::Failed);

    // The form gets the model by its base type. The cast down holds because only a NamedModel is
    // run under this name here. Writing 7 over the initial 0 shows that the form received the
    // caller's own model, and its return value comes back through RunDialog.
    RegisterDialogForm("TEST_TEMPLATE", [](QWidget*, DialogModel& model) {
        static_cast<NamedModel&>(model).value = 7;
        return DialogEnding::Close;
    });
    NamedModel known("TEST_TEMPLATE");
    EXPECT_EQ(services.RunDialog(known), DialogEnding::Close);
    EXPECT_EQ(known.value, 7);
}

TEST(QtServices, HelpWithoutAManualSaysSo) {
    // Set before the help is asked for, so that no installed manual can be found, and removed at
    // the end so that later tests do not inherit it.
    qputenv("VEXO_HELP_DIR", "/nonexistent/help");
    QtServices services;
    auto seen = std::make_shared<QString>();
    QTimer::singleShot(0, [seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *seen = box->text();
        box->defaultButton()->click();
    });
    services.ShowHelp({HelpCommand::Keyword, "コマンド"});
    EXPECT_TRUE(seen->contains("マニュアル"));
    qunsetenv("VEXO_HELP_DIR");
}

TEST(FontColourDialog, UnchangedFaceKeepsTheRecordsName) {
    FontChoice choice;
    choice.lfHeight = -24;
    choice.lfWeight = 700;
    choice.lfItalic = 1;
    choice.lfCharSet = 128;
    choice.lfFaceName = "ＭＳ 明朝";
    QFont font = QFontFromChoice(choice);
    // A negative lfHeight is a size in pixels: 24 * 72 / 96 = 18 points.
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 18.0);  // 24 pixels at 96 dpi
    // The second argument is the font the dialog started with. Equal to the first, it means
    // nothing was changed, so the record returns whole, with its own face name rather than the
    // family Qt uses for it.
    FontChoice back = ChoiceFromQFont(font, font, choice);
    EXPECT_EQ(back, choice);

    QFont other = font;
    other.setFamily("Liberation Sans");
    other.setPointSizeF(9);
    FontChoice changed = ChoiceFromQFont(other, font, choice);
    // A newly chosen face replaces the name, and the character set 128 of the old face goes with
    // it. The size is converted back: 9 * 96 / 72 = 12 pixels, stored as -12.
    EXPECT_EQ(changed.lfFaceName, "Liberation Sans");
    EXPECT_EQ(changed.lfHeight, -12);
    EXPECT_EQ(changed.lfCharSet, 0);
}

// The fonts of the examples' texts and labels: the dialog starts on exactly
// the record's face (as the renderer substitutes it), style and size, also
// with Qt's Japanese texts, and OK without a change gives the record back
// byte for byte.
TEST(FontColourDialog, StartsOnTheRecordAndAnUnchangedOkKeepsIt) {
    struct Case {
        FontChoice font;
        const char* family;
        const char* style;
        const char* size;  // points at 96 dpi, in the dialog's whole points
    };
    QTranslator japanese;
    ASSERT_TRUE(japanese.load(QLocale(QLocale::Japanese, QLocale::Japan), "qtbase", "_",
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    // Installed before any dialog is built, so that the dialogs take up the Japanese texts. The
    // style names expected below stay English all the same.
    QCoreApplication::installTranslator(&japanese);
    auto font = [](std::int16_t height, std::int16_t weight, std::uint8_t italic,
                   std::uint8_t charSet, std::uint8_t pitch, const char* face) {
        FontChoice f;
        f.lfHeight = height;
        f.lfWeight = weight;
        f.lfItalic = italic;
        f.lfCharSet = charSet;
        f.lfQuality = 2;
        f.lfPitchAndFamily = pitch;
        f.lfFaceName = face;
        return f;
    };
    FontChoice symbol = font(-24, 400, 1, 2, 0x12, "Symbol");
    // The family, style and size lists have no place for these fields or for the escapement and
    // width set below; they can only come back if the result starts from the record.
    symbol.lfOutPrecision = 3;
    symbol.lfClipPrecision = 2;
    symbol.lfQuality = 1;
    FontChoice upwards = font(-24, 400, 0, 128, 0x12, "ＭＳ 明朝");
    upwards.lfEscapement = upwards.lfOrientation = 900;
    // Weight 0 is shown as Regular yet must come back as 0, not 400. Likewise 25 pixels are 18.75
    // points, shown as 19, and the height must still be -25.
    FontChoice odd = font(-25, 0, 0, 0, 0x12, "Times New Roman");
    odd.lfWidth = 7;
    odd.lfEscapement = 900;
    odd.lfOrientation = 900;
    odd.lfOutPrecision = 3;
    for (const Case& c : {
             Case{font(-24, 400, 0, 0, 0x12, "Times New Roman"), "Liberation Serif", "Regular",
                  "18"},
             Case{font(-24, 400, 0, 128, 0x12, "ＭＳ 明朝"), "Noto Serif CJK JP", "Regular", "18"},
             Case{symbol, "Liberation Serif", "Italic", "18"},
             Case{upwards, "Noto Serif CJK JP", "Regular", "18"},
             Case{font(-16, 700, 0, 0, 0x22, "Arial"), "Liberation Sans", "Bold", "12"},
             Case{font(-32, 400, 1, 0, 0x31, "Courier New"), "Liberation Mono", "Italic", "24"},
             Case{font(-20, 700, 1, 0, 0x12, "Times New Roman"), "Liberation Serif", "Bold Italic",
                  "15"},
             Case{odd, "Liberation Serif", "Regular", "19"},  // 18.75 points
         }) {
        FontRequest request;
        request.font = c.font;
        FontColourDialog dialog(request, nullptr);
        auto* fonts = dialog.findChild<QFontDialog*>();
        ASSERT_NE(fonts, nullptr);
        std::vector<QString> shown;
        // The font dialog's three lists are expected in the order family, style, size. The
        // selected row of each is what a user would see.
        for (auto* list : fonts->findChildren<QListView*>())
            shown.push_back(list->currentIndex().data().toString());
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[0], c.family) << c.font.lfFaceName;
        EXPECT_EQ(shown[1], c.style) << c.font.lfFaceName;
        // The size is compared through the current font instead of the third list.
        EXPECT_EQ(fonts->currentFont().pointSizeF(), QString(c.size).toDouble())
            << c.font.lfFaceName;
        EXPECT_EQ(fonts->currentFont().italic(), c.font.lfItalic != 0) << c.font.lfFaceName;
        // Result is read without running the dialog, which amounts to pressing OK with nothing
        // touched.
        const FontResult result = dialog.Result();
        EXPECT_EQ(result.font, c.font) << c.font.lfFaceName;
    }

    // What the user changes, and only that, reaches the record.
    FontRequest request;
    request.font = font(-24, 400, 0, 0, 0x12, "Times New Roman");
    FontColourDialog dialog(request, nullptr);
    auto* fonts = dialog.findChild<QFontDialog*>();
    QFont italic = fonts->currentFont();
    // The font taken from the dialog can carry a style name of its own, so the name and the italic
    // flag are changed together and do not contradict each other.
    italic.setStyleName("Italic");
    italic.setItalic(true);
    fonts->setCurrentFont(italic);
    // Built from the request with one field changed, so the comparison also catches any other
    // field that moved.
    FontChoice expected = request.font;
    expected.lfItalic = 1;
    EXPECT_EQ(dialog.Result().font, expected);
    // The translator is a local object installed in the application; it is taken out so that later
    // tests see Qt's own texts again.
    QCoreApplication::removeTranslator(&japanese);
}

// "色(&C):" is a mnemonic of the colour button, not a text with an "&" in it.
TEST(FontColourDialog, TheColourLabelIsTheButtonsMnemonic) {
    FontColourDialog dialog(FontRequest{}, nullptr);
    QLabel* colour = nullptr;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == QString::fromUtf8("色(&C):")) colour = label;
    ASSERT_NE(colour, nullptr);
    // A QLabel treats "&" as a mnemonic only when it has a buddy; without one the "&" would be
    // drawn as text.
    ASSERT_NE(colour->buddy(), nullptr);
    EXPECT_TRUE(qobject_cast<QPushButton*>(colour->buddy()));
}

TEST(FontColourDialog, ReturnsTheFontWithTheColourGiven) {
    FontRequest request;
    request.font.lfHeight = -16;
    request.font.lfFaceName = "Times New Roman";
    // The lowest byte is red and the third is blue, the reverse of the usual RGB notation:
    // QColor(0x12, 0x34, 0x56) becomes 0x563412 below.
    request.colour = 0x0000FF;  // red
    FontColourDialog dialog(request, nullptr);
    FontResult result = dialog.Result();
    EXPECT_TRUE(result.chosen);
    EXPECT_EQ(result.colour, 0x0000FFu);
    EXPECT_EQ(result.font.lfFaceName, "Times New Roman");
    // -16 is 12 points, and comes back as -16 after the trip through the dialog.
    EXPECT_EQ(result.font.lfHeight, -16);
    EXPECT_EQ(QColorFromValue(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ValueFromQColor(QColor(0x12, 0x34, 0x56)), 0x563412u);
}

}  // namespace
}  // namespace vexo
