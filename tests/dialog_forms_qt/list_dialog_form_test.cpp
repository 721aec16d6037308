// The list dialogs' form: the owner-drawn list 561 with its selection, "選択(&S)",
// a double click, "新規(&N)" / "&All" (767), the close box and Cancel; items drawn
// with the entries' and dots' marker samples.
#include <QImage>
#include <QListWidget>
#include <memory>

#include "analysis/entry_choice.h"
#include "dialogs/annotation_lists.h"
#include "tests/support/form_driver.h"

namespace vexo::test {
namespace {

// Drives the list dialogs' form and checks that the selection passes from the model's flags to the
// QListWidget and back, and that rows are painted with the samples of their entries or dots. The
// ListForm fixture prepares two entries and three items; a lambda given to Drive changes the list
// while the form is open, and model.selected is read once Drive has returned. The drawing tests
// grab the list's viewport and search one row's rectangle for a colour. The last test enters
// through ChooseDataEntries, with its action queued beforehand.
constexpr int kList = 561;
constexpr int kNew = 767;

// Reads the widget and not the model, one flag for each row in order, so the result can be
// compared with the form of model.selected.
std::vector<bool> Selection(QDialog& d) {
    std::vector<bool> selected;
    auto& list = Control<QListWidget>(d, kList);
    for (int i = 0; i < list.count(); ++i) selected.push_back(list.item(i)->isSelected());
    return selected;
}

// GoogleTest makes a new fixture object for each test, so changes to the model do not carry over.
// The items hold the addresses of plain and fitted; both are declared before model and so outlive
// it.
class ListForm : public ::testing::Test {
  protected:
    void SetUp() override {
        plain.plotType = 2;
        plain.markerColor = 0x0000FF;  // red
        fitted.kind = Kind::Polynomial;
        fitted.plotType = 0;
        fitted.lineType = 0;
        fitted.curveLineType = 1;
        fitted.curveLine.color = 0x00FF00;  // green
        model.caption = "表示するファイルの選択";
        // The third item carries the number 3 but stands at position 2. The flags in selected go
        // by position, not by that number.
        model.items = {{0, "A.DAT", &plain}, {1, "B.DAT (F多項式)", &fitted}, {3, "D.DAT", &plain}};
        model.selected = {false, true, false};
    }
    DataEntry plain, fitted;
    EntryListDialog model;
};

TEST_F(ListForm, ShowsTheItemsPreselectedAndOkTakesTheSelection) {
    const DialogEnding ending = Drive(model, [&](QDialog& d) {
        auto& list = Control<QListWidget>(d, kList);
        ASSERT_EQ(list.count(), 3);
        EXPECT_EQ(list.item(1)->text(), QString("B.DAT (F多項式)"));
        EXPECT_EQ(list.selectionMode(), QAbstractItemView::MultiSelection);
        EXPECT_EQ(Selection(d), (std::vector<bool>{false, true, false}));
        EXPECT_EQ(Control<QPushButton>(d, kOkButton).text(), QString("選択(&S)"));
        EXPECT_EQ(Control<QPushButton>(d, kCancelButton).text(), QString("&Cancel"));
        EXPECT_EQ(Control<QPushButton>(d, kNew).text(), QString("新規(&N)"));
        EXPECT_FALSE(Control<QPushButton>(d, kNew).isEnabled());
        // All three rows are flipped, from {false, true, false} to {true, false, true}, so flags
        // left over from the start cannot pass for the new selection.
        list.item(0)->setSelected(true);
        list.item(2)->setSelected(true);
        list.item(1)->setSelected(false);
        Ok(d);
    });
    EXPECT_EQ(ending, DialogEnding::Ok);
    EXPECT_EQ(model.selected, (std::vector<bool>{true, false, true}));
    EXPECT_FALSE(model.newPressed);
}

TEST_F(ListForm, SingleModeAllowsOneItem) {
    model.single = true;
    Drive(model, [&](QDialog& d) {
        EXPECT_EQ(Control<QListWidget>(d, kList).selectionMode(),
                  QAbstractItemView::SingleSelection);
        Ok(d);
    });
    // The item preselected by SetUp is still the selected one after OK, as nothing was clicked.
    EXPECT_EQ(model.selected, (std::vector<bool>{false, true, false}));
}

// The item with the focus frame is the one "選択" acts on.
TEST_F(ListForm, TheFocusedItemIsSelectedWhenNothingIsSelected) {
    for (bool single : {true, false}) {
        model.single = single;
        // The model is used again in the second round and holds the first round's result by then,
        // so the flags have to be cleared each time.
        model.selected = {false, false, false};
        const DialogEnding ending = Drive(model, [&](QDialog& d) {
            auto& list = Control<QListWidget>(d, kList);
            // Keyboard focus needs an active window and a turn of the event loop. Without these
            // steps the list might not have the focus yet, and the selection expected below
            // depends on it.
            d.activateWindow();
            list.setFocus();
            QApplication::processEvents();
            EXPECT_TRUE(list.hasFocus());
            EXPECT_EQ(list.currentRow(), 0);
            // The row is already selected while the form is open, before OK is pressed.
            EXPECT_EQ(Selection(d), (std::vector<bool>{true, false, false}));
            Ok(d);
        });
        EXPECT_EQ(ending, DialogEnding::Ok);
        EXPECT_EQ(model.selected, (std::vector<bool>{true, false, false})) << single;
    }
    // A selection of the user's own stays as it is.
    model.selected = {false, false, true};
    // The model is in multiple-selection mode here, as single was left false by the loop's last
    // round. Giving the list the focus must not add row 0 to the selection.
    Drive(model, [&](QDialog& d) {
        Control<QListWidget>(d, kList).setFocus();
        QApplication::processEvents();
        Ok(d);
    });
    EXPECT_EQ(model.selected, (std::vector<bool>{false, false, true}));
}

TEST_F(ListForm, DoubleClickChoosesThatItemAlone) {
    const DialogEnding ending = Drive(model, [&](QDialog& d) {
        auto& list = Control<QListWidget>(d, kList);
        list.item(0)->setSelected(true);
        // The signal is emitted directly, without mouse events, and no OK follows: the double
        // click itself ends the form. Rows 0 and 1 are selected at this point, and both are
        // dropped in favour of row 2.
        Q_EMIT list.itemDoubleClicked(list.item(2));
    });
    EXPECT_EQ(ending, DialogEnding::Ok);
    EXPECT_EQ(model.selected, (std::vector<bool>{false, false, true}));
}

TEST_F(ListForm, NewButtonEndsWithZeroAndReadsAllWhenAsked) {
    model.newEnabled = true;
    model.newText = "&All";
    const DialogEnding ending = Drive(model, [&](QDialog& d) {
        EXPECT_EQ(Control<QPushButton>(d, kNew).text(), QString("&All"));
        EXPECT_TRUE(Control<QPushButton>(d, kNew).isEnabled());
        Click(d, kNew);
    });
    // The New button has an ending of its own that DialogResult turns into 0, and newPressed
    // records that the button was used; after OK and Cancel the flag stays false.
    EXPECT_EQ(DialogResult(ending), 0);
    EXPECT_TRUE(model.newPressed);
}

TEST_F(ListForm, CloseBoxTakesTheSelectionAndCancelDoesNot) {
    EXPECT_EQ(Drive(model,
                    [&](QDialog& d) {
                        Control<QListWidget>(d, kList).item(0)->setSelected(true);
                        CloseBox(d);
                    }),
              DialogEnding::Close);
    // Row 1 was preselected and row 0 was added in the form, so the close box stores both.
    EXPECT_EQ(model.selected, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(Drive(model,
                    [&](QDialog& d) {
                        Control<QListWidget>(d, kList).item(2)->setSelected(true);
                        Cancel(d);
                    }),
              DialogEnding::Cancel);
    EXPECT_FALSE(model.newPressed);
}

// Whether the image has a pixel close to `colour` in rows `top` … `bottom`.
bool HasColour(const QImage& image, QColor colour, int top, int bottom) {
    // The rows are clamped to the image, and row bottom itself is not searched. QRect::bottom() is
    // the last row inside the rectangle, so callers add 1: a row at top 0 with height 20 has
    // bottom() 19 and passes 20.
    for (int y = std::max(0, top); y < std::min(image.height(), bottom); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each channel may be off by up to 39, which admits slightly blended pixels but still
            // keeps red, green, blue and white apart.
            if (std::abs(c.red() - colour.red()) < 40 &&
                std::abs(c.green() - colour.green()) < 40 &&
                std::abs(c.blue() - colour.blue()) < 40)
                return true;
        }
    return false;
}

TEST_F(ListForm, ItemsDrawTheirMarkerSampleAndTheCurveOfAFit) {
    model.selected = {false, false, false};
    Drive(model, [&](QDialog& d) {
        auto& list = Control<QListWidget>(d, kList);
        // visualItemRect gives viewport coordinates, so the viewport is grabbed and not the whole
        // list, whose frame would shift the rows.
        const QImage image = list.viewport()->grab().toImage();
        const QRect first = list.visualItemRect(list.item(0));
        const QRect second = list.visualItemRect(list.item(1));
        EXPECT_EQ(first.height(), list.fontMetrics().height() + 2);
        EXPECT_TRUE(HasColour(image, Qt::red, first.top(), first.bottom() + 1));
        // Only the fitted entry was given a green curve and only the plain one a red marker, so
        // each row must have its own colour and lack the other's.
        EXPECT_FALSE(HasColour(image, Qt::green, first.top(), first.bottom() + 1));
        EXPECT_TRUE(HasColour(image, Qt::green, second.top(), second.bottom() + 1));
        EXPECT_FALSE(HasColour(image, Qt::red, second.top(), second.bottom() + 1));
        Cancel(d);
    });
}

TEST(AnnotationListForm, DotItemsDrawTheDotsSample) {
    Dot dot;
    dot.inUse = 1;
    dot.plotType = 2;
    dot.dotColor = 0xFF0000;  // blue
    AnnotationListDialog model;
    model.caption = "修正するドットの選択";
    model.items = {{0, " 1:  10.0 x  20.0", nullptr}};
    model.selected = {false};
    // The dots run parallel to items, whose entry pointer is null here, so the sample's colour
    // must come from the dot. The model keeps the address, and dot has to outlive the drive.
    model.dots = {&dot};
    Drive(model, [&](QDialog& d) {
        auto& list = Control<QListWidget>(d, kList);
        const QImage image = list.viewport()->grab().toImage();
        const QRect item = list.visualItemRect(list.item(0));
        EXPECT_TRUE(HasColour(image, Qt::blue, item.top(), item.bottom() + 1));
        Cancel(d);
    });
}

TEST(EntryChoiceThroughForm, ChosenEntriesReachTheSelection) {
    std::unique_ptr<Graph> graph = CreateGraph("A.VXP");
    for (int i = 0; i < 3; ++i) graph->entries.push_back(std::make_unique<DataEntry>());
    FormServices services;
    EntrySelection selection{};
    EntryChoice choice;
    choice.title = "最小二乗するファイルの選択";
    // Queued before ChooseDataEntries, which returns only after the form has ended.
    ActOnNextForm([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QString("最小二乗するファイルの選択"));
        auto& list = Control<QListWidget>(d, kList);
        ASSERT_EQ(list.count(), 3);
        list.item(0)->setSelected(true);
        list.item(2)->setSelected(true);
        Ok(d);
    });
    EXPECT_EQ(ChooseDataEntries(*graph, services, choice, selection), 2);
    // The selection is indexed by the entry's place in the graph, and the return value 2 is the
    // number of entries chosen.
    EXPECT_TRUE(selection[0]);
    EXPECT_FALSE(selection[1]);
    EXPECT_TRUE(selection[2]);
}

}  // namespace
}  // namespace vexo::test
