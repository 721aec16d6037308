// One table from help context to section.
#include "manual/help_contexts.h"

#include <array>

#include "manual/manual.h"

namespace vexo {
namespace {

// Turns a help request into the place in the manual that it opens. The rows are fixed at compile
// time in one array, whose length follows from the list itself. HelpTargetOf walks that array from
// the top, and HelpTopics lends the same rows out as a span, so a check of the table is a check of
// what the lookup uses. Neither call changes anything, so they can come in any order.
constexpr std::array kTopics = {
    HelpTopic{"コマンド", "menus.md"},
    HelpTopic{"文字列の書き方", "markup.md"},
    // The graph's settings.
    HelpTopic{"SET_SCALE", "axes.md#axis-dialog"},
    HelpTopic{"SetScaleSub1", "axes.md#tick-marks"},
    HelpTopic{"SetScaleSub2", "axes.md#tick-labels"},
    HelpTopic{"UPDATEDIALOG", "entries.md#entry-dialog"},
    HelpTopic{"UPDATEDIALOG2", "reading.md#reading-dialog"},
    HelpTopic{"SET_POSITION", "dialogs.md#frame"},
    HelpTopic{"SET_PRINTSIZE", "dialogs.md#print-size"},
    HelpTopic{"SET_SUBSCRIPT", "dialogs.md#subscript"},
    HelpTopic{"SET_TRIMING", "dialogs.md#trimming"},
    HelpTopic{"EXPORT", "dialogs.md#export"},
    HelpTopic{"RECOVERY", "files.md#recovery"},
    HelpTopic{"DIRDIALOG", "dialogs.md#directory"},
    HelpTopic{"MY_INPUTDIALOG", "dialogs.md#input"},
    HelpTopic{"AboutDialog", "dialogs.md#about"},
    HelpTopic{"FONT_MAPPING", "dialogs.md#font-mapping"},
    HelpTopic{"LISTDIALOG", "dialogs.md#entry-list"},
    HelpTopic{"LISTDIALOG2", "dialogs.md#entry-list"},
    // Data operations.
    HelpTopic{"READ_DATA", "entries.md#read-data"},
    HelpTopic{"MASKDIALOG", "entries.md#mask"},
    // Annotations.
    HelpTopic{"SetLegend", "markup.md"},  // the text dialog: its markup first
    HelpTopic{"SET_ARROW", "annotations.md#arrow-dialog"},
    HelpTopic{"SET_RECTANGLE", "annotations.md#rectangle-dialog"},
    HelpTopic{"SET_GRAFILE", "annotations.md#figure-dialog"},
    HelpTopic{"SET_DOT", "annotations.md#dot-dialog"},
    // Analyses.
    HelpTopic{"LSQ_DIALOG", "analysis.md#lsq-dialog"},
    HelpTopic{"SET_USERFUNCTION", "analysis.md#user-function"},
    HelpTopic{"SET_USERCONSTANT", "analysis.md#constants"},
    HelpTopic{"SET_RENZOKU", "analysis.md#draw-range"},
    HelpTopic{"SET_GAUSS", "analysis.md#peak-fit"},
    HelpTopic{"InformationDialog", "analysis.md#results"},
};

}  // namespace

std::span<const HelpTopic> HelpTopics() {
    // The span points at the array itself, which lives as long as the program, so the caller has
    // nothing to own or free.
    return kTopics;
}

std::optional<std::string> HelpTargetOf(const HelpRequest& request) {
    if (request.command == HelpCommand::Index) return std::string(kManualIndexPage);
    if (request.command != HelpCommand::Keyword) return std::nullopt;
    // The comparison is exact, case included, and the first matching row wins: "SET_SCALE" gives
    // "axes.md#axis-dialog", while "set_scale" matches no row and ends in nullopt.
    for (const HelpTopic& topic : kTopics)
        if (topic.context == request.keyword) return std::string(topic.target);
    return std::nullopt;
}

}  // namespace vexo
