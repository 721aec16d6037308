// The data-entry list dialog and its rules.
#include "analysis/entry_choice.h"

#include "analysis/fit_messages.h"
#include "platform/encoding.h"
#include "platform/services.h"
#include "platform/translation.h"

namespace vexo {
namespace {

// In single mode returns the highest marked index, or −1 when none is marked; otherwise the number
// of marks. With entries 2 and 5 marked this gives 5 in single mode and 2 in the other.
int ChoiceResult(const EntryChoice& choice, const EntrySelection& selection) {
    int count = 0, highest = -1;
    for (int i = 0; i < kMaxEntries; ++i) {
        if (!selection[static_cast<std::size_t>(i)]) continue;
        ++count;
        highest = i;
    }
    return choice.single ? highest : count;
}

}  // namespace

std::string EntryListText(const DataEntry& entry) {
    return EntryTitle(entry) + Tr("document", Cp932ToUtf8(KindSuffix(entry)));
}

int ChooseDataEntries(Graph& graph, Services& services, const EntryChoice& choice,
                      EntrySelection& selection, DialogEnding* ending) {
    DialogEnding shown = DialogEnding::Ok;
    if (!ending) ending = &shown;
    *ending = DialogEnding::Ok;
    if (choice.clearSelection) selection.fill(false);
    std::vector<int> candidates;
    for (int i = 0; i < graph.entryCount() && i < kMaxEntries; ++i)
        if ((static_cast<int>(graph.entry(i).kind) & choice.kindMask) != 0 && i != choice.excluded)
            candidates.push_back(i);
    // −1 is returned here for a choice of several entries too, so callers test for a result of 0
    // or less, not just 0.
    if (candidates.empty()) return choice.newAllowed ? kChoiceNew : -1;
    if (candidates.size() == 1 && choice.takeSingleCandidate) {
        selection[static_cast<std::size_t>(candidates[0])] = true;
        return choice.single ? candidates[0] : 1;
    }
    EntryListDialog dialog;
    dialog.single = choice.single;
    dialog.caption = choice.title;
    dialog.newEnabled = choice.newAllowed;
    if (choice.excluded == kExcludeForAll) dialog.newText = "&All";
    for (int i : candidates) {
        // Items and selected grow together, so row k means the same entry in both. Each item
        // points into the graph, whose entries must stay in place while the dialog runs.
        dialog.items.push_back({i, EntryListText(graph.entry(i)), &graph.entry(i)});
        dialog.selected.push_back(selection[static_cast<std::size_t>(i)]);
    }
    // The old marks now live in the dialog's rows. Clearing them here means that Cancel, a failed
    // dialog and the new button all leave nothing marked.
    selection.fill(false);
    *ending = services.RunDialog(dialog);
    if (*ending == DialogEnding::Failed) {
        ShowDialogFailure(services);
        return -1;
    }
    if (dialog.newPressed) return kChoiceNew;
    // Rows are not entry indices, because filtered entries are skipped: with candidates 0, 3 and
    // 5, row 1 marks entry 3. The second bound covers a selected list that comes back shorter than
    // the items.
    if (DialogStores(*ending))
        for (std::size_t k = 0; k < dialog.items.size() && k < dialog.selected.size(); ++k)
            if (dialog.selected[k])
                selection[static_cast<std::size_t>(dialog.items[k].index)] = true;
    return ChoiceResult(choice, selection);
}

std::vector<int> SelectedEntries(const Graph& graph, const EntrySelection& selection) {
    std::vector<int> chosen;
    for (int i = 0; i < graph.entryCount() && i < kMaxEntries; ++i)
        if (selection[static_cast<std::size_t>(i)]) chosen.push_back(i);
    return chosen;
}

std::vector<int> ChooseEntryIndices(Graph& graph, Services& services, const std::string& title,
                                    int kindMask) {
    EntryChoice choice;
    choice.title = title;
    choice.kindMask = kindMask;
    EntrySelection selection{};
    if (ChooseDataEntries(graph, services, choice, selection) <= 0) return {};
    return SelectedEntries(graph, selection);
}

}  // namespace vexo
