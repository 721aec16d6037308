// The insertion flows of texts, dots and the shapes of the arrow table, the
// lists that choose existing ones, the legend and the text from the clipboard.
#include "dialogs/annotation_insertion.h"

#include <cmath>
#include <numbers>

#include "analysis/entry_choice.h"
#include "dialogs/bound_dialog.h"
#include "dialogs/dot_dialog.h"
#include "dialogs/shape_dialogs.h"
#include "dialogs/text_dialog.h"
#include "platform/encoding.h"
#include "platform/fixed_text.h"
#include "platform/services.h"

namespace vexo {
namespace {

// The index is cast straight to size_t, so callers must rule out a negative one first: -1 would
// turn into a huge offset. The Edit functions check the range before they take a slot.
template <typename Table>
auto& Slot(Table& table, int index) {
    return table[static_cast<std::size_t>(index)];
}

// Runs once a change is final (stored, deleted or handed over for placing). The paths that roll a
// new item back or end in a cancel skip it, so they leave the document's modified state alone.
void MarkModified(Insertion& at) {
    at.graph.unchanged = 0;
    at.view.DocumentModified();
}

// A pointer coordinate as an unmagnified offset from the frame corner, page units.
std::int16_t ItemOffset(int pointer, int frameCorner, int magnification) {
    // Magnification is a percentage; zero or less counts as 100, which also keeps the division
    // valid. Multiplying before dividing keeps the integer result exact to the unit: pointer 700,
    // corner 200 at 200 % gives 500 * 100 / 200 = 250.
    const int m = magnification > 0 ? magnification : 100;
    return static_cast<std::int16_t>((pointer - frameCorner) * 100 / m);
}

// The same in millimetres, for the arrow table.
double ItemMillimetres(int pointer, int frameCorner, int magnification) {
    // Dividing by the percentage does two conversions at once, undoing the magnification (100 / m)
    // and turning hundredths of a millimetre into millimetres (1 / 100). A distance of 500 units
    // gives 5.0 at 100 % and 2.5 at 200 %.
    const int m = magnification > 0 ? magnification : 100;
    return static_cast<double>(pointer - frameCorner) / m;
}

// Where a new dot's first point goes: three quarters of the frame width and a
// quarter of its height.
DotPoint DefaultDotPosition(const Graph& graph) {
    return {static_cast<std::int16_t>(graph.frameWidth * 3 / 4),
            static_cast<std::int16_t>(graph.frameHeight * 10 / 40)};
}

// The points of a new dot from its default position: a polygon on a circle of
// 10 mm around the first point (the first vertex above it, the others
// clockwise), any other figure as a staircase of 10 mm steps.
void LayOutNewDotPoints(const Graph& graph, Dot& dot) {
    dot.points[0] = DefaultDotPosition(graph);
    const int count = std::clamp<int>(dot.pointCount, 1, kDotPoints);
    if (count <= 1) return;
    // The centre is copied out because the polygon loop ends with n = 0 and overwrites points[0]
    // with the top vertex. With four points the vertices lie at (x0, y0 - 1000), (x0 + 1000, y0),
    // (x0, y0 + 1000) and (x0 - 1000, y0); y grows downwards.
    const double x0 = dot.points[0].x, y0 = dot.points[0].y;
    if (dot.plotType == kDotPolygon) {
        for (int n = count - 1; n >= 0; --n) {
            const double angle = 2 * std::numbers::pi * n / count;
            Slot(dot.points, n) = {static_cast<std::int16_t>(x0 + 1000 * std::sin(angle)),
                                   static_cast<std::int16_t>(y0 - 1000 * std::cos(angle))};
        }
        return;
    }
    // Each point builds on the one before it: odd indices step right, even ones down. From (0, 0)
    // this gives (1000, 0), (1000, 1000), (2000, 1000).
    for (int i = 1; i < count; ++i) {
        DotPoint point = Slot(dot.points, i - 1);
        if (i % 2 == 1)
            point.x = static_cast<std::int16_t>(point.x + 1000);
        else
            point.y = static_cast<std::int16_t>(point.y + 1000);
        Slot(dot.points, i) = point;
    }
}

// Moves every point of `dot` so that its first point lies at `first`.
void MoveDotTo(Dot& dot, DotPoint first) {
    // The shift is computed before the loop because the loop's first step already changes
    // points[0]. The whole array moves, including slots beyond pointCount.
    const int dx = first.x - dot.points[0].x, dy = first.y - dot.points[0].y;
    for (DotPoint& point : dot.points) {
        point.x = static_cast<std::int16_t>(point.x + dx);
        point.y = static_cast<std::int16_t>(point.y + dy);
    }
}

// Rectangles and figures share one selection kind; every other shape value counts as an arrow.
int SelectionKindOf(const Arrow& arrow) {
    return arrow.shape == kShapeRectangle || arrow.shape == kShapeGra ? kSelectShape : kSelectArrow;
}

// The record's own shape picks the dialog, so a new item must have its shape set before this call.
// The figure dialog is not given placeAllowed, so the caller's value has no effect there.
int RunShapeDialog(Insertion& at, Arrow& arrow, bool placeAllowed) {
    if (arrow.shape == kShapeRectangle) {
        RectangleDialog dialog(at.services, arrow);
        dialog.placeAllowed = placeAllowed;
        return RunAnnotationDialog(at.services, dialog);
    }
    if (arrow.shape == kShapeGra) {
        FigureDialog dialog(at.services, arrow);
        return RunAnnotationDialog(at.services, dialog);
    }
    ArrowDialog dialog(at.services, arrow);
    dialog.placeAllowed = placeAllowed;
    return RunAnnotationDialog(at.services, dialog);
}

}  // namespace

// The search starts at 2, so titles 0 and 1 are never handed out for a new text. A full table
// gives -1, which callers must test before using it as an index.
int FreeTextIndex(const Graph& graph) {
    for (int i = 2; i < kTitleCount; ++i)
        if (!Slot(graph.titles, i).inUse) return i;
    return -1;
}

int FreeDotIndex(const Graph& graph) {
    for (int i = 0; i < kDotCount; ++i)
        if (!Slot(graph.dots, i).inUse) return i;
    return -1;
}

int FreeArrowIndex(const Graph& graph) {
    for (int i = 0; i < kArrowCount; ++i)
        if (!Slot(graph.arrows, i).inUse) return i;
    return -1;
}

// Returns true when the item was stored, deleted or handed over for placing, and false on cancel,
// on a bad index or with no free slot. A negative index asks for a free slot; initialText is used
// only when the slot was not in use.
bool EditTextItem(Insertion& at, int index, std::optional<std::string_view> initialText,
                  bool placeAllowed, bool repaint) {
    Graph& graph = at.graph;
    if (index < 0) index = FreeTextIndex(graph);
    if (index < 0 || index >= kTitleCount) return false;
    Title& title = Slot(graph.titles, index);
    // Taken before PrepareTitle fills the slot, so a cancelled or deleted new text can be put back
    // exactly. For an existing text it also keeps the box from before the dialog.
    const Title old = title;
    const bool isNew = !title.inUse;
    if (isNew) {
        PrepareTitle(graph, index);
        if (initialText) title.text.assign(*initialText);
    }
    TextDialog dialog(at.services, graph, index);
    dialog.placeAllowed = placeAllowed && at.view.CanPlace();
    const int outcome = RunAnnotationDialog(at.services, dialog);
    at.view.ClearSelection();
    if (outcome == kOutcomeStored || outcome == kOutcomeDelete) {
        // Deleting a text that never existed amounts to a cancel: the slot is restored and the
        // document is not marked modified.
        if (isNew && outcome == kOutcomeDelete) {
            title = old;
            return false;
        }
        // Deletion only clears the flag; the other fields stay in the record, and FreeTextIndex
        // can hand the slot out again.
        title.inUse = outcome == kOutcomeStored ? 1 : 0;
        MarkModified(at);
        if (title.inUse) {
            at.view.LayOutText(index, !repaint);
            at.view.Select(kSelectText, index, 0, SelectionDrawing::None);
        }
        if (repaint) at.view.Repaint();
        return true;
    }
    if (outcome == kOutcomePlace) {
        // Erasing uses the box saved before the dialog, since that is where the text was last laid
        // out.
        if (!isNew) at.view.EraseBox(old.box);
        const PagePoint pointer = at.view.Pointer();
        title.x = ItemOffset(pointer.x, graph.frameLeft, graph.magnification);
        title.y = ItemOffset(pointer.y, graph.frameTop, graph.magnification);
        title.inUse = 1;
        at.view.LayOutText(index, false);
        // The text counts as in use only for the layout call; it is passed to StartPlacement with
        // inUse at 0.
        title.inUse = 0;
        MarkModified(at);
        at.view.Select(kSelectText, index, 0, SelectionDrawing::Rubber);
        at.view.StartPlacement(kSelectText, index, pointer, false);
        return true;
    }
    // Only a new text needs restoring: on Cancel the dialog runner does not store the fields, so
    // an existing record was not touched.
    if (isNew) title = old;
    return false;
}

// Follows the same outcomes as EditTextItem, but marks the slot in use before the dialog and
// always repaints after a store or a delete. Restoring `old` also takes that early mark back for a
// new dot.
bool EditDotItem(Insertion& at, int index, bool placeAllowed) {
    Graph& graph = at.graph;
    if (index < 0) index = FreeDotIndex(graph);
    if (index < 0 || index >= kDotCount) return false;
    Dot& dot = Slot(graph.dots, index);
    const Dot old = dot;
    const bool isNew = !dot.inUse;
    if (isNew) {
        InitDot(dot);
        dot.points[0] = DefaultDotPosition(graph);
    }
    dot.inUse = 1;
    DotDialog dialog(at.services, dot);
    dialog.placeAllowed = placeAllowed && at.view.CanPlace();
    const int outcome = RunAnnotationDialog(at.services, dialog);
    at.view.ClearSelection();
    if (outcome == kOutcomeStored || outcome == kOutcomeDelete) {
        if (isNew && outcome == kOutcomeDelete) {
            dot = old;
            return false;
        }
        dot.inUse = outcome == kOutcomeStored ? 1 : 0;
        // The layout waits until after the dialog because it depends on the dot's point count and
        // plot type. An existing dot keeps the points it has.
        if (dot.inUse && isNew) LayOutNewDotPoints(graph, dot);
        MarkModified(at);
        if (dot.inUse) {
            at.view.LayOutDot(index);
            at.view.Select(kSelectDot, index, 0, SelectionDrawing::None);
        }
        at.view.Repaint();
        return true;
    }
    if (outcome == kOutcomePlace) {
        if (!isNew) at.view.EraseBox(old.box);
        if (isNew) LayOutNewDotPoints(graph, dot);
        const PagePoint pointer = at.view.Pointer();
        MarkModified(at);
        // A rectangle goes to placement without being moved, laid out or selected, and with the
        // last argument true. Other figures first move as a whole, so that their first point lies
        // at the pointer and their form is kept.
        if (dot.plotType == kDotRectangle) {
            dot.inUse = 0;
            at.view.StartPlacement(kSelectDot, index, pointer, true);
            return true;
        }
        MoveDotTo(dot, {ItemOffset(pointer.x, graph.frameLeft, graph.magnification),
                        ItemOffset(pointer.y, graph.frameTop, graph.magnification)});
        at.view.LayOutDot(index);
        dot.inUse = 0;
        at.view.Select(kSelectDot, index, 0, SelectionDrawing::Rubber);
        at.view.StartPlacement(kSelectDot, index, pointer, false);
        return true;
    }
    if (isNew) dot = old;
    return false;
}

// `kind` matters only for a new item, whose shape it sets; an existing one keeps the shape in its
// record.
bool EditShapeItem(Insertion& at, int index, bool placeAllowed, ShapeKind kind) {
    Graph& graph = at.graph;
    if (index < 0) index = FreeArrowIndex(graph);
    if (index < 0 || index >= kArrowCount) return false;
    Arrow& arrow = Slot(graph.arrows, index);
    // Two copies serve different ends: `pristine` predates PrepareArrow and restores the slot of
    // an abandoned new item, while `old` is taken after the preparation and tells EraseShape what
    // an existing item looked like before the dialog.
    const Arrow pristine = arrow;
    const bool isNew = !arrow.inUse;
    if (isNew) {
        PrepareArrow(graph, index);
        if (kind == ShapeKind::Rectangles) {
            arrow.x2 = arrow.x1 + 20;
            arrow.shape = kShapeRectangle;
            arrow.headLength = 100;
        } else if (kind == ShapeKind::Figures) {
            arrow.shape = kShapeGra;
        }
    }
    const Arrow old = arrow;
    arrow.inUse = 1;
    const int outcome = RunShapeDialog(at, arrow, placeAllowed && at.view.CanPlace());
    at.view.ClearSelection();
    if (outcome == kOutcomeStored || outcome == kOutcomeDelete) {
        if (isNew && outcome == kOutcomeDelete) {
            arrow = pristine;
            return false;
        }
        arrow.inUse = outcome == kOutcomeStored ? 1 : 0;
        at.view.Repaint();
        MarkModified(at);
        if (arrow.inUse) at.view.Select(SelectionKindOf(arrow), index, 0, SelectionDrawing::Marker);
        return true;
    }
    if (outcome == kOutcomePlace) {
        if (!isNew) at.view.EraseShape(old);
        const PagePoint pointer = at.view.Pointer();
        // Only an axis with reference 0 takes the pointer position, and both ends then start on
        // the same point. An axis with another reference keeps the coordinates it had after the
        // dialog.
        if (arrow.xReference == 0)
            arrow.x1 = arrow.x2 = ItemMillimetres(pointer.x, graph.frameLeft, graph.magnification);
        if (arrow.yReference == 0)
            arrow.y1 = arrow.y2 = ItemMillimetres(pointer.y, graph.frameTop, graph.magnification);
        arrow.inUse = 0;
        MarkModified(at);
        at.view.StartPlacement(SelectionKindOf(arrow), index, pointer, true);
        return true;
    }
    if (isNew) arrow = pristine;
    return false;
}

void ChooseAndEditTexts(Insertion& at) {
    std::vector<bool> chosen;
    const int count = ChooseTexts(at.graph, at.services, chosen);
    if (count == kChoiceNew) {
        EditTextItem(at, -1, std::nullopt, true, true);
        return;
    }
    if (count <= 0) return;
    // Several texts are drawn one by one and the window repainted once at the end.
    const bool single = count == 1;
    // `single` serves as both placeAllowed and repaint, so placing is offered only when one text
    // was chosen; with several, each call skips its own repaint.
    for (int i = 0; i < kTitleCount; ++i)
        if (chosen[static_cast<std::size_t>(i)]) EditTextItem(at, i, std::nullopt, single, single);
    if (!single) at.view.Repaint();
}

void ChooseAndEditDots(Insertion& at) {
    std::vector<bool> chosen;
    const int count = ChooseDots(at.graph, at.services, chosen);
    if (count == kChoiceNew) {
        EditDotItem(at, -1, true);
        return;
    }
    // The count test sits in the loop condition, so `chosen` is never indexed when nothing was
    // chosen. Each stored or deleted dot repaints the window itself.
    for (int i = 0; count > 0 && i < kDotCount; ++i)
        if (chosen[static_cast<std::size_t>(i)]) EditDotItem(at, i, count == 1);
}

void ChooseAndEditShapes(Insertion& at, ShapeKind kind) {
    std::vector<bool> chosen;
    const int count = ChooseShapes(at.graph, at.services, chosen, kind);
    if (count == kChoiceNew) {
        EditShapeItem(at, -1, true, kind);
        return;
    }
    for (int i = 0; count > 0 && i < kArrowCount; ++i)
        if (chosen[static_cast<std::size_t>(i)]) EditShapeItem(at, i, count == 1, kind);
}

bool OpenAnnotationDialog(Insertion& at, int kind, int index) {
    if (kind == kSelectText) return EditTextItem(at, index, std::nullopt, true, true);
    if (kind == kSelectDot) return EditDotItem(at, index, true);
    if ((kind >= 3 && kind <= 5) || (kind >= 18 && kind <= 22)) {
        // The record is read here to find its shape, so a negative index is refused, whereas for
        // texts and dots it would start a new item.
        if (index < 0 || index >= kArrowCount) return false;
        const Arrow& arrow = Slot(at.graph.arrows, index);
        const ShapeKind shape = arrow.shape == kShapeRectangle ? ShapeKind::Rectangles
                                : arrow.shape == kShapeGra     ? ShapeKind::Figures
                                                               : ShapeKind::Arrows;
        return EditShapeItem(at, index, true, shape);
    }
    return false;
}

// Each chosen entry gives one line, numbered from 1. The separator is a backslash followed by the
// letter n, not a line feed: entries 0 and 2 give %01E%01N\n%03E%03N.
std::string LegendText(const EntrySelection& chosen) {
    std::string text;
    for (int i = 0; i < kMaxEntries; ++i) {
        if (!chosen[static_cast<std::size_t>(i)]) continue;
        if (!text.empty()) text += "\\n";
        char item[16];
        std::snprintf(item, sizeof item, "%c%02dE%c%02dN", '%', i + 1, '%', i + 1);
        text += item;
    }
    return text;
}

void InsertLegend(Insertion& at) {
    // A slot is sought before the list opens, so a full table ends the command without asking.
    // Being free, the slot makes EditTextItem treat the legend as a new text and take over the
    // string.
    const int index = FreeTextIndex(at.graph);
    if (index < 0) return;
    EntryChoice choice;
    choice.title = "凡例をつけるメモリー";
    choice.kindMask = 0x7FF;  // every kind of entry
    EntrySelection chosen{};
    const int count = ChooseDataEntries(at.graph, at.services, choice, chosen);
    if (count <= 0 || count == kChoiceNew) return;
    EditTextItem(at, index, LegendText(chosen), true, true);
}

std::string ClipboardTextForTitle(std::string_view utf8, bool* cut) {
    // No text record holds more than 511 characters; each takes at most 4 bytes of UTF-8.
    std::string_view head = utf8.substr(0, std::min(utf8.find('\0'), 4 * kTitleTextSize));
    std::size_t bad = head.size();
    std::optional<std::string> cp932 = Utf8ToCp932(head, &bad);
    // The byte limit on `head` can fall inside a multi-byte character, and a character may have no
    // code page 932 form. The second try converts just the part before the offset in `bad`, so the
    // text up to there is kept.
    if (!cp932) cp932 = Utf8ToCp932(head.substr(0, std::min(bad, head.size())));
    if (!cp932) return {};
    // The limit leaves one byte of the record for the terminator, and the cut falls on a character
    // boundary so that no two-byte character is split.
    std::string text = cp932->substr(0, CharBoundaryPrefix(*cp932, kTitleTextSize - 1));
    if (cut) *cut = text.size() < cp932->size();
    // A CR LF pair becomes a backslash and an n, the same line break LegendText writes, without
    // changing the length. Going byte by byte is sound because the second byte of a code page 932
    // character is never a control code.
    for (char& c : text) {
        if (c == '\r') c = '\\';
        if (c == '\n') c = 'n';
    }
    return text;
}

void PasteTextFromClipboard(Insertion& at) {
    const int index = FreeTextIndex(at.graph);
    if (index < 0) return;
    const std::optional<std::string> clipboard = GetClipboardText(at.services);
    if (!clipboard) return;
    bool cut = false;
    const std::string text = ClipboardTextForTitle(*clipboard, &cut);
    if (text.empty()) return;
    // The note about a shortened text is set before the dialog opens, so it is given even if the
    // user then cancels.
    if (cut) at.services.SetStatusText(1, TextCutNote(kTitleTextSize - 1));
    EditTextItem(at, index, text, true, true);
}

}  // namespace vexo
