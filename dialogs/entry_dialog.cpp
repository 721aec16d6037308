// The data-entry dialog "UPDATEDIALOG": filling from and storing into data
// entries, the file's first lines, the reference and details buttons.
#include "dialogs/entry_dialog.h"

#include <algorithm>
#include <utility>

#include "analysis/entry_choice.h"
#include "dialogs/reading_details_dialog.h"
#include "dialogs/style_lists.h"
#include "platform/common_dialogs.h"
#include "platform/millimetre_text.h"
#include "platform/services.h"
#include "render/markers.h"
#include "surface/surface.h"

namespace vexo {
namespace {

// The position in the list carries the meaning: item 0 is column -1 ("Numbering") and item n,
// labelled n, is column n - 1. ColumnItemOf and ColumnOfItem rely on this order.
std::vector<std::string> ColumnItems() {
    std::vector<std::string> items = {"Numbering"};
    for (int i = 1; i < kColumnItems; ++i) items.push_back(std::to_string(i));
    return items;
}

// Owner-drawn: each item is its marker; five carry a text beside it.
std::vector<std::string> PlotTypeItems() {
    // The item index is the plot type itself, so Fill and Store need only clamp it, without a
    // mapping as for columns.
    std::vector<std::string> items;
    for (int type = 0; type < kEntryPlotTypeCount; ++type) items.push_back(PlotTypeLabel(type));
    return items;
}

// Column -1 gives item 0 and column 39 gives item 40. A column outside the list lands on its
// nearest end: 60 becomes 61, then 40.
int ColumnItemOf(std::int16_t column) {
    return std::clamp(column + 1, 0, kColumnItems - 1);
}
// Clamping comes before the subtraction, so the result lies in -1 … 39 and the cast to 16 bits
// loses nothing. Item 41 is held to 40 and gives column 39.
std::int16_t ColumnOfItem(int item) {
    return static_cast<std::int16_t>(std::clamp(item, 0, kColumnItems - 1) - 1);
}

}  // namespace

// "中塗", "中空", "ﾊｯﾁ1" … "ﾊｯﾁ6".
std::vector<std::string> EntryBrushItems() {
    // The hatch items are split into two literals because a hex escape takes in every hex digit
    // after it: the digit "1" written directly after "\xc1" would become part of the escape.
    return {"\x92\x86\x93\x68",
            "\x92\x86\x8b\xf3",
            "\xca\xaf\xc1"
            "1",
            "\xca\xaf\xc1"
            "2",
            "\xca\xaf\xc1"
            "3",
            "\xca\xaf\xc1"
            "4",
            "\xca\xaf\xc1"
            "5",
            "\xca\xaf\xc1"
            "6"};
}

// The hatch is clamped so that the result is an existing item: style 2 with hatch 9 gives 5 + 2 =
// 7. Styles other than 1 and 2 count as filled.
int BrushItemOf(const Brush& brush) {
    if (brush.style == 1) return 1;
    if (brush.style == 2) return std::clamp<int>(brush.hatch, 0, 5) + 2;
    return 0;
}

// Inverse of BrushItemOf for items 0 … 7: item 4 stores style 2 with hatch 2, which reads back as
// 2 + 2 = 4. Choosing filled or hollow overwrites an earlier hatch with 5, so it does not come
// back later.
void StoreBrushItem(int item, Brush& brush) {
    item = std::clamp(item, 0, kBrushItems - 1);
    if (item < 2) {
        brush.style = static_cast<std::uint16_t>(item);
        brush.hatch = 5;
    } else {
        brush.style = 2;
        brush.hatch = static_cast<std::int16_t>(item - 2);
    }
}

// The returned pointer is to the graph's own entry, not to a copy held by the chooser. EntryDialog
// reads it at once in Fill and does not keep it.
EntryReferenceChooser ReferenceChooserFor(Services& services, Graph& graph) {
    return [&services, &graph](int excludedIndex) -> const DataEntry* {
        EntryChoice choice;
        choice.title = "参照するファイル";  // UTF-8, as the services take it
        choice.takeSingleCandidate = true;
        choice.kindMask = 0x7FF;  // every analysis kind
        choice.newAllowed = false;
        choice.single = true;
        choice.excluded = excludedIndex;
        EntrySelection selection{};
        const int index = ChooseDataEntries(graph, services, choice, selection);
        // A negative index means no choice; the upper bound is tested too, so that entry() is
        // asked only for an index within the graph's count.
        if (index < 0 || index >= graph.entryCount()) return nullptr;
        return &graph.entry(index);
    };
}

// Only the caption and the file name are set here, the latter from the target. The other fields
// keep their defaults until Fill runs, so a Store before it would write those defaults into the
// target.
EntryDialog::EntryDialog(Services& services, DataEntry& target, int entryIndex,
                         EntryReferenceChooser chooseReference)
    : services_(services),
      target_(target),
      entryIndex_(entryIndex),
      chooseReference_(std::move(chooseReference)) {
    caption = "\x93\xc7\x82\xdd\x8e\xe6\x82\xe8\x8f\xee\x95\xf1";  // "読み取り情報"
    fileName = target.fileName.str();
}

// Serves both the opening of the dialog and the reference button, so it changes fields alone and
// leaves target_ untouched. Choices are clamped to give valid list positions, for example line
// type 9 becomes 6, and nonzero flags become true.
void EntryDialog::Fill(const DataEntry& source) {
    visible = source.visible != 0;
    xColumn = ColumnItemOf(source.xColumn);
    yColumn = ColumnItemOf(source.yColumn);
    xErrorBar = source.xErrorBar != 0;
    yErrorBar = source.yErrorBar != 0;
    plotType = std::clamp<int>(source.plotType, 0, kEntryPlotTypeCount - 1);
    lineType = std::clamp<int>(source.lineType, 0, kEntryLineTypes - 1);
    markerColour = source.markerColor;
    lineColour = source.line.color;
    markerSize = MillimetreText(source.markerSize);
    lineWidth = MillimetreText(source.line.width);
    linePitch = MillimetreText(source.line.pitch);
    brush = BrushItemOf(source.markerBrush);
    xAxis = source.xOnU != 0 ? 1 : 0;
    yAxis = source.yOnR != 0 ? 1 : 0;
    xTransformOn = source.xTransformOn != 0;
    yTransformOn = source.yTransformOn != 0;
    xTransform = source.xTransform.str();
    yTransform = source.yTransform.str();
}

// Writes the fields back in the form Fill reads, so a value that Fill clamped is stored clamped:
// line type 9 in the source ends as 6 in the target. The reading details are not among the fields;
// Press hands the target itself to their dialog.
void EntryDialog::Store() {
    DataEntry& t = target_;
    t.visible = visible ? 1 : 0;
    t.xColumn = ColumnOfItem(xColumn);
    t.yColumn = ColumnOfItem(yColumn);
    t.xErrorBar = xErrorBar ? 1 : 0;
    t.yErrorBar = yErrorBar ? 1 : 0;
    t.plotType = static_cast<std::int16_t>(std::clamp(plotType, 0, kEntryPlotTypeCount - 1));
    t.lineType = static_cast<std::int16_t>(std::clamp(lineType, 0, kEntryLineTypes - 1));
    t.markerColor = markerColour;
    t.line.color = lineColour;
    t.markerSize = ReadMillimetreText(markerSize);
    t.line.width = ReadMillimetreText(lineWidth);
    t.line.pitch = ReadMillimetreText(linePitch);
    StoreBrushItem(brush, t.markerBrush);
    t.xOnU = xAxis == 1 ? 1 : 0;
    t.yOnR = yAxis == 1 ? 1 : 0;
    t.xTransformOn = xTransformOn ? 1 : 0;
    t.yTransformOn = yTransformOn ? 1 : 0;
    t.xTransform.assign(xTransform);
    t.yTransform.assign(yTransform);
}

// The list is cleared first so that a negative index leaves it empty. The name comes from the
// target, not from the entry passed to Fill, so a reference to another entry does not change the
// lines shown.
void EntryDialog::ListFileContents() {
    contents.clear();
    if (entryIndex_ >= 0) contents = ReadFileHead(target_.fileName.view());
}

// The pointers lead to the model's own fields, so an edit through them changes the dialog directly
// and reaches the target only with Store. They hold only as long as the dialog lives.
std::string* EntryDialog::Text(int control) {
    switch (control) {
        case kEntryMarkerSize:
            return &markerSize;
        case kEntryLineWidth:
            return &lineWidth;
        case kEntryLinePitch:
            return &linePitch;
        case kEntryXTransform:
            return &xTransform;
        case kEntryYTransform:
            return &yTransform;
        default:
            return nullptr;
    }
}

std::size_t EntryDialog::TextLimit(int control) const {
    return control == kEntryXTransform || control == kEntryYTransform ? kExpressionLimit : 0;
}

const std::string* EntryDialog::Label(int control) const {
    return control == kEntryFileName ? &fileName : nullptr;
}

bool* EntryDialog::Check(int control) {
    switch (control) {
        case kEntryVisible:
            return &visible;
        case kEntryXErrorBar:
            return &xErrorBar;
        case kEntryYErrorBar:
            return &yErrorBar;
        case kEntryXTransformOn:
            return &xTransformOn;
        case kEntryYTransformOn:
            return &yTransformOn;
        default:
            return nullptr;
    }
}

// The column fields hold item positions, one above the column number; the other choices hold their
// list position unchanged.
int* EntryDialog::Choice(int control) {
    switch (control) {
        case kEntryXColumn:
            return &xColumn;
        case kEntryYColumn:
            return &yColumn;
        case kEntryPlotType:
            return &plotType;
        case kEntryLineType:
            return &lineType;
        case kEntryBrush:
            return &brush;
        default:
            return nullptr;
    }
}

std::vector<std::string> EntryDialog::ChoiceItems(int control) const {
    switch (control) {
        case kEntryXColumn:
        case kEntryYColumn:
            return ColumnItems();
        case kEntryPlotType:
            return PlotTypeItems();
        case kEntryLineType:
            // The list must match kEntryLineTypes, since Fill, Store and the preview clamp the
            // choice to 0 … 6.
            return LineTypeNames(true);
        case kEntryBrush:
            return EntryBrushItems();
        default:
            return {};
    }
}

// Both buttons of a group share one int and differ only in the value they stand for, so choosing U
// writes 1 to xAxis and thereby releases X.
std::optional<RadioBinding> EntryDialog::Radio(int control) {
    switch (control) {
        case kEntryXOnX:
            return RadioBinding{&xAxis, 0};
        case kEntryXOnU:
            return RadioBinding{&xAxis, 1};
        case kEntryYOnY:
            return RadioBinding{&yAxis, 0};
        case kEntryYOnR:
            return RadioBinding{&yAxis, 1};
        default:
            return std::nullopt;
    }
}

const std::vector<std::string>* EntryDialog::Lines(int control) const {
    return control == kEntryContents ? &contents : nullptr;
}

bool EntryDialog::Enabled(int control) const {
    if (control == kEntryPreview) return false;  // shows, never pressed
    // The chooser is an optional constructor argument; an empty std::function converts to false
    // and disables the button.
    if (control == kEntryReference) return static_cast<bool>(chooseReference_);
    return true;
}

// The return value says whether the control is a button handled here, not whether anything
// changed. Colours go into fields and wait for Store.
bool EntryDialog::Press(int control) {
    switch (control) {
        case kEntryLineColour:
            lineColour = ChooseColour(services_, lineColour);
            return true;
        case kEntryMarkerColour:
            markerColour = ChooseColour(services_, markerColour);
            return true;
        case kEntryReference:
            // Calling an empty std::function would throw, hence the test even though Enabled
            // disables the button. A null result leaves the controls as they are.
            if (chooseReference_) {
                // Only the controls change; nothing is stored until OK.
                if (const DataEntry* other = chooseReference_(entryIndex_)) Fill(*other);
            }
            return true;
        case kEntryDetails:
            // This works on the target directly instead of on fields, which is why
            // OpenDataEntryDialog copies the source's reading details into it before the dialog
            // runs.
            OpenReadingDetailsDialog(services_, target_);
            return true;
        default:
            return false;
    }
}

void DrawEntryPreview(const EntryDialog& dialog, Surface& surface, int width, int height) {
    // A null brush keeps the rectangle to its outline. The previous pen and brush are put back
    // before the marker sample is drawn.
    const SurfacePen oldPen = surface.SelectPen({PenStyle::Solid, 0, kBlack});
    const SurfaceBrush oldBrush = surface.SelectBrush({BrushStyle::Null, kWhite});
    surface.Rectangle({0, 0, width, height});
    surface.SelectPen(oldPen);
    surface.SelectBrush(oldBrush);
    Brush brush;
    // The fields hold a combo item, so it is turned into style and hatch the same way Store does.
    // The colour is passed separately as markerColour.
    StoreBrushItem(dialog.brush, brush);
    // Choice hands out plain pointers, so the choices may be out of range between Fill and Store
    // and are clamped again here. On a surface of 100 × 50 the centre is (50, 25), the marker size
    // 10, the line argument 49 and the pitch 33.
    DrawMarkerSample(surface, std::clamp(dialog.plotType, 0, kEntryPlotTypeCount - 1), width / 2,
                     height / 2, height / 5, dialog.markerColour, brush.style, brush.hatch, 0,
                     std::clamp(dialog.lineType, 0, kEntryLineTypes - 1), width / 2 - 1, width / 3,
                     dialog.lineColour);
}

// The target must already have its file name, because the dialog takes the name and the listed
// contents from there and not from the source. Fill has to come before RunDialog, and Store after
// it.
int OpenDataEntryDialog(Services& services, const DataEntry& source, DataEntry& target,
                        int entryIndex, const EntryReferenceChooser& chooseReference) {
    // These copies are made before the user answers, so they remain in the target after Cancel or
    // a failed dialog.
    target.line.color = source.line.color;
    target.markerColor = source.markerColor;
    // The details dialog starts from the source's values.
    if (&source != &target) CopyReadingDetails(source, target);
    EntryDialog dialog(services, target, entryIndex, chooseReference);
    dialog.ListFileContents();
    dialog.Fill(source);
    const DialogEnding ending = services.RunDialog(dialog);
    // Failure is handled before DialogStores is asked, so a dialog that was not shown stores no
    // fields.
    if (ending == DialogEnding::Failed) {
        ShowDialogFailure(services);
        return 0;
    }
    // Storing and the result are decided separately: the close box stores yet gives 0, so a caller
    // must not take 0 to mean an unchanged target.
    if (DialogStores(ending)) dialog.Store();
    return ending == DialogEnding::Ok ? 1 : 0;
}

// The entry index is also what the chooser excludes, so an entry of the graph is not offered as
// its own reference.
int OpenDataEntryDialogOn(Services& services, Graph& graph, const DataEntry& source,
                          DataEntry& target, int entryIndex) {
    return OpenDataEntryDialog(services, source, target, entryIndex,
                               ReferenceChooserFor(services, graph));
}

// With source and target the same, the copying of reading details is skipped, and Cancel leaves
// the fields' edits unstored. The index -1 keeps ListFileContents from reading a file.
int EditDefaultDataEntry(Services& services, DataEntry& defaultEntry,
                         const EntryReferenceChooser& chooseReference) {
    return OpenDataEntryDialog(services, defaultEntry, defaultEntry, -1, chooseReference);
}

// Names and bounds exist for the three millimetre texts only; the expressions are free text and
// give nullopt. Store does not consult these ranges, so they have effect only where Number is
// asked.
std::optional<NumberField> EntryDialog::Number(int control) const {
    switch (control) {
        case kEntryMarkerSize:
            return NumberField{"サイズ", MillimetreRange(0, kMaxMarkerSizeMm)};
        case kEntryLineWidth:
            return NumberField{"線幅", MillimetreRange(0, kMaxLineWidthMm)};
        case kEntryLinePitch:
            return NumberField{"ピッチ", MillimetreRange(0, kMaxPitchMm)};
        default:
            return std::nullopt;
    }
}

}  // namespace vexo
