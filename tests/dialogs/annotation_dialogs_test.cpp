// The annotation dialogs as models: the common endings and outcomes, the text
// dialog's direction, fonts and reference list, the dot dialog's point count
// and label, the arrow's references and place button, the rectangle's
// normalised corners, the figure's file check, and the trimming ranges.
#include <gtest/gtest.h>

#include "dialogs/dot_dialog.h"
#include "dialogs/shape_dialogs.h"
#include "dialogs/text_dialog.h"
#include "dialogs/trimming_dialog.h"
#include "platform/encoding.h"
#include "platform/scripted_services.h"
#include "render/axis_scaling.h"

namespace vexo {
namespace {

// The annotation dialogs' captions, labels, list items and font names are compared as CP932 bytes,
// while this source holds UTF-8 literals. Strings handed to the services, such as the help keyword
// and the file filters, are compared as UTF-8 and must not pass through here.
std::string Cp932(const char* utf8) {
    return Utf8ToCp932(utf8).value();
}

// The reference cast throws std::bad_cast when a script meets another dialog than the test
// expects, so a wrong dialog fails the test instead of being read as the wrong type.
template <typename Model>
Model& As(DialogModel& model) {
    return dynamic_cast<Model&>(model);
}

class AnnotationDialogTest : public ::testing::Test {
  protected:
    AnnotationDialogTest() : graph(CreateGraph("A.VXP")) {}
    // Queues what the user does in a coming dialog. The script edits the model, and the value it
    // returns is the way the dialog ends, so it must be queued before the dialog is run.
    void Then(std::function<DialogEnding(DialogModel&)> script) {
        services.dialogScripts.push_back(std::move(script));
    }
    // Indexes 0 and 1 are the X and Y axis titles and free texts start at 2. The index is not
    // checked, so a negative one would turn into a huge offset.
    Title& title(int i) { return graph->titles[static_cast<std::size_t>(i)]; }

