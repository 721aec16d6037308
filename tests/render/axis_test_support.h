// Helpers for the axis tests: a default graph, and the lines and texts a
// recording surface received, unpacked into plain records.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "document/graph_model.h"
#include "surface/recording_surface.h"

namespace vexo::testing {

struct Segment {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool operator==(const Segment&) const = default;
};

struct DrawnText {
    int x = 0;
    int y = 0;
    unsigned flags = 0;  // TA_UPDATECP 1, TA_RIGHT 2, TA_CENTER 6, TA_BOTTOM 8
    bool symbol = false;
    std::string text;
};

// Every MoveTo … LineTo line, in order.
inline std::vector<Segment> Segments(const RecordingSurface& s) {
    std::vector<Segment> out;
    int cx = 0, cy = 0;
    for (std::size_t i = 0; i < s.Size(); ++i) {
        RecordedCall c = s.Call(i);
        if (c.kind == SurfaceCall::MoveTo) {
            cx = c.args[0];
            cy = c.args[1];
        } else if (c.kind == SurfaceCall::LineTo) {
            out.push_back({cx, cy, c.args[0], c.args[1]});
            cx = c.args[0];
            cy = c.args[1];
        }
    }
    return out;
}

// Every text, with whether the font selected for it (following Save and
// Restore) was the symbol font.
inline std::vector<DrawnText> Texts(const RecordingSurface& s) {
    std::vector<DrawnText> out;
    bool symbol = false;
    std::vector<bool> saved;
    for (std::size_t i = 0; i < s.Size(); ++i) {
        RecordedCall c = s.Call(i);
        if (c.kind == SurfaceCall::Font) symbol = c.font.IsSymbol();
        if (c.kind == SurfaceCall::Save) saved.push_back(symbol);
        if (c.kind == SurfaceCall::Restore && !saved.empty()) {
            symbol = saved.back();
            saved.pop_back();
        }
        if (c.kind == SurfaceCall::Text)
            out.push_back({c.args[0], c.args[1], static_cast<unsigned>(c.args[2]), symbol, c.text});
    }
    return out;
}

// The texts drawn with their reference point on the line y = `y`.
inline std::vector<std::string> TextsAtY(const RecordingSurface& s, int y) {
    std::vector<std::string> out;
    for (const DrawnText& t : Texts(s))
        if (t.y == y) out.push_back(t.text);
    return out;
}

// A new graph: frame (4000, 1500, 14000, 10000) at 100 %, frame type 1, all
// four axes 0 … 100, labels on X and Y.
inline std::unique_ptr<Graph> NewGraph() {
    return CreateGraph("axes.vxp");
}

// Only the X axis carries ticks and labels.
inline void OnlyX(Graph& g) {
    g.axes[kAxisY].draw = 0;
    g.axes[kAxisU].draw = 0;
    g.axes[kAxisR].draw = 0;
}

}  // namespace vexo::testing
