// The shared dialogs' forms reach their models: every control of the templates
// "DIRDIALOG", "MY_INPUTDIALOG", "SET_POSITION", "SET_SUBSCRIPT", "SET_PRINTSIZE"
// and "AboutDialog" shows its field and writes it back.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "dialogs/about_dialog.h"
#include "dialogs/directory_dialog.h"
#include "dialogs/frame_dialog.h"
#include "dialogs/input_dialog.h"
#include "dialogs/size_dialog.h"
#include "dialogs/subscript_dialog.h"
#include "platform/encoding.h"
#include "platform/scripted_services.h"
#include "tests/support/form_driver.h"

namespace vexo::test {
namespace {

// Each test drives one form over its own model, typing and clicking inside the callback and
// comparing the model's fields as it goes, then checks the ending or the stored value. Tests that
// expect a refusal at OK press it twice: the first press must leave the form open, the second
// comes after the value is corrected. Where the message text is checked, scripted services are
// registered before the form runs and taken back before they go out of scope.
std::string Cp932(const char* utf8) {
    return Utf8ToCp932(utf8).value();
}

QStringList Items(QDialog& d, int control) {
    QStringList items;
    auto& list = Control<QListWidget>(d, control);
    for (int i = 0; i < list.count(); ++i) items << list.item(i)->text();
    return items;
}

TEST(DirectoryForm, ListsBrowsesAndReturnsThePathShown) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkdir("sub"));
    // Opening for writing creates the file, and the temporary QFile closes it at the end of the
    // statement, which leaves an empty file to be listed.
    QFile(root.path() + "/top.txt").open(QIODevice::WriteOnly);
    QFile(root.path() + "/sub/inner.txt").open(QIODevice::WriteOnly);
    // The model's paths end in a slash, so entering "sub" gives start + "sub/" and going up gives
    // exactly start again.
    const std::string start = root.path().toStdString() + "/";
    DirectoryDialog model("dir", start);
    const DialogEnding ending = Drive(model, [&](QDialog& d) {
        EXPECT_EQ(Control<QLabel>(d, kDirectoryPath).text().toStdString(), start);
        EXPECT_EQ(Items(d, kDirectoryList), (QStringList{"[..]", "[sub]"}));
        EXPECT_EQ(Items(d, kDirectoryFiles), QStringList{"top.txt"});
        auto& list = Control<QListWidget>(d, kDirectoryList);
        // Row 0 is "[..]", so row 1 is "[sub]". Selecting it only updates the model's index; the
        // directory changes on the double click.
        list.setCurrentRow(1);
        EXPECT_EQ(model.selected, 1);
        // The signal is emitted directly, so the test does not depend on where the row is drawn.
        Q_EMIT list.itemDoubleClicked(list.item(1));
        EXPECT_EQ(Control<QLabel>(d, kDirectoryPath).text().toStdString(), start + "sub/");
        EXPECT_EQ(Items(d, kDirectoryFiles), QStringList{"inner.txt"});
        // Enter on the selected "[..]" moves back up instead of pressing OK.
        list.setCurrentRow(0);
        list.setFocus();
        // In a Qt dialog an Enter that the focused widget leaves unhandled presses the default
        // button, so the list has to use up the key itself.
        QTest::keyClick(&list, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(model.path, start);
        Click(d, 7);
    });
    EXPECT_EQ(ending, DialogEnding::Ok);
    EXPECT_EQ(model.path, start);
}

TEST(InputForm, PromptAndTextWithTheEditLimit) {
    // A buffer of 5 bytes takes 4: two double-byte characters.
    InputDialog model(Cp932("四則計算機"), Cp932("式:"), "1+1", 5);
    const DialogEnding ending = Drive(model, [&](QDialog& d) {
        EXPECT_EQ(Control<QLabel>(d, kInputPrompt).text(), QString("式:"));
        EXPECT_EQ(Text(d, kInputText), QString("1+1"));
        Type(d, kInputText, "あい");
        EXPECT_EQ(Text(d, kInputText), QString("あい"));
        EXPECT_EQ(model.text, Cp932("あい"));
        Type(d, kInputText, "あいう");  // six bytes: refused
        EXPECT_EQ(model.text, Cp932("あい"));
        // A refused edit is undone in the widget too, so what the user sees and what the model
        // holds stay the same.
        EXPECT_EQ(Text(d, kInputText), QString("あい"));
        Type(d, kInputText, "€");  // no code page 932 character: refused
        EXPECT_EQ(model.text, Cp932("あい"));
        Ok(d);
    });
    EXPECT_EQ(ending, DialogEnding::Ok);
}

TEST(FrameForm, EveryControlReachesItsField) {
    ScriptedServices services;
    std::unique_ptr<Graph> graph = CreateGraph("A.VXP");
    FrameDialog model(services, *graph);
    // Answers are handed out in the order queued: the first goes to the line colour and the second
    // to the background, matching the order of the clicks below.
    services.QueueColour(0x0000FF);
    services.QueueColour(0x00FF00);
    const DialogEnding ending = Drive(model, [&](QDialog& d) {
        EXPECT_EQ(Text(d, kFrameLeft), QString::fromStdString(model.left));
        EXPECT_EQ(Control<QRadioButton>(d, kFrameBox).isChecked(), true);
        const std::pair<int, std::string*> edits[] = {{kFrameLeft, &model.left},
                                                      {kFrameTop, &model.top},
                                                      {kFrameWidth, &model.width},
                                                      {kFrameHeight, &model.height},
                                                      {kFrameLineWidth, &model.lineWidth}};
        int n = 0;
        for (auto [control, field] : edits) {
            // Each edit gets a value of its own, so a control bound to the wrong field is noticed:
            // left 11.5, top 12.5, width 13.5, height 14.5. The line width gets 1.5 and does not
            // advance n.
            const QString typed = QString::number(control == kFrameLineWidth ? 1 : 11 + n++) + ".5";
            Type(d, control, typed);
            EXPECT_EQ(*field, typed.toStdString()) << control;
        }
        for (int control : {kFrameGrid, kFrameBox, kFrameHalf, kFrameAxes}) {
            Control<QRadioButton>(d, control).click();
            // The stored type is the distance from the first radio, so the four control numbers
            // must stay consecutive and in this order.
            EXPECT_EQ(model.frameType, control - kFrameGrid);
        }
        Click(d, kFrameLineColour);
        Click(d, kFrameBackground);
        EXPECT_EQ(model.lineColour, 0x0000FFu);
        EXPECT_EQ(model.background, 0x00FF00u);
        Ok(d);
    });
    EXPECT_EQ(ending, DialogEnding::Ok);
    EXPECT_EQ(services.colourRequests.size(), 2u);
}

// A width past the page edge is named at OK, with its limit, and the form stays.
TEST(FrameForm, AWidthPastThePageEdgeIsNamedAndTheFormStays) {
    ScriptedServices services;
    SetDialogFormServices(&services);
    std::unique_ptr<Graph> graph = CreateGraph("A.VXP");
    FrameDialog model(services, *graph);
    const DialogEnding ending = Drive(model, [&](QDialog& d) {
        // The limit on the width depends on the left edge: 200 + 150 passes the page edge, while
        // 200 + 120 = 320 is still accepted below.
        Type(d, kFrameLeft, "200");
        Type(d, kFrameWidth, "150");
        Ok(d);
        ASSERT_TRUE(d.isVisible());
        EXPECT_EQ(services.MessageTexts(),
                  std::vector<std::string>{"「Width」には 10 ～ 120 の数値を入力してください。"});
        // The focus moves to the refused edit, so the user can correct it at once.
        EXPECT_EQ(d.focusWidget(), &Control<QLineEdit>(d, kFrameWidth));
        Type(d, kFrameWidth, "120");
        Ok(d);
    });
    SetDialogFormServices(nullptr);
    EXPECT_EQ(ending, DialogEnding::Ok);
    EXPECT_EQ(model.left, "200");
    EXPECT_EQ(model.width, "120");
}

TEST(SubscriptForm, EveryEditReachesItsFieldWithinItsRange) {
    SubscriptDialog model(SubscriptSetting{70, 50, 20});
    ScriptedServices messages;  // the shell's services tell the form's messages
    SetDialogFormServices(&messages);
    Drive(model, [&](QDialog& d) {
        EXPECT_EQ(Text(d, kSubscriptSize), QString("70"));
        EXPECT_EQ(Text(d, kSubscriptSuper), QString("50"));
        EXPECT_EQ(Text(d, kSubscriptSub), QString("20"));
        // Type reports false when the edit does not take the text, here because of the percent
        // sign.
        EXPECT_FALSE(Type(d, kSubscriptSize, "5%"));  // no integer
        Type(d, kSubscriptSize, "5");
        Type(d, kSubscriptSuper, "60");
        Type(d, kSubscriptSub, "30");
        // A size of 5 is below what the setting holds: said at OK, the form stays.
        Ok(d);
        ASSERT_TRUE(d.isVisible());
        ASSERT_EQ(
            messages.MessageTexts(),
            std::vector<std::string>{"「大きさ(%)」には 10 ～ 100 の整数を入力してください。"});
        EXPECT_EQ(messages.messages[0].caption, "エラー");
        EXPECT_EQ(d.focusWidget(), &Control<QLineEdit>(d, kSubscriptSize));
        Type(d, kSubscriptSize, "15");
        Ok(d);
    });
    SetDialogFormServices(nullptr);
    // The refused OK discards nothing: 60 and 30 were typed before it and are stored along with
    // the corrected 15.
    EXPECT_EQ(model.Stored(), (SubscriptSetting{15, 60, 30}));
}

TEST(SizeForm, RadiosWriteTheValueAndTypingChecksTheRadio) {
    SizeDialog model(SizeKind::Screen, 100);
    Drive(model, [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QString("表示サイズの設定"));
        EXPECT_TRUE(Control<QRadioButton>(d, kSize100).isChecked());
        const int radios[] = {kSize50, kSize70, kSize100, kSize144, kSize200};
        // The radios are listed in the order of kSizeChoices, so index i pairs each button with
        // the number it must write into the edit.
        for (std::size_t i = 0; i < 5; ++i) {
            Control<QRadioButton>(d, radios[i]).click();
            EXPECT_EQ(model.choice, radios[i]);
            EXPECT_EQ(Text(d, kSizeValue), QString::number(kSizeChoices[i]));
        }
        // A typed number equal to one of the choices checks its radio; 400 matches none and falls
        // to the free one.
        Type(d, kSizeValue, "144");
        EXPECT_TRUE(Control<QRadioButton>(d, kSize144).isChecked());
        Type(d, kSizeValue, "400");
        EXPECT_TRUE(Control<QRadioButton>(d, kSizeFree).isChecked());
        EXPECT_EQ(Text(d, kSizeValue), QString("400"));  // typing is not overwritten
        Control<QRadioButton>(d, kSize70).click();
        // Going from a fixed size to the free radio checks that the free choice can also be made
        // by clicking, not only by typing.
        Control<QRadioButton>(d, kSizeFree).click();
        EXPECT_EQ(model.choice, kSizeFree);
        Type(d, kSizeValue, "400");
        Ok(d);  // beyond 300 %: the form says so and stays open
        // The steps after this need an open form, so the callback stops here if OK has closed it.
        ASSERT_TRUE(d.isVisible());
        Type(d, kSizeValue, "250");
        Ok(d);
    });
    EXPECT_EQ(model.Stored(), 250);
}

TEST(AboutForm, ShowsTheProgramAndEndsWithOk) {
    AboutDialog model;
    QStringList texts;
    const DialogEnding ending = Drive(model, [&](QDialog& d) {
        // The texts are gathered while the form exists and checked after it has ended. The name
        // must be the whole text of some label, as contains on a string list compares complete
        // entries.
        for (QLabel* label : d.findChildren<QLabel*>()) texts << label->text();
        Ok(d);
    });
    EXPECT_EQ(ending, DialogEnding::Ok);
    EXPECT_TRUE(texts.contains("VexoWin"));
}

}  // namespace
}  // namespace vexo::test
