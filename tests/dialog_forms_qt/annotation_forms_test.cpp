// The annotation dialogs' forms reach their models: every control of
// "SetLegend", "SET_DOT", "SET_ARROW", "SET_RECTANGLE", "SET_GRAFILE" and
// "SET_TRIMING" exists and shows and writes its field; the delete and place
// buttons end with their outcomes; the reference list and the label follow.
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "dialogs/dot_dialog.h"
#include "dialogs/shape_dialogs.h"
#include "dialogs/text_dialog.h"
#include "dialogs/trimming_dialog.h"
#include "platform/encoding.h"
#include "tests/support/form_driver.h"

namespace vexo::test {
namespace {

// Each test builds a dialog model over a new graph and scripted services, then hands it to Drive
// with a callback that acts on the open form. Inside the callback, widgets and model fields are
// compared in both directions; after it, the ending or the stored record is checked. Tests that go
// through RunAnnotationDialog queue the callback with ActOnNextForm first, because the form opens
// within that call. Model text is code page 932 while widgets hold Unicode, so a non-ASCII title
// goes through Cp932 before it is stored.
std::string Cp932(const char* utf8) {
    return Utf8ToCp932(utf8).value();
}

// GoogleTest builds this fixture anew for each test, so the recorded help requests, messages and
// status texts start empty and exact counts of them can be checked.
class AnnotationFormTest : public ::testing::Test {
  protected:
    AnnotationFormTest() : graph(CreateGraph("A.VXP")) {}
    // The lookup is by object name and widget type together, so a control made with another class
    // counts as missing. The expectation does not stop the loop, so one run reports each missing
    // number.
    template <typename Widget>
    void ExpectControls(QDialog& d, std::initializer_list<int> controls) {
        for (int control : controls)
            EXPECT_NE(d.findChild<Widget*>(ControlName(control)), nullptr) << control;
    }
    FormServices services;
    std::unique_ptr<Graph> graph;
};

TEST_F(AnnotationFormTest, TextFormBindsEveryControl) {
    PrepareTitle(*graph, 2);
    // The title is filled before the model is built, because the form is expected to show this
    // text without any later call.
    graph->titles[2].text.assign(Cp932("温度 %sup%2%"));
    graph->titles[0].text.assign("Time");
    TextDialog model(services, *graph, 2);
    // Set before the form opens; the place button is expected to be enabled further down.
    model.placeAllowed = true;
    const DialogEnding ending = Drive(model, [&](QDialog& d) {
        ExpectControls<QLineEdit>(d, {kTextString, kTextX, kTextY});
        ExpectControls<QPushButton>(d, {kTextLatinFont, kTextJapaneseFont, kTextHelp, kOkButton,
                                        kCancelButton, kAnnotationDelete, kAnnotationPlace});
        EXPECT_EQ(Text(d, kTextString), QString::fromUtf8("温度 %sup%2%"));
        EXPECT_EQ(Text(d, kTextX), "70");
        auto& direction = Control<QComboBox>(d, kTextDirection);
        EXPECT_EQ(direction.count(), 4);
        EXPECT_EQ(direction.itemText(1), QString::fromUtf8("９０度"));
        // The list index is the stored value itself: choosing the entry at index 3 makes
        // model.direction 3.
        direction.setCurrentIndex(3);
        EXPECT_EQ(model.direction, 3);
        Control<QCheckBox>(d, kTextOpaque).setChecked(true);
        EXPECT_TRUE(model.opaque);
        Type(d, kTextY, "12.5");
        EXPECT_EQ(model.y, "12.5");
        EXPECT_TRUE(Control<QPushButton>(d, kAnnotationPlace).isEnabled());
        Click(d, kTextHelp);
        EXPECT_EQ(services.helpRequests.size(), 1u);
        Ok(d);
    });
    EXPECT_EQ(ending, DialogEnding::Ok);
}

// A paste that does not fit the 511 bytes of a text is cut where a character
// ends, the status bar says so, and the cursor stands after what was taken.
TEST_F(AnnotationFormTest, TextFormCutsAPasteTooLongAndSaysSo) {
    PrepareTitle(*graph, 2);
    graph->titles[2].text.assign("ab");
    TextDialog model(services, *graph, 2);
    // The status message reaches the services registered here. They are a member of the fixture,
    // so the registration is taken back at the end of the test, before the fixture is destroyed.
    SetDialogFormServices(&services);
    std::string wide;
    // 300 characters of two bytes each make 600 bytes, more than the field can take.
    for (int i = 0; i < 300; ++i) wide += "字";
    Drive(model, [&](QDialog& d) {
        auto& edit = Control<QLineEdit>(d, kTextString);
        // The cursor stands between "a" and "b", so the paste has to fit between text that is
        // already there.
        edit.setCursorPosition(1);
        QApplication::clipboard()->setText(QString::fromUtf8(wide));
        edit.paste();
        // The two letters leave 511 - 2 = 509 bytes. 254 characters take 508 of them and a 255th
        // would need 510, so one byte stays unused and the total is 1 + 508 + 1 = 510.
        EXPECT_EQ(model.text.size(), 510u);  // "a", 254 double-byte characters, "b"
        EXPECT_EQ(model.text.front(), 'a');
        EXPECT_EQ(model.text.back(), 'b');
        // The widget counts characters, not bytes: 1 + 254 + 1 = 256. The cursor follows "a" and
        // the 254 pasted characters, hence 255, just before "b".
        EXPECT_EQ(edit.text().size(), 256);
        EXPECT_EQ(edit.cursorPosition(), 255);
        EXPECT_EQ(services.statusText[1], "511バイトを超える分を切り捨てました");

        // Plain letters longer than the field: the first 511 bytes.
        services.statusText.clear();
        // Selecting everything makes the paste replace the old text, so the full 511 bytes are
        // free for it.
        edit.selectAll();
        QApplication::clipboard()->setText(QString(600, QLatin1Char('x')));
        edit.paste();
        EXPECT_EQ(model.text, std::string(511, 'x'));
        EXPECT_EQ(services.statusText[1], "511バイトを超える分を切り捨てました");
        // A paste that fits says nothing.
        services.statusText.clear();
        edit.selectAll();
        QApplication::clipboard()->setText("short");
        edit.paste();
        EXPECT_EQ(model.text, "short");
        // The entry is looked up with count, since indexing the map would itself create the entry
        // whose absence is checked.
        EXPECT_EQ(services.statusText.count(1), 0u);
        Ok(d);
    });
    SetDialogFormServices(nullptr);
}

TEST_F(AnnotationFormTest, TextFormOkTakesTheSelectedReferenceFirst) {
    graph->titles[1].text.assign("Signal");
    // Coordinates are stored as hundredths of the number shown: 250 here appears as "2.5" in the X
    // edit once the reference is taken.
    graph->titles[1].x = 250;
    PrepareTitle(*graph, 2);
    TextDialog model(services, *graph, 2);
    const DialogEnding ending = Drive(model, [&](QDialog& d) {
        auto& list = Control<QListWidget>(d, kTextReference);
        // This stops the callback when the list is shorter than expected, because item(1) would
        // then be null and is dereferenced next.
        ASSERT_EQ(list.count(), 2);
        EXPECT_EQ(list.item(1)->text(), "Y:Signal");
        list.setCurrentRow(1);
        Ok(d);
        EXPECT_TRUE(d.isVisible()) << "OK with a selected line takes it and stays";
        EXPECT_EQ(Text(d, kTextString), "Signal");
        EXPECT_EQ(Text(d, kTextX), "2.5");
        // Taking the reference also clears the selection. That is what lets the second OK end the
        // form instead of taking the same line again.
        EXPECT_EQ(list.currentRow(), -1);
        EXPECT_FALSE(Control<QPushButton>(d, kAnnotationPlace).isEnabled());
        Ok(d);
    });
    EXPECT_EQ(ending, DialogEnding::Ok);
}

// Runs the whole path from form to graph, so both the outcome returned and the title left behind
// are checked.
TEST_F(AnnotationFormTest, DeleteAndPlaceEndWithTheirButtons) {
    const struct {
        int button;
        int outcome;
    } cases[] = {{kAnnotationDelete, kOutcomeDelete}, {kAnnotationPlace, kOutcomePlace}};
    for (const auto& c : cases) {
        // Title 2 is prepared again in each round, so the place case does not start from what the
        // delete case left in the graph.
        PrepareTitle(*graph, 2);
        TextDialog model(services, *graph, 2);
        model.placeAllowed = true;
        ActOnNextForm([&](QDialog& d) {
            Type(d, kTextString, "new");
            Click(d, c.button);
        });
        EXPECT_EQ(RunAnnotationDialog(services, model), c.outcome);
        // Both sides are true or false together: the typed "new" must reach the graph when the
        // button is Place and must not when it is Delete.
        EXPECT_EQ(graph->titles[2].text == "new", c.outcome == kOutcomePlace);
    }
}

TEST_F(AnnotationFormTest, DotFormBindsEveryControlAndRelabelsTheLength) {
    Dot& dot = graph->dots[0];
    dot.plotType = kDotPolyline;
    // For a polyline the length edit shows the point count, so this 3 is the "3" expected there,
    // under the label "区点". Choosing plot type 4 turns the label into "長さ" while the form is open.
    dot.pointCount = 3;
    DotDialog model(services, dot);
    Drive(model, [&](QDialog& d) {
        ExpectControls<QLineEdit>(d,
                                  {kDotLineWidth, kDotX, kDotY, kDotSize, kDotLength, kDotPitch});
        ExpectControls<QPushButton>(
            d, {kDotLineColour, kDotColour, kAnnotationDelete, kAnnotationPlace});
        EXPECT_EQ(Control<QComboBox>(d, kDotPlotType).count(), 33);
        EXPECT_EQ(Control<QComboBox>(d, kDotLineType).count(), 6);
        EXPECT_EQ(Control<QComboBox>(d, kDotBrush).count(), 8);
        auto& label = Control<QLabel>(d, kDotLengthLabel);
        EXPECT_EQ(label.text(), QString::fromUtf8("区点"));
        EXPECT_EQ(Text(d, kDotLength), "3");
        Control<QComboBox>(d, kDotPlotType).setCurrentIndex(4);
        EXPECT_EQ(model.plotType, 4);
        EXPECT_EQ(label.text(), QString::fromUtf8("長さ"));
        Control<QComboBox>(d, kDotBrush).setCurrentIndex(3);
        EXPECT_EQ(model.brush, 3);
        // The colour is queued before the click, because the click handler asks the services for
        // it and stores the answer at once.
        services.QueueColour(0x0000FF);
        Click(d, kDotColour);
        EXPECT_EQ(model.dotColour, 0x0000FFu);
        Type(d, kDotPitch, "2");
        EXPECT_EQ(model.pitch, "2");
        Cancel(d);
    });
}

TEST_F(AnnotationFormTest, ArrowFormRadiosAndThePlaceButton) {
    // The record is prepared before the model is built; the expected " 70.00", with its leading
    // space, is set by no other line here.
    PrepareArrow(*graph, 0);
    ArrowDialog model(services, graph->arrows[0]);
    model.placeAllowed = true;
    Drive(model, [&](QDialog& d) {
        ExpectControls<QLineEdit>(d, {kShapeLength, kShapeLineWidth, kShapePitch, kShapeX1,
                                      kShapeY1, kShapeX2, kShapeY2});
        ExpectControls<QRadioButton>(
            d, {kShapeXmm, kShapeXonX, kShapeXonU, kShapeYmm, kShapeYonY, kShapeYonR,
                kShapeHeadFilled, kShapeHeadOpen, kShapeHeadErrorBar});
        EXPECT_EQ(Text(d, kShapeX1), " 70.00");
        EXPECT_TRUE(Control<QRadioButton>(d, kShapeXmm).isChecked());
        // Qt makes radio buttons under one parent exclude each other by default. X, Y and the head
        // style therefore need groups of their own, or checking a button in one would clear
        // another.
        EXPECT_TRUE(Control<QRadioButton>(d, kShapeYmm).isChecked()) << "X and Y apart";
        auto& place = Control<QPushButton>(d, kAnnotationPlace);
        Control<QRadioButton>(d, kShapeXonU).click();
        EXPECT_EQ(model.xReference, 2);
        EXPECT_FALSE(place.isEnabled());
        // The place button follows the reference radio clicked last. The Y radio for mm was
        // already checked, yet clicking it enables the button again while xReference is still 2,
        // as checked below. The form must therefore react to the click and not only to a change of
        // state.
        Control<QRadioButton>(d, kShapeYmm).click();
        EXPECT_TRUE(place.isEnabled());
        Control<QRadioButton>(d, kShapeHeadOpen).click();
        EXPECT_EQ(model.head, 1);
        EXPECT_EQ(model.xReference, 2);
        Control<QComboBox>(d, kShapeLineType).setCurrentIndex(3);
        EXPECT_EQ(model.lineType, 3);
        Click(d, kAnnotationPlace);
    });
    // Placing closes the form, and the model keeps the number of the button that ended it.
    EXPECT_EQ(model.EndButton(), kAnnotationPlace);
}

TEST_F(AnnotationFormTest, RectangleAndFigureForms) {
    Arrow& arrow = graph->arrows[0];
    RectangleDialog rectangle(services, arrow);
    Drive(rectangle, [&](QDialog& d) {
        ExpectControls<QLineEdit>(d, {kShapeX1, kShapeY1, kShapeX2, kShapeY2, kShapeLength});
        ExpectControls<QPushButton>(d, {kShapeFaceColour, kShapeColour, kAnnotationPlace});
        Type(d, kShapeX2, "10");
        EXPECT_EQ(rectangle.x2, "10");
        services.QueueColour(0x00FF00);
        Click(d, kShapeColour);
        // In this form kShapeColour is bound to the shadow colour; the face colour has a button of
        // its own.
        EXPECT_EQ(rectangle.shadowColour, 0x00FF00u);
        Ok(d);
    });
    FigureDialog figure(services, arrow);
    Drive(figure, [&](QDialog& d) {
        ExpectControls<QLineEdit>(d, {kFigureFile, kShapeX1, kShapeY1, kShapeLength});
        ExpectControls<QPushButton>(d, {kFigureBrowse, kFigureFontMapping, kAnnotationDelete});
        // The figure form has neither a place button nor a second corner, so these two lookups
        // must find nothing.
        EXPECT_EQ(d.findChild<QPushButton*>(ControlName(kAnnotationPlace)), nullptr);
        EXPECT_EQ(d.findChild<QLineEdit*>(ControlName(kShapeX2)), nullptr);
        services.QueueOpenPaths({"/tmp/a.gra"});
        Click(d, kFigureBrowse);
        EXPECT_EQ(Text(d, kFigureFile), "/tmp/a.gra");
        // The click opens the font mapping form and returns only after it has ended, so the action
        // that cancels it has to be queued beforehand.
        ActOnNextForm([](QDialog& mapping) { Cancel(mapping); });
        Click(d, kFigureFontMapping);
        EXPECT_EQ(services.dialogsShown.back(), "FONT_MAPPING");
        Cancel(d);
    });
}

TEST_F(AnnotationFormTest, FigureFormStaysOpenOnAFileThatCannotBePlayed) {
    Arrow& arrow = graph->arrows[0];
    int checks = 0;
    FigureDialog model(services, arrow, [&](const std::string& path) {
        ++checks;
        return path == "good.gra";
    });
    ActOnNextForm([&](QDialog& d) {
        Type(d, kFigureFile, "missing.gra");
        Ok(d);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(services.messages.size(), 1u);
        Type(d, kFigureFile, "good.gra");
        Ok(d);
    });
    EXPECT_EQ(RunAnnotationDialog(services, model), kOutcomeStored);
    EXPECT_EQ(arrow.graFile, "good.gra");
    // One call for "missing.gra" at the first OK and one for "good.gra" at the second make 2;
    // storing the record afterwards adds none.
    EXPECT_EQ(checks, 2) << "a file found playable is not checked again";
    EXPECT_EQ(services.messages.size(), 1u);
}

TEST_F(AnnotationFormTest, TrimmingFormBindsTheFourAxes) {
    TrimmingDialog model(*graph, TrimCorners{4000, 1500, 18000, 11500});
    Drive(model, [&](QDialog& d) {
        for (int axis = 0; axis < 4; ++axis) {
            EXPECT_TRUE(Control<QCheckBox>(d, kTrimCheckX + axis).isChecked());
            // The check boxes are numbered consecutively by axis, and the edits run in from/to
            // pairs: axis 2 has kTrimFromX + 4 and + 5. The offset 7 used below is thus the upper
            // end of axis 3.
            EXPECT_EQ(Text(d, kTrimFromX + 2 * axis).toStdString(), model.from[axis]);
            EXPECT_EQ(Text(d, kTrimFromX + 2 * axis + 1).toStdString(), model.to[axis]);
        }
        Control<QCheckBox>(d, kTrimCheckX + 2).setChecked(false);
        EXPECT_FALSE(model.use[2]);
        Type(d, kTrimFromX + 7, "3.5");
        EXPECT_EQ(model.to[3], "3.5");
        Ok(d);
    });
}

}  // namespace
}  // namespace vexo::test
