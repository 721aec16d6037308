// The data-entry dialog and its reading-details dialog as models: the file's
// first lines, columns, brush choices, millimetre fields, expressions, the
// reference button, the details dialog and the three endings.
#include "dialogs/entry_dialog.h"

#include <gtest/gtest.h>

#include "analysis/entry_choice.h"
#include "dialogs/reading_details_dialog.h"
#include "platform/scripted_services.h"
#include "surface/recording_surface.h"
#include "tests/platform/temp_directory.h"

namespace vexo {
namespace {

using testing::TempDirectory;
using testing::WriteBytes;

// The cast throws when another dialog is shown, so a script queued in the wrong order fails at
// once.
EntryDialog& AsEntry(DialogModel& model) {
    return dynamic_cast<EntryDialog&>(model);
}

class EntryDialogTest : public ::testing::Test {
  protected:
    EntryDialogTest() {
        InitDataEntry(target, 0, dir / "data.txt", 0, 0);
        WriteBytes(dir / "data.txt", "1 2\r\n3 4\r\n");
    }
    // Queues the answer to the next dialog. A dialog opened from within another takes the script
    // after it, so the outer one must be queued first.
    void Then(std::function<DialogEnding(DialogModel&)> script) {
        services.dialogScripts.push_back(std::move(script));
    }
    TempDirectory dir;
    ScriptedServices services;
    DataEntry target;
};

TEST_F(EntryDialogTest, FileHeadCutsLongLinesIntoPieces) {
    // The first 80 bytes are split into pieces of 60 and 20; the remaining 20 characters do not
    // appear, and the reading goes on to the end mark.
    const std::string longLine(100, 'a');
    WriteBytes(dir / "long.txt", longLine + "\r\n");
    std::vector<std::string> head = ReadFileHead(dir / "long.txt");
    ASSERT_EQ(head.size(), 3u);
    EXPECT_EQ(head[0], std::string(60, 'a'));  // 80 bytes read, 60 shown
    EXPECT_EQ(head[1], std::string(20, 'a'));
    EXPECT_EQ(head[2], "EOF");
}

TEST_F(EntryDialogTest, FileHeadShowsUpToSixLinesThenEof) {
    // The head has at most six rows, and "EOF" takes one of them: a file of exactly six lines
    // leaves no room for it. CR LF and bare LF both end a line, empty lines keep their row, and a
    // last line needs no ending.
    const struct {
        const char* bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"1 2\r\n3 4\r\n5 6\r\n", {"1 2", "3 4", "5 6", "EOF"}},
        {"a\nb\nc\nd\ne\nf\ng\n", {"a", "b", "c", "d", "e", "f"}},
        {"a\nb\nc\nd\ne\nf\n", {"a", "b", "c", "d", "e", "f"}},
        {"", {"EOF"}},
        {"\r\n\n# comment", {"", "", "# comment", "EOF"}},
        {"last line without end", {"last line without end", "EOF"}},
    };
    for (const auto& c : cases) {
        WriteBytes(dir / "head.txt", c.bytes);
        EXPECT_EQ(ReadFileHead(dir / "head.txt"), c.lines) << c.bytes;
    }
}

TEST_F(EntryDialogTest, FileHeadCutsAtACharacterBoundary) {
    // 59 single bytes, then "表" (0x95 0x5C): a cut at 60 would split it.
    WriteBytes(dir / "sjis.txt", std::string(59, 'x') + "\x95\x5c" + "yy\r\n");
    std::vector<std::string> head = ReadFileHead(dir / "sjis.txt");
    ASSERT_EQ(head.size(), 2u);
    EXPECT_EQ(head[0], std::string(59, 'x'));
}

TEST_F(EntryDialogTest, FileHeadOfAFileThatCannotBeOpenedIsEmpty) {
    // An empty result means that nothing could be read, in contrast to an empty file, which gives
    // a single "EOF".
    EXPECT_TRUE(ReadFileHead(dir / "missing.txt").empty());
    // Some systems let a directory be opened and fail only when it is read, so success in opening
    // is not enough to go by.
    EXPECT_TRUE(ReadFileHead(dir.path()).empty());  // a directory
}

TEST_F(EntryDialogTest, ShowsTheTargetFileAndItsFirstLines) {
    std::vector<std::string> contents;
    std::string file;
    Then([&](DialogModel& model) {
        EntryDialog& dialog = AsEntry(model);
        contents = *dialog.Lines(kEntryContents);
        file = *dialog.Label(kEntryFileName);
        EXPECT_EQ(dialog.caption, "\x93\xc7\x82\xdd\x8e\xe6\x82\xe8\x8f\xee\x95\xf1");
        return DialogEnding::Cancel;
    });
    // The source has no file name of its own here; the label and the contents must come from the
    // target. The values are copied out in the script because the dialog is gone once the call
    // returns.
    DataEntry source;
    EXPECT_EQ(OpenDataEntryDialog(services, source, target, 0), 0);
    EXPECT_EQ(contents, (std::vector<std::string>{"1 2", "3 4", "EOF"}));
    EXPECT_EQ(file, dir / "data.txt");
    EXPECT_EQ(services.dialogsShown, std::vector<std::string>{"UPDATEDIALOG"});
}

TEST_F(EntryDialogTest, DefaultDataEntryListsNoContents) {
    DataEntry defaults;
    // The file exists and has lines, so the empty contents show that they are left out because
    // defaults are being edited, not because reading failed.
    defaults.fileName.assign(dir / "data.txt");
    bool listed = true;
    Then([&](DialogModel& model) {
        listed = !AsEntry(model).Lines(kEntryContents)->empty();
        AsEntry(model).SetText(kEntryMarkerSize, "1.5");
        return DialogEnding::Ok;
    });
    EXPECT_EQ(EditDefaultDataEntry(services, defaults), 1);
    EXPECT_FALSE(listed);
    // Sizes are typed in millimetres and stored in hundredths: 1.5 becomes 150.
    EXPECT_EQ(defaults.markerSize, 150);
}

TEST_F(EntryDialogTest, ColumnsAreItemIndexLessOne) {
    const struct {
        // Item 0 is "Numbering" and gives column -1. Items outside the list are brought to its
        // nearest end: 41 counts as 40 and gives 39, and -3 counts as 0 and gives -1.
        int item;
        std::int16_t column;
    } cases[] = {{0, -1}, {1, 0}, {2, 1}, {40, 39}, {41, 39}, {-3, -1}};
    for (const auto& c : cases) {
        EntryDialog dialog(services, target, 0);
        dialog.Fill(target);
        *dialog.Choice(kEntryXColumn) = c.item;
        *dialog.Choice(kEntryYColumn) = c.item;
        dialog.Store();
        EXPECT_EQ(target.xColumn, c.column) << c.item;
        EXPECT_EQ(target.yColumn, c.column) << c.item;
    }
    EntryDialog dialog(services, target, 0);
    // Filling goes the other way and adds one: column -1 selects item 0 and column 3 selects item
    // 4.
    target.xColumn = -1;
    target.yColumn = 3;
    dialog.Fill(target);
    EXPECT_EQ(dialog.xColumn, 0);
    EXPECT_EQ(dialog.yColumn, 4);
    std::vector<std::string> items = dialog.ChoiceItems(kEntryXColumn);
    ASSERT_EQ(items.size(), 41u);
    EXPECT_EQ(items[0], "Numbering");
    EXPECT_EQ(items[40], "40");
}

TEST_F(EntryDialogTest, BrushChoicesMapToModeAndHatch) {
    const struct {
        // From item 2 on, the style is 2 and the hatch is the item less two, so item 4 gives hatch
        // 2. Items 0 and 1 have no hatch and store 5, whatever the brush held before.
        int item;
        std::uint16_t style;
        std::int16_t hatch;
    } cases[] = {{0, 0, 5}, {1, 1, 5}, {2, 2, 0}, {4, 2, 2}, {7, 2, 5}};
    for (const auto& c : cases) {
        Brush brush{2, 0x123456, 3};
        StoreBrushItem(c.item, brush);
        EXPECT_EQ(brush.style, c.style) << c.item;
        EXPECT_EQ(brush.hatch, c.hatch) << c.item;
        EXPECT_EQ(brush.color, 0x123456u);  // the fill colour is not the dialog's
        EXPECT_EQ(BrushItemOf(brush), c.item);
    }
    // With style 0 the hatch is ignored, so a leftover value does not select a hatch item.
    EXPECT_EQ(BrushItemOf({0, kWhite, 2}), 0);
    // "ﾊｯﾁ1" … "ﾊｯﾁ6" are items 2 … 7, hatch styles 0 … 5.
    EntryDialog dialog(services, target, 0);
    std::vector<std::string> items = dialog.ChoiceItems(kEntryBrush);
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(items[1], "\x92\x86\x8b\xf3");  // "中空"
    EXPECT_EQ(items[4], "\xca\xaf\xc1\x33");  // "ﾊｯﾁ3"
}

TEST_F(EntryDialogTest, StoresEveryControl) {
    target.fileName.assign("keep.dat");
    Then([](DialogModel& model) {
        EntryDialog& d = AsEntry(model);
        *d.Check(kEntryVisible) = false;
        *d.Check(kEntryXErrorBar) = true;
        *d.Choice(kEntryPlotType) = 28;
        *d.Choice(kEntryLineType) = 6;
        d.SetText(kEntryMarkerSize, "2.5");
        // In hundredths this is 40000, more than a 16-bit field can hold, so the largest value
        // 32767 is stored.
        d.SetText(kEntryLineWidth, "400");  // clamped, not wrapped negative
        // Text that is not a number is stored as 0; the dialog can still be ended with OK.
        d.SetText(kEntryLinePitch, "abc");
        *d.Radio(kEntryXOnU)->field = d.Radio(kEntryXOnU)->value;
        *d.Radio(kEntryYOnR)->field = d.Radio(kEntryYOnR)->value;
        *d.Check(kEntryYTransformOn) = true;
        d.SetText(kEntryYTransform, "log(y)");
        return DialogEnding::Ok;
    });
    // Source and target are the same entry, so copying the source's details at the start must not
    // disturb it. The result 1 reports OK.
    EXPECT_EQ(OpenDataEntryDialog(services, target, target, 3), 1);
    EXPECT_EQ(target.visible, 0);
    EXPECT_EQ(target.xErrorBar, 1);
    EXPECT_EQ(target.plotType, 28);
    EXPECT_EQ(target.lineType, 6);
    EXPECT_EQ(target.markerSize, 250);
    EXPECT_EQ(target.line.width, 32767);
    EXPECT_EQ(target.line.pitch, 0);
    EXPECT_EQ(target.xOnU, 1);
    EXPECT_EQ(target.yOnR, 1);
    EXPECT_EQ(target.yTransformOn, 1);
    EXPECT_EQ(target.yTransform, "log(y)");
    // Controls that the script left alone write back what they were filled with, and the file name
    // is not changed by storing.
    EXPECT_EQ(target.xTransform, "x");
    EXPECT_EQ(target.fileName, "keep.dat");
}

TEST_F(EntryDialogTest, CloseStoresAndCancelDoesNot) {
    // Both endings return 0, so the result alone does not tell whether the target changed. Cancel
    // has to be tried first: the target is kept between the rounds, and Close leaves a 7 behind.
    for (DialogEnding ending : {DialogEnding::Cancel, DialogEnding::Close}) {
        Then([ending](DialogModel& model) {
            *AsEntry(model).Choice(kEntryPlotType) = 7;
            return ending;
        });
        EXPECT_EQ(OpenDataEntryDialog(services, target, target, 0), 0);
        EXPECT_EQ(target.plotType, ending == DialogEnding::Close ? 7 : 2);
    }
}

TEST_F(EntryDialogTest, ExpressionFieldsRefuseTextPastTheirLimit) {
    EntryDialog dialog(services, target, 0);
    dialog.Fill(target);
    EXPECT_EQ(dialog.TextLimit(kEntryXTransform), 199u);
    // Text that is too long is refused as a whole and the old text stays; it is not shortened. The
    // same false result answers an identifier that is no text field.
    EXPECT_FALSE(dialog.SetText(kEntryXTransform, std::string(200, 'x')));
    EXPECT_EQ(*dialog.Text(kEntryXTransform), "x");
    EXPECT_TRUE(dialog.SetText(kEntryXTransform, std::string(199, 'y')));
    EXPECT_FALSE(dialog.SetText(999, "1"));
    // Even a field written around the limit never overruns the record.
    dialog.yTransform = std::string(300, 'z');
    // Storing cuts at 199 once more, because a field can be assigned directly without passing
    // through SetText.
    dialog.Store();
    EXPECT_EQ(target.xTransform.view(), std::string(199, 'y'));
    EXPECT_EQ(target.yTransform.view(), std::string(199, 'z'));
}

TEST_F(EntryDialogTest, TargetTakesTheSourceColoursAndReadingDetailsFirst) {
    DataEntry source;
    source.line.color = 0x0000FF;
    source.markerColor = 0x00FF00;
    source.readStep = 4;
    source.skipLines = 2;
    source.barBase = 1.5;
    source.countAbsolute = 1;
    source.plotType = 9;
    source.fileName.assign("source.dat");
    // Colours and reading details are copied from the source before the dialog opens, so they
    // remain after Cancel. The plot type waits for the controls to be stored, and the target keeps
    // its own file name.
    EXPECT_EQ(OpenDataEntryDialog(services, source, target, 0), 0);  // cancelled
    EXPECT_EQ(target.line.color, 0x0000FFu);
    EXPECT_EQ(target.markerColor, 0x00FF00u);
    EXPECT_EQ(target.readStep, 4);
    EXPECT_EQ(target.skipLines, 2);
    EXPECT_EQ(target.barBase, 1.5);
    EXPECT_EQ(target.countAbsolute, 1);
    EXPECT_EQ(target.plotType, 2);  // the controls were not stored
    EXPECT_EQ(target.fileName, dir / "data.txt");
}

TEST_F(EntryDialogTest, ColourButtonsEditTheKeptColours) {
    // The queued colours are handed out in order, so the first goes to the button pressed first,
    // the line's. Press returns false for a control that is not a button.
    services.QueueColour(0xABCDEF);
    services.QueueColour(0x010203);
    Then([](DialogModel& model) {
        EntryDialog& d = AsEntry(model);
        EXPECT_TRUE(d.Press(kEntryLineColour));
        EXPECT_TRUE(d.Press(kEntryMarkerColour));
        EXPECT_FALSE(d.Press(kEntryVisible));
        return DialogEnding::Ok;
    });
    OpenDataEntryDialog(services, target, target, 0);
    EXPECT_EQ(target.line.color, 0xABCDEFu);
    EXPECT_EQ(target.markerColor, 0x010203u);
}

TEST_F(EntryDialogTest, ReferenceFillsTheControlsOnly) {
    DataEntry other;
    other.plotType = 12;
    other.xColumn = 5;
    other.markerBrush = {2, kWhite, 1};
    other.xTransformOn = 1;
    other.xTransform.assign("x*2");
    other.fileName.assign("other.dat");
    // A start value that no real index can have, so the later comparison proves that the chooser
    // was called. It receives the index of the edited entry in order to leave that entry out.
    int excluded = -100;
    EntryReferenceChooser choose = [&](int index) {
        excluded = index;
        return &other;
    };
    for (DialogEnding ending : {DialogEnding::Cancel, DialogEnding::Ok}) {
        Then([ending](DialogModel& model) {
            EntryDialog& d = AsEntry(model);
            EXPECT_TRUE(d.Enabled(kEntryReference));
            d.Press(kEntryReference);
            // The controls change at once, while the target follows only when they are stored;
            // after Cancel it still has plot type 2.
            EXPECT_EQ(d.plotType, 12);
            return ending;
        });
        OpenDataEntryDialog(services, target, target, 4, choose);
        EXPECT_EQ(excluded, 4);
        if (ending == DialogEnding::Cancel) EXPECT_EQ(target.plotType, 2);
    }
    EXPECT_EQ(target.plotType, 12);
    EXPECT_EQ(target.xColumn, 5);
    EXPECT_EQ(target.markerBrush.style, 2);
    EXPECT_EQ(target.markerBrush.hatch, 1);
    EXPECT_EQ(target.xTransform, "x*2");
    EXPECT_EQ(target.fileName, dir / "data.txt");  // the target keeps its own file
}

TEST_F(EntryDialogTest, ReferenceListsTheGraphsOtherEntries) {
    std::unique_ptr<Graph> graph = CreateGraph("g.vxp");
    for (const char* name : {"a.dat", "b.dat"}) NewDataEntry(*graph, services, name, 0, -1, 0, 0);
    graph->entry(1).plotType = 17;
    // Entry 0's dialog: entry 1 is the lone candidate, taken without the list.
    Then([](DialogModel& model) {
        AsEntry(model).Press(kEntryReference);
        return DialogEnding::Ok;
    });
    EXPECT_EQ(OpenDataEntryDialogOn(services, *graph, graph->entry(0), graph->entry(0), 0), 1);
    EXPECT_EQ(graph->entry(0).plotType, 17);
    EXPECT_EQ(graph->entry(0).fileName, "a.dat");
    EXPECT_EQ(services.dialogsShown, std::vector<std::string>{"UPDATEDIALOG"});
    // A third entry: the single-choice list is shown, titled "参照するファイル".
    NewDataEntry(*graph, services, "c.dat", 0, -1, 0, 0);
    std::string title;
    // The outer dialog's script is queued first, and the list's script is taken while that one is
    // still running, inside its button press. With two candidates left besides entry 0, the list
    // has to be asked.
    Then([](DialogModel& model) {
        AsEntry(model).Press(kEntryReference);
        return DialogEnding::Cancel;
    });
    Then([&](DialogModel& model) {
        title = dynamic_cast<EntryListDialog&>(model).caption;
        return DialogEnding::Cancel;
    });
    OpenDataEntryDialogOn(services, *graph, graph->entry(0), graph->entry(0), 0);
    EXPECT_EQ(services.dialogsShown.back(), "LISTDIALOG2");
    EXPECT_EQ(title, "参照するファイル");
}

TEST_F(EntryDialogTest, ReferenceWithoutAChoiceChangesNothing) {
    // A chooser that returns null stands for a cancelled choice: the press is still handled and
    // returns true, but the value 20 set before stays. Without a chooser the button is disabled
    // altogether.
    EntryDialog dialog(services, target, 0, [](int) { return nullptr; });
    dialog.Fill(target);
    dialog.plotType = 20;
    EXPECT_TRUE(dialog.Press(kEntryReference));
    EXPECT_EQ(dialog.plotType, 20);
    EntryDialog without(services, target, 0);
    EXPECT_FALSE(without.Enabled(kEntryReference));
    EXPECT_FALSE(without.Enabled(kEntryPreview));
}

TEST_F(EntryDialogTest, DetailsStoredWithOkStayWhenTheEntryDialogIsCancelled) {
    Then([](DialogModel& model) {
        AsEntry(model).Press(kEntryDetails);
        return DialogEnding::Cancel;
    });
    Then([](DialogModel& model) {
        auto& details = dynamic_cast<ReadingDetailsDialog&>(model);
        EXPECT_EQ(details.caption, "\x8d\x82\x93\x78\x82\xc8\x90\xdd\x92\xe8");
        EXPECT_EQ(*details.Text(kDetailsReadStep), "1");
        details.SetText(kDetailsReadStep, "3");
        return DialogEnding::Ok;
    });
    EXPECT_EQ(OpenDataEntryDialog(services, target, target, 0), 0);
    EXPECT_EQ(services.dialogsShown, (std::vector<std::string>{"UPDATEDIALOG", "UPDATEDIALOG2"}));
    // The details dialog writes to the target itself when it ends with OK, so cancelling the outer
    // dialog does not take the step back.
    EXPECT_EQ(target.readStep, 3);
}

TEST_F(EntryDialogTest, ReadingDetailsConvertAndClamp) {
    target.barBase = 0.25;
    target.maxLines = -1;
    Then([](DialogModel& model) {
        auto& d = dynamic_cast<ReadingDetailsDialog&>(model);
        EXPECT_EQ(*d.Text(kDetailsBarBase), "0.25");
        EXPECT_EQ(*d.Text(kDetailsMaxLines), "-1");
        d.SetText(kDetailsSkipLines, "-2");  // unsigned: not a number
        // 100000 and 70000 exceed the 16-bit fields and become 32767. The maximum accepts a sign,
        // as the -1 shown above proves, while the skipped lines do not, so "-2" counts as no
        // number and gives 0.
        d.SetText(kDetailsMaxLines, "100000");
        d.SetText(kDetailsXAverage, "abc");
        d.SetText(kDetailsYAverage, "70000");
        d.SetText(kDetailsBarBase, "-1e3");
        *d.Check(kDetailsTabAsSpace) = true;
        *d.Check(kDetailsCountValidOnly) = true;
        return DialogEnding::Close;
    });
    // Close stores the fields but returns 0, just as in the entry dialog.
    EXPECT_EQ(OpenReadingDetailsDialog(services, target), 0);
    EXPECT_EQ(target.skipLines, 0);
    EXPECT_EQ(target.maxLines, 32767);
    EXPECT_EQ(target.xAverage, 0);
    EXPECT_EQ(target.yAverage, 32767);
    EXPECT_EQ(target.barBase, -1000);
    EXPECT_EQ(target.tabAsSpace, 1);
    EXPECT_EQ(target.countValidOnly, 1);
    EXPECT_EQ(target.countAbsolute, 0);
    // Cancel stores nothing.
    Then([](DialogModel& model) {
        dynamic_cast<ReadingDetailsDialog&>(model).SetText(kDetailsSkipLines, "9");
        return DialogEnding::Cancel;
    });
    OpenReadingDetailsDialog(services, target);
    EXPECT_EQ(target.skipLines, 0);
}

TEST_F(EntryDialogTest, DialogsThatCannotBeShownAreReported) {
    // A dialog that fails to open returns 0 like a cancelled one, so the message is what tells the
    // user; each of the two calls adds one.
    Then([](DialogModel&) { return DialogEnding::Failed; });
    EXPECT_EQ(OpenDataEntryDialog(services, target, target, 0), 0);
    Then([](DialogModel&) { return DialogEnding::Failed; });
    EXPECT_EQ(OpenReadingDetailsDialog(services, target), 0);
    ASSERT_EQ(services.messages.size(), 2u);
    for (const MessageRequest& m : services.messages) {
        EXPECT_EQ(m.caption, "System Error");
        EXPECT_EQ(m.text, "Unable to display dialog");
        EXPECT_TRUE(m.systemModal);
    }
}

TEST_F(EntryDialogTest, PreviewDrawsAFrameAndTheMarker) {
    EntryDialog dialog(services, target, 0);
    dialog.Fill(target);
    // The values are set on the dialog and not stored, so the preview has to draw from the
    // controls and not from the target entry.
    dialog.plotType = 2;
    dialog.lineType = 1;
    dialog.markerColour = 0x0000FF;
    RecordingSurface surface;
    DrawEntryPreview(dialog, surface, 60, 30);
    std::vector<RecordedCall> frames = surface.Find(SurfaceCall::Rectangle);
    ASSERT_FALSE(frames.empty());
    // The frame comes first and covers the full 60 by 30 area, so the marker is drawn over it.
    EXPECT_EQ(frames[0].args, (std::vector<int>{0, 0, 60, 30}));
    bool markerPen = false;
    for (const RecordedCall& pen : surface.Find(SurfaceCall::Pen))
        markerPen = markerPen || pen.line.find("0x0000ff") != std::string::npos ||
                    pen.line.find("0x0000FF") != std::string::npos;
    EXPECT_TRUE(markerPen);
    EXPECT_GT(surface.Size(), 3u);
}

}  // namespace
}  // namespace vexo
