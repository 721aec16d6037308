// The insertion's window operations on the image window and its editor.
#include "app/insertion_window.h"

#include <QCursor>

#include "app/image_window.h"
#include "edit/image_editor.h"
#include "graphset/graph_set.h"
#include "render/arrows.h"
#include "render/dots.h"
#include "render/text_layout.h"
#include "surface/surface.h"

namespace vexo {

// The graph set, image window and editor are kept by reference and must outlive this object; the
// two callbacks are owned by it.
InsertionWindow::InsertionWindow(GraphSet& graphs, ImageWindow& image, ImageEditor& editor,
                                 std::function<void()> repaint,
                                 std::function<void()> documentModified)
    : graphs_(graphs),
      image_(image),
      editor_(editor),
      repaint_(std::move(repaint)),
      documentModified_(std::move(documentModified)) {}

void InsertionWindow::ClearSelection() {
    editor_.ClearSelection();
}

void InsertionWindow::Select(int kind, int index, int point, SelectionDrawing drawing) {
    // The item is selected in the editor first, and SetupSelection then works on that selection.
    // Its second argument is true only for Marker; for Rubber the call is left out entirely.
    editor_.Select(static_cast<SelectionKind>(kind), index, point);
    // The placement draws the rubber outline itself.
    if (drawing != SelectionDrawing::Rubber)
        editor_.SetupSelection(false, drawing == SelectionDrawing::Marker);
}

void InsertionWindow::LayOutText(int index, bool draw) {
    Graph* graph = graphs_.Current();
    // An index outside the titles, such as the -1 used by the insertion tools, returns before the
    // array is touched.
    if (!graph || index < 0 || index >= kTitleCount) return;
    Title& title = graph->titles[static_cast<std::size_t>(index)];
    // The layout needs a surface with the interaction mapping, so it goes through DrawImmediately
    // even when draw is false. Before the first paint there is no such surface, and the title is
    // not laid out.
    image_.DrawImmediately([&](Surface& surface) {
        LayoutText(*graph, surface, title, false, draw, image_.render.subscript);
    });
}

void InsertionWindow::LayOutDot(int index) {
    Graph* graph = graphs_.Current();
    if (!graph || index < 0 || index >= kDotCount) return;
    Dot& dot = graph->dots[static_cast<std::size_t>(index)];
    // As in LayOutText, the dot is passed by reference into the graph's own array, not as a copy.
    image_.DrawImmediately(
        [&](Surface& surface) { DrawDotItem(*graph, surface, dot, false, false); });
}

void InsertionWindow::EraseBox(const Box& box) {
    image_.DrawImmediately([&](Surface& surface) {
        // The corners of a box may come in either order, so they are sorted first. The far edges
        // are extended by one unit: x1 = 30 and x2 = 10 fill from 10 to 31.
        surface.FillSolidRect({std::min(box.x1, box.x2), std::min(box.y1, box.y2),
                               std::max(box.x1, box.x2) + 1, std::max(box.y1, box.y2) + 1},
                              kWhite);
    });
}

void InsertionWindow::EraseShape(const Arrow& old) {
    Graph* graph = graphs_.Current();
    if (!graph) return;
    // The old arrow may be marked as unused, so a copy is marked as in use for the drawing; the
    // caller's record is not changed.
    Arrow copy = old;
    copy.inUse = 1;
    image_.DrawImmediately([&](Surface& surface) { DrawArrowItem(*graph, surface, copy, true); });
}

PagePoint InsertionWindow::Pointer() const {
    // Reads the pointer's position at the time of the call, not that of the last mouse event. It
    // goes from screen to client pixels and then through the editor to page units, and may lie
    // outside the window.
    const QPoint client = image_.viewport()->mapFromGlobal(QCursor::pos());
    const SurfacePoint page = editor_.PointerToPage({client.x(), client.y()});
    return {page.x, page.y};
}

void InsertionWindow::StartPlacement(int kind, int index, PagePoint anchor, bool) {
    // The editor knows from the kind (and a dot's plot type) whether the item
    // follows the pointer or waits for its first point.
    editor_.StartPlacement(static_cast<SelectionKind>(kind), index, {anchor.x, anchor.y});
}

}  // namespace vexo
