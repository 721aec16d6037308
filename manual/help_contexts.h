// The help contexts the program asks for and the section of the manual each
// opens: the index, the keywords ("コマンド" for F1 in the main window,
// "文字列の書き方" from the text dialog) and every dialog's template name (F1
// in that dialog). A new dialog form needs its row here and its section in the
// manual (help/ja): the help tests name every context that reaches none.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/services.h"

namespace vexo {

struct HelpTopic {
    std::string_view context;  // a keyword or a dialog's template name
    std::string_view target;   // "page.md" or "page.md#anchor"
};

// The whole table, one row per context.
std::span<const HelpTopic> HelpTopics();

// The section a request opens: the index for HelpCommand::Index, the table's
// target for a known keyword; nullopt for an unknown keyword (the help window
// then searches the manual for it) and for HelpCommand::Quit.
std::optional<std::string> HelpTargetOf(const HelpRequest& request);

}  // namespace vexo
