// The recovery question's form: the copies listed as the model gives them,
// "復元" as the default button, and each button's choice reaching the model;
// Escape keeps the copies for later.
#include <QListWidget>
#include <QTest>

#include "dialogs/qt/recovery_form.h"
#include "dialogs/recovery_dialog.h"
#include "tests/support/form_driver.h"

namespace vexo::test {
namespace {

// Both tests open the form on the same two copies, end it by a button or by Escape, and pass the
// model together with the ending to RecoveryChoiceOf. The second copy carries a title and a
// Japanese note, so the list is also checked for text beyond ASCII.
RecoveryDialog TwoCopies() {
    RecoveryDialog model;
    model.copies = {"/data/run1.vxp  2027-01-02 23:50:12",
                    "/data/run2.vxp  peaks  2027-01-02 23:51:00（元のファイルは変更されています）"};
    return model;
}

TEST(RecoveryForm, ListsTheCopiesAndEachButtonGivesItsChoice) {
    // Restore and Discard both end with Ok, so the ending alone cannot tell them apart; the model
    // has to remember which button was pressed. Later shares its ending with Cancel.
    const struct {
        int button;
        RecoveryChoice choice;
        DialogEnding ending;
    } cases[] = {{kRecoveryRestore, RecoveryChoice::Restore, DialogEnding::Ok},
                 {kRecoveryDiscard, RecoveryChoice::Discard, DialogEnding::Ok},
                 {kRecoveryLater, RecoveryChoice::Later, DialogEnding::Cancel}};
    for (const auto& c : cases) {
        // A new model in each round keeps the choice of the previous button from reaching the next
        // check.
        RecoveryDialog model = TwoCopies();
        const DialogEnding ending = Drive(model, [&](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QString("復元"));
            auto* list = FindControl<QListWidget>(d, kRecoveryList);
            // A missing list stops the callback here, since the pointer is dereferenced in the
            // following lines.
            ASSERT_NE(list, nullptr);
            ASSERT_EQ(list->count(), 2);
            EXPECT_EQ(list->item(1)->text().toStdString(), model.copies[1]);
            auto* restore = FindControl<QPushButton>(d, kRecoveryRestore);
            ASSERT_NE(restore, nullptr);
            EXPECT_EQ(restore->text(), QString("復元"));
            EXPECT_TRUE(restore->isDefault());
            EXPECT_EQ(FindControl<QPushButton>(d, kRecoveryDiscard)->text(), QString("破棄"));
            EXPECT_EQ(FindControl<QPushButton>(d, kRecoveryLater)->text(), QString("後で"));
            FindControl<QPushButton>(d, c.button)->click();
        });
        EXPECT_EQ(ending, c.ending) << c.button;
        EXPECT_EQ(RecoveryChoiceOf(model, ending), c.choice) << c.button;
    }
}

TEST(RecoveryForm, EscapeKeepsTheCopiesForLater) {
    RecoveryDialog model = TwoCopies();
    const DialogEnding ending =
        Drive(model, [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); });
    EXPECT_EQ(ending, DialogEnding::Cancel);
    // Escape presses no button, so the Cancel ending by itself has to mean Later; otherwise
    // closing the question could lose or restore copies unasked.
    EXPECT_EQ(RecoveryChoiceOf(model, ending), RecoveryChoice::Later);
}

}  // namespace
}  // namespace vexo::test
