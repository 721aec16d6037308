// The insertion flows: new items at the lowest free index, what each dialog
// outcome does to the record, the modified flag and the window, placing, the
// choose-and-edit lists, the legend and the text from the clipboard.
#include "dialogs/annotation_insertion.h"

#include <gtest/gtest.h>

#include "analysis/entry_choice.h"
#include "dialogs/dot_dialog.h"
#include "dialogs/shape_dialogs.h"
#include "dialogs/text_dialog.h"
#include "platform/encoding.h"
#include "platform/scripted_services.h"

namespace vexo {
namespace {

// Records what the flows ask of the window.
class RecordingView final : public InsertionView {
  public:
    // Holds the requests in the order made, and tests compare the whole list, so an extra, missing
    // or swapped call fails them.
    std::vector<std::string> calls;
    bool canPlace = true;
    // 3000 right of and 2000 below the point (4000, 1500), from which the flows measure the
    // positions they store.
    PagePoint pointer{4000 + 3000, 1500 + 2000};
    struct Placement {
        int kind, index;
        bool awaitFirstPoint;
    };
    std::vector<Placement> placements;
    // Counted apart from the call list, so the expected lists do not mention it.
    int documentModified = 0;

    void ClearSelection() override { calls.push_back("clear"); }
    // Written as kind, index, point and drawing: "select 2 2 0 none" is kind 2, record 2, point 0,
    // with no marking drawn.
    void Select(int kind, int index, int point, SelectionDrawing drawing) override {
        const char* how = drawing == SelectionDrawing::Marker   ? "marker"
                          : drawing == SelectionDrawing::Rubber ? "rubber"
                                                                : "none";
        calls.push_back("select " + std::to_string(kind) + " " + std::to_string(index) + " " +
                        std::to_string(point) + " " + how);
    }
    void LayOutText(int index, bool draw) override {
        calls.push_back((draw ? "draw text " : "lay out text ") + std::to_string(index));
    }
    void LayOutDot(int index) override { calls.push_back("lay out dot " + std::to_string(index)); }
    void EraseBox(const Box&) override { calls.push_back("erase box"); }
    void EraseShape(const Arrow&) override { calls.push_back("erase shape"); }
    void Repaint() override { calls.push_back("repaint"); }
    void DocumentModified() override { ++documentModified; }
    bool CanPlace() const override { return canPlace; }
    PagePoint Pointer() const override { return pointer; }
    // The start point is dropped; tests see the pointer's effect through the positions stored in
    // the records.
    void StartPlacement(int kind, int index, PagePoint, bool awaitFirstPoint) override {
        placements.push_back({kind, index, awaitFirstPoint});
    }
};

class InsertionTest : public ::testing::Test {
  protected:
    // The insertion refers to the three objects and does not own them. Members are built in the
    // order declared, so it must stay below services, view and graph.
    InsertionTest() : graph(CreateGraph("A.VXP")), at{*graph, services, view} {}

    // The next dialog ends with `ending` after `edit`, pressing `button` first.
    template <typename Model>
    void Then(DialogEnding ending, int button = 0, std::function<void(Model&)> edit = {}) {
        // Everything is captured by value because the script runs after this function has
        // returned. A reference to the edit or the button would be dangling by then.
        services.dialogScripts.push_back([=](DialogModel& model) {
            auto& dialog = dynamic_cast<Model&>(model);
            // Read before the edit runs, so it records the button as the dialog opened.
            placeAllowed.push_back(dialog.Enabled(kAnnotationPlace));
            if (edit) edit(dialog);
            // Called even for button 0, which stands for no button, and after the edit, as a user
            // fills in the fields before pressing.
            dialog.EndBy(button);
            return ending;
        });
    }
    Title& title(int i) { return graph->titles[static_cast<std::size_t>(i)]; }

