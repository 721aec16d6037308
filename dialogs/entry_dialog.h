// The data-entry dialog "UPDATEDIALOG" ("読み取り情報") as a model: columns,
// error bars, display flag, marker and line style, reference axes and value
// transformations, the first lines of the data file, the reference button and
// the reading-details button; and OpenDataEntryDialog, its opener.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/bound_dialog.h"
#include "dialogs/file_head.h"
#include "dialogs/style_lists.h"
#include "document/graph_model.h"

namespace vexo {

class Services;
class Surface;

// Controls of "UPDATEDIALOG".
enum EntryControl : int {
    kEntryXColumn = 601,    // combo "&X(U)軸 Column": "Numbering", "1" … "40"
    kEntryYColumn = 602,    // combo "&Y(R)軸 Column"
    kEntryXErrorBar = 614,  // check "&Error Bar (X)"
    kEntryYErrorBar = 615,  // check "E&rror Bar (Y)"
    kEntryPlotType = 701,  // owner-drawn combo "ﾌﾟﾛｯﾄﾀｲﾌﾟ(&P)": plot types 0 … 28
    kEntryLineType = 702,      // owner-drawn combo "線種(&L)": line types 0 … 6
    kEntryXTransformOn = 703,  // check "&X値変換"
    kEntryXTransform = 704,    // edit: the X expression, at most 199 bytes
    kEntryYTransformOn = 705,  // check "&Y値変換"
    kEntryYTransform = 706,    // edit: the Y expression
    kEntryLineWidth = 707,     // millimetre text "線幅"
    kEntryLineColour = 708,    // button "線色": the colour chooser
    kEntryMarkerColour = 709,  // button "ﾄﾞｯﾄ色"
    kEntryXOnX = 710,          // radio "X軸" (group "X 参照軸")
    kEntryXOnU = 711,          // radio "U軸"
    kEntryYOnY = 713,          // radio "Y軸" (group "Y 参照軸")
    kEntryYOnR = 714,          // radio "R軸"
    kEntryMarkerSize = 716,    // millimetre text "サイズ"
    kEntryFileName = 731,      // static text: the target's file name
    kEntryContents = 732,      // list under "ファイルの内容": the file's first lines
    kEntryReference = 745,     // button "参照(&B)": another entry's settings
    kEntryLinePitch = 768,     // millimetre text "ピッチ"
    kEntryBrush = 778,  // combo "ﾄﾞｯﾄのﾌﾞﾗｼ(&H)": "中塗", "中空", "ﾊｯﾁ1" … "ﾊｯﾁ6"
    kEntryPreview = 792,  // owner-drawn, disabled button: DrawEntryPreview
    kEntryVisible = 793,  // check "表示"
    kEntryDetails = 797,  // button "読み込み方の高度な設定(&U)": "UPDATEDIALOG2"
};

constexpr int kColumnItems = 41;    // "Numbering", then columns 0 … 39
constexpr int kEntryLineTypes = 7;  // line types 0 … 6 ("面" included)
constexpr int kBrushItems = 8;
constexpr std::size_t kExpressionLimit = kExpressionSize - 1;  // 199 bytes

// The brush combo's items: "中塗", "中空", "ﾊｯﾁ1" … "ﾊｯﾁ6" (code page 932).
std::vector<std::string> EntryBrushItems();
// The brush combo's item for a marker brush (mode 1 → 1, mode 2 → hatch + 2,
// otherwise 0), and the brush an item stands for: 0 filled and 1 hollow with
// hatch 5, 2 … 7 hatched with hatch item − 2. The brush colour is not touched.
int BrushItemOf(const Brush& brush);
void StoreBrushItem(int item, Brush& brush);

// Chooses the entry whose settings "参照(&B)" shows: the data-entry list
// dialog ("LISTDIALOG2", single selection, title "参照するファイル", every
// analysis kind, `excludedIndex` left out, a lone candidate taken without
// the dialog). Returns the entry, or nullptr when none was chosen.
using EntryReferenceChooser = std::function<const DataEntry*(int excludedIndex)>;

// That chooser on the entries of `graph` (ChooseDataEntries); `graph` and
// `services` must outlive it.
EntryReferenceChooser ReferenceChooserFor(Services& services, Graph& graph);

// The model of "UPDATEDIALOG". It stores into `target`; the services, the
// target and the chooser must outlive it. Buttons 708, 709, 745 and 797 act
// at once through Press.
class EntryDialog final : public BoundDialog {
  public:
    EntryDialog(Services& services, DataEntry& target, int entryIndex,
                EntryReferenceChooser chooseReference = {});
    const char* TemplateName() const override { return "UPDATEDIALOG"; }

