// The data operations: showing and hiding entries, reading values with the
// cross-hair, masks and their list, saving and copying points and curves as
// text, and pasting clipboard text as a data file.
#include "dialogs/data_operations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "analysis/entry_choice.h"
#include "data/data_points.h"
#include "dialogs/mask_dialog.h"
#include "dialogs/read_data_dialog.h"
#include "dialogs/settings.h"
#include "graphset/graph_set.h"
#include "platform/scripted_services.h"
#include "render/axis_scaling.h"
#include "surface/recording_surface.h"
#include "tests/platform/temp_directory.h"
#include "tests/support/counting_view.h"

namespace vexo {
namespace {

// The save chooser of data files: data files first, then every file.
const std::vector<FileFilter> kDataFileFilters = {{"*.dat *.da$ *.txt", "*.dat;*.da$;*.txt"},
                                                  {"*.*", "*.*"}};

using testing::ReadBytes;
using testing::TempDirectory;
using testing::WriteBytes;

// A list-dialog answer choosing the items at `positions` with `ending`.
std::function<DialogEnding(DialogModel&)> Choose(std::vector<std::size_t> positions,
                                                 DialogEnding ending = DialogEnding::Ok) {
    // Both captures are copies because the script runs only later, when the operation opens its
    // dialog, and by then the arguments of Choose are gone.
    return [positions, ending](DialogModel& model) {
        auto& list = dynamic_cast<EntryListDialog&>(model);
        // The dialog arrives with a preselection of its own, so it is cleared first and the answer
        // holds exactly `positions`. The flags are sized to the items, and at() throws for a
        // position the list does not have, which makes a list shorter than expected fail the test.
        list.selected.assign(list.items.size(), false);
        for (std::size_t p : positions) list.selected.at(p) = true;
        return ending;
    };
}

// Splits at CR LF and drops the terminators: "a\r\nb\r\n" gives {"a", "b"}, with start going 0, 3,
// 6 and the loop ending at the text's size. An empty text gives no lines. A last line without a
// terminator is recorded as a failure and left out of the result.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
        // EXPECT_NE only records the failure, so the loop has to be left by hand. With npos, end +
        // 2 would overflow to 1 and the scan would start again near the front of the text.
        if (end == std::string::npos) break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Holds one graph with two entries: four points of y = x² apart from the first, (1, 2), and two
// points in b.dat. The order of the members counts: the directory comes first because the set's
// path is built from it, and ops comes after the set, services, view and settings it is
// constructed from. Destruction runs the other way, so the directory goes last.
class DataOperationsTest : public ::testing::Test {
  protected:
    // The graph has to exist before Add, which puts its entries into the current graph. The axes,
    // 0 … 10 and 0 … 20, are set after the entries and hold every point of both, the farthest
    // being (4, 16), so a test that needs a point outside must narrow an axis itself.
    void SetUp() override {
        set.AddGraph();
        settings.tempDir = dir.path() + "/";
        Add("a.dat", "1 2\r\n2 4\r\n3 9\r\n4 16\r\n");
        Add("b.dat", "0.5 1\r\n1.5 2\r\n");
        Graph& g = graph();
        g.scaleSet = 1;
        g.axes[kAxisX].from = g.axes[kAxisU].from = 0;
        g.axes[kAxisX].to = g.axes[kAxisU].to = 10;
        g.axes[kAxisY].from = g.axes[kAxisR].from = 0;
        g.axes[kAxisY].to = g.axes[kAxisR].to = 20;
        ops.documentModified = [this] { ++documentChanges; };
        // The drawing runs at once on the recording surface, so the transcript is complete as soon
        // as the operation returns.
        ops.drawImmediately = [this](const std::function<void(Surface&)>& draw) { draw(surface); };
        // Zeroed last, so that a test counts only the view calls of the operation it runs and not
        // those of the setup.
        view.invalidations = view.repaints = 0;
    }
    // The bytes must be on disk before NewDataEntry is given the path. A negative result means no
    // entry was made. ASSERT_GE ends only Add, not the test that called it, so a test goes on
    // after a failed Add.
    void Add(const char* name, const std::string& bytes) {
        WriteBytes(dir / name, bytes);
        ASSERT_GE(NewDataEntry(graph(), services, dir / name, 0, -1, 0, 0), 0);
    }
    // Looks the current graph up at each call and dereferences it unchecked, so it is usable only
    // once SetUp has added one.
    Graph& graph() { return *set.Current(); }