    ScriptedServices services;
    RecordingView view;
    std::unique_ptr<Graph> graph;
    Insertion at;
    std::vector<bool> placeAllowed;  // the place button's state in each dialog shown
};

TEST_F(InsertionTest, XAxisTitleCreatedWithDefaultsAndDeletedLeavesNothingChanged) {
    // An empty record makes the flow create the axis title anew, which is why the default position
    // and font appear in the dialog.
    title(0) = Title{};
    Then<TextDialog>(DialogEnding::Cancel, kAnnotationDelete, [](TextDialog& d) {
        EXPECT_EQ(d.x, "0");
        EXPECT_EQ(d.y, "115");
        EXPECT_EQ(d.latinFont.lfFaceName, "Times New Roman");
    });
    // Creating and deleting within one dialog cancel out: the result is false, the graph still
    // counts as unchanged and the window is not told of a change.
    EXPECT_FALSE(EditTextItem(at, 0, std::nullopt, true, false));
    EXPECT_FALSE(title(0).inUse);
    EXPECT_EQ(graph->unchanged, 1);
    EXPECT_EQ(view.documentModified, 0);
    EXPECT_TRUE(placeAllowed[0]);
}

TEST_F(InsertionTest, OkKeepsTheTextSelectsItAndRepaints) {
    Then<TextDialog>(DialogEnding::Ok, 0, [](TextDialog& d) { d.text = "x%sub%"; });
    // Index -1 asks for a new text. It becomes record 2, the lowest index after the two axis
    // titles.
    EXPECT_TRUE(EditTextItem(at, -1, std::nullopt, true, true));
    EXPECT_TRUE(title(2).inUse);
    EXPECT_EQ(title(2).text, "x%sub%");
    // The flag works the other way round from its use in the window: 1 means nothing changed, and
    // a stored edit clears it.
    EXPECT_EQ(graph->unchanged, 0);
    EXPECT_EQ(view.documentModified, 1);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"clear", "lay out text 2", "select 2 2 0 none",
                                                    "repaint"}));
}

TEST_F(InsertionTest, NewTextTakesTheLowestFreeIndexAndCancelRemovesIt) {
    for (int i : {2, 3, 5}) PrepareTitle(*graph, i);
    // Records 2, 3 and 5 are taken, so the gap at 4 is used before 6.
    EXPECT_EQ(FreeTextIndex(*graph), 4);
    Then<TextDialog>(DialogEnding::Cancel);
    // The text given for the new record goes away with it on Cancel.
    EXPECT_FALSE(EditTextItem(at, -1, std::string_view("ab"), true, true));
    EXPECT_FALSE(title(4).inUse);
    EXPECT_EQ(graph->unchanged, 1);
    for (int i = 2; i < kTitleCount; ++i) title(i).inUse = 1;
    EXPECT_FALSE(EditTextItem(at, -1, std::nullopt, true, true));
    // The one dialog counted is the cancelled one above; with no free record the flow stops before
    // showing another.
    EXPECT_TRUE(services.dialogsShown.size() == 1) << "a full table shows nothing";
}

TEST_F(InsertionTest, DeletingAnExistingTextTakesItOutOfUse) {
    PrepareTitle(*graph, 2);
    Then<TextDialog>(DialogEnding::Cancel, kAnnotationDelete);
    // Unlike deleting a text that was just created, this is a real change, so the flow returns
    // true and clears the unchanged flag.
    EXPECT_TRUE(EditTextItem(at, 2, std::nullopt, true, true));
    EXPECT_FALSE(title(2).inUse);
    EXPECT_EQ(graph->unchanged, 0);
    EXPECT_EQ(view.calls, (std::vector<std::string>{"clear", "repaint"}));
}

TEST_F(InsertionTest, PlacingATextPutsItsAnchorAtThePointerAndStartsThePlacement) {
    PrepareTitle(*graph, 2);
    // Stored positions do not include the magnification, so the pointer's offset is divided by it:
    // 3000 / 2 = 1500 and 2000 / 2 = 1000.
    graph->magnification = 200;
    Then<TextDialog>(DialogEnding::Ok, kAnnotationPlace);
    EXPECT_TRUE(EditTextItem(at, 2, std::nullopt, true, true));
    EXPECT_EQ(title(2).x, 1500);  // 3000 page units from the corner at 200 %
    EXPECT_EQ(title(2).y, 1000);
    EXPECT_FALSE(title(2).inUse) << "out of the graph until placed";
    // The old box has to be erased before the text is laid out at its new place, as the layout
    // replaces the position to be erased.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"clear", "erase box", "lay out text 2",
                                                    "select 2 2 0 rubber"}));
    ASSERT_EQ(view.placements.size(), 1u);
    EXPECT_EQ(view.placements[0].kind, kSelectText);
    EXPECT_FALSE(view.placements[0].awaitFirstPoint);
}

// Two permissions are needed: the caller allows placing here, but the window does not, and that
// alone disables the button.
TEST_F(InsertionTest, WithoutPlacingInTheWindowThePlaceButtonIsDisabled) {
    view.canPlace = false;
    Then<TextDialog>(DialogEnding::Cancel);
    EditTextItem(at, -1, std::nullopt, true, true);
    EXPECT_FALSE(placeAllowed[0]);
}

