// The insertion and editing of annotations: choose the item (a new one, or
// existing ones from a list), run its dialog, and act on how it ended: keep the
// settings and select the item, delete it, or hand it to the image window to
// be placed with the pointer. Also the legend and the text from the clipboard.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dialogs/annotation_lists.h"
#include "document/graph_model.h"

namespace vexo {

class Services;

// A point on the page, page units (0.01 mm) from the page's corner.
struct PagePoint {
    int x = 0;
    int y = 0;
};

// Selection kinds the insertion selects and places with.
enum InsertionKind : int {
    kSelectNothing = 0,
    kSelectText = 2,
    kSelectArrow = 5,  // the whole arrow
    kSelectDot = 6,
    kSelectShape = 18,  // a whole rectangle or GRA figure
};

// How a new selection is shown.
enum class SelectionDrawing { None, Marker, Rubber };

// What the insertion needs of the image window, for the set's current graph.
class InsertionView {
  public:
    virtual ~InsertionView() = default;
    // Erases the selection marker and clears the selection.
    virtual void ClearSelection() = 0;
    // Selects item `index` of `kind` (dots: at point `point`) and sets the
    // selection up, drawing its marker or its rubber outline as asked.
    virtual void Select(int kind, int index, int point, SelectionDrawing drawing) = 0;
    // Lays text `index` out, recording its box; `draw` also draws it at once.
    virtual void LayOutText(int index, bool draw) = 0;
    // Lays dot `index` out without drawing it, recording its box.
    virtual void LayOutDot(int index) = 0;
    // Removes an item's old drawing from the screen: a text's or dot's box
    // painted over with a white one-pixel rectangle (page units); an arrow,
    // rectangle or figure drawn white.
    virtual void EraseBox(const Box& box) = 0;
    virtual void EraseShape(const Arrow& old) = 0;
    // Invalidates the image window with erasing and paints it at once.
    virtual void Repaint() = 0;
    // Tells the embedding document that the graphs changed.
    virtual void DocumentModified() = 0;

    // Whether the window can place items with the pointer; while it cannot,
    // the dialogs' place buttons stay disabled.
    virtual bool CanPlace() const = 0;
    // The pointer's position on the page.
    virtual PagePoint Pointer() const = 0;
    // Starts placing item `index` of `kind` at `anchor`: texts and dots other
    // than rectangle dots follow the pointer until a click (`awaitFirstPoint`
    // false); arrows, rectangles, figures and rectangle dots wait for the first
    // end or corner and are dragged to the second. The item is out of the
    // graph until the placing completes.
    virtual void StartPlacement(int kind, int index, PagePoint anchor, bool awaitFirstPoint) = 0;
};

// The graph, the user and the window an insertion works on; all outlive it.
struct Insertion {
    Graph& graph;
    Services& services;
    InsertionView& view;
};

// The lowest free index: texts from 2, dots and arrow records from 0; −1 when full.
int FreeTextIndex(const Graph& graph);
int FreeDotIndex(const Graph& graph);
int FreeArrowIndex(const Graph& graph);

// Edits text `index` (−1: a new one at the lowest free index; nothing when
// full). A text not in use is new: it gets PrepareTitle's defaults and
// `initialText` when given. `repaint`: lay the text out and repaint the whole
// window afterwards, else draw it at once. True when the graph changed.
bool EditTextItem(Insertion& at, int index, std::optional<std::string_view> initialText,
                  bool placeAllowed, bool repaint);
// Edits dot `index` (−1: new). A new dot has its first point at three quarters
// of the frame width and a quarter of its height, and its further points laid
// out from there after OK (a circle for "多角形", else a staircase).
bool EditDotItem(Insertion& at, int index, bool placeAllowed);
// Edits arrow record `index` (−1: a new one of `kind`). The record's shape
// decides the dialog: 3 "SET_RECTANGLE", 10 "SET_GRAFILE", else "SET_ARROW".
bool EditShapeItem(Insertion& at, int index, bool placeAllowed, ShapeKind kind);

// The list of the free texts, dots or shapes of one kind, then each chosen
// item edited in index order (placing allowed only for a single one); "新規(&N)"
// or an empty list edits a new item, placing allowed.
void ChooseAndEditTexts(Insertion& at);
void ChooseAndEditDots(Insertion& at);
void ChooseAndEditShapes(Insertion& at, ShapeKind kind);

// The dialog of a selected item (Enter or a double click): texts (kind 2),
// arrows (3 … 5), dots (6), rectangles and figures (18 … 22), placing allowed.
// Other kinds: nothing (false).
bool OpenAnnotationDialog(Insertion& at, int kind, int index);

// The markup of a legend for the chosen entries (flags by entry index):
// "%nnE%nnN" with n = index + 1 for each, joined by the line break "\n".
std::string LegendText(const EntrySelection& chosen);
// Chooses data entries ("凡例をつけるメモリー") and edits a new text holding
// their legend, placing allowed.
void InsertLegend(Insertion& at);

// The clipboard's text as a text record holds it, in code page 932: every CR
// written "\" and every LF "n", at most 511 bytes, cut before a character
// that does not fit or that code page 932 cannot hold (and at a NUL).
// `cut`, when given, tells whether the text was longer than 511 bytes.
std::string ClipboardTextForTitle(std::string_view utf8, bool* cut = nullptr);
// Edits a new text holding the clipboard's text, placing allowed; nothing
// when the clipboard holds no text or the text table is full. A text cut to
// 511 bytes is noted in status field 1.
void PasteTextFromClipboard(Insertion& at);

}  // namespace vexo
