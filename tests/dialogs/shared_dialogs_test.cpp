// The shared dialog models: the frame, subscript, size, input and directory
// dialogs with their limits and three endings, the About box, the lists of
// texts, dots and shapes, the style lists, and the failure message.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "dialogs/about_dialog.h"
#include "dialogs/annotation_lists.h"
#include "dialogs/directory_dialog.h"
#include "dialogs/frame_dialog.h"
#include "dialogs/input_dialog.h"
#include "dialogs/size_dialog.h"
#include "dialogs/style_lists.h"
#include "dialogs/subscript_dialog.h"
#include "graphset/graph_set.h"
#include "platform/encoding.h"
#include "platform/scripted_services.h"
#include "tests/platform/temp_directory.h"
#include "tests/support/counting_view.h"

namespace vexo {
namespace {

using testing::TempDirectory;

// A dialog answer that edits the model as `T` and ends with `ending`.
template <typename T, typename Edit>
std::function<DialogEnding(DialogModel&)> Answer(DialogEnding ending, Edit edit) {
    // The returned function plays the user when the code under test opens a dialog. The reference
    // form of dynamic_cast throws std::bad_cast if another dialog type was opened, so the type is
    // checked as well. The ending and the edit are copied in, but whatever the edit itself
    // captures by reference must live until the dialog has run.
    return [ending, edit](DialogModel& model) {
        edit(dynamic_cast<T&>(model));
        return ending;
    };
}

// Many captions are held in CP932, while the expected texts in this source are UTF-8, so they are
// converted before comparing.
std::string Utf8(std::string_view cp932) {
    return Cp932ToUtf8(cp932);
}

// Expects exactly one message, so earlier messages on the same services make it fail. ASSERT_EQ
// guards the indexing below, but it leaves just this helper; the calling test goes on.
void ExpectDialogFailureReported(const ScriptedServices& services) {
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].caption, "System Error");
    EXPECT_EQ(services.messages[0].text, "Unable to display dialog");
    EXPECT_EQ(services.messages[0].icon, MessageIcon::Error);
    EXPECT_TRUE(services.messages[0].systemModal);
}

// --- Frame ---------------------------------------------------------------------

struct FrameCase {
    const char* left;
    const char* width;
    int storedLeft;
    int storedWidth;
};

TEST(FrameDialog, PositionsAndSizesAreClampedAndKeptOnThePage) {
    // Left and width may add up to 320 mm. For 200 and 150 the left is the larger and goes down to
    // 190, 180 and 170, where 170 + 150 fits. For 280 and 280 the width drops first, after which
    // the two take turns, 12 steps each, down to 160 and 160. "abc" reads as 0 and is raised to
    // the minimum of 10 mm, as is -20.
    const FrameCase cases[] = {
        {"40", "300", 4000, 28000},    // 300 mm is at most 280 mm
        {"200", "150", 17000, 15000},  // the larger value gives way, 1000 at a time
        {"100", "250", 10000, 22000}, {"5", "0", 1000, 1000},  // at least 10 mm
        {"280", "280", 16000, 16000},  // equal values: the width gives way first
        {"abc", "-20", 1000, 1000},
    };
    for (const FrameCase& c : cases) {
        ScriptedServices services;
        test::CountingView view;
        auto graph = CreateGraph("g.vxp");
        // Top and height get the same texts as left and width, so the vertical pair is held to the
        // same expected results. Capturing by reference is fine because the dialog runs within
        // this pass of the loop.
        services.dialogScripts.push_back(Answer<FrameDialog>(DialogEnding::Ok, [&](FrameDialog& d) {
            d.left = c.left;
            d.width = c.width;
            d.top = c.left;
            d.height = c.width;
        }));
        EXPECT_EQ(OpenFrameDialog(services, view, *graph), 1);
        EXPECT_EQ(graph->frameLeft, c.storedLeft) << c.left << " " << c.width;
        EXPECT_EQ(graph->frameWidth, c.storedWidth) << c.left << " " << c.width;
        EXPECT_EQ(graph->frameTop, c.storedLeft);
        EXPECT_EQ(graph->frameHeight, c.storedWidth);
    }
}