TEST_F(InsertionTest, NewDotOkLaysItsPointsOutFromTheDefaultPosition) {
    const struct {
        int plotType;
        const char* count;
        std::vector<DotPoint> points;
    } cases[] = {
        {kDotPolygon, "4", {{10500, 1500}, {11500, 2500}, {10500, 3500}, {9500, 2500}}},
        {kDotPolyline, "4", {{10500, 2500}, {11500, 2500}, {11500, 3500}, {12500, 3500}}},
        {2, "5", {{10500, 2500}}},
    };
    for (const auto& c : cases) {
        // Frees record 0 so that each round creates a new dot in it instead of moving on to record
        // 1.
        graph->dots[0] = Dot{};
        Then<DotDialog>(DialogEnding::Ok, 0, [&](DotDialog& d) {
            EXPECT_EQ(d.x, "105");
            EXPECT_EQ(d.y, "25");
            d.plotType = c.plotType;
            d.length = c.count;
            d.x = "1";  // the default position wins after OK on a new dot
        });
        EXPECT_TRUE(EditDotItem(at, -1, true));
        const Dot& dot = graph->dots[0];
        ASSERT_EQ(dot.pointCount, static_cast<int>(c.points.size())) << c.plotType;
        for (std::size_t i = 0; i < c.points.size(); ++i) {
            // One unit of tolerance allows for rounding in the computed points.
            EXPECT_NEAR(dot.points[i].x, c.points[i].x, 1) << c.plotType << " point " << i;
            EXPECT_NEAR(dot.points[i].y, c.points[i].y, 1) << c.plotType << " point " << i;
        }
    }
    EXPECT_EQ(view.calls.back(), "repaint");
}

TEST_F(InsertionTest, PlacingARectangleDotWaitsForItsFirstCorner) {
    Then<DotDialog>(DialogEnding::Ok, kAnnotationPlace,
                    [](DotDialog& d) { d.plotType = kDotRectangle; });
    EXPECT_TRUE(EditDotItem(at, -1, true));
    EXPECT_FALSE(graph->dots[0].inUse);
    ASSERT_EQ(view.placements.size(), 1u);
    // A rectangle needs two corners, so the placement starts with the first one still to be
    // chosen.
    EXPECT_TRUE(view.placements[0].awaitFirstPoint);
    Then<DotDialog>(DialogEnding::Ok, kAnnotationPlace);
    // The dot above was taken out of use for its placement, so record 0 is free again and this dot
    // reuses it.
    EXPECT_TRUE(EditDotItem(at, -1, true));
    EXPECT_EQ(graph->dots[0].points[0].x, 3000) << "a marker dot follows the pointer";
    EXPECT_FALSE(view.placements[1].awaitFirstPoint);
}

TEST_F(InsertionTest, NewShapesGetTheirKindDefaults) {
    Then<RectangleDialog>(DialogEnding::Ok, 0, [](RectangleDialog& d) {
        EXPECT_EQ(d.x1, " 70.00");
        EXPECT_EQ(d.x2, " 90.00");
        EXPECT_EQ(d.shadowLength, "1");
    });
    // Rectangles, arrows and figures share one table, so the three flows take records 0, 1 and 2
    // in turn.
    EXPECT_TRUE(EditShapeItem(at, -1, true, ShapeKind::Rectangles));
    EXPECT_EQ(graph->arrows[0].shape, kShapeRectangle);
    EXPECT_EQ(view.calls.back(), "select 18 0 0 marker");
    Then<ArrowDialog>(DialogEnding::Ok);
    EXPECT_TRUE(EditShapeItem(at, -1, true, ShapeKind::Arrows));
    EXPECT_EQ(graph->arrows[1].shape, kShapeFilledHead);
    EXPECT_EQ(view.calls.back(), "select 5 1 0 marker");
    Then<FigureDialog>(DialogEnding::Cancel);
    EXPECT_FALSE(EditShapeItem(at, -1, true, ShapeKind::Figures));
    // Cancel gives the record back, leaving the table as it was before the figure.
    EXPECT_FALSE(graph->arrows[2].inUse);
    EXPECT_EQ(services.dialogsShown,
              (std::vector<std::string>{"SET_RECTANGLE", "SET_ARROW", "SET_GRAFILE"}));
}

