// Choosing data entries of a graph from a list ("LISTDIALOG", or
// "LISTDIALOG2" for a single choice), with the rules every command shares: a
// kind mask, an excluded entry, the lone candidate taken without asking, and
// the "新規(&N)" button.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "document/graph_model.h"
#include "platform/dialog_model.h"

namespace vexo {

class Services;

// The result that stands for "新規(&N)" (or "&All").
constexpr int kChoiceNew = 100;
// The excluded index that makes the button read "&All".
constexpr int kExcludeForAll = 100;

// One flag per entry index.
using EntrySelection = std::array<bool, kMaxEntries>;

struct EntryChoice {
    std::string title;                // the dialog's caption, UTF-8
    bool takeSingleCandidate = true;  // a lone candidate is chosen without the dialog
    int kindMask = 0x3F7;             // entries whose kind has a bit in common
    bool newAllowed = false;          // "新規(&N)" enabled
    bool single = false;              // one entry (LISTDIALOG2) instead of several
    int excluded = -1;                // an entry index left out of the list
    bool clearSelection = true;       // the selection is cleared before counting
};

struct EntryListDialog : DialogModel {
    struct Item {
        int index = 0;                     // the entry index
        std::string text;                  // file title and kind suffix, UTF-8
        const DataEntry* entry = nullptr;  // for the owner-drawn samples
    };
    bool single = false;
    std::string caption;
    std::vector<Item> items;           // list 561
    std::vector<bool> selected;        // one per item; pre-selected from the selection
    bool newEnabled = false;           // button 767
    std::string newText = "新規(&N)";  // "&All" when the excluded index is 100
    bool newPressed = false;           // the dialog ended by button 767

    const char* TemplateName() const override { return single ? "LISTDIALOG2" : "LISTDIALOG"; }
};

// The list text of an entry: its file title (or "(Untitled)") and the suffix
// of its analysis kind (" (F多項式)", …), UTF-8.
std::string EntryListText(const DataEntry& entry);

// Chooses entries of `graph` as `choice` says and marks them in `selection`.
// Returns the number chosen (several), the highest chosen index or −1
// (single), kChoiceNew after "新規(&N)" or when there is nothing to list but
// new is allowed, and −1 when there is nothing to list or the dialog cannot be
// shown ("Unable to display dialog"). OK (or a double click) and the close box
// take the selection; Cancel chooses nothing. `ending`, when given, receives
// how the list ended (Ok when no list was shown).
int ChooseDataEntries(Graph& graph, Services& services, const EntryChoice& choice,
                      EntrySelection& selection, DialogEnding* ending = nullptr);

// The indices of the entries of `graph` marked in `selection`, in order.
std::vector<int> SelectedEntries(const Graph& graph, const EntrySelection& selection);

// Several entries of a kind in `kindMask` chosen from the list captioned
// `title` (UTF-8) by ChooseDataEntries, in index order; none when nothing was
// chosen.
std::vector<int> ChooseEntryIndices(Graph& graph, Services& services, const std::string& title,
                                    int kindMask);

}  // namespace vexo
