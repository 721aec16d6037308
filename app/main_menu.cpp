// Building the menu bar and keeping its run-time parts.
#include "app/main_menu.h"

#include <QMenu>

#include "app/command_table.h"
#include "document/graph_model.h"
#include "platform/translation.h"

namespace vexo {
namespace {

// Turns the tree from MainMenuTree() into menus of the given bar and keeps the actions in one map
// by command number, which lookups, text changes and state updates go through. A triggered item
// hands its number to the dispatch callback. While the tree is walked, two popups are recognised
// by their table text and remembered, because graph names and external analyses are put into them
// later. The graph items are replaced as a group, so their pointers are held in a second list too.
constexpr const char* kGraphPopup = "ｸﾞﾗﾌ(&G)";
constexpr const char* kExternalPopup = "特殊処理(&E)";

// A menu's text in the interface's language.
QString Shown(const char* text) {
    return QString::fromStdString(Tr("app", text));
}

}  // namespace

MainMenu::MainMenu(QMenuBar& bar, std::function<void(int)> dispatch)
    : dispatch_(std::move(dispatch)) {
    for (const MenuNode& node : MainMenuTree()) {
        QMenu* menu = bar.addMenu(Shown(node.text));
        Fill(*menu, node);
        // Compares the table's text, not the translated one, so the match holds in whatever
        // language is shown.
        if (std::string_view(node.text) == kGraphPopup) graphMenu_ = menu;
    }
}

void MainMenu::Fill(QMenu& menu, const MenuNode& node) {
    // Reads aboutToShow_ when the popup opens, so a handler set after construction still runs; the
    // recursion below connects submenus too.
    QObject::connect(&menu, &QMenu::aboutToShow, [this] {
        if (aboutToShow_) aboutToShow_();
    });
    for (const MenuNode& child : node.children) {
        switch (child.kind) {
            case MenuNode::Kind::Separator:
                menu.addSeparator();
                break;
            case MenuNode::Kind::Popup: {
                QMenu* sub = menu.addMenu(Shown(child.text));
                Fill(*sub, child);
                if (std::string_view(child.text) == kExternalPopup) externalMenu_ = sub;
                break;
            }
            case MenuNode::Kind::Item: {
                QString text = Shown(child.text);
                // The part after the tab is shown as the key but registers no shortcut;
                // MainWindow::RunShortcut handles the key press.
                if (*child.shortcutLabel) text += u'\t' + QString::fromUtf8(child.shortcutLabel);
                AddItem(menu, child.id, text);
                break;
            }
        }
    }
}

QAction* MainMenu::AddItem(QMenu& menu, int id, const QString& text) {
    QAction* action = menu.addAction(text);
    action->setData(id);
    // The graph list is a choice from the start; the other on/off items take
    // their check marks from the menu state.
    action->setCheckable(id >= kCmdGraphList && id <= kCmdGraphListLast);
    QObject::connect(action, &QAction::triggered, [this, id] { dispatch_(id); });
    actions_[id] = action;
    return action;
}

void MainMenu::SetItemText(int id, const std::string& text) {
    QAction* action = Action(id);
    if (!action) return;
    const QString shown = action->text();
    // With "A\tCtrl+Z" shown and "B" given, tab is 1 and the item becomes "B\tCtrl+Z".
    const qsizetype tab = shown.indexOf(u'\t');
    action->setText(QString::fromStdString(text) + (tab < 0 ? QString() : shown.mid(tab)));
}

QAction* MainMenu::Action(int id) const {
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

void MainMenu::SetGraphList(const std::vector<std::string>& items, int checked) {
    for (QAction* action : graphItems_) {
        // The map entry goes before the action is deleted; otherwise Apply would later follow a
        // dangling pointer.
        actions_.erase(action->data().toInt());
        graphMenu_->removeAction(action);
        delete action;
    }
    graphItems_.clear();
    for (int i = 0; i < static_cast<int>(items.size()) && i < kMaxGraphs; ++i) {
        QAction* action = AddItem(*graphMenu_, kCmdGraphList + i, QString::fromStdString(items[i]));
        // A `checked` outside the list, such as -1, leaves the new items unmarked.
        action->setChecked(i == checked);
        graphItems_.push_back(action);
    }
}

void MainMenu::AppendExternalAnalysis(int index, const std::string& menuText) {
    if (!externalMenu_ || index < 0 || kCmdExternalAnalysis + index > kCmdExternalAnalysisLast)
        return;
    AddItem(*externalMenu_, kCmdExternalAnalysis + index, QString::fromStdString(menuText));
}

void MainMenu::Apply(const std::map<int, MenuItemState>& state,
                     const std::function<bool(int)>& available) {
    for (auto& [id, action] : actions_) {
        auto it = state.find(id);
        // A command without an entry in `state` gets the default MenuItemState.
        MenuItemState item = it == state.end() ? MenuItemState{} : it->second;
        action->setEnabled(item.enabled && available(id));
        ApplyCheck(*action, item);
    }
}

void MainMenu::ApplyChecks(const std::map<int, MenuItemState>& state) {
    // Graph list items pass through here too, so marks set by SetGraphList last only if `state`
    // agrees.
    for (auto& [id, action] : actions_) {
        auto it = state.find(id);
        ApplyCheck(*action, it == state.end() ? MenuItemState{} : it->second);
    }
}

void MainMenu::ApplyCheck(QAction& action, const MenuItemState& item) {
    action.setCheckable(item.checkable);
    action.setChecked(item.checkable && item.checked);
}

}  // namespace vexo
