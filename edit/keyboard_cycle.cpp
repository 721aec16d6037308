// The Tab order of the image window.
#include "edit/keyboard_cycle.h"

#include <optional>

namespace vexo {
namespace {

// The tables in Tab order.
enum class Table { None, Graph, Texts, Dots, Shapes };

// Parts count as their item, so Tab goes on from an arrow whose end is selected as from the whole
// arrow. A group or an area gives None and cycles as if nothing were selected.
Table TableOf(SelectionKind kind) {
    if (kind == SelectionKind::Text) return Table::Texts;
    if (kind == SelectionKind::Dot) return Table::Dots;
    if (IsArrowKind(kind) || IsShapeKind(kind)) return Table::Shapes;
    if (IsFrameKind(kind)) return Table::Graph;
    return Table::None;
}

// The last case stands for Shapes. Scan passes the three item tables, never None or Graph.
int CountOf(Table table) {
    return table == Table::Texts ? kTitleCount : table == Table::Dots ? kDotCount : kArrowCount;
}

// `i` must lie within the table; Scan checks this before calling.
bool Counts(const Graph& graph, Table table, int i) {
    const auto at = static_cast<std::size_t>(i);
    switch (table) {
        case Table::Texts:
            return graph.titles[at].inUse && !graph.titles[at].text.empty();
        case Table::Dots:
            return graph.dots[at].inUse != 0;
        default:
            return graph.arrows[at].inUse != 0;
    }
}

HitResult ItemOf(const Graph& graph, Table table, int i, int lastPoint) {
    const auto at = static_cast<std::size_t>(i);
    switch (table) {
        case Table::Texts:
            return {SelectionKind::Text, i, 0};
        case Table::Dots: {
            // The last picked point is kept if this dot has it, otherwise point 0 is used: index 3
            // on a dot with two points gives 0.
            const int point =
                lastPoint >= 0 && lastPoint < graph.dots[at].pointCount ? lastPoint : 0;
            return {SelectionKind::Dot, i, point};
        }
        default: {
            const std::int16_t shape = graph.arrows[at].shape;
            // Arrows, rectangles and figures share one table, so the record's shape decides the
            // kind.
            const bool whole = shape == kShapeRectangle || shape == kShapeGra;
            return {whole ? SelectionKind::ShapeWhole : SelectionKind::ArrowWhole, i, 0};
        }
    }
}

// The first counting item of `table` from `from` in steps of `step` (±1).
std::optional<HitResult> Scan(const Graph& graph, Table table, int from, int step, int lastPoint) {
    // The range is tested before the first access, so a start of -1 or one past the end simply
    // finds nothing.
    for (int i = from; i >= 0 && i < CountOf(table); i += step)
        if (Counts(graph, table, i)) return ItemOf(graph, table, i, lastPoint);
    return std::nullopt;
}

}  // namespace

HitResult NextItem(const Graph& graph, SelectionKind kind, int index, int lastPoint) {
    const Table table = TableOf(kind);
    if (table == Table::None) return {SelectionKind::Graph, 0, 0};
    constexpr Table order[] = {Table::Texts, Table::Dots, Table::Shapes};
    for (Table t : order) {
        // Tables before the current one are skipped. From the graph neither test applies, and the
        // search begins at the first text.
        if (table == Table::Shapes && t != Table::Shapes) continue;
        if (table == Table::Dots && t == Table::Texts) continue;
        // After the last text, `from` equals kTitleCount, the scan comes back empty and the loop
        // goes on with dot 0.
        const int from = t == table ? index + 1 : 0;
        if (std::optional<HitResult> hit = Scan(graph, t, from, 1, lastPoint)) return *hit;
    }
    return {SelectionKind::Nothing, 0, 0};
}

HitResult PreviousItem(const Graph& graph, SelectionKind kind, int index, int lastPoint) {
    // Nothing and the graph share a starting point, so going back from either begins at the last
    // shape.
    Table table = TableOf(kind);
    if (table == Table::None) table = Table::Graph;
    constexpr Table order[] = {Table::Shapes, Table::Dots, Table::Texts};
    for (Table t : order) {
        if (table == Table::Texts && t != Table::Texts) continue;
        if (table == Table::Dots && t == Table::Shapes) continue;
        // From text 0 the start is -1. The scan fails, no table is left and the graph is returned.
        const int from = t == table ? index - 1 : CountOf(t) - 1;
        if (std::optional<HitResult> hit = Scan(graph, t, from, -1, lastPoint)) return *hit;
    }
    return {SelectionKind::Graph, 0, 0};
}

}  // namespace vexo