    TempDirectory dir;
    ScriptedServices services;
    test::CountingView view;
    GraphSet set{services, view, (dir / "vexowin")};
    Settings settings = DefaultSettings();
    DataOperations ops{set, services, view, settings};
    RecordingSurface surface;
    int documentChanges = 0;
};

// --- The text form --------------------------------------------------------------------

TEST(PointText, ValuesAndInvalidValues) {
    // A sign is written for positive numbers too, and six decimals follow the point. An invalid
    // value replaces just its own field, so the comma and the other value stay in place, as the
    // MISSING_VALUE case below shows.
    EXPECT_EQ(PointLine(1, -2.5), "+1.000000e+00,-2.500000e+00\r\n");
    EXPECT_EQ(PointLine(MASKED_VALUE, MASKED_VALUE), " ERROR_VALUE , ERROR_VALUE \r\n");
    EXPECT_EQ(PointLine(MISSING_VALUE, 3), " ERROR_VALUE ,+3.000000e+00\r\n");
    // Very large numbers are still written as numbers and not taken for one of the two markers;
    // the exponent simply grows to three digits.
    EXPECT_EQ(PointLine(1e300, -1e299), "+1.000000e+300,-1.000000e+299\r\n");
}

// --- Showing and hiding -----------------------------------------------------------------

TEST_F(DataOperationsTest, ShowHideListsEveryEntryPreselectedAndAlwaysAsks) {
    // One entry is hidden and is a function rather than plain data, so the list has to show both
    // kinds and take its preselection from each entry's visible flag.
    graph().entry(1).visible = 0;
    graph().entry(1).kind = Kind::Function;
    services.dialogScripts.push_back([](DialogModel& model) {
        auto& list = dynamic_cast<EntryListDialog&>(model);
        EXPECT_EQ(list.caption, "表示するファイルの選択");
        EXPECT_EQ(list.items.size(), 2u);
        EXPECT_EQ(list.selected, (std::vector<bool>{true, false}));
        // Swapping both flags exercises a hide and a show in a single answer, yet the document is
        // reported modified once and the view invalidated once.
        list.selected = {false, true};
        return DialogEnding::Ok;
    });
    ops.ShowHideEntries();
    EXPECT_EQ(graph().entry(0).visible, 0);
    EXPECT_EQ(graph().entry(1).visible, 1);
    EXPECT_EQ(graph().unchanged, 0);
    EXPECT_EQ(documentChanges, 1);
    EXPECT_EQ(view.invalidations, 1);

    // Cancel changes nothing, even with a single entry the list is shown.
    RemoveDataEntry(graph(), 1);
    // Entry 0 is already hidden by the first round, so the telling check here is documentChanges
    // staying at 1.
    services.dialogScripts.push_back(Choose({}, DialogEnding::Cancel));
    ops.ShowHideEntries();
    EXPECT_EQ(services.dialogsShown.size(), 2u);
    EXPECT_EQ(graph().entry(0).visible, 0);
    EXPECT_EQ(documentChanges, 1);
}

// --- Reading values -----------------------------------------------------------------------

std::vector<ReadPoint> SortedPoints(std::vector<std::pair<double, double>> values) {
    // Initialisers in braces are evaluated from left to right, so n++ takes effect before 10 * n
    // is read. The first point gets number 0 and page position (10, 20), the third gets number 2
    // and (30, 60).
    std::vector<ReadPoint> points;
    int n = 0;
    for (auto [x, y] : values) points.push_back({x, y, n++, 10 * n, 20 * n});
    return points;
}

TEST(ReadDataDialog, StartsInTheMiddleAndWrapsAtBothEnds) {
    std::vector<std::pair<int, int>> toggles;
    ReadDataDialog dialog(SortedPoints({{1, 10}, {2, 20}, {3, 30}, {4, 40}, {5, 50}}),
                          [&](int x, int y) { toggles.emplace_back(x, y); });
    EXPECT_EQ(dialog.caption, "\x92l\x82\xf0\x93\xc7\x82\xde");  // 値を読む
    // The start is the size divided by two: five points give index 2, the third point. The number
    // field shows the point's own number, which counts from 0.
    EXPECT_EQ(dialog.CurrentIndex(), 2u);
    EXPECT_EQ(*dialog.Label(ReadDataDialog::kNumberField), "2");
    EXPECT_EQ(*dialog.Label(ReadDataDialog::kXField), "3.0000e+00");
    EXPECT_EQ(*dialog.Label(ReadDataDialog::kYField), "3.0000e+01");
    dialog.Press(ReadDataDialog::kBackOne);
    dialog.Press(ReadDataDialog::kBackOne);
    EXPECT_EQ(dialog.CurrentIndex(), 0u);
    dialog.Press(ReadDataDialog::kBackOne);  // "<" on the first wraps to the last
    EXPECT_EQ(dialog.CurrentIndex(), 4u);
    dialog.Press(ReadDataDialog::kNextOne);
    EXPECT_EQ(dialog.CurrentIndex(), 0u);
    // Ten steps over five points are two full turns, so the index is 0 again, and the same holds
    // for ten back. A press that ends on the same point toggles nothing: of the six presses four
    // change the index, which gives the 8 toggles checked below. Construction draws nothing
    // itself.
    dialog.Press(ReadDataDialog::kNextTen);  // 10 forward over 5 points
    EXPECT_EQ(dialog.CurrentIndex(), 0u);
    dialog.Press(ReadDataDialog::kBackTen);
    EXPECT_EQ(dialog.CurrentIndex(), 0u);
    // Each move takes the cross-hair off the old point and draws it on the new one.
    ASSERT_EQ(toggles.size(), 8u);
    // Index 2 was placed at (10 * 3, 20 * 3), and the first press takes the cross-hair off there
    // before it draws it at index 1, which is (20, 40).
    EXPECT_EQ(toggles[0], std::make_pair(30, 60));
    EXPECT_EQ(toggles[1], std::make_pair(20, 40));
}

TEST(ReadDataDialog, MovesSkipInvalidXInTheirDirection) {
    ReadDataDialog dialog(SortedPoints({{MISSING_VALUE, 0}, {MISSING_VALUE, 0}, {1, 1}, {2, 2}}),
                          {});
    // Four points also start at 4 / 2 = 2, which is valid here. The dialog was given an empty
    // callback, so a move has to leave it uncalled, since calling an empty std::function throws.
    EXPECT_EQ(dialog.CurrentIndex(), 2u);
    ReadDataDialog mostlyOutside(
        SortedPoints({{MISSING_VALUE, 0}, {MISSING_VALUE, 0}, {MISSING_VALUE, 0}, {5, 5}}), {});
    EXPECT_EQ(mostlyOutside.CurrentIndex(), 3u);  // the middle is invalid: the next valid
    // The moves are made on the first dialog, which stands at 2. Going back, indexes 1 and 0 have
    // no valid X, so the search wraps round and stops at 3.
    dialog.Move(-1);                              // back past the two invalid points to the last
    EXPECT_EQ(dialog.CurrentIndex(), 3u);
    dialog.Move(1);  // forward past them to the first valid
    EXPECT_EQ(dialog.CurrentIndex(), 2u);
}

TEST(ReadDataDialog, AverageOverTheMarkedRange) {
    // An invalid Y does not stop a move the way an invalid X does; it only drops out of the
    // average. The average button stays disabled until a mark gives the range its fixed end.
    ReadDataDialog dialog(
        SortedPoints({{1, 1}, {2, MISSING_VALUE}, {3, 3}, {4, 8}, {5, MASKED_VALUE}}), {});
    EXPECT_FALSE(dialog.Enabled(ReadDataDialog::kAverage));
    dialog.Press(ReadDataDialog::kMark);  // at point 2
    EXPECT_TRUE(dialog.Enabled(ReadDataDialog::kAverage));
    // The current point may lie before the mark. The range 0 … 2 holds the Y values 1, invalid and
    // 3, so the sum 4 is divided by the 2 valid values and not by the 3 points.
    dialog.Move(-2);
    dialog.Press(ReadDataDialog::kAverage);  // points 0 … 2, the invalid Y left out
    EXPECT_EQ(dialog.AverageText(), "2.0000e+00");
    // Three steps from 0 lead to index 3 while the mark stays at 2, so the average is (3 + 8) / 2
    // = 5.5. One mark can therefore serve several averages.
    dialog.Move(3);
    dialog.Press(ReadDataDialog::kAverage);  // points 2 … 3
    EXPECT_EQ(*dialog.Label(ReadDataDialog::kAverageField), "5.5000e+00");

    // With both Y values invalid there is nothing to divide by, and the average stays an empty
    // text. The start is index 1, and the move wraps to 0, so the range covers both points.
    ReadDataDialog invalid(SortedPoints({{1, MISSING_VALUE}, {2, MASKED_VALUE}}), {});
    invalid.Press(ReadDataDialog::kMark);
    invalid.Move(1);
    invalid.Press(ReadDataDialog::kAverage);
    EXPECT_EQ(invalid.AverageText(), "");
}

TEST_F(DataOperationsTest, ReadValuesDrawsTheCrossHairAndRemovesIt) {
    // Scripts answer the dialogs in the order they were queued: this one picks the entry in the
    // list, the next one drives the reading dialog.
    services.dialogScripts.push_back(Choose({0}));
    std::vector<int> numbers;
    services.dialogScripts.push_back([&](DialogModel& model) {
        auto& read = dynamic_cast<ReadDataDialog&>(model);
        numbers.push_back(std::stoi(*read.Label(ReadDataDialog::kNumberField)));
        read.Press(ReadDataDialog::kNextOne);
        numbers.push_back(std::stoi(*read.Label(ReadDataDialog::kNumberField)));
        // The reading dialog ends with Cancel here, and the cross-hair is still taken off. XOR
        // drawing makes that possible, since drawing the same lines a second time restores what
        // was under them.
        return DialogEnding::Cancel;
    });
    ops.ReadValues();
    EXPECT_EQ(services.dialogsShown, (std::vector<std::string>{"LISTDIALOG2", "READ_DATA"}));
    EXPECT_EQ(numbers, (std::vector<int>{2, 3}));
    // Drawn, moved (twice), removed: four XOR cross-hairs, each two red lines.
    const std::string transcript = surface.Transcript();
    std::size_t lines = 0;
    for (std::size_t at = transcript.find("LineTo"); at != std::string::npos;
         at = transcript.find("LineTo", at + 1))
        ++lines;
    EXPECT_EQ(lines, 8u);
    EXPECT_NE(transcript.find(" xor"), std::string::npos);
    // The point (3, 9) of the first entry crosses the frame at its page position.
    const AxisTransform t = GetAxisTransform(graph(), kAxisX, kAxisY);
    // The expected column is worked out with the same transform and truncation the page uses. Four
    // points start at index 2, so (3, 9) is the first point the cross-hair marks.
    const int px = TruncatePage(3 * t.sx + t.ox);
    EXPECT_NE(transcript.find("MoveTo " + std::to_string(px) + " "), std::string::npos);
}

TEST_F(DataOperationsTest, ReadValuesOpensNothingWhenEveryPointIsOutsideTheAxes) {
    // The X values of the entry are 1 … 4 and the axis now covers 100 … 200, so no point is left
    // to read. Only the list is scripted, because the second dialog must not open.
    graph().axes[kAxisX].from = 100;
    graph().axes[kAxisX].to = 200;
    services.dialogScripts.push_back(Choose({0}));
    ops.ReadValues();
    EXPECT_EQ(services.dialogsShown, (std::vector<std::string>{"LISTDIALOG2"}));
    EXPECT_EQ(surface.Transcript().find("LineTo"), std::string::npos);
}

// --- Masks ---------------------------------------------------------------------------------

TEST(MaskDialog, LinesAllAndDeletionKeepsTheOrder) {
    // The targets run 0, 1, 2, 0, …; target 0 is listed as "All:" and any other as its number.
    // Each mask has a different xMin, its own k, by which it can be recognised after the deletion.
    auto graph = CreateGraph("g");
    for (int k = 0; k < 8; ++k)
        graph->masks.push_back({static_cast<std::int16_t>(k % 3), double(k), k + 0.5, -1.0, 1e6});
    int deletions = 0;
    MaskDialog dialog(*graph, [&] { ++deletions; });
    EXPECT_EQ(dialog.caption, "Data Mask \x82\xcc\x91I\x91\xf0");
    // The reference is used only up to the deletion; afterwards the lines are fetched from the
    // dialog again.
    const std::vector<std::string>& lines = *dialog.Lines(MaskDialog::kList);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "All:          0        0.5,         -1      1e+06");
    EXPECT_EQ(lines[1], "  1:          1        1.5,         -1      1e+06");
    dialog.Press(MaskDialog::kDelete);  // no selection: nothing
    EXPECT_EQ(deletions, 0);
    // Row 5 is the sixth mask. The masks at 0 … 4 stay where they are and the later ones move up
    // by one, so index 5 then holds the mask whose xMin is 6.
    dialog.selected = 5;
    dialog.Press(MaskDialog::kDelete);
    EXPECT_EQ(deletions, 1);
    ASSERT_EQ(graph->maskCount(), 7);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(graph->masks[std::size_t(k)].xMin, k < 5 ? k : k + 1);
    EXPECT_EQ(dialog.Lines(MaskDialog::kList)->size(), 7u);
    // Seven masks are below the limit. The graph is then filled behind the dialog's back, and the
    // button follows because the count is looked at when Enabled is asked.
    EXPECT_TRUE(dialog.Enabled(MaskDialog::kNew));
    while (graph->maskCount() < kMaxMasks) graph->masks.push_back({});
    EXPECT_FALSE(dialog.Enabled(MaskDialog::kNew));
}

TEST(MaskRange, CornersBecomeAxisValuesWithReciprocalAxesInverted) {
    auto graph = CreateGraph("g");
    graph->axes[kAxisX].from = 0;
    graph->axes[kAxisX].to = 10;
    graph->axes[kAxisY].from = 0;
    graph->axes[kAxisY].to = 100;
    const FrameBox f = GetFrameBox(*graph);
    const int midX = (f.x1 + f.x2) / 2, midY = (f.y1 + f.y2) / 2;
    // The corners are given far end first, so the function has to order them itself. f.y2 is the
    // edge where the Y axis starts, hence 0 … 50 for Y, while f.x2 is the end of the X axis, hence
    // 5 … 10.
    MaskRange r = MaskRangeFromCorners(*graph, f.x2, f.y2, midX, midY);
    // The tolerances allow for corners that are whole page units, which need not fall exactly on
    // the middle of the axis.
    EXPECT_NEAR(r.xMin, 5, 1e-3);
    EXPECT_NEAR(r.xMax, 10, 1e-3);
    EXPECT_NEAR(r.yMin, 0, 1e-2);
    EXPECT_NEAR(r.yMax, 50, 1e-2);

    // Reciprocal X from 0.5 to 0.1 (stored as reciprocals: 2 … 10 in data units).
    graph->axes[kAxisX].scaleType = 2;
    // 1 / 0.5 = 2 and 1 / 0.1 = 10, so an axis that falls from left to right gives a range that
    // rises.
    graph->axes[kAxisX].from = 0.5;
    graph->axes[kAxisX].to = 0.1;
    r = MaskRangeFromCorners(*graph, f.x1, f.y1, f.x2, f.y2);
    EXPECT_NEAR(r.xMin, 2, 1e-3);
    EXPECT_NEAR(r.xMax, 10, 1e-2);
    // A range across 0: the far corner's reciprocal and the far limit.
    graph->axes[kAxisX].from = -0.1;
    // 0 lies between -0.1 and 0.4 and has no reciprocal. The lower bound is 1 / 0.4 = 2.5, and
    // 1e100 stands in as the upper one; the -10 that -0.1 would give is not used.
    graph->axes[kAxisX].to = 0.4;
    r = MaskRangeFromCorners(*graph, f.x1, f.y1, f.x2, f.y2);
    EXPECT_NEAR(r.xMin, 2.5, 1e-3);
    EXPECT_EQ(r.xMax, 1e100);
}

TEST_F(DataOperationsTest, WithoutMasksANewMaskStartsAtOnce) {
    int picks = 0;
    ops.startMaskPick = [&] { ++picks; };
    ops.DataMasks();
    EXPECT_EQ(picks, 1);
    EXPECT_TRUE(services.dialogsShown.empty());

    graph().masks.push_back({1, 0, 1, 0, 1});
    services.dialogScripts.push_back([](DialogModel& model) {
        auto& masks = dynamic_cast<MaskDialog&>(model);
        // Pressing New starts a pick although the dialog then ends with Cancel, so the button and
        // not the ending decides.
        masks.Press(MaskDialog::kNew);
        return DialogEnding::Cancel;
    });
    ops.DataMasks();
    EXPECT_EQ(services.dialogsShown, (std::vector<std::string>{"MASKDIALOG"}));
    EXPECT_EQ(picks, 2);
}

TEST_F(DataOperationsTest, AllMasksEveryEntryAndAnEntryMasksItsOwn) {
    // The rectangle is given in page units, as a drag on the page would give it. It takes in (2,
    // 4) and (3, 9) of the first entry and (1.5, 2) of the second; (1, 2) and (0.5, 1) lie left of
    // 1.2 and (4, 16) lies right of 3.5.
    const FrameBox f = GetFrameBox(graph());
    // The rectangle 1.2 … 3.5 × 1 … 10 in the values of X and Y.
    const AxisTransform t = GetAxisTransform(graph(), kAxisX, kAxisY);
    auto page = [&](double x, double y) {
        return std::make_pair(TruncatePage(x * t.sx + t.ox), TruncatePage(y * t.sy + t.oy));
    };
    const auto [x1, y1] = page(1.2, 1);
    const auto [x2, y2] = page(3.5, 10);
    (void)f;
    services.dialogScripts.push_back([](DialogModel& model) {
        auto& list = dynamic_cast<EntryListDialog&>(model);
        EXPECT_EQ(list.caption, "Select files for data masking");
        EXPECT_EQ(list.newText, "&All");
        EXPECT_TRUE(list.newEnabled);
        // The All button sets newPressed and the dialog ends with Cancel, so that flag has to be
        // looked at before the ending is taken as a refusal. The Cancel at the end of this test
        // leaves it unset and adds nothing.
        list.newPressed = true;
        return DialogEnding::Cancel;
    });
    ops.AddDataMask(x1, y1, x2, y2);
    ASSERT_EQ(graph().maskCount(), 1);
    EXPECT_EQ(graph().masks[0].target, 0);
    EXPECT_EQ(MaskListLine(graph().masks[0]).substr(0, 4), "All:");
    EXPECT_EQ(graph().unchanged, 0);
    for (int entry = 0; entry < 2; ++entry) {
        std::optional<DataPoints> points = LoadDataPoints(graph(), entry, READ_XY, services);
        ASSERT_TRUE(points);
        if (entry == 0) {
            EXPECT_EQ(points->x[1], MASKED_VALUE);  // (2, 4) and (3, 9)
            EXPECT_EQ(points->x[2], MASKED_VALUE);
            EXPECT_EQ(points->x[0], 1);
        } else {
            EXPECT_EQ(points->x[0], 0.5);
            EXPECT_EQ(points->x[1], MASKED_VALUE);  // (1.5, 2)
        }
    }

    // Cleared first, so that the flags checked below can only come from the second mask.
    graph().entry(0).recomputePending = graph().entry(1).recomputePending = 0;
    services.dialogScripts.push_back(Choose({1}));
    // The corners are swapped this time, and the stored limits must still come out in rising
    // order. The target is the entry's index plus one, 1 + 1 = 2, because 0 already means every
    // entry.
    ops.AddDataMask(x2, y2, x1, y1);
    ASSERT_EQ(graph().maskCount(), 2);
    EXPECT_EQ(graph().masks[1].target, 2);
    // Only the masked entry's analysis is worked out again.
    EXPECT_EQ(graph().entry(0).recomputePending, 0);
    EXPECT_EQ(graph().entry(1).recomputePending, 1);
    EXPECT_LT(graph().masks[1].xMin, graph().masks[1].xMax);
    EXPECT_LT(graph().masks[1].yMin, graph().masks[1].yMax);

    services.dialogScripts.push_back(Choose({}, DialogEnding::Cancel));
    ops.AddDataMask(x1, y1, x2, y2);
    EXPECT_EQ(graph().maskCount(), 2);
}

// --- Saving and copying ------------------------------------------------------------------

TEST_F(DataOperationsTest, SavedPointsReadBackWithTheirValues) {
    Add("c.dat", "0.125 -3.5e-7\r\n7.75 1234.5678\r\n9.999999 19.99999\r\n");
    graph().entry(2).outsideRange = 1;  // every point, inside the axes or not
    services.dialogScripts.push_back(Choose({2}));
    services.QueueSavePath(dir / "saved.da$");
    // The result counts the points written, three here, and not the files.
    EXPECT_EQ(ops.SaveData(), 3);
    ASSERT_EQ(services.saveRequests.size(), 1u);
    EXPECT_EQ(services.saveRequests[0].defaultExtension, "DA$");
    EXPECT_EQ(services.saveRequests[0].filters, kDataFileFilters);
    EXPECT_EQ(std::filesystem::path(services.saveRequests[0].initialPath).filename(), "c.da$");
    EXPECT_EQ(Lines(ReadBytes(dir / "saved.da$"))[0], "+1.250000e-01,-3.500000e-07");

    // The saved text is loaded as a further entry, index 3, so the comparison goes through the
    // ordinary reading of data files.
    ASSERT_GE(NewDataEntry(graph(), services, dir / "saved.da$", 0, -1, 0, 0), 0);
    std::optional<DataPoints> original = LoadDataPoints(graph(), 2, READ_XY, services);
    std::optional<DataPoints> again = LoadDataPoints(graph(), 3, READ_XY, services);
    ASSERT_TRUE(original && again);
    ASSERT_EQ(again->x.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // Six decimals of the mantissa leave a relative error of at most about 5e-7. 1234.5678 is
        // written as +1.234568e+03, off by 0.0002 where 0.0012 is allowed.
        EXPECT_NEAR(again->x[i], original->x[i], 1e-6 * std::fabs(original->x[i]));
        EXPECT_NEAR(again->y[i], original->y[i], 1e-6 * std::fabs(original->y[i]));
    }
}

TEST_F(DataOperationsTest, AMaskedOrOutsidePointIsWrittenAsErrorValues) {
    // The mask's target 1 means the entry at index 0. A left-out point still takes a line, with
    // both values replaced, so the four lines keep their match with the four points.
    graph().masks.push_back({1, 1.5, 2.5, 3, 5});  // masks (2, 4) of the first entry
    graph().axes[kAxisY].to = 10;                  // (4, 16) lies outside
    services.dialogScripts.push_back(Choose({0}));
    services.QueueSavePath(dir / "masked.da$");
    ops.SaveData();
    EXPECT_EQ(
        Lines(ReadBytes(dir / "masked.da$")),
        (std::vector<std::string>{"+1.000000e+00,+2.000000e+00", " ERROR_VALUE , ERROR_VALUE ",
                                  "+3.000000e+00,+9.000000e+00", " ERROR_VALUE , ERROR_VALUE "}));
    // With the outside-range flag every point inside the file is written.
    graph().entry(0).outsideRange = 1;
    services.dialogScripts.push_back(Choose({0}));
    services.QueueSavePath(dir / "all.da$");
    ops.SaveData();
    EXPECT_EQ(Lines(ReadBytes(dir / "all.da$"))[3], "+4.000000e+00,+1.600000e+01");
}

TEST_F(DataOperationsTest, CancelEndsTheSaveAndAFailedWriteIsReported) {
    services.dialogScripts.push_back(Choose({0, 1}));
    // The first answer is a refusal, which ends the whole loop over the chosen entries and not
    // just the current one.
    services.saveAnswers.push_back({false, {}, 0});
    EXPECT_EQ(ops.SaveData(), 0);
    EXPECT_EQ(services.saveRequests.size(), 1u);  // the second entry is not offered

    services.dialogScripts.push_back(Choose({0, 1}));
    // The folder does not exist, so this write fails; it is reported and the loop goes on, unlike
    // after a cancelled chooser. The 2 returned is the number of points in b.dat.
    services.QueueSavePath(dir / "missing/x.da$");
    services.QueueSavePath(dir / "b.da$");
    EXPECT_EQ(ops.SaveData(), 2);  // only the second file counts
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].caption, "エラー");
    EXPECT_NE(services.messages[0].text.find("x.da$"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

TEST_F(DataOperationsTest, CopiesLeaveTheLastEntryOnTheClipboard) {
    services.dialogScripts.push_back(Choose({0, 1}));
    // Each chosen entry replaces what the one before it put on the clipboard, so a single item
    // remains with the two points of b.dat.
    ops.CopyData();
    ASSERT_EQ(services.clipboard.size(), 1u);
    EXPECT_EQ(services.clipboard[0].format, kClipboardTextFormat);
    EXPECT_EQ(services.clipboard[0].bytes,
              "+5.000000e-01,+1.000000e+00\r\n+1.500000e+00,+2.000000e+00\r\n");
}

TEST_F(DataOperationsTest, CopyCurvesListsAnalysedEntriesAndCopiesTheCurve) {
    // The entry exists already and only its file is rewritten, so this test relies on the points
    // being read from disk when the curve is worked out.
    WriteBytes(dir / "a.dat", "1 1\r\n2 4\r\n3 9\r\n4 16\r\n");
    DataEntry& fit = graph().entry(0);
    fit.kind = Kind::Polynomial;
    fit.degree = 2;
    fit.curveFrom = 0;
    fit.curveTo = 4;
    fit.curvePoints = 5;
    // Should the list open after all, this script would cancel it and nothing would be copied, so
    // it must stay unused.
    services.dialogScripts.push_back([](DialogModel&) { return DialogEnding::Cancel; });
    ops.CopyCurves();  // a single analysed entry is taken without the list
    EXPECT_TRUE(services.dialogsShown.empty());
    ASSERT_EQ(services.clipboard.size(), 1u);
    const std::vector<std::string> lines = Lines(services.clipboard[0].bytes);
    ASSERT_EQ(lines.size(), 5u);  // y = x² exactly through the four points
    // Only the X part is compared, since the fitted Y at 0 may keep a tiny rounding residue in
    // place of an exact zero.
    EXPECT_EQ(lines[0].substr(0, 13), "+0.000000e+00");
    EXPECT_EQ(lines[3], "+3.000000e+00,+9.000000e+00");
}

TEST_F(DataOperationsTest, AMaskChangesTheFitThatIsCopied) {
    WriteBytes(dir / "a.dat", "1 1\r\n2 2\r\n3 3\r\n4 12\r\n");
    DataEntry& fit = graph().entry(0);
    fit.kind = Kind::Polynomial;
    fit.degree = 1;
    fit.curveFrom = 0;
    fit.curveTo = 4;
    // Three points over 0 … 4 fall on x = 0, 2 and 4, so the last line is the value at the
    // outlier. With all four points the least-squares line is y = 3.4x - 4, which gives 9.6 there;
    // without the outlier it gives 4.
    fit.curvePoints = 3;
    ops.CopyCurves();
    const std::string before = services.clipboard.at(0).bytes;
    // The outlier (4, 12) masked: the line through the other three is y = x.
    const AxisTransform t = GetAxisTransform(graph(), kAxisX, kAxisY);
    auto px = [&](double x) { return TruncatePage(x * t.sx + t.ox); };
    auto py = [&](double y) { return TruncatePage(y * t.sy + t.oy); };
    services.dialogScripts.push_back(Choose({0}));
    ops.AddDataMask(px(3.5), py(11), px(4.5), py(13));
    ops.CopyCurves();
    EXPECT_NE(services.clipboard.at(0).bytes, before);
    EXPECT_EQ(Lines(services.clipboard.at(0).bytes)[2], "+4.000000e+00,+4.000000e+00");
}

// --- Pasting ---------------------------------------------------------------------------------

TEST_F(DataOperationsTest, PastedTextBecomesANumberedDataFileAndAnEntry) {
    services.clipboard = {{kClipboardTextFormat, "1\t10\n2\t20\n3\t30\n"}};
    std::vector<std::string> added;
    // The entry is made through this callback, which also proves that the paste hands over the
    // chosen path once.
    ops.addDataEntry = [&](Graph& g, std::string_view path) {
        added.emplace_back(path);
        return NewDataEntry(g, services, path, 0, -1, 0, 0);
    };
    services.QueueSavePath(dir / "$VXClP00.DAT");
    ops.PasteData();
    ASSERT_EQ(services.saveRequests.size(), 1u);
    EXPECT_EQ(services.saveRequests[0].defaultExtension, "DAT");
    EXPECT_EQ(services.saveRequests[0].filters, kDataFileFilters);
    EXPECT_EQ(services.saveRequests[0].initialPath, dir / "$VXClP00.DAT");
    // The bytes are stored as they came, with tabs and bare LF; nothing is turned into CR LF on
    // the way.
    EXPECT_EQ(ReadBytes(dir / "$VXClP00.DAT"), "1\t10\n2\t20\n3\t30\n");
    ASSERT_EQ(added.size(), 1u);
    ASSERT_EQ(graph().entryCount(), 3);
    std::optional<DataPoints> points = LoadDataPoints(graph(), 2, READ_XY, services);
    ASSERT_TRUE(points);
    EXPECT_EQ(points->y, (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(graph().scaleSet, 1);  // scaled to the data again
    EXPECT_EQ(graph().unchanged, 0);

    // The counter goes on; a cancelled chooser writes nothing.
    services.saveAnswers.push_back({false, {}, 0});
    // The number is used up even when the chooser is cancelled: this paste offers 01 and leaves
    // the counter at 2.
    ops.PasteData();
    EXPECT_EQ(services.saveRequests[1].initialPath, dir / "$VXClP01.DAT");
    EXPECT_EQ(ops.PasteCounter(), 2);
    EXPECT_EQ(graph().entryCount(), 3);
}

TEST_F(DataOperationsTest, PastedTextThatIsNotNumbersReadsAsNoPoints) {
    std::string text;
    while (text.size() < (10u << 20)) text += "name\tvalue\tcomment, with words\r\n";
    // Each line has 32 bytes, so the loop stops after 327680 lines at exactly 10 MiB, and a size
    // check then shows whether a large paste is cut or converted.
    services.clipboard = {{kClipboardTextFormat, text}};
    ops.addDataEntry = [&](Graph& g, std::string_view path) {
        return NewDataEntry(g, services, path, 0, -1, 0, 0);
    };
    services.QueueSavePath(dir / "words.dat");
    ops.PasteData();
    EXPECT_EQ(std::filesystem::file_size(dir / "words.dat"), text.size());
    ASSERT_EQ(graph().entryCount(), 3);
    std::optional<DataPoints> points = LoadDataPoints(graph(), 2, READ_XY, services);
    // Text without numbers is no failure to load: the result is there, with no points in it.
    ASSERT_TRUE(points);
    EXPECT_TRUE(points->x.empty());

    // Without text on the clipboard nothing is asked.
    services.clipboard.clear();
    ops.PasteData();
    EXPECT_EQ(services.saveRequests.size(), 1u);
}

}  // namespace
}  // namespace vexo