// What storing would clamp is told first: the form names the limit, and the
// width and height stop at the page edge (320 mm) from the margin typed.
TEST(FrameDialog, FieldsNameTheLimitsStoringWouldClampTo) {
    // sizeError holds just the upper limit that the message should name; the full sentence is put
    // together in the loop.
    struct Case {
        const char* margin;
        const char* size;
        const char* marginError;  // "" when the value is taken
        const char* sizeError;
    };
    const std::string width = "「Width」には 10 ～ ";
    // The size limit is 320 less the margin, but at most 280: margin 200 leaves 120, and margin
    // 280 leaves 40, so 40 is taken and 40.5 refused. A size of 5 is below the minimum of 10 and
    // still gets the message with the upper limit, 220 for a margin of 100. With a margin of 5 the
    // margin itself is refused and the size 100 is taken.
    for (const Case& c : {
             Case{"40", "280", "", ""},
             Case{"40", "300", "", "280"},
             Case{"200", "120", "", ""},
             Case{"200", "150", "", "120"},
             Case{"280", "40", "", ""},
             Case{"280", "40.5", "", "40"},
             Case{"5", "100", "「Left margin」には 10 ～ 280 の数値を入力してください。", ""},
             Case{"100", "5", "", "220"},
         }) {
        ScriptedServices services;
        auto graph = CreateGraph("g.vxp");
        FrameDialog dialog(services, *graph);
        dialog.left = c.margin;
        dialog.width = c.size;
        dialog.top = c.margin;
        dialog.height = c.size;
        // No error is mapped to an empty text, which is how the table marks a value that is taken.
        EXPECT_EQ(dialog.NumberError(kFrameLeft).value_or(""), c.marginError) << c.margin;
        const std::string sizeError =
            *c.sizeError ? width + c.sizeError + " の数値を入力してください。" : "";
        EXPECT_EQ(dialog.NumberError(kFrameWidth).value_or(""), sizeError)
            << c.margin << " " << c.size;
        // The texts in the table are worded for the width, so for the height just the presence of
        // an error is compared.
        EXPECT_EQ(dialog.NumberError(kFrameHeight).has_value(), *c.sizeError != 0);
    }
}

TEST(FrameDialog, OkStoresEverythingMovesTheTitlesAndMarksTheGraph) {
    ScriptedServices services;
    test::CountingView view;
    auto graph = CreateGraph("g.vxp");
    // Taken as a copy, since the dialog moves the title in place and a reference would show the
    // new position.
    const Title before = graph->titles[0];
    // The colour must be queued before the dialog opens, because the Press on the colour button in
    // the script below picks it up.
    services.QueueColour(0x0000FF);
    services.dialogScripts.push_back(Answer<FrameDialog>(DialogEnding::Ok, [&](FrameDialog& d) {
        EXPECT_EQ(d.TemplateName(), std::string("SET_POSITION"));
        EXPECT_EQ(Utf8(d.caption), "枠の設定");
        EXPECT_EQ(d.left, "40");
        EXPECT_EQ(d.width, "140");
        EXPECT_EQ(d.lineWidth, "0.4");
        // A radio button counts as chosen when the field it shares with its group equals its own
        // value. The box type is therefore the one preselected in a new graph; the script later
        // picks the axes type by writing that button's value into the field.
        EXPECT_EQ(d.Radio(kFrameBox)->value, d.frameType);
        EXPECT_TRUE(d.Press(kFrameLineColour));
        d.left = "50";
        d.width = "150";
        d.lineWidth = "0.25";
        *d.Radio(kFrameAxes)->field = d.Radio(kFrameAxes)->value;
    }));
    EXPECT_EQ(OpenFrameDialog(services, view, *graph), 1);
    EXPECT_EQ(graph->frameLeft, 5000);
    // 0.25 mm is stored as 25, in the same hundredths of a millimetre as the positions.
    EXPECT_EQ(graph->frameLine.width, 25);
    EXPECT_EQ(graph->frameLine.color, 0x0000FFu);
    EXPECT_EQ(graph->frameType, 3);
    EXPECT_EQ(graph->frameWidth, 15000);
    // Left margin and width each grow by 1000, yet the title's x moves by 500.
    EXPECT_EQ(graph->titles[0].x, before.x + 500);  // the axis titles follow the frame
    // unchanged is 1 while the graph has no edits to save and drops to 0 once it is marked, which
    // happens together with exactly one invalidation and one repaint.
    EXPECT_EQ(graph->unchanged, 0);
    EXPECT_EQ(view.invalidations, 1);
    EXPECT_EQ(view.repaints, 1);
}

