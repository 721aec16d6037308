// The forms of "UPDATEDIALOG" and "UPDATEDIALOG2" reach their models: every
// control of the templates shows its field and writes it back; the file's
// first lines are shown in Unicode; the colour buttons repaint the preview; the
// reference and details buttons act; the default data entry lists no file.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include "dialogs/entry_dialog.h"
#include "dialogs/reading_details_dialog.h"
#include "tests/support/form_driver.h"

namespace vexo::test {
namespace {

// Runs the data-entry dialog and its reading-details dialog on a small file written for each
// fixture test, works their controls inside the form's callback and compares the records
// afterwards. Two records take part: the dialog is filled from `source` but stores into `target`,
// which also supplies the file name, so a test can tell shown values from stored ones. Some tests
// drive a model directly and call Store; others go through the opening functions, which run the
// form themselves and report by their result whether it ended with OK. Colour answers are queued
// before the buttons are clicked.
QStringList ListLines(QDialog& d, int control) {
    QStringList lines;
    auto& list = Control<QListWidget>(d, control);
    for (int i = 0; i < list.count(); ++i) lines << list.item(i)->text();
    return lines;
}

// Pixels of the preview close to `colour` (0xRRGGBB).
int PixelsOf(QWidget& widget, QRgb colour) {
    // grab renders the widget at this moment, so each call sees the preview as it is after the
    // latest change.
    const QImage image = widget.grab().toImage();
    // The alpha byte is masked off and the rest must match exactly, so blended edge pixels do not
    // count. The order is red, green, blue, while the records keep blue highest: red is 0x0000FF
    // there and 0xFF0000 here.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == colour) ++count;
    return count;
}

// Prepares the file and the two records. `source` gets values that are recognisable in the form,
// `target` only the file name.
struct EntryFixture : ::testing::Test {
    // Removed together with its files when the fixture is destroyed, so the data file lasts for
    // the whole test.
    QTemporaryDir folder;
    std::string path;
    FormServices services;
    DataEntry source;
    DataEntry target;