    ScriptedServices services;
    std::unique_ptr<Graph> graph;
};

TEST_F(AnnotationDialogTest, EndingsGiveTheOutcomesAndStoreOnlyWhenTheySay) {
    const struct {
        DialogEnding ending;
        // Stands apart from the ending because a button and an ending combine: delete goes with
        // Cancel and stores nothing, place goes with Ok and stores first.
        int button;  // 0, or the delete or place button pressed before the ending
        bool placeAllowed;
        int outcome;
        bool stored;
    } cases[] = {
        {DialogEnding::Ok, 0, false, kOutcomeStored, true},
        {DialogEnding::Close, 0, false, kOutcomeStored, true},
        {DialogEnding::Cancel, 0, true, kOutcomeNone, false},
        {DialogEnding::Cancel, kAnnotationDelete, true, kOutcomeDelete, false},
        {DialogEnding::Ok, kAnnotationPlace, true, kOutcomePlace, true},
        {DialogEnding::Failed, 0, true, kOutcomeNone, false},
    };
    // The title is put back to "old" in each round, since a round that stores leaves "new" behind
    // and would make the next one look stored too.
    for (const auto& c : cases) {
        title(2).inUse = 1;
        title(2).text.assign("old");
        TextDialog dialog(services, *graph, 2);
        dialog.placeAllowed = c.placeAllowed;
        // Capturing the row by reference is sound because RunAnnotationDialog runs the script
        // within the same round of the loop.
        Then([&](DialogModel& model) {
            As<TextDialog>(model).text = "new";
            As<TextDialog>(model).EndBy(c.button);
            return c.ending;
        });
        // A dialog that could not be shown has had no user in it, so this round swaps the editing
        // script for one that just fails. The clear is needed because the other script is already
        // queued and would be taken first.
        if (c.ending == DialogEnding::Failed) {
            services.dialogScripts.clear();
            services.dialogScripts.push_back([](DialogModel&) { return DialogEnding::Failed; });
        }
        EXPECT_EQ(RunAnnotationDialog(services, dialog), c.outcome) << c.outcome;
        EXPECT_EQ(title(2).text == "new", c.stored) << c.outcome;
    }
    // The services are shared by all six rounds, so this also proves that the five other endings
    // report no message.
    EXPECT_EQ(services.MessageTexts(), std::vector<std::string>{"Unable to display dialog"});
}

// The place button follows placeAllowed, which starts out false, and can change after the dialog
// is built. Delete does not depend on a permission that is switched on in this test.
TEST_F(AnnotationDialogTest, ThePlaceButtonIsEnabledOnlyWhenAllowed) {
    TextDialog text(services, *graph, 0);
    EXPECT_FALSE(text.Enabled(kAnnotationPlace));
    text.placeAllowed = true;
    EXPECT_TRUE(text.Enabled(kAnnotationPlace));
    EXPECT_TRUE(text.Enabled(kAnnotationDelete));
}

TEST_F(AnnotationDialogTest, TextDialogFillsFromTheTitleAndStoresTheDirectionInBothFonts) {
    PrepareTitle(*graph, 2);
    title(2).text.assign("a%sb");
    // Positions are held in hundredths of the unit shown: 1234 appears as "12.34" and -250 as
    // "-2.5", with the trailing zero dropped.
    title(2).x = 1234;
    title(2).y = -250;
    // Background 2 ticks the opaque box; clearing the box stores 1, not 0.
    title(2).background = 2;
    title(2).color = 0x0000FF;
    TextDialog dialog(services, *graph, 2);
    EXPECT_EQ(dialog.caption, "Title");
    EXPECT_EQ(*dialog.Text(kTextString), "a%sb");
    EXPECT_EQ(*dialog.Text(kTextX), "12.34");
    EXPECT_EQ(*dialog.Text(kTextY), "-2.5");
    EXPECT_TRUE(*dialog.Check(kTextOpaque));
    EXPECT_EQ(dialog.ChoiceItems(kTextDirection),
              (std::vector<std::string>{Cp932("０度"), Cp932("９０度"), Cp932("１８０度"),
                                        Cp932("２７０度")}));
    *dialog.Choice(kTextDirection) = 1;  // "９０度"
    dialog.opaque = false;
    dialog.Store();
    // The direction is a list index in steps of 90 degrees, and font angles are in tenths of a
    // degree: index 1 gives 1 x 90 x 10 = 900. Escapement and orientation are set alike in both
    // fonts, so Latin and Japanese parts of one text turn together.
    EXPECT_EQ(title(2).latinFont.lfEscapement, 900);
    EXPECT_EQ(title(2).latinFont.lfOrientation, 900);
    EXPECT_EQ(title(2).japaneseFont.lfEscapement, 900);
    EXPECT_EQ(title(2).japaneseFont.lfOrientation, 900);
    EXPECT_EQ(title(2).background, 1);
    // The untouched X field goes from 1234 to "12.34" and back without losing a hundredth.
    EXPECT_EQ(title(2).x, 1234);
    // The Y-axis title reads upwards: its dialog opens on "９０度".
    EXPECT_EQ(TextDialog(services, *graph, 1).direction, 1);
}

TEST_F(AnnotationDialogTest, TextLongerThanTheRecordIsRefusedWhole) {
    TextDialog dialog(services, *graph, 0);
    EXPECT_TRUE(dialog.SetText(kTextString, std::string(511, 'a')));
    // 509 bytes plus two characters of two bytes make 513, over the limit of 511. SetText takes
    // all or nothing, so the text set before must still be there.
    EXPECT_FALSE(dialog.SetText(kTextString, std::string(509, 'a') + Cp932("漢字")));
    EXPECT_EQ(dialog.text, std::string(511, 'a'));
}

// An edit (a paste, typing) that makes the text longer than 511 bytes keeps
// the text around it and as much of what was put in as fits, never half a
// double-byte character.
TEST_F(AnnotationDialogTest, AnEditLongerThanTheRecordKeepsWhatFits) {
    const std::string a509(509, 'a');
    struct Case {
        std::string before, edited, after;
        bool cut;
        // For an edit that is cut, this is the byte offset just past the part of the insertion
        // that was kept. In the last case 508 of the 511 bytes are taken by the old text, 3 are
        // left, one two-byte character fits, and 507 + 2 = 509. The uncut case expects the full
        // length, 6.
        std::size_t inserted;
    };
    const std::string kanji = Cp932("漢字漢字");
    // The cases using it end in a real backslash, so code that matched or cut single bytes without
    // regard to lead bytes could take half of this character for that backslash.
    const std::string so = Cp932("ソ");  // 0x83 0x5C: its second byte is a backslash
    for (const Case& c : {
             Case{"abc", "abXYZc", "abXYZc", false, 6},
             Case{"", std::string(600, 'x'), std::string(511, 'x'), true, 511},
             Case{a509, a509 + kanji, a509 + Cp932("漢"), true, 511},
             Case{a509 + "\\", "a" + kanji + a509.substr(1) + "\\", a509 + "\\", true, 1},
             Case{"ab" + a509, "ab" + std::string(20, 'Z') + a509,
                  "ab" + std::string(0, 'Z') + a509, true, 2},
             Case{"x" + std::string(508, 'y') + "\\", "x" + so + so + std::string(508, 'y') + "\\",
                  "x" + std::string(508, 'y') + "\\", true, 1},
             Case{std::string(507, 'y') + "\\", std::string(507, 'y') + so + so + "\\",
                  std::string(507, 'y') + so + "\\", true, 509},
         }) {
        TextDialog dialog(services, *graph, 0);
        // EnterText works out what was inserted against the text held before, so the starting text
        // is set straight in the field.
        dialog.text = c.before;
        const BoundDialog::TextEntry entry = dialog.EnterText(kTextString, c.edited);
        EXPECT_TRUE(entry.taken);
        EXPECT_EQ(entry.cut, c.cut) << c.edited.size();
        EXPECT_EQ(dialog.text, c.after) << c.edited.size();
        EXPECT_EQ(entry.inserted, c.inserted) << c.edited.size();
        EXPECT_LE(dialog.text.size(), 511u);
    }
    EXPECT_EQ(TextCutNote(511), "511バイトを超える分を切り捨てました");
}

TEST_F(AnnotationDialogTest, ReferenceListShowsTheOtherTextsAndPickingLoadsOne) {
    title(0).text.assign("Time");
    title(1).text.assign("Signal");
    PrepareTitle(*graph, 4);
    title(4).text.assign(std::string(45, 'x'));
    title(4).x = 500;
    title(4).color = 0x00FF00;
    PrepareTitle(*graph, 2);
    // Differs from the height of -24 that title 2 still has below, so a font taken from the
    // reference can be told from the dialog's own.
    title(4).latinFont.lfHeight = -40;
    TextDialog dialog(services, *graph, 2);
    // Title 2 is in use but missing, as a text does not refer to itself. Free texts are numbered
    // from 1, so index 4 is shown as 3, and the 45 characters are cut to 40 in the line.
    EXPECT_EQ(dialog.referenceLines,
              (std::vector<std::string>{"X:Time", "Y:Signal", "3:" + std::string(40, 'x')}));
    *dialog.Choice(kTextReference) = 2;
    // True while a chosen line has not been loaded yet; after the press below it is false again.
    EXPECT_TRUE(dialog.OkPicksReference());
    EXPECT_TRUE(dialog.Press(kTextReference));
    // The text is loaded from the title itself, not from the shortened line in the list.
    EXPECT_EQ(dialog.text, std::string(45, 'x'));
    EXPECT_EQ(dialog.x, "5");
    EXPECT_EQ(dialog.colour, 0x00FF00u);
    EXPECT_EQ(dialog.latinFont.lfHeight, -40);
    EXPECT_FALSE(dialog.OkPicksReference());
    EXPECT_EQ(dialog.referenceLines.size(), 3u);
    // Picking changes nothing in the graph until the dialog is stored.
    EXPECT_EQ(title(2).latinFont.lfHeight, -24);
    *dialog.Choice(kTextReference) = 1;
    dialog.PickReference();
    EXPECT_EQ(dialog.text, "Signal");
    // The Y-axis title just picked reads upwards, which is direction 1, so a copied direction
    // would show here.
    EXPECT_EQ(dialog.direction, 0) << "the direction stays the dialog's own";
}

TEST_F(AnnotationDialogTest, FontsHelpAndTheColourOfTheLatinFontOnly) {
    TextDialog dialog(services, *graph, 0);
    FontChoice font;
    font.lfHeight = -36;
    font.lfFaceName = "Arial";
    services.QueueFont(font, 0x112233);
    dialog.Press(kTextLatinFont);
    EXPECT_EQ(dialog.latinFont.lfHeight, -36);
    EXPECT_EQ(dialog.latinFont.lfFaceName, "Arial");
    EXPECT_EQ(dialog.colour, 0x112233u);
    font.lfFaceName = "ＭＳ ゴシック";
    // The font service hands back a UTF-8 face name and a colour. The name is converted to CP932
    // on its way into the dialog, and this second colour is dropped because a text has one colour,
    // set through the Latin font.
    services.QueueFont(font, 0x445566);
    dialog.Press(kTextJapaneseFont);
    EXPECT_EQ(dialog.japaneseFont.lfFaceName, Cp932("ＭＳ ゴシック"));
    EXPECT_EQ(dialog.colour, 0x112233u);
    dialog.Press(kTextHelp);
    ASSERT_EQ(services.helpRequests.size(), 1u);
    EXPECT_EQ(services.helpRequests[0].command, HelpCommand::Keyword);
    EXPECT_EQ(services.helpRequests[0].keyword, "文字列の書き方");
}

TEST_F(AnnotationDialogTest, DotPointCountLengthAndLabel) {
    // One field serves two purposes. For the polygon, polyline and closed curve it is a point
    // count held within 2 to 10, so "15" gives 10 and the unreadable "x" gives 2. For the others
    // it is a length in hundredths, so "3" gives 300, and the point count follows from the type: 2
    // for a rectangle, 1 for type 2.
    const struct {
        int plotType;
        const char* field;
        int points;
        int length;
    } cases[] = {
        {kDotPolygon, "15", 10, 0},   {kDotPolygon, "1", 2, 0},     {kDotPolyline, "4", 4, 0},
        {kDotClosedCurve, "x", 2, 0}, {kDotRectangle, "3", 2, 300}, {2, "5", 1, 500},
    };
    for (const auto& c : cases) {
        Dot dot;
        DotDialog dialog(services, dot);
        dialog.plotType = c.plotType;
        dialog.length = c.field;
        dialog.Store();
        EXPECT_EQ(dot.pointCount, c.points) << c.plotType << " " << c.field;
        EXPECT_EQ(dot.lineLength, c.length) << c.plotType << " " << c.field;
    }
    Dot dot;
    DotDialog dialog(services, dot);
    EXPECT_EQ(dialog.caption, Cp932("点の描き方"));
    dialog.plotType = kDotPolyline;
    // The label is worked out from the current plot type, so it changes with the field's meaning
    // without a new dialog.
    EXPECT_EQ(*dialog.Label(kDotLengthLabel), Cp932("区点"));
    dialog.plotType = 5;
    EXPECT_EQ(*dialog.Label(kDotLengthLabel), Cp932("長さ"));
}

TEST_F(AnnotationDialogTest, DotFieldsRoundTrip) {
    Dot dot;
    dot.plotType = kDotPolygon;
    dot.pointCount = 6;
    dot.points[0] = {1500, 2000};
    dot.brush = {2, kWhite, 3};
    DotDialog dialog(services, dot);
    EXPECT_EQ(dialog.length, "6");
    EXPECT_EQ(dialog.x, "15");
    // Style and hatch share one list: hatch 3 of style 2 is entry 2 + 3 = 5. Storing must split
    // the entry again, as checked at the end.
    EXPECT_EQ(dialog.brush, 5);
    EXPECT_EQ(dialog.ChoiceItems(kDotLineType).size(), 6u);
    EXPECT_EQ(dialog.ChoiceItems(kDotBrush).size(), 8u);
    services.QueueColour(0x0000FF);
    dialog.Press(kDotColour);
    dialog.x = "400";  // beyond the page: held at the 16-bit limit, never wrapped
    dialog.lineType = 2;
    dialog.Store();
    EXPECT_EQ(dot.dotColor, 0x0000FFu);
    // 400 is 40000 hundredths; cut down to 16 bits it would have become -25536.
    EXPECT_EQ(dot.points[0].x, 32767);
    EXPECT_EQ(dot.lineType, 2);
    EXPECT_EQ(dot.brush.style, 2);
    EXPECT_EQ(dot.brush.hatch, 3);
}

TEST_F(AnnotationDialogTest, ArrowReferencesDecideThePlaceButtonAndTheClamp) {
    PrepareArrow(*graph, 0);
    Arrow& arrow = graph->arrows[0];
    ArrowDialog dialog(services, arrow);
    dialog.placeAllowed = true;
    EXPECT_EQ(dialog.caption, Cp932("矢印の描き方"));
    EXPECT_EQ(dialog.x1, " 70.00");
    EXPECT_EQ(dialog.headLength, "5");
    EXPECT_TRUE(dialog.Enabled(kAnnotationPlace));
    *dialog.Radio(kShapeXonX)->field = dialog.Radio(kShapeXonX)->value;
    // A radio button works in two steps: its value is written to the shared field, then the press
    // lets the dialog react. Both are needed here for the place button to follow.
    dialog.Press(kShapeXonX);
    EXPECT_FALSE(dialog.Enabled(kAnnotationPlace));
    *dialog.Radio(kShapeYmm)->field = 0;
    dialog.Press(kShapeYmm);
    // Choosing millimetres for Y is enough to allow placing, although X still refers to its axis.
    EXPECT_TRUE(dialog.Enabled(kAnnotationPlace));
    dialog.x1 = "1234.5";  // an axis value: kept as it is
    dialog.y1 = "400";     // millimetres: held on the page
    dialog.Radio(kShapeHeadErrorBar);
    dialog.head = 2;
    dialog.Store();
    EXPECT_EQ(arrow.xReference, 1);
    EXPECT_EQ(arrow.yReference, 0);
    EXPECT_DOUBLE_EQ(arrow.x1, 1234.5);
    // The page limit of 32767 hundredths, in millimetres. It applies to Y alone here, since an X
    // value on an axis has no page unit.
    EXPECT_DOUBLE_EQ(arrow.y1, 327.67);
    EXPECT_EQ(arrow.shape, kShapeErrorBarEnd);
}

TEST_F(AnnotationDialogTest, RectangleIsStoredWithItsCornersInOrder) {
    Arrow& arrow = graph->arrows[0];
    PrepareArrow(*graph, 0);
    arrow.shape = kShapeRectangle;
    // Set on purpose to a value the dialog must undo: a rectangle is stored in page millimetres,
    // so both references end up 0.
    arrow.xReference = 1;
    RectangleDialog dialog(services, arrow);
    EXPECT_EQ(dialog.caption, Cp932("枠の描き方"));
    dialog.x1 = "50";
    dialog.y1 = "40";
    dialog.x2 = "10";
    dialog.y2 = "20";
    dialog.shadowLength = "2";
    services.QueueColour(0x00FFFF);
    dialog.Press(kShapeFaceColour);
    dialog.Store();
    // Each coordinate is sorted on its own: X 50 and 10 become 10 and 50, Y 40 and 20 become 20
    // and 40.
    EXPECT_DOUBLE_EQ(arrow.x1, 10);
    EXPECT_DOUBLE_EQ(arrow.y1, 20);
    EXPECT_DOUBLE_EQ(arrow.x2, 50);
    EXPECT_DOUBLE_EQ(arrow.y2, 40);
    // The shadow length of a rectangle is kept in the field that holds an arrow's head length, in
    // hundredths: "2" gives 200.
    EXPECT_EQ(arrow.headLength, 200);
    EXPECT_EQ(arrow.faceColor, 0x00FFFFu);
    EXPECT_EQ(arrow.width, 40);
    EXPECT_EQ(arrow.pitch, 300);
    EXPECT_EQ(arrow.xReference, 0);
    EXPECT_EQ(arrow.yReference, 0);
}

TEST_F(AnnotationDialogTest, FigureThatCannotBePlayedIsReportedOnceAndNotStored) {
    Arrow& arrow = graph->arrows[0];
    PrepareArrow(*graph, 0);
    arrow.shape = kShapeGra;
    arrow.graFile.assign("good.gra");
    int checks = 0;
    // The check is passed in, so the test decides which figure can be played and counts how often
    // it is asked, without a real file.
    FigureDialog dialog(services, arrow, [&](const std::string& path) {
        ++checks;
        return path == "good.gra";
    });
    EXPECT_EQ(dialog.caption, Cp932("Gra-fileの貼りつけ方"));
    EXPECT_FALSE(dialog.Enabled(kAnnotationPlace));
    Then([](DialogModel& model) {
        As<FigureDialog>(model).file = "missing.gra";
        As<FigureDialog>(model).magnification = "50";
        return DialogEnding::Ok;
    });
    // The user ended with Ok, but the failed check turns the outcome into none.
    EXPECT_EQ(RunAnnotationDialog(services, dialog), kOutcomeNone);
    EXPECT_EQ(arrow.graFile, "good.gra");
    // The magnification also lives in headLength, times 100. A partly stored dialog would show
    // 5000 from the "50" typed above.
    EXPECT_EQ(arrow.headLength, 500);
    EXPECT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(checks, 1);
    Then([](DialogModel& model) {
        As<FigureDialog>(model).file = "good.gra";
        As<FigureDialog>(model).x1 = "12.5";
        As<FigureDialog>(model).magnification = "50";
        return DialogEnding::Close;
    });
    // The same dialog object is run again and Close stores just as Ok does, so a refused file does
    // not block a later attempt.
    EXPECT_EQ(RunAnnotationDialog(services, dialog), kOutcomeStored);
    EXPECT_EQ(arrow.headLength, 5000);
    EXPECT_DOUBLE_EQ(arrow.x1, 12.5);
}

TEST_F(AnnotationDialogTest, FigureBrowseFillsTheFileName) {
    Arrow& arrow = graph->arrows[0];
    FigureDialog dialog(services, arrow);
    services.QueueOpenPaths({"/data/fig.gra"});
    EXPECT_TRUE(dialog.Press(kFigureBrowse));
    EXPECT_EQ(dialog.file, "/data/fig.gra");
    // Stops the test here if no request was made, because the next check reads the first element.
    ASSERT_EQ(services.openRequests.size(), 1u);
    EXPECT_EQ(services.openRequests[0].filters,
              (std::vector<FileFilter>{{"(*.gra)", "*.gra"}, {"すべてのﾌｧｲﾙ (*.*)", "*.*"}}));
    EXPECT_FALSE(GraFilePlayable("/nonexistent/fig.gra"));
}

TEST_F(AnnotationDialogTest, TrimmingRightToLeftGivesFromAboveTo) {
    Graph& g = *graph;
    g.axes[kAxisX] = Axis{};
    g.axes[kAxisX].from = 0;
    g.axes[kAxisX].to = 100;
    g.axes[kAxisY].from = 0;
    g.axes[kAxisY].to = 50;
    // Frame 4000 … 18000 by 1500 … 11500: picked from (75 %, top) to (25 %, bottom).
    const TrimCorners corners{4000 + 10500, 1500, 4000 + 3500, 11500};
    TrimmingDialog dialog(g, corners);
    EXPECT_EQ(dialog.caption, Cp932("スケールの設定"));
    // Page points map to values within the half-unit rounding of the mapping.
    const double expected[] = {75, 25, 50, 0};
    // Relies on the four field ids being consecutive, in the order from X, to X, from Y, to Y.
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(std::stod(*dialog.Text(kTrimFromX + k)), expected[k], 0.01) << k;
    EXPECT_TRUE(*dialog.Check(kTrimCheckX + 3));
    // There are four axis boxes, offsets 0 to 3; an id beyond them yields null instead of a
    // neighbouring box.
    EXPECT_EQ(dialog.Check(kTrimCheckX + 4), nullptr);
    *dialog.Check(kTrimCheckX + 1) = false;
    dialog.Store();
    // The order picked is kept, 75 to 25, which reverses the axis. The values are not sorted as a
    // rectangle's corners are.
    EXPECT_GT(g.axes[kAxisX].from, g.axes[kAxisX].to);
    EXPECT_NEAR(g.axes[kAxisX].from, 75, 0.01);
    // The range picked for Y runs from 50 to 0, so this end would be 0 had the unchecked axis been
    // stored.
    EXPECT_DOUBLE_EQ(g.axes[kAxisY].to, 50) << "an unchecked axis keeps its range";
}

}  // namespace
}  // namespace vexo