TEST(FrameDialog, CloseBoxStoresWithoutMarkingAndCancelStoresNothing) {
    ScriptedServices services;
    test::CountingView view;
    auto graph = CreateGraph("g.vxp");
    services.dialogScripts.push_back(
        Answer<FrameDialog>(DialogEnding::Close, [](FrameDialog& d) { d.top = "20"; }));
    // Closing by the box stores the new top of 20 mm but returns 0, so neither the mark nor the
    // redraw that follow OK take place.
    EXPECT_EQ(OpenFrameDialog(services, view, *graph), 0);
    EXPECT_EQ(graph->frameTop, 2000);
    EXPECT_EQ(graph->unchanged, 1);
    services.dialogScripts.push_back(
        Answer<FrameDialog>(DialogEnding::Cancel, [](FrameDialog& d) { d.top = "30"; }));
    EXPECT_EQ(OpenFrameDialog(services, view, *graph), 0);
    // The value from the first dialog must still be there: Cancel drops the 30 mm and does not go
    // back to the top the graph was created with.
    EXPECT_EQ(graph->frameTop, 2000);
    EXPECT_EQ(view.invalidations, 0);
}

TEST(FrameDialog, ADialogThatCannotBeShownIsReported) {
    ScriptedServices services;
    test::CountingView view;
    auto graph = CreateGraph("g.vxp");
    // Failed is the ending for a dialog that could not be opened at all. The function returns 0,
    // as for Cancel, but also tells the user.
    services.dialogScripts.push_back([](DialogModel&) { return DialogEnding::Failed; });
    EXPECT_EQ(OpenFrameDialog(services, view, *graph), 0);
    ExpectDialogFailureReported(services);
}

// --- Subscript -----------------------------------------------------------------

TEST(SubscriptDialog, ValuesAreClampedIntoTheirRanges) {
    struct Case {
        const char *size, *super, *sub;
        // The size has a lower limit of 10, the position of the superscript one of 1, and the
        // subscript is held between 1 and 100. Text that is not a number, and an empty field, read
        // as 0 and so end at the lower limit.
        SubscriptSetting stored;
    } cases[] = {
        {"5", "0", "101", {10, 1, 100}},
        {"60", "40", "30", {60, 40, 30}},
        {"x", "", "-3", {10, 1, 1}},  // not a number reads as 0
    };
    for (const Case& c : cases) {
        ScriptedServices services;
        // A new setting for each case, so the dialog opens with the default size of 70 and not
        // with what the previous case stored.
        SubscriptSetting setting;
        services.dialogScripts.push_back(
            Answer<SubscriptDialog>(DialogEnding::Ok, [&](SubscriptDialog& d) {
                EXPECT_EQ(*d.Text(kSubscriptSize), "70");
                d.SetText(kSubscriptSize, c.size);
                d.SetText(kSubscriptSuper, c.super);
                d.SetText(kSubscriptSub, c.sub);
            }));
        EXPECT_EQ(OpenSubscriptDialog(services, setting), 1);
        EXPECT_EQ(setting, c.stored) << c.size;
    }
}

