// The forms of "READ_DATA" and "MASKDIALOG" reach their models: the values
// shown follow the steps, "&Average" waits for "&Mark", the mask list deletes
// a line and "新規(&N)" ends the form.
#include <QLabel>
#include <QListWidget>

#include "dialogs/mask_dialog.h"
#include "dialogs/read_data_dialog.h"
#include "tests/support/form_driver.h"

namespace vexo::test {
namespace {

// Both forms are driven on small data with a callback that counts its calls, so the tests see the
// labels, the model and the effect on the caller. The reading form walks through points and
// averages from a mark; the mask form edits the graph's own list. Both end with Cancel here, so
// what happened is read from the model, the counter or the graph.
QString LabelText(QDialog& d, int control) {
    return Control<QLabel>(d, control).text();
}

TEST(ReadDataForm, StepsMarkAndAverage) {
    std::vector<ReadPoint> points = {{1, 10, 4, 0, 0}, {2, 20, 0, 0, 0}, {3, 30, 2, 0, 0}};
    int toggles = 0;
    ReadDataDialog model(points, [&](int, int) { ++toggles; });
    const DialogEnding ending = Drive(model, [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QString("値を読む"));
        EXPECT_EQ(LabelText(d, ReadDataDialog::kNumberField), "0");
        // The form opens on the middle one of the three points, and the number shown is that
        // point's third value, 0, not its index.
        EXPECT_EQ(LabelText(d, ReadDataDialog::kXField), "2.0000e+00");
        EXPECT_FALSE(Control<QPushButton>(d, ReadDataDialog::kAverage).isEnabled());
        Click(d, ReadDataDialog::kMark);
        EXPECT_TRUE(Control<QPushButton>(d, ReadDataDialog::kAverage).isEnabled());
        Click(d, ReadDataDialog::kNextOne);
        EXPECT_EQ(LabelText(d, ReadDataDialog::kNumberField), "2");
        EXPECT_EQ(LabelText(d, ReadDataDialog::kYField), "3.0000e+01");
        Click(d, ReadDataDialog::kAverage);
        // The average runs from the marked point to the current one: (20 + 30) / 2 = 25.
        EXPECT_EQ(LabelText(d, ReadDataDialog::kAverageField), "2.5000e+01");
        // A step of ten is longer than this list of three points.
        Click(d, ReadDataDialog::kBackTen);
        Click(d, ReadDataDialog::kNextTen);
        Cancel(d);
    });
    EXPECT_EQ(ending, DialogEnding::Cancel);
    EXPECT_EQ(toggles, 6);
}

TEST(MaskForm, DeletesTheSelectedLineAndNewEndsTheForm) {
    auto graph = CreateGraph("g");
    graph->masks = {{0, 1, 2, 3, 4}, {2, 5, 6, 7, 8}};
    int deletions = 0;
    MaskDialog model(*graph, [&] { ++deletions; });
    const DialogEnding ending = Drive(model, [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QString("Data Mask の選択"));
        auto& list = Control<QListWidget>(d, MaskDialog::kList);
        ASSERT_EQ(list.count(), 2);
        EXPECT_EQ(list.item(1)->text().toStdString(), MaskListLine(graph->masks[1]));
        // Delete works on the selected line, so a row has to be chosen first.
        list.setCurrentRow(0);
        Click(d, MaskDialog::kDelete);
        EXPECT_EQ(list.count(), 1);
        EXPECT_EQ(deletions, 1);
        Click(d, MaskDialog::kNew);
    });
    // New ends the form with Cancel too; only newPressed tells the two apart.
    EXPECT_EQ(ending, DialogEnding::Cancel);
    EXPECT_TRUE(model.newPressed);
    ASSERT_EQ(graph->maskCount(), 1);
    // The mask left is the one with target 2, so the deletion hit row 0 and not the last line.
    EXPECT_EQ(graph->masks[0].target, 2);
}

}  // namespace
}  // namespace vexo::test
