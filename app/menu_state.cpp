// The menu-state rules.
#include "app/menu_state.h"

#include "app/command_table.h"
#include "document/graph_model.h"

namespace vexo {

// Turns a snapshot of the program's state into a map from command number to item state. Two small
// helpers write into the same map, so an item can get its enabling and its check mark from
// separate rules in either order. The input is only read, but `snapStep` belongs to the caller and
// may be corrected on the way.
std::map<int, MenuItemState> ComputeMenuState(const MenuStateInput& in, int& snapStep) {
    std::map<int, MenuItemState> state;
    // Indexing creates a missing entry with its defaults, so an item that is only checked below
    // stays enabled.
    auto enable = [&](int id, bool on) { state[id].enabled = on; };
    auto check = [&](int id, bool on) {
        state[id].checkable = true;
        state[id].checked = on;
    };

    enable(kCmdUndo, in.canUndo);
    enable(kCmdRedo, in.canRedo);
    enable(kCmdPasteText, in.clipboardHasText);
    enable(kCmdPasteData, in.clipboardHasText);
    enable(kCmdPasteGraphs, in.clipboardHasGraphs);
    enable(kCmdSaveAllAs, in.graphCount >= 2);
    enable(kCmdDeleteAllGraphs, in.graphCount >= 2);
    // The second bound keeps the numbers within the graph list's range of commands.
    for (int i = 0; i < in.graphCount && i < kMaxGraphs; ++i)
        check(kCmdGraphList + i, i == in.currentGraph);
    // The display in use is checked (and disabled: choosing it again changes nothing).
    enable(kCmdShowAll, !in.showAll);
    enable(kCmdShowSingle, in.showAll);
    check(kCmdShowAll, in.showAll);
    check(kCmdShowSingle, !in.showAll);
    check(kCmdClipping, in.clipping);
    check(kCmdDrawGrid, in.drawGrid);
    check(kCmdWithData, in.withData);
    check(kCmdWatchDataFiles, in.watchDataFiles);
    check(kCmdLanguageAutomatic, in.language == LanguageSetting::Automatic);
    check(kCmdLanguageJapanese, in.language == LanguageSetting::Japanese);
    check(kCmdLanguageEnglish, in.language == LanguageSetting::English);
    enable(kCmdPreview, in.paperKnown);
    check(kCmdPreview, in.preview);

    // Must precede the four checks: a step of 300 becomes 1, so exactly one snap item is checked.
    if (snapStep != 100 && snapStep != 200 && snapStep != 500) snapStep = 1;
    check(kCmdSnapNone, snapStep == 1);
    check(kCmdSnap1mm, snapStep == 100);
    check(kCmdSnap2mm, snapStep == 200);
    check(kCmdSnap5mm, snapStep == 500);

    enable(kCmdAddGraph, in.graphCount < kMaxGraphs);
    for (int id : {kCmdUpdateDataFiles, kCmdCloseDataFiles, kCmdEditDataFiles, kCmdSaveData,
                   kCmdCopyData, kCmdDataMask, kCmdReadValue})
        enable(id, in.entryCount > 0);
    // With one entry the commands above are enabled, but these two stay disabled.
    enable(kCmdMoveDataFiles, in.entryCount >= 2);
    enable(kCmdShowHideEntries, in.entryCount >= 2);
    enable(kCmdOpenDataFiles, in.entryCount < kMaxEntries);
    enable(kCmdUAxis, !in.xSameAs);
    enable(kCmdRAxis, !in.ySameAs);
    return state;
}

}  // namespace vexo