TEST(SubscriptDialog, CloseStoresAndCancelKeeps) {
    ScriptedServices services;
    SubscriptSetting setting;
    services.dialogScripts.push_back(
        Answer<SubscriptDialog>(DialogEnding::Close, [](SubscriptDialog& d) { d.size = "80"; }));
    EXPECT_EQ(OpenSubscriptDialog(services, setting), 0);
    EXPECT_EQ(setting.sizePercent, 80);
    services.dialogScripts.push_back(
        Answer<SubscriptDialog>(DialogEnding::Cancel, [](SubscriptDialog& d) { d.size = "90"; }));
    EXPECT_EQ(OpenSubscriptDialog(services, setting), 0);
    // 80 is what Close stored above, so this tells a kept value apart from both the cancelled 90
    // and the default 70.
    EXPECT_EQ(setting.sizePercent, 80);
}

// --- Size ----------------------------------------------------------------------

TEST(SizeDialog, CaptionsOfTheTwoSettings) {
    EXPECT_EQ(Utf8(SizeDialog(SizeKind::Screen, 100).caption), "表示サイズの設定");
    EXPECT_EQ(Utf8(SizeDialog(SizeKind::Print, 100).caption), "印刷サイズの設定");
}

TEST(SizeDialog, RadioButtonsAndTheFreeValueFollowEachOther) {
    // Opening with 144 selects the button of that size. A press on a size button writes its number
    // into the field. In the other direction, the script changes the text and then presses the
    // field to make the buttons follow: 200 has a button of its own, while 120 has none and
    // selects the free choice.
    SizeDialog dialog(SizeKind::Screen, 144);
    EXPECT_EQ(dialog.choice, kSize144);
    EXPECT_EQ(dialog.value, "144");
    dialog.Press(kSize70);
    EXPECT_EQ(dialog.value, "70");
    EXPECT_EQ(dialog.Stored(), 70);
    dialog.SetText(kSizeValue, "200");
    dialog.Press(kSizeValue);
    EXPECT_EQ(dialog.choice, kSize200);
    dialog.SetText(kSizeValue, "120");
    dialog.Press(kSizeValue);
    EXPECT_EQ(dialog.choice, kSizeFree);
    // An opening size without a button starts on the free choice too.
    EXPECT_EQ(SizeDialog(SizeKind::Print, 85).choice, kSizeFree);
}

TEST(SizeDialog, TheFreeValueIsHeldIn50To300) {
    struct Case {
        const char* typed;
        // The same limits apply as for ScreenSize when the settings are loaded; "abc" reads as 0
        // and is raised to 50.
        int stored;
    } cases[] = {{"400", 300}, {"30", 50}, {"abc", 50}, {"250", 250}};
    for (const Case& c : cases) {
        ScriptedServices services;
        int size = 100;
        services.dialogScripts.push_back(Answer<SizeDialog>(DialogEnding::Ok, [&](SizeDialog& d) {
            // The free choice is selected first so that the typed number is the one stored.
            d.Press(kSizeFree);
            d.SetText(kSizeValue, c.typed);
        }));
        EXPECT_EQ(OpenSizeDialog(services, SizeKind::Screen, size), 1);
        EXPECT_EQ(size, c.stored) << c.typed;
    }
}

TEST(SizeDialog, CloseStoresAndCancelKeepsTheOldValue) {
    ScriptedServices services;
    int size = 100;
    services.dialogScripts.push_back(
        Answer<SizeDialog>(DialogEnding::Close, [](SizeDialog& d) { d.Press(kSize50); }));
    // As in the frame dialog, Close stores the choice but returns 0, so the result alone does not
    // tell whether size has changed.
    EXPECT_EQ(OpenSizeDialog(services, SizeKind::Print, size), 0);
    EXPECT_EQ(size, 50);
    services.dialogScripts.push_back(
        Answer<SizeDialog>(DialogEnding::Cancel, [](SizeDialog& d) { d.Press(kSize200); }));
    EXPECT_EQ(OpenSizeDialog(services, SizeKind::Print, size), 0);
    EXPECT_EQ(size, 50);
}