TEST_F(InsertionTest, AnAxisReferencedArrowKeepsItsXEndsWhenPlaced) {
    PrepareArrow(*graph, 0);
    graph->arrows[0].inUse = 1;
    Then<ArrowDialog>(DialogEnding::Ok, kAnnotationPlace, [](ArrowDialog& d) {
        d.xReference = 1;
        d.x1 = "0.25";
        d.x2 = "0.75";
    });
    EXPECT_TRUE(EditShapeItem(at, 0, true, ShapeKind::Arrows));
    const Arrow& arrow = graph->arrows[0];
    // X values on an axis are not page positions, so the pointer must not replace them. Y is in
    // millimetres, so both ends go to the pointer: 2000 hundredths is 20.
    EXPECT_DOUBLE_EQ(arrow.x1, 0.25);
    EXPECT_DOUBLE_EQ(arrow.x2, 0.75);
    EXPECT_DOUBLE_EQ(arrow.y1, 20);
    EXPECT_DOUBLE_EQ(arrow.y2, 20);
    EXPECT_FALSE(arrow.inUse);
    // No selection follows the erasing, unlike a placed text, because the arrow's first point is
    // still awaited.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"clear", "erase shape"}));
    ASSERT_EQ(view.placements.size(), 1u);
    EXPECT_EQ(view.placements[0].kind, kSelectArrow);
    EXPECT_TRUE(view.placements[0].awaitFirstPoint);
}

TEST_F(InsertionTest, TwoChosenArrowsAreEditedInTurnWithoutPlacing) {
    for (int i : {1, 3}) {
        PrepareArrow(*graph, i);
        graph->arrows[static_cast<std::size_t>(i)].inUse = 1;
    }
    // Scripts are used in the order queued, so the list's script must come before the two arrow
    // dialogs it leads to.
    services.dialogScripts.push_back([](DialogModel& model) {
        auto& list = dynamic_cast<AnnotationListDialog&>(model);
        // Sized from the items shown, so the script ticks whatever the list offers.
        list.selected.assign(list.items.size(), true);
        return DialogEnding::Ok;
    });
    std::vector<double> edited;
    for (int k = 0; k < 2; ++k)
        Then<ArrowDialog>(DialogEnding::Ok, 0, [&](ArrowDialog& d) { d.headLength = "7"; });
    ChooseAndEditShapes(at, ShapeKind::Arrows);
    EXPECT_EQ(services.dialogsShown,
              (std::vector<std::string>{"LISTDIALOG", "SET_ARROW", "SET_ARROW"}));
    // With more than one item chosen, placing is off in each dialog, although the window allows
    // it.
    EXPECT_EQ(placeAllowed, (std::vector<bool>{false, false}));
    EXPECT_EQ(graph->arrows[1].headLength, 700);
    EXPECT_EQ(graph->arrows[3].headLength, 700);
}

TEST_F(InsertionTest, SeveralChosenTextsAreDrawnEachAndRepaintedOnce) {
    for (int i : {2, 3}) PrepareTitle(*graph, i);
    services.dialogScripts.push_back([](DialogModel& model) {
        auto& list = dynamic_cast<AnnotationListDialog&>(model);
        list.selected.assign(list.items.size(), true);
        return DialogEnding::Ok;
    });
    Then<TextDialog>(DialogEnding::Ok);
    Then<TextDialog>(DialogEnding::Ok);
    ChooseAndEditTexts(at);
    // Each text is drawn by itself as its dialog ends, and the full repaint waits until the last
    // one is done.
    EXPECT_EQ(view.calls,
              (std::vector<std::string>{"clear", "draw text 2", "select 2 2 0 none", "clear",
                                        "draw text 3", "select 2 3 0 none", "repaint"}));
}

TEST_F(InsertionTest, AnEmptyListEditsANewItemAtOnce) {
    Then<DotDialog>(DialogEnding::Ok);
    // With no dot in use there is nothing to choose from, so the list is skipped. Placing stays
    // allowed, as one item is edited.
    ChooseAndEditDots(at);
    EXPECT_EQ(services.dialogsShown, std::vector<std::string>{"SET_DOT"});
    EXPECT_TRUE(graph->dots[0].inUse);
    EXPECT_TRUE(placeAllowed[0]);
}

TEST_F(InsertionTest, LegendForEntriesOneAndThree) {
    EntrySelection chosen{};
    // Indexes 0 and 2 are entries 1 and 3, which the legend writes as two-digit numbers counted
    // from 1. The lines are joined by a backslash and an n, two characters and not a line break.
    chosen[0] = chosen[2] = true;
    EXPECT_EQ(LegendText(chosen), "%01E%01N\\n%03E%03N");
    // Three entries give the list three rows, matching the three flags the script assigns.
    for (const char* name : {"a.dat", "b.dat", "c.dat"})
        NewDataEntry(*graph, services, name, 0, -1, 0, 0);
    services.dialogScripts.push_back([](DialogModel& model) {
        auto& list = dynamic_cast<EntryListDialog&>(model);
        EXPECT_EQ(list.caption, "凡例をつけるメモリー");
        list.selected = {true, false, true};
        return DialogEnding::Ok;
    });
    Then<TextDialog>(DialogEnding::Ok, 0,
                     [](TextDialog& d) { EXPECT_EQ(d.text, "%01E%01N\\n%03E%03N"); });
    InsertLegend(at);
    EXPECT_EQ(title(2).text, "%01E%01N\\n%03E%03N");
}

