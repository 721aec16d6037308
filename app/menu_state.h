// Which menu items are enabled and checked before the main menu opens: the
// rules of the program's state, apart from the widgets, so that they can be
// checked directly.
#pragma once

#include <map>

#include "app/language_choice.h"

namespace vexo {

// What the rules look at.
struct MenuStateInput {
    bool clipboardHasText = false;
    bool clipboardHasGraphs = false;  // the program's own graph data
    int graphCount = 1;
    int currentGraph = 0;
    bool showAll = true;
    bool preview = false;
    bool paperKnown = false;
    bool clipping = false;
    bool drawGrid = false;
    bool withData = false;
    bool watchDataFiles = false;
    int snapStep = 100;  // page units: 1 (none), 100, 200, 500
    int entryCount = 0;  // of the current graph
    bool xSameAs = true;
    bool ySameAs = true;
    bool canUndo = false;  // the undo history has a step to take back
    bool canRedo = false;  // … or one to make again
    LanguageSetting language = LanguageSetting::Automatic;  // stored for the next start
};

struct MenuItemState {
    bool enabled = true;
    bool checkable = false;  // an on/off item: it shows a check mark when checked
    bool checked = false;
};

// The state of every item a rule speaks of, by command number (the graph list
// 227 … included). Every item a rule checks or unchecks is checkable, so its
// check mark always shows the setting. Items without a rule are enabled and
// not checkable.
// `snapStep` other than 1, 100, 200 or 500 is set to 1 ("なし").
std::map<int, MenuItemState> ComputeMenuState(const MenuStateInput& input, int& snapStep);

}  // namespace vexo