// --- Input ---------------------------------------------------------------------

TEST(InputDialog, OkCopiesTheTextWithinTheBuffer) {
    ScriptedServices services;
    std::string buffer = "*.*";
    services.dialogScripts.push_back(Answer<InputDialog>(DialogEnding::Ok, [](InputDialog& d) {
        EXPECT_EQ(d.caption, "ZOOM");
        EXPECT_EQ(*d.Label(kInputPrompt), "prompt");
        EXPECT_EQ(*d.Text(kInputText), "*.*");
        // The size of 6 passed to InputText includes a terminating byte, which leaves 5 for the
        // text. "*.data" has 6 bytes and is refused, while "*.dat" just fits.
        EXPECT_EQ(d.TextLimit(kInputText), 5u);
        EXPECT_FALSE(d.SetText(kInputText, "*.data"));  // one byte too long
        EXPECT_TRUE(d.SetText(kInputText, "*.dat"));
    }));
    EXPECT_EQ(InputText(services, buffer, "prompt", "ZOOM", 6), 1);
    EXPECT_EQ(buffer, "*.dat");
}

TEST(InputDialog, CancelAndCloseCopyNothing) {
    // Unlike in the frame, subscript and size dialogs, closing by the box discards the text here,
    // just as Cancel does.
    for (DialogEnding ending : {DialogEnding::Cancel, DialogEnding::Close}) {
        ScriptedServices services;
        std::string buffer = "100";
        services.dialogScripts.push_back(
            Answer<InputDialog>(ending, [](InputDialog& d) { d.text = "5"; }));
        EXPECT_EQ(InputText(services, buffer, "", "t", 10), 0);
        EXPECT_EQ(buffer, "100");
    }
}

TEST(InputDialog, AnOverlongTextIsCutAtACharacterBoundary) {
    ScriptedServices services;
    std::string buffer;
    services.dialogScripts.push_back(Answer<InputDialog>(DialogEnding::Ok, [](InputDialog& d) {
        // Assigning the member directly bypasses the length check of SetText, so the cut made by
        // InputText itself is tested. Cutting at 3 bytes would leave the lead byte 0x82 without
        // its second byte, so the whole character goes.
        d.text = "ab\x82\xa0";  // "abあ": the double-byte character does not fit in 3 bytes
    }));
    EXPECT_EQ(InputText(services, buffer, "", "t", 4), 1);
    EXPECT_EQ(buffer, "ab");
}

// --- Directory -----------------------------------------------------------------

class DirectoryDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(dir / "data/run1");
        std::filesystem::create_directories(dir / "work");
        testing::WriteBytes(dir / "data/a.dat", "1 2\n");
        testing::WriteBytes(dir / "data/b.dat", "1 2\n");
        // Remembered so the tests can show that browsing leaves the working directory of the
        // process alone; relative paths elsewhere would change their meaning otherwise.
        cwd = std::filesystem::current_path();
    }
    TempDirectory dir;
    std::filesystem::path cwd;
};