    // --- Fields, by control --------------------------------------------------
    std::string fileName;                             // 731
    bool visible = true;                              // 793
    int xColumn = 1;                                  // 601: item index, the column + 1
    int yColumn = 2;                                  // 602
    bool xErrorBar = false, yErrorBar = false;        // 614, 615
    int plotType = 2;                                 // 701
    int lineType = 0;                                 // 702
    Colour markerColour = kBlack;                     // 709
    Colour lineColour = kBlack;                       // 708
    std::string markerSize, lineWidth, linePitch;     // 716, 707, 768: millimetre texts
    int brush = 0;                                    // 778
    int xAxis = 0;                                    // radios 710 (0, X) and 711 (1, U)
    int yAxis = 0;                                    // radios 713 (0, Y) and 714 (1, R)
    bool xTransformOn = false, yTransformOn = false;  // 703, 705
    std::string xTransform, yTransform;               // 704, 706: at most 199 bytes
    std::vector<std::string> contents;                // 732

    int EntryIndex() const { return entryIndex_; }

    // FillFromRecord: every control from `source` (not the file name, not the
    // contents); the two colours are kept for the colour buttons.
    void Fill(const DataEntry& source);
    // StoreToRecord: every control into the target. Columns are item − 1,
    // lengths millimetre texts, expressions at most 199 bytes; choices out of
    // their lists are clamped into them.
    void Store();
    // The target's file into list 732 (ReadFileHead); the default data entry
    // (index −1) shows none.
    void ListFileContents();

    std::string* Text(int control) override;
    std::optional<NumberField> Number(int control) const override;
    std::size_t TextLimit(int control) const override;
    const std::string* Label(int control) const override;
    bool* Check(int control) override;
    int* Choice(int control) override;
    std::vector<std::string> ChoiceItems(int control) const override;
    std::optional<RadioBinding> Radio(int control) override;
    const std::vector<std::string>* Lines(int control) const override;
    bool Enabled(int control) const override;
    bool Press(int control) override;

  private:
    Services& services_;
    DataEntry& target_;
    int entryIndex_;
    EntryReferenceChooser chooseReference_;
};

// The marker preview of button 792 on a surface of `width` × `height` device
// units: a black frame and, at its centre, the marker sample of the dialog's
// current plot type, line type, brush and colours (marker size a fifth of
// the height, dash pitch a third of the width).
void DrawEntryPreview(const EntryDialog& dialog, Surface& surface, int width, int height);

// The data-entry dialog showing `source` and storing into `target`, entry
// `entryIndex` of its graph (−1: the default data entry, whose dialog lists no
// file contents). Before the dialog the target takes the source's line and
// marker colours and its reading details (those of "UPDATEDIALOG2"). OK
// stores and gives 1; the close box stores and gives 0; Cancel gives 0, but
// what "UPDATEDIALOG2" stored stays. A dialog that cannot be shown reports
// "Unable to display dialog" and gives 0. `source` and `target` may be the
// same entry.
int OpenDataEntryDialog(Services& services, const DataEntry& source, DataEntry& target,
                        int entryIndex, const EntryReferenceChooser& chooseReference = {});

// OpenDataEntryDialog with "参照(&B)" choosing among the entries of `graph`:
// what the data-file commands (adding, updating) and the double click on a
// data point call, with `target` an entry of `graph` or the new entry.
int OpenDataEntryDialogOn(Services& services, Graph& graph, const DataEntry& source,
                          DataEntry& target, int entryIndex);

// Command 114 "ファイルの読込み方": the dialog on the default data entry itself
// ("参照(&B)" lists the current graph's entries when the caller gives the
// chooser, ReferenceChooserFor).
int EditDefaultDataEntry(Services& services, DataEntry& defaultEntry,
                         const EntryReferenceChooser& chooseReference = {});

}  // namespace vexo