TEST_F(InsertionTest, ClipboardTextBecomesATextRecord) {
    EXPECT_EQ(ClipboardTextForTitle("a\r\nb"), "a\\nb");
    EXPECT_EQ(ClipboardTextForTitle("温度\r\n"), Utf8ToCp932("温度\\n").value());
    // Long text: cut to 511 bytes, never inside a double-byte character.
    const std::string kanji =
        ClipboardTextForTitle(std::string(10'000'000, 'a').replace(0, 3, "漢"));
    // The kanji takes three bytes in UTF-8 but two in CP932, so the limit is filled by 2 + 509
    // bytes. It is counted after conversion.
    EXPECT_EQ(kanji.size(), 511u);
    const std::string wide = ClipboardTextForTitle([] {
        std::string s;
        for (int i = 0; i < 300; ++i) s += "字";
        return s;
    }());
    // 255 characters take 510 bytes; the next would need bytes 511 and 512, so one byte stays
    // unused.
    EXPECT_EQ(wide.size(), 510u);
    // Binary data: what precedes the first byte that is no text, or nothing.
    EXPECT_EQ(ClipboardTextForTitle(std::string("ok\xff\xfe", 4)), "ok");
    // The string has four bytes starting with a zero byte, which counts as no text, so the "abc"
    // after it is not looked at.
    EXPECT_EQ(ClipboardTextForTitle(std::string("\0abc", 4)), "");
    EXPECT_EQ(ClipboardTextForTitle("a\xe2\x82"), "a");  // a cut UTF-8 sequence

    // Starts as true so that the check below proves the function writes false when nothing is cut.
    // 511 bytes are the last length that fits whole; 512 is the first that is cut.
    bool cut = true;
    EXPECT_EQ(ClipboardTextForTitle(std::string(511, 'a'), &cut).size(), 511u);
    EXPECT_FALSE(cut);
    EXPECT_EQ(ClipboardTextForTitle(std::string(512, 'a'), &cut).size(), 511u);
    EXPECT_TRUE(cut);

    services.clipboard = {{kClipboardTextFormat, "a\r\nb"}};
    Then<TextDialog>(DialogEnding::Ok);
    PasteTextFromClipboard(at);
    EXPECT_EQ(title(2).text, "a\\nb");
    // Part 1 of the status bar is not touched when the text fits whole.
    EXPECT_EQ(services.statusText.count(1), 0u);
    // Too long for a text: the dialog opens on what fits, and the status bar says so.
    services.clipboard = {{kClipboardTextFormat, std::string(600, 'z')}};
    Then<TextDialog>(DialogEnding::Ok);
    PasteTextFromClipboard(at);
    // The first paste holds record 2, so this one goes to 3.
    EXPECT_EQ(title(3).text, std::string(511, 'z'));
    EXPECT_EQ(services.statusText[1], "511バイトを超える分を切り捨てました");
    services.clipboard.clear();
    PasteTextFromClipboard(at);
    // Two dialogs came from the two pastes above, and the empty clipboard adds none.
    EXPECT_EQ(services.dialogsShown.size(), 2u) << "no text on the clipboard: nothing";
}

TEST_F(InsertionTest, TheSelectionOpensTheItemsDialog) {
    PrepareArrow(*graph, 4);
    graph->arrows[4].inUse = 1;
    graph->arrows[4].shape = kShapeRectangle;
    Then<RectangleDialog>(DialogEnding::Cancel);
    // The dialog is chosen for the record's shape: kind 21 opens the rectangle dialog here, though
    // a new rectangle is selected as kind 18 in the test of the defaults.
    EXPECT_FALSE(OpenAnnotationDialog(at, 21, 4));
    Then<TextDialog>(DialogEnding::Cancel);
    EXPECT_FALSE(OpenAnnotationDialog(at, kSelectText, 1));
    // Kind 14 has no annotation dialog: the result is false and nothing is shown, as the two names
    // below confirm.
    EXPECT_FALSE(OpenAnnotationDialog(at, 14, 0));
    EXPECT_EQ(services.dialogsShown, (std::vector<std::string>{"SET_RECTANGLE", "SetLegend"}));
    // Cancel on a record that already existed leaves it in use, unlike Cancel on a new one.
    EXPECT_TRUE(graph->arrows[4].inUse);
}

}  // namespace
}  // namespace vexo