TEST_F(DirectoryDialogTest, ListsDirectoriesAndFilesAndMovesThroughThem) {
    // The path is given without a final separator and shown with one. Directories appear in
    // brackets with the parent first, so row 0 leads up and the real entries start at row 1.
    DirectoryDialog dialog("t", dir.path());
    EXPECT_EQ(dialog.path, dir.path() + "/");
    EXPECT_EQ(dialog.directories, (std::vector<std::string>{"[..]", "[data]", "[work]"}));
    EXPECT_TRUE(dialog.files.empty());
    // Pressing the list opens the row in selected, so the row has to be set first. Row 1 is
    // [data], whose own files and subdirectory then replace the lists.
    dialog.selected = 1;
    EXPECT_TRUE(dialog.Press(kDirectoryList));
    EXPECT_EQ(*dialog.Label(kDirectoryPath), dir / "data/");
    EXPECT_EQ(*dialog.Lines(kDirectoryList), (std::vector<std::string>{"[..]", "[run1]"}));
    EXPECT_EQ(*dialog.Lines(kDirectoryFiles), (std::vector<std::string>{"a.dat", "b.dat"}));
    EXPECT_TRUE(dialog.Open(0));
    EXPECT_EQ(dialog.path, dir.path() + "/");
    // There is no row 7, so Open reports false.
    EXPECT_FALSE(dialog.Open(7));
    EXPECT_EQ(std::filesystem::current_path(), cwd);  // browsing never changes it
}

TEST_F(DirectoryDialogTest, OkTakesTheDirectoryShownWithASeparator) {
    ScriptedServices services;
    std::string path = dir / "data";
    services.dialogScripts.push_back(
        Answer<DirectoryDialog>(DialogEnding::Ok, [](DirectoryDialog& d) { d.Open(1); }));
    EXPECT_EQ(ChooseDirectory(services, path, "title"), 1);
    EXPECT_EQ(path, dir / "data/run1/");
    EXPECT_EQ(std::filesystem::current_path(), cwd);
}

TEST_F(DirectoryDialogTest, CloseStoresButGivesZeroAndCancelKeepsEverything) {
    ScriptedServices services;
    std::string path = dir / "data/";
    services.dialogScripts.push_back(
        Answer<DirectoryDialog>(DialogEnding::Close, [](DirectoryDialog& d) { d.Open(0); }));
    // The path has moved up to the parent although the result is 0.
    EXPECT_EQ(ChooseDirectory(services, path, "t"), 0);
    EXPECT_EQ(path, dir.path() + "/");
    services.dialogScripts.push_back(
        Answer<DirectoryDialog>(DialogEnding::Cancel, [](DirectoryDialog& d) { d.Open(1); }));
    EXPECT_EQ(ChooseDirectory(services, path, "t"), 0);
    EXPECT_EQ(path, dir.path() + "/");
    EXPECT_EQ(std::filesystem::current_path(), cwd);
}

TEST_F(DirectoryDialogTest, TheRootHasNoParentAndAMissingDirectoryListsNothing) {
    // At the root the first row must be a real directory, since there is nothing above it.
    EXPECT_NE(DirectoryDialog("t", "/").directories.front(), "[..]");
    DirectoryDialog missing("t", dir / "nowhere");
    // The parent row stays available even when the directory cannot be listed, so the user can
    // still leave it.
    EXPECT_EQ(missing.directories, std::vector<std::string>{"[..]"});
    EXPECT_TRUE(missing.files.empty());
}

// --- About, styles ---------------------------------------------------------------

TEST(AboutDialog, ShowsItsCaptionAndReportsAFailure) {
    ScriptedServices services;
    services.dialogScripts.push_back(Answer<AboutDialog>(DialogEnding::Ok, [](AboutDialog& d) {
        EXPECT_EQ(Utf8(d.caption), "Vexo for Windows について");
    }));
    ShowAbout(services);
    // ShowAbout is called here for its effects alone, so the record kept by the scripted services
    // serves as the evidence.
    EXPECT_EQ(services.dialogsShown, std::vector<std::string>{"AboutDialog"});
    // Must be empty at this point, because the failure check below expects a single message on the
    // same services.
    EXPECT_TRUE(services.messages.empty());
    services.dialogScripts.push_back([](DialogModel&) { return DialogEnding::Failed; });
    ShowAbout(services);
    ExpectDialogFailureReported(services);
}

