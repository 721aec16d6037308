// The rules that enable and check the menu items before the menu opens.
#include "app/menu_state.h"

#include <gtest/gtest.h>

#include "app/command_table.h"

namespace vexo {
namespace {

// The tests fill a MenuStateInput and look up the resulting states by command id. ComputeMenuState
// takes the snap step by reference and may correct it; here it gets a copy, and the correction is
// dropped. Looking up an id that is absent from the map adds a default state instead of failing.
std::map<int, MenuItemState> StateOf(const MenuStateInput& input) {
    int snap = input.snapStep;
    return ComputeMenuState(input, snap);
}

TEST(MenuState, GraphCountRules) {
    struct Case {
        int graphs;
        bool saveAllAs, deleteAll, add;
    };
    // The cases stand on both sides of each limit: 1 and 2 graphs for the commands on the whole
    // set, 9 and 10 for adding.
    for (const Case& c : {Case{1, false, false, true}, Case{2, true, true, true},
                          Case{9, true, true, true}, Case{10, true, true, false}}) {
        MenuStateInput input;
        input.graphCount = c.graphs;
        auto state = StateOf(input);
        EXPECT_EQ(state[kCmdSaveAllAs].enabled, c.saveAllAs) << c.graphs;
        EXPECT_EQ(state[kCmdDeleteAllGraphs].enabled, c.deleteAll) << c.graphs;
        EXPECT_EQ(state[kCmdAddGraph].enabled, c.add) << c.graphs;
    }
}

TEST(MenuState, OnlyTheCurrentGraphIsChecked) {
    MenuStateInput input;
    input.graphCount = 4;
    input.currentGraph = 2;
    auto state = StateOf(input);
    // The current graph counts from 0, so the value 2 checks the third item of the list and leaves
    // the other three unchecked.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(state[kCmdGraphList + i].checked, i == 2);
}

TEST(MenuState, DisplayAndPreview) {
    MenuStateInput input;
    input.showAll = true;
    auto state = StateOf(input);
    // The item of the display in force is off and the other one is on, so choosing an item always
    // changes the display.
    EXPECT_FALSE(state[kCmdShowAll].enabled);
    EXPECT_TRUE(state[kCmdShowSingle].enabled);
    EXPECT_FALSE(state[kCmdPreview].enabled);  // no paper size known
    input.showAll = false;
    input.paperKnown = true;
    input.preview = true;
    state = StateOf(input);
    EXPECT_TRUE(state[kCmdShowAll].enabled);
    EXPECT_FALSE(state[kCmdShowSingle].enabled);
    EXPECT_TRUE(state[kCmdPreview].enabled);
    EXPECT_TRUE(state[kCmdPreview].checked);
}

// Every on/off setting has a check mark that says it, on as well as off.
TEST(MenuState, EveryToggleShowsItsSetting) {
    struct Case {
        int id;
        // A pointer to the member lets one loop set a different flag in each case; `input.*c.flag`
        // below is the field the case names.
        bool MenuStateInput::*flag;
    };
    for (const Case& c : {Case{kCmdClipping, &MenuStateInput::clipping},
                          Case{kCmdDrawGrid, &MenuStateInput::drawGrid},
                          Case{kCmdWithData, &MenuStateInput::withData},
                          Case{kCmdWatchDataFiles, &MenuStateInput::watchDataFiles},
                          Case{kCmdPreview, &MenuStateInput::preview},
                          Case{kCmdShowAll, &MenuStateInput::showAll}}) {
        for (bool on : {false, true}) {
            MenuStateInput input;
            input.*c.flag = on;
            auto state = StateOf(input);
            EXPECT_TRUE(state[c.id].checkable) << c.id;
            EXPECT_EQ(state[c.id].checked, on) << c.id << " " << on;
        }
    }
    MenuStateInput input;
    input.showAll = false;
    // The single display has no flag of its own: its mark is the opposite of showAll.
    EXPECT_TRUE(StateOf(input)[kCmdShowSingle].checked);
    // A command that is not a setting has no check mark.
    EXPECT_FALSE(StateOf(input)[kCmdPrint].checkable);
}

TEST(MenuState, SnapStepOutsideTheMenuBecomesNone) {
    struct Case {
        int step, corrected, checkedId;
    };
    // Steps count hundredths of a millimetre, so 100 is 1 mm, and 1 stands for no snapping. The
    // step 250 has no item: it is set back to 1 and the item for none is checked.
    for (const Case& c :
         {Case{1, 1, kCmdSnapNone}, Case{100, 100, kCmdSnap1mm}, Case{200, 200, kCmdSnap2mm},
          Case{500, 500, kCmdSnap5mm}, Case{250, 1, kCmdSnapNone}}) {
        MenuStateInput input;
        int snap = c.step;
        // Called directly and not through StateOf, because the corrected step comes back in
        // `snap`.
        auto state = ComputeMenuState(input, snap);
        EXPECT_EQ(snap, c.corrected);
        // The four snap ids are consecutive, so the loop shows that exactly one of them is
        // checked.
        for (int id = kCmdSnapNone; id <= kCmdSnap5mm; ++id)
            EXPECT_EQ(state[id].checked, id == c.checkedId) << c.step << " " << id;
    }
}

TEST(MenuState, EntryCountRules) {
    struct Case {
        int entries;
        bool needOne, needTwo, open;
    };
    // Commands on an entry need at least one; moving and switching the display need two. At 50
    // entries no more files can be opened, while the rest stays on.
    for (const Case& c : {Case{0, false, false, true}, Case{1, true, false, true},
                          Case{2, true, true, true}, Case{50, true, true, false}}) {
        MenuStateInput input;
        input.entryCount = c.entries;
        auto state = StateOf(input);
        for (int id : {103, 102, 670, 669, 622, 623, 668})
            EXPECT_EQ(state[id].enabled, c.needOne) << c.entries << " " << id;
        EXPECT_EQ(state[kCmdMoveDataFiles].enabled, c.needTwo);
        EXPECT_EQ(state[kCmdShowHideEntries].enabled, c.needTwo);
        EXPECT_EQ(state[kCmdOpenDataFiles].enabled, c.open);
    }
}

TEST(MenuState, FlagsClipboardAndAxes) {
    MenuStateInput input;
    input.clipping = input.drawGrid = input.withData = true;
    input.clipboardHasText = false;
    input.xSameAs = false;
    input.ySameAs = true;
    auto state = StateOf(input);
    EXPECT_TRUE(state[kCmdClipping].checked);
    EXPECT_TRUE(state[kCmdDrawGrid].checked);
    EXPECT_TRUE(state[kCmdWithData].checked);
    EXPECT_FALSE(state[kCmdPasteText].enabled);
    EXPECT_FALSE(state[kCmdPasteData].enabled);
    // The U axis depends on the flag of X and the R axis on that of Y. A set flag makes the axis
    // follow, so its item is off; opposite values here show that the two are not mixed up.
    EXPECT_TRUE(state[kCmdUAxis].enabled);
    EXPECT_FALSE(state[kCmdRAxis].enabled);
    input.clipboardHasText = true;
    state = StateOf(input);
    EXPECT_TRUE(state[kCmdPasteText].enabled);
    EXPECT_TRUE(state[kCmdPasteData].enabled);
}

}  // namespace
}  // namespace vexo