    void SetUp() override {
        path = folder.filePath("data.txt").toStdString();
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // "# 温度 データ" in code page 932, then two lines of numbers.
        file.write("# \x89\xb7\x93\x78 \x83\x66\x81\x5b\x83\x5e\r\n1 2\r\n3 4\r\n");
        // The text must be on disk before a model opens the file by its path.
        file.close();
        source.xColumn = 0;
        source.yColumn = 1;
        source.plotType = 5;
        source.lineType = kLineSolid;
        source.markerSize = 300;
        source.yOnR = 1;
        target.fileName.assign(path);
    }
};

TEST_F(EntryFixture, EveryControlShowsAndWritesItsField) {
    EntryDialog model(services, target, 0);
    // The file's lines are read into the model before the form runs, which then only shows them.
    model.ListFileContents();
    model.Fill(source);
    services.QueueColour(0x0000FF);
    services.QueueColour(0x00FF00);
    const DialogEnding ending = Drive(model, [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "読み取り情報");
        EXPECT_EQ(Control<QLabel>(d, kEntryFileName).text().toStdString(), path);
        // The code page 932 bytes must arrive as Unicode. A row "EOF" follows the three lines of
        // the file, as its end was reached.
        EXPECT_EQ(ListLines(d, kEntryContents),
                  (QStringList{"# 温度 データ", "1 2", "3 4", "EOF"}));
        const QStringList columns = ComboItems(d, kEntryXColumn);
        // "Numbering" and the columns 1 to 40 make 41 rows. Row 0 is stored as column -1, and
        // columns count from 0 in the record, so column 0 is row 1 and row 3 is stored as column
        // 2.
        ASSERT_EQ(columns.size(), 41);
        EXPECT_EQ(columns.front(), "Numbering");
        EXPECT_EQ(columns.back(), "40");
        EXPECT_EQ(ComboItems(d, kEntryYColumn), columns);
        EXPECT_EQ(Control<QComboBox>(d, kEntryXColumn).currentIndex(), 1);
        EXPECT_EQ(Control<QComboBox>(d, kEntryYColumn).currentIndex(), 2);
        EXPECT_EQ(Control<QComboBox>(d, kEntryPlotType).count(), 29);
        EXPECT_EQ(Control<QComboBox>(d, kEntryPlotType).currentIndex(), 5);
        EXPECT_EQ(ComboItems(d, kEntryLineType),
                  (QStringList{"線なし", "実線", "破線", "点線", "一点鎖線", "二点鎖線", "面"}));
        EXPECT_EQ(ComboItems(d, kEntryBrush),
                  (QStringList{"中塗", "中空", "ﾊｯﾁ1", "ﾊｯﾁ2", "ﾊｯﾁ3", "ﾊｯﾁ4", "ﾊｯﾁ5", "ﾊｯﾁ6"}));
        // Sizes, widths and pitches are kept in hundredths: the 300 of the marker size is shown as
        // "3", and "1.5" is stored as 150.
        EXPECT_EQ(Text(d, kEntryMarkerSize), "3");
        EXPECT_EQ(Text(d, kEntryLineWidth), "0.4");
        EXPECT_EQ(Text(d, kEntryLinePitch), "3");
        EXPECT_TRUE(Control<QRadioButton>(d, kEntryXOnX).isChecked());
        EXPECT_TRUE(Control<QRadioButton>(d, kEntryYOnR).isChecked());
        EXPECT_FALSE(Control<QPushButton>(d, kEntryPreview).isEnabled());
        EXPECT_EQ(Text(d, kEntryXTransform), "x");

        Control<QComboBox>(d, kEntryXColumn).setCurrentIndex(0);  // "Numbering"
        Control<QComboBox>(d, kEntryYColumn).setCurrentIndex(3);
        Control<QComboBox>(d, kEntryPlotType).setCurrentIndex(13);
        Control<QComboBox>(d, kEntryLineType).setCurrentIndex(6);
        // The one list fills two fields. From row 2 on the rows are hatches: row 3 gives style 2
        // with hatch 1, the row less two.
        Control<QComboBox>(d, kEntryBrush).setCurrentIndex(3);  // "ﾊｯﾁ2"
        for (int control : {kEntryVisible, kEntryXErrorBar, kEntryYErrorBar, kEntryXTransformOn,
                            kEntryYTransformOn})
            Control<QCheckBox>(d, control).click();
        Type(d, kEntryMarkerSize, "1.5");
        Type(d, kEntryLineWidth, "0.25");
        Type(d, kEntryLinePitch, "2");
        Type(d, kEntryXTransform, "x*2");
        Type(d, kEntryYTransform, "log(y)");
        // Each radio pair stands for one flag: choosing U sets xOnU to 1, and choosing Y brings
        // yOnR from 1 back to 0.
        Control<QRadioButton>(d, kEntryXOnU).click();
        Control<QRadioButton>(d, kEntryYOnY).click();
        // The marker button comes first and so takes the first queued colour, 0x0000FF; the line
        // button takes the second.
        Click(d, kEntryMarkerColour);
        Click(d, kEntryLineColour);
        Ok(d);
    });
    EXPECT_EQ(ending, DialogEnding::Ok);
    // Store needs no argument here: the model writes to the target it was constructed with, not to
    // the record it was filled from.
    model.Store();
    EXPECT_EQ(target.visible, 0);
    EXPECT_EQ(target.xColumn, -1);
    EXPECT_EQ(target.yColumn, 2);
    EXPECT_EQ(target.xErrorBar, 1);
    EXPECT_EQ(target.yErrorBar, 1);
    EXPECT_EQ(target.plotType, 13);
    EXPECT_EQ(target.lineType, kLineArea);
    EXPECT_EQ(target.markerBrush.style, 2);
    EXPECT_EQ(target.markerBrush.hatch, 1);
    EXPECT_EQ(target.markerSize, 150);
    EXPECT_EQ(target.line.width, 25);
    EXPECT_EQ(target.line.pitch, 200);
    EXPECT_EQ(target.xOnU, 1);
    EXPECT_EQ(target.yOnR, 0);
    EXPECT_EQ(target.xTransformOn, 1);
    EXPECT_EQ(target.yTransformOn, 1);
    EXPECT_EQ(target.xTransform.view(), "x*2");
    EXPECT_EQ(target.yTransform.view(), "log(y)");
    EXPECT_EQ(target.markerColor, 0x0000FFu);
    EXPECT_EQ(target.line.color, 0x00FF00u);
    // Store leaves the target's own file name in place; `source` was never given one.
    EXPECT_EQ(target.fileName.view(), path);
}

// Tries the limit in two ways: text of exactly 199 bytes is taken whole, and one more character is
// refused by both the edit and the model. The text is ASCII, so characters and bytes are the same
// number.
TEST_F(EntryFixture, ExpressionEditsTakeAtMost199Bytes) {
    EntryDialog model(services, target, 0);
    model.Fill(source);
    Drive(model, [&](QDialog& d) {
        Type(d, kEntryXTransform, QString(199, QLatin1Char('x')));
        EXPECT_EQ(model.xTransform.size(), 199u);
        // The cursor goes to the end without selecting. With a selection, insert would replace the
        // text and the limit would not be tested.
        Control<QLineEdit>(d, kEntryXTransform).end(false);
        Control<QLineEdit>(d, kEntryXTransform).insert("x");
        EXPECT_EQ(model.xTransform.size(), 199u);
        EXPECT_EQ(Text(d, kEntryXTransform).size(), 199);
        Cancel(d);
    });
}

TEST_F(EntryFixture, ColourAndStyleChangesRepaintThePreview) {
    // Starts with a black marker, so that red found later can come only from the colour chosen in
    // the test.
    source.markerColor = kBlack;
    source.plotType = 2;  // a filled marker
    EntryDialog model(services, target, 0);
    model.Fill(source);
    services.QueueColour(0x0000FF);  // red, 0x00BBGGRR
    Drive(model, [&](QDialog& d) {
        auto& preview = Control<QPushButton>(d, kEntryPreview);
        // The count before the click is the baseline that makes the later count meaningful.
        EXPECT_EQ(PixelsOf(preview, 0xFF0000), 0);
        Click(d, kEntryMarkerColour);
        const int red = PixelsOf(preview, 0xFF0000);
        EXPECT_GT(red, 10);
        Control<QComboBox>(d, kEntryPlotType).setCurrentIndex(0);  // no marker
        EXPECT_EQ(PixelsOf(preview, 0xFF0000), 0);
        Cancel(d);
    });
}

// The reference button copies another entry's settings into the form only. The target's file name
// stays on display, and Cancel leaves the target as it was.
TEST_F(EntryFixture, ReferenceShowsTheOtherEntryUntilCancelled) {
    DataEntry other;
    other.plotType = 7;
    other.xColumn = 4;
    other.fileName.assign("OTHER.DAT");
    // Starts at a value other than the expected 3, so the final check also proves that the lookup
    // was called.
    int excluded = -2;
    // The lookup is given the index of the entry being edited, so that it can pass that one over.
    // It returns a pointer to `other`, which therefore has to outlive the model.
    EntryDialog model(services, target, 3, [&](int index) -> const DataEntry* {
        excluded = index;
        return &other;
    });
    model.Fill(source);
    // A copy for comparing the whole record after Cancel, not just single fields.
    const DataEntry before = target;
    const DialogEnding ending = Drive(model, [&](QDialog& d) {
        ASSERT_TRUE(Control<QPushButton>(d, kEntryReference).isEnabled());
        EXPECT_EQ(Control<QPushButton>(d, kEntryReference).text(), "参照(&B)");
        Click(d, kEntryReference);
        EXPECT_EQ(Control<QComboBox>(d, kEntryPlotType).currentIndex(), 7);
        // Column 4 of the other entry is row 5, as row 0 is "Numbering".
        EXPECT_EQ(Control<QComboBox>(d, kEntryXColumn).currentIndex(), 5);
        EXPECT_EQ(Control<QLabel>(d, kEntryFileName).text().toStdString(), path);
        Cancel(d);
    });
    EXPECT_EQ(ending, DialogEnding::Cancel);
    EXPECT_EQ(excluded, 3);
    EXPECT_EQ(target, before);
}

TEST_F(EntryFixture, DetailsButtonStoresEvenWhenTheDialogIsCancelled) {
    target.readStep = 1;
    // The actions nest as the forms do: the outer one works the data-entry form, and sets the
    // inner one just before its click opens the details form.
    ActOnNextForm([&](QDialog& d) {
        ActOnNextForm([](QDialog& details) {
            EXPECT_EQ(details.windowTitle(), "高度な設定");
            Type(details, kDetailsReadStep, "3");
            Ok(details);
        });
        Click(d, kEntryDetails);
        Cancel(d);
    });
    // 0 reports that the data-entry dialog did not end with OK, although the details have already
    // changed the target. The caller cannot read it as "nothing changed".
    EXPECT_EQ(OpenDataEntryDialog(services, source, target, 0), 0);
    EXPECT_EQ(services.dialogsShown, (std::vector<std::string>{"UPDATEDIALOG", "UPDATEDIALOG2"}));
    EXPECT_EQ(target.readStep, 3);
    // A store would have brought over the plot type 5 of `source`.
    EXPECT_EQ(target.plotType, DataEntry{}.plotType);  // the data-entry dialog stored nothing
}

TEST_F(EntryFixture, DefaultDataEntryListsNoFileContents) {
    DataEntry defaults;
    defaults.fileName.assign(path);  // even with a name, the default entry reads no file
    ActOnNextForm([&](QDialog& d) {
        EXPECT_EQ(Control<QListWidget>(d, kEntryContents).count(), 0);
        EXPECT_FALSE(Control<QPushButton>(d, kEntryReference).isEnabled());
        Control<QComboBox>(d, kEntryPlotType).setCurrentIndex(9);
        Ok(d);
    });
    // 1 reports OK. No Store is called here: the function itself has written the new plot type to
    // the entry.
    EXPECT_EQ(EditDefaultDataEntry(services, defaults), 1);
    EXPECT_EQ(defaults.plotType, 9);
}

TEST(ReadingDetailsForm, EveryControlShowsAndWritesItsField) {
    DataEntry entry;
    entry.skipLines = 2;
    // -1, which sets no limit on the lines read, is shown as the plain number and not as a word.
    entry.maxLines = -1;
    entry.readStep = 1;
    entry.xAverage = 0;
    entry.yAverage = 4;
    entry.barBase = 0.5;
    ReadingDetailsDialog model;
    model.Fill(entry);
    const DialogEnding ending = Drive(model, [&](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), "高度な設定");
        EXPECT_EQ(Text(d, kDetailsSkipLines), "2");
        EXPECT_EQ(Text(d, kDetailsMaxLines), "-1");
        EXPECT_EQ(Text(d, kDetailsReadStep), "1");
        EXPECT_EQ(Text(d, kDetailsXAverage), "0");
        EXPECT_EQ(Text(d, kDetailsYAverage), "4");
        EXPECT_EQ(Text(d, kDetailsBarBase), "0.5");
        EXPECT_EQ(Control<QCheckBox>(d, kDetailsCountValidOnly).text(),
                  "コメント行などはカウントしない(&M)");
        // These numbers are stored as typed, without the hundredfold scale of the other dialog,
        // and the bar base may be negative and fractional.
        const std::pair<int, const char*> edits[] = {
            {kDetailsSkipLines, "5"}, {kDetailsMaxLines, "100"}, {kDetailsReadStep, "2"},
            {kDetailsXAverage, "3"},  {kDetailsYAverage, "6"},   {kDetailsBarBase, "-1.25"}};
        for (auto [control, text] : edits) Type(d, control, text);
        // One click brings each of the three flags to 1, so a new DataEntry has them off.
        for (int control : {kDetailsTabAsSpace, kDetailsCountAbsolute, kDetailsCountValidOnly})
            Control<QCheckBox>(d, control).click();
        Ok(d);
    });
    EXPECT_EQ(ending, DialogEnding::Ok);
    model.Store(entry);
    EXPECT_EQ(entry.skipLines, 5);
    EXPECT_EQ(entry.maxLines, 100);
    EXPECT_EQ(entry.readStep, 2);
    EXPECT_EQ(entry.xAverage, 3);
    EXPECT_EQ(entry.yAverage, 6);
    EXPECT_EQ(entry.barBase, -1.25);
    EXPECT_EQ(entry.tabAsSpace, 1);
    EXPECT_EQ(entry.countAbsolute, 1);
    EXPECT_EQ(entry.countValidOnly, 1);
}

}  // namespace
}  // namespace vexo::test