TEST(StyleLists, LineTypeNamesAndPlotTypeLabels) {
    std::vector<std::string> names;
    for (const std::string& name : LineTypeNames(true)) names.push_back(Utf8(name));
    EXPECT_EQ(names, (std::vector<std::string>{"線なし", "実線", "破線", "点線", "一点鎖線",
                                               "二点鎖線", "面"}));
    // With false there is one name fewer than the seven listed above.
    EXPECT_EQ(LineTypeNames(false).size(), 6u);
    EXPECT_EQ(Utf8(PlotTypeLabel(0)), "なし");
    EXPECT_EQ(Utf8(PlotTypeLabel(13)), "縦棒");
    EXPECT_EQ(Utf8(PlotTypeLabel(26)), "横棒");
    EXPECT_EQ(Utf8(PlotTypeLabel(27)), "矩形");
    EXPECT_EQ(Utf8(PlotTypeLabel(28)), "対角線");
    // A plot type without a name gives an empty label.
    EXPECT_EQ(PlotTypeLabel(5), "");
}

// --- Texts, dots and shapes ------------------------------------------------------

std::vector<std::string> ItemTexts(const EntryListDialog& list) {
    // The texts keep their order in the list, so comparing the result also checks the order of the
    // rows.
    std::vector<std::string> texts;
    for (const auto& item : list.items) texts.push_back(item.text);
    return texts;
}

TEST(AnnotationLists, TextsAreListedByNumberAndCut) {
    ScriptedServices services;
    auto graph = CreateGraph("g.vxp");
    graph->titles[2].inUse = 1;
    graph->titles[2].text.assign("Sample A");
    // The number shown is the table index less 1, so title 2 is listed as 1 and title 11 as 10,
    // padded to two places. Of the 45 letters the row shows 40.
    graph->titles[11].inUse = 1;
    graph->titles[11].text.assign(std::string(45, 'x'));
    std::vector<bool> selection;
    services.dialogScripts.push_back(
        Answer<AnnotationListDialog>(DialogEnding::Ok, [](AnnotationListDialog& d) {
            EXPECT_EQ(d.TemplateName(), std::string("LISTDIALOG"));
            EXPECT_EQ(d.caption, "修正する文字列の選択");
            EXPECT_EQ(ItemTexts(d),
                      (std::vector<std::string>{" 1:Sample A", "10:" + std::string(40, 'x')}));
            EXPECT_TRUE(d.newEnabled);
            // Chooses by row: the second row stands for title 11, and the selection handed back is
            // indexed by table position, not by row.
            d.selected[1] = true;
        }));
    EXPECT_EQ(ChooseTexts(*graph, services, selection), 1);
    // Checked with ASSERT because the lines below index into the vector; it has one flag for each
    // place in the table, used or not.
    ASSERT_EQ(selection.size(), 52u);
    EXPECT_TRUE(selection[11]);
    EXPECT_FALSE(selection[2]);
}

TEST(AnnotationLists, NothingToListMeansNew) {
    ScriptedServices services;
    auto graph = CreateGraph("g.vxp");
    std::vector<bool> selection;
    // With nothing in use and room for a new entry, the caller is sent straight to creating one
    // and no dialog opens.
    EXPECT_EQ(ChooseTexts(*graph, services, selection), kChoiceNew);
    EXPECT_EQ(ChooseDots(*graph, services, selection), kChoiceNew);
    EXPECT_EQ(ChooseShapes(*graph, services, selection, ShapeKind::Arrows), kChoiceNew);
    EXPECT_TRUE(services.dialogsShown.empty());
}

