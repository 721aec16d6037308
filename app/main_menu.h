// The menu bar "VexoMenu" built from the command table: one QAction per command,
// the graph list of "ｸﾞﾗﾌ(&G)" and the external analyses of "特殊処理(&E)".
#pragma once

#include <QMenuBar>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/command_table.h"
#include "app/menu_state.h"

namespace vexo {

class MainMenu {
  public:
    // Builds the menus into `bar`; every item triggers `dispatch` with its number.
    MainMenu(QMenuBar& bar, std::function<void(int)> dispatch);

    // The action of a command, or nullptr.
    QAction* Action(int id) const;
    // Every command action, by number (the graph list and analyses included).
    const std::map<int, QAction*>& Actions() const { return actions_; }
    QMenu* GraphMenu() const { return graphMenu_; }

    // Replaces the graph list (commands 227 …) by `items` (UTF-8), `checked` checked.
    void SetGraphList(const std::vector<std::string>& items, int checked);
    // Appends an external analysis's menu text as command 681 + index (index < 10).
    void AppendExternalAnalysis(int index, const std::string& menuText);

    // Applies `state` to the items; an item is enabled only when its command
    // is also `available` (built in this program).
    void Apply(const std::map<int, MenuItemState>& state,
               const std::function<bool(int)>& available);
    // Applies only the check marks of `state` (after a command changed a setting).
    void ApplyChecks(const std::map<int, MenuItemState>& state);

    // Replaces the text of item `id` (UTF-8, "&" before the mnemonic), keeping its key.
    void SetItemText(int id, const std::string& text);

    // Called before a popup opens (the main menu's "about to show").
    void SetAboutToShow(std::function<void()> handler) { aboutToShow_ = std::move(handler); }

  private:
    QAction* AddItem(QMenu& menu, int id, const QString& text);
    static void ApplyCheck(QAction& action, const MenuItemState& item);
    void Fill(QMenu& menu, const MenuNode& node);

    std::function<void(int)> dispatch_;
    std::function<void()> aboutToShow_;
    std::map<int, QAction*> actions_;
    QMenu* graphMenu_ = nullptr;
    QMenu* externalMenu_ = nullptr;
    std::vector<QAction*> graphItems_;
};

}  // namespace vexo
