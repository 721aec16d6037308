// The lists of texts, dots and shapes and running the list dialog on them.
#include "dialogs/annotation_lists.h"

#include <charconv>
#include <string>

#include "platform/encoding.h"
#include "platform/file_paths.h"
#include "platform/fixed_text.h"
#include "platform/services.h"

namespace vexo {
namespace {

// "%5.1f" without the locale.
std::string Fixed51(double value) {
    char text[400];
    // The buffer holds even the largest double, which has 309 digits before the point. 12.34 gives
    // "12.3", padded below to five characters.
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1);
    std::string number = result.ec == std::errc() ? std::string(text, result.ptr) : "?";
    if (number.size() < 5) number.insert(0, 5 - number.size(), ' ');
    return number;
}

// "%2d".
std::string Number2(int value) {
    std::string number = std::to_string(value);
    if (number.size() < 2) number.insert(0, 1, ' ');
    return number;
}

// Shows `dialog`, then marks the chosen records; the result as the functions say.
int RunList(Services& services, AnnotationListDialog& dialog, std::vector<bool>& selection) {
    // One cleared flag per list row, so the form starts with nothing chosen.
    dialog.selected.assign(dialog.items.size(), false);
    const DialogEnding ending = services.RunDialog(dialog);
    if (ending == DialogEnding::Failed) {
        ShowDialogFailure(services);
        return -1;
    }
    // The new button wins over any marked rows, and `selection` stays all false.
    if (dialog.newPressed) return kChoiceNew;
    int count = 0;
    if (DialogStores(ending)) {
        for (std::size_t k = 0; k < dialog.items.size() && k < dialog.selected.size(); ++k) {
            // Rows are translated to table indices: with records 2 and 7 listed, choosing the
            // second row sets flag 7. A negative index turns into a huge unsigned number and is
            // dropped by the range test.
            const auto index = static_cast<std::size_t>(dialog.items[k].index);
            if (!dialog.selected[k] || index >= selection.size()) continue;
            selection[index] = true;
            ++count;
        }
    }
    return count;
}

bool IsOfKind(const Arrow& arrow, ShapeKind kind) {
    switch (kind) {
        case ShapeKind::Rectangles:
            return arrow.shape == kShapeRectangle;
        case ShapeKind::Figures:
            return arrow.shape == kShapeGra;
        // Every shape number other than the rectangle's and the figure's counts as an arrow, so
        // each record belongs to exactly one list.
        default:
            return arrow.shape != kShapeRectangle && arrow.shape != kShapeGra;
    }
}

std::string ShapeText(int index, const Arrow& a, ShapeKind kind) {
    const std::string number = Number2(index + 1) + ": ";
    switch (kind) {
        case ShapeKind::Rectangles:
            return number + "(" + Fixed51(a.x1) + "," + Fixed51(a.y1) + ")-(" + Fixed51(a.x2) +
                   "," + Fixed51(a.y2) + ")";
        case ShapeKind::Figures:
            // The path is split while still in code page 932, and only its title is converted to
            // UTF-8 for the list.
            return number + "(" + Fixed51(a.x1) + "," + Fixed51(a.y1) + ") " +
                   Cp932ToUtf8(SplitPath(a.graFile.view()).title);
        default:
            return number + Fixed51(a.x1) + " x " + Fixed51(a.y1);
    }
}

}  // namespace

int ChooseTexts(Graph& graph, Services& services, std::vector<bool>& selection) {
    // Sized for the whole table, so flags are addressed by record index; 0 and 1 stay false.
    selection.assign(kTitleCount, false);
    AnnotationListDialog dialog;
    dialog.caption = "修正する文字列の選択";
    for (int i = 2; i < kTitleCount; ++i) {
        const Title& title = graph.titles[static_cast<std::size_t>(i)];
        if (!title.inUse) continue;
        const std::string_view text = title.text.view();
        // The 40 bytes are counted in code page 932, before the conversion, and the cut never
        // splits a double-byte character.
        const std::string shown(text.substr(0, CharBoundaryPrefix(text, 40)));
        // The number shown is one less than the index, so record 2, the first free text, appears
        // as 1.
        dialog.items.push_back({i, Number2(i - 1) + ":" + Cp932ToUtf8(shown), nullptr});
    }
    if (dialog.items.empty()) return kChoiceNew;
    dialog.newEnabled = dialog.items.size() < 50;
    return RunList(services, dialog, selection);
}

int ChooseDots(Graph& graph, Services& services, std::vector<bool>& selection) {
    selection.assign(kDotCount, false);
    AnnotationListDialog dialog;
    dialog.caption = "修正するドットの選択";
    for (int i = 0; i < kDotCount; ++i) {
        const Dot& dot = graph.dots[static_cast<std::size_t>(i)];
        if (!dot.inUse) continue;
        // Points are in hundredths of a millimetre: 7500 is shown as 75.0.
        const std::string text = Number2(i + 1) + ": " + Fixed51(dot.points[0].x / 100.0) + " x " +
                                 Fixed51(dot.points[0].y / 100.0);
        dialog.items.push_back({i, text, nullptr});
        // Added in step with `items`, so entry k of both belongs to the same row. The pointers
        // lead into the graph, which must outlive the dialog.
        dialog.dots.push_back(&dot);
    }
    if (dialog.items.empty()) return kChoiceNew;
    dialog.newEnabled = dialog.items.size() < kDotCount;
    return RunList(services, dialog, selection);
}

int ChooseShapes(Graph& graph, Services& services, std::vector<bool>& selection, ShapeKind kind) {
    selection.assign(kArrowCount, false);
    AnnotationListDialog dialog;
    dialog.caption = kind == ShapeKind::Rectangles ? "修正する枠の選択"
                     : kind == ShapeKind::Figures  ? "修正する図の選択"
                                                   : "修正する矢印の選択";
    // Counts records of every kind, because arrows, rectangles and figures share one table and any
    // of them can fill it.
    int inUse = 0;
    for (int i = 0; i < kArrowCount; ++i) {
        const Arrow& arrow = graph.arrows[static_cast<std::size_t>(i)];
        if (!arrow.inUse) continue;
        ++inUse;
        if (IsOfKind(arrow, kind)) dialog.items.push_back({i, ShapeText(i, arrow, kind), nullptr});
    }
    const bool recordFree = inUse < kArrowCount;
    // With 50 arrows and no rectangle the empty rectangle list is shown with its new button
    // disabled; kChoiceNew would send the caller to a table without a free record.
    if (dialog.items.empty() && recordFree) return kChoiceNew;
    dialog.newEnabled = recordFree;
    return RunList(services, dialog, selection);
}

}  // namespace vexo