TEST(AnnotationLists, DotsShowTheirFirstPointInMillimetres) {
    ScriptedServices services;
    auto graph = CreateGraph("g.vxp");
    graph->dots[4].inUse = 1;
    // Points are stored in hundredths of a millimetre, so 1250 is listed as 12.5 and -300 as -3.0.
    // Dots are numbered from 1, which makes index 4 number 5.
    graph->dots[4].points[0] = {1250, -300};
    services.dialogScripts.push_back(
        Answer<AnnotationListDialog>(DialogEnding::Cancel, [&](AnnotationListDialog& d) {
            EXPECT_EQ(d.caption, "修正するドットの選択");
            EXPECT_EQ(ItemTexts(d), std::vector<std::string>{" 5:  12.5 x  -3.0"});
            // dots runs parallel to the rows and points into the graph's own table, so these
            // pointers are valid no longer than the graph is.
            ASSERT_EQ(d.dots.size(), 1u);
            EXPECT_EQ(d.dots[0], &graph->dots[4]);
            d.selected[0] = true;
        }));
    std::vector<bool> selection;
    EXPECT_EQ(ChooseDots(*graph, services, selection), 0);  // Cancel chooses nothing
    // The row was marked before Cancel, yet its flag must stay clear. The vector has to be sized
    // even when nothing is chosen, or this index would be out of range.
    EXPECT_FALSE(selection[4]);
}

TEST(AnnotationLists, ShapesOfEachKind) {
    auto graph = CreateGraph("g.vxp");
    Arrow& arrow = graph->arrows[0];
    // Arrow coordinates are in millimetres already, unlike those of the dots, and are rounded to
    // one decimal for the list: 20.26 becomes 20.3.
    arrow = {1, 10, 20.26, 30, 40};
    Arrow& box = graph->arrows[1];
    box = {1, 1, 2, 3, 4};
    // Set after the assignment from the braces, which replaces the whole entry and would reset the
    // shape.
    box.shape = kShapeRectangle;
    Arrow& figure = graph->arrows[2];
    figure = {1, 5.5, 6};
    figure.shape = kShapeGra;
    // Just the file name behind the last backslash appears in the list.
    figure.graFile.assign("C:\\GRA\\LOGO.GRA");
    struct Case {
        ShapeKind kind;
        const char* caption;
        const char* text;
    } cases[] = {
        {ShapeKind::Arrows, "修正する矢印の選択", " 1:  10.0 x  20.3"},
        {ShapeKind::Rectangles, "修正する枠の選択", " 2: (  1.0,  2.0)-(  3.0,  4.0)"},
        {ShapeKind::Figures, "修正する図の選択", " 3: (  5.5,  6.0) LOGO.GRA"},
    };
    for (const Case& c : cases) {
        ScriptedServices services;
        services.dialogScripts.push_back(
            Answer<AnnotationListDialog>(DialogEnding::Ok, [&](AnnotationListDialog& d) {
                EXPECT_EQ(d.caption, c.caption);
                EXPECT_EQ(ItemTexts(d), std::vector<std::string>{c.text});
                // Pressing New ends the dialog with OK as well; this flag is what turns the result
                // into kChoiceNew.
                d.newPressed = true;
            }));
        std::vector<bool> selection;
        EXPECT_EQ(ChooseShapes(*graph, services, selection, c.kind), kChoiceNew);
    }
}

TEST(AnnotationLists, AFullShapeTableShowsTheEmptyListWithoutNew) {
    ScriptedServices services;
    auto graph = CreateGraph("g.vxp");
    // Filling the table with arrows leaves no rectangle to list and no free place for one. That is
    // the difference from an empty table, where the answer is New without a dialog.
    for (Arrow& arrow : graph->arrows) arrow.inUse = 1;  // all arrows, no rectangle
    services.dialogScripts.push_back(
        Answer<AnnotationListDialog>(DialogEnding::Ok, [](AnnotationListDialog& d) {
            EXPECT_TRUE(d.items.empty());
            EXPECT_FALSE(d.newEnabled);
        }));
    std::vector<bool> selection;
    EXPECT_EQ(ChooseShapes(*graph, services, selection, ShapeKind::Rectangles), 0);
    // The empty list must really have been shown, since a result of 0 alone would not tell.
    EXPECT_EQ(services.dialogsShown.size(), 1u);
}

}  // namespace
}  // namespace vexo
