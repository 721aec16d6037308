// The reading-details dialog "UPDATEDIALOG2" ("高度な設定") as a model: header
// lines, line limit, step, counting flags, averaging and the bar base of a
// data entry, stored into the entry directly.
#pragma once

#include <string>

#include "dialogs/bound_dialog.h"
#include "document/graph_model.h"

namespace vexo {

class Services;

// Controls of "UPDATEDIALOG2".
enum ReadingDetailsControl : int {
    kDetailsSkipLines = 611,       // "先頭スキップ": unsigned integer
    kDetailsMaxLines = 612,        // "読込行数": signed integer, −1 all
    kDetailsReadStep = 787,        // "読込ｽﾃｯﾌﾟ行数": unsigned integer
    kDetailsXAverage = 788,        // "横隣接平均": unsigned integer
    kDetailsYAverage = 789,        // "縦隣接平均": unsigned integer
    kDetailsTabAsSpace = 790,      // check "&TABを、スペースと同一視する"
    kDetailsCountAbsolute = 791,   // check "読込行数は絶対指定"
    kDetailsCountValidOnly = 792,  // check "コメント行などはカウントしない(&M)"
    kDetailsBarBase = 793,         // "棒グラフ始点": "%g", decimal number
};

class ReadingDetailsDialog final : public BoundDialog {
  public:
    ReadingDetailsDialog();
    const char* TemplateName() const override { return "UPDATEDIALOG2"; }

    std::string skipLines, maxLines, readStep, xAverage, yAverage, barBase;
    bool tabAsSpace = false, countAbsolute = false, countValidOnly = false;

    void Fill(const DataEntry& entry);
    // Integers through the dialog-integer conversion (not a number: 0; an
    // unsigned field given a negative number: 0), clamped to 16 bits; no
    // other range check (the reader corrects a step or width below its range).
    void Store(DataEntry& entry) const;

    std::string* Text(int control) override;
    std::optional<NumberField> Number(int control) const override;
    bool* Check(int control) override;
};

// "UPDATEDIALOG2" on `target`: OK stores and gives 1, the close box stores
// and gives 0, Cancel gives 0; a dialog that cannot be shown is reported, 0.
int OpenReadingDetailsDialog(Services& services, DataEntry& target);

// Copies what "UPDATEDIALOG2" edits (header skip, lines to read, step, both
// averages, the three counting flags, bar base) from `from` to `to`.
void CopyReadingDetails(const DataEntry& from, DataEntry& to);

}  // namespace vexo
