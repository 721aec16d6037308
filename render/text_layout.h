// Texts with markup: laying a Title's text out along its rotation, drawing it
// with a Latin, a Japanese and a symbol font, and recording the box it covers.
// Lengths are page units of 0.01 mm.
#pragma once

#include "document/graph_model.h"

namespace vexo {

class Surface;

// The `Subscript` setting: sub- and superscript size and positions, percent of
// the base height.
struct SubscriptSetting {
    int sizePercent = 70;   // S: size of sub- and superscript characters
    int superPercent = 50;  // P: how far a superscript is raised
    int subPercent = 20;    // B: how far a subscript is lowered
    bool operator==(const SubscriptSetting&) const = default;
};

// Lays `title`'s text out (field codes expanded first) at its anchor relative
// to the graph's frame corner, scaled by the graph's magnification, and with
// `draw` set draws it onto `surface`. Every text is measured on the surface's
// reference measurer, so the layout is the same with and without drawing.
// With `erase` the text is drawn in white on a transparent background (to take
// it off the screen); otherwise in the title's colour and background mode.
// Always records the covered box (normalised, page units) in `title.box`.
// While the symbol font is in use the graph's `symbolFont` takes the height,
// escapement, orientation, weight and italic flag of the current Latin font.
// The surface's state is restored afterwards.
void LayoutText(Graph& graph, Surface& surface, Title& title, bool erase, bool draw,
                const SubscriptSetting& subscript = {});

}  // namespace vexo
