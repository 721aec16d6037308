// The reading-details dialog "UPDATEDIALOG2".
#include "dialogs/reading_details_dialog.h"

#include "platform/dialog_numbers.h"
#include "platform/services.h"

namespace vexo {

ReadingDetailsDialog::ReadingDetailsDialog() {
    // The caption is given as code page 932 bytes, so it is spelled in escapes instead of
    // characters in the source file's own encoding.
    caption = "\x8d\x82\x93\x78\x82\xc8\x90\xdd\x92\xe8";  // "高度な設定"
}

// Copies the entry into the dialog's own strings and flags, so edits touch nothing outside until
// Store. A flag is checked for any nonzero value and Store writes it back as 1, so a stored 2
// becomes 1 even when the user changes nothing.
void ReadingDetailsDialog::Fill(const DataEntry& entry) {
    skipLines = std::to_string(entry.skipLines);
    maxLines = std::to_string(entry.maxLines);
    readStep = std::to_string(entry.readStep);
    xAverage = std::to_string(entry.xAverage);
    yAverage = std::to_string(entry.yAverage);
    // The bar base is fractional: std::to_string would print six fixed decimals and turn 0.0000001
    // into 0.000000.
    barBase = FormatDialogNumber(entry.barBase);
    tabAsSpace = entry.tabAsSpace != 0;
    countAbsolute = entry.countAbsolute != 0;
    countValidOnly = entry.countValidOnly != 0;
}

void ReadingDetailsDialog::Store(DataEntry& entry) const {
    entry.skipLines = ReadDialogInteger(skipLines, false);
    // Only this field is converted as signed, because −1 stands for all lines; read as unsigned,
    // "-1" would become 0.
    entry.maxLines = ReadDialogInteger(maxLines, true);
    entry.readStep = ReadDialogInteger(readStep, false);
    entry.xAverage = ReadDialogInteger(xAverage, false);
    entry.yAverage = ReadDialogInteger(yAverage, false);
    entry.barBase = ReadDialogNumber(barBase);
    entry.tabAsSpace = tabAsSpace ? 1 : 0;
    entry.countAbsolute = countAbsolute ? 1 : 0;
    entry.countValidOnly = countValidOnly ? 1 : 0;
}

// The pointers lead to the dialog's own members, so they hold only as long as the dialog object; a
// control that is no text field gives null.
std::string* ReadingDetailsDialog::Text(int control) {
    switch (control) {
        case kDetailsSkipLines:
            return &skipLines;
        case kDetailsMaxLines:
            return &maxLines;
        case kDetailsReadStep:
            return &readStep;
        case kDetailsXAverage:
            return &xAverage;
        case kDetailsYAverage:
            return &yAverage;
        case kDetailsBarBase:
            return &barBase;
        default:
            return nullptr;
    }
}

bool* ReadingDetailsDialog::Check(int control) {
    switch (control) {
        case kDetailsTabAsSpace:
            return &tabAsSpace;
        case kDetailsCountAbsolute:
            return &countAbsolute;
        case kDetailsCountValidOnly:
            return &countValidOnly;
        default:
            return nullptr;
    }
}

int OpenReadingDetailsDialog(Services& services, DataEntry& target) {
    ReadingDetailsDialog dialog;
    // The dialog works on copies, so Cancel and a failed opening need no undoing: `target` changes
    // only in Store.
    dialog.Fill(target);
    const DialogEnding ending = services.RunDialog(dialog);
    if (ending == DialogEnding::Failed) {
        ShowDialogFailure(services);
        return 0;
    }
    // Storing and the result are decided separately. The close box stores and still returns 0, so
    // a caller must not take 0 to mean that the entry is unchanged.
    if (DialogStores(ending)) dialog.Store(target);
    return ending == DialogEnding::Ok ? 1 : 0;
}

// Copies the same nine fields that Fill and Store handle, but as raw values, without the
// conversion through text and its clamping. A field added to the dialog has to be added here as
// well.
void CopyReadingDetails(const DataEntry& from, DataEntry& to) {
    to.skipLines = from.skipLines;
    to.maxLines = from.maxLines;
    to.readStep = from.readStep;
    to.xAverage = from.xAverage;
    to.yAverage = from.yAverage;
    to.tabAsSpace = from.tabAsSpace;
    to.countAbsolute = from.countAbsolute;
    to.countValidOnly = from.countValidOnly;
    to.barBase = from.barBase;
}

// Line counts up to the 16-bit fields' range; averaging over more than a
// thousand neighbours is no average of a data file of at most 32000 points.
std::optional<NumberField> ReadingDetailsDialog::Number(int control) const {
    switch (control) {
        case kDetailsSkipLines:
            return NumberField{"先頭スキップ", IntegerRange(0, 32767)};
        case kDetailsMaxLines:
            // The lower bound is −1 because that value means all lines; the other line counts
            // start at 0.
            return NumberField{"読込行数", IntegerRange(-1, 32767)};
        case kDetailsReadStep:
            return NumberField{"読込ｽﾃｯﾌﾟ行数", IntegerRange(0, 32767)};
        case kDetailsXAverage:
            return NumberField{"横隣接平均", IntegerRange(0, 1000)};
        case kDetailsYAverage:
            return NumberField{"縦隣接平均", IntegerRange(0, 1000)};
        case kDetailsBarBase:
            // The range is symmetric, so bars may start below zero.
            return NumberField{"棒グラフ始点", DecimalRange(-kMaxDialogValue, kMaxDialogValue)};
        default:
            return std::nullopt;
    }
}

}  // namespace vexo
