// Choosing free texts, dots and shapes of a graph from the list dialog
// "LISTDIALOG" (the data-entry list's template and model), with the "新規(&N)"
// button for a new item.
#pragma once

#include <vector>

#include "analysis/entry_choice.h"
#include "document/graph_model.h"

namespace vexo {

class Services;

// The list model for texts, dots and shapes. `dots` holds, for the dot list,
// the dot of each item (the form draws its marker sample before the text);
// it is empty for the other lists, and items carry no data entry.
struct AnnotationListDialog final : EntryListDialog {
    std::vector<const Dot*> dots;
};

enum class ShapeKind { Arrows = 0, Rectangles = 1, Figures = 2 };

// Each clears `selection` to one flag per record of its table (52 titles, 50
// dots, 50 arrow records) and marks the chosen records. The result is the
// number chosen, kChoiceNew after "新規(&N)" (or at once when there is nothing
// to list, see below), or −1 when the dialog cannot be shown ("Unable to
// display dialog"). Cancel chooses nothing (0).
//
// Texts 2 … 51 in use, "%2d:%2s" with the index − 1 and the text cut at 40
// bytes; title "修正する文字列の選択"; new allowed while fewer than 50 are in
// use; none in use: kChoiceNew at once.
int ChooseTexts(Graph& graph, Services& services, std::vector<bool>& selection);
// Dots in use, "%2d: %5.1lf x %5.1lf" with the index + 1 and the first point
// in millimetres; title "修正するドットの選択"; new while fewer than 50; none:
// kChoiceNew at once.
int ChooseDots(Graph& graph, Services& services, std::vector<bool>& selection);
// Arrow records in use of one kind: arrows (shape neither 3 nor 10) "%2d:
// %5.1lf x %5.1lf" (index + 1, start point), rectangles (3) "%2d:
// (%5.1lf,%5.1lf)-(%5.1lf,%5.1lf)", figures (10) "%2d: (%5.1lf,%5.1lf) %s"
// with the GRA file's title; titles "修正する矢印の選択", "修正する枠の選択",
// "修正する図の選択". New is allowed while fewer than 50 records of any kind
// are in use; with none of the kind, kChoiceNew at once while a record is
// free, else the empty list is shown.
int ChooseShapes(Graph& graph, Services& services, std::vector<bool>& selection, ShapeKind kind);

}  // namespace vexo
