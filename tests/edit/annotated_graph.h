// A graph with one of every annotation, their recorded boxes written as a
// drawing would have left them, for the hit test and the selection tests.
// The frame is the default one: (4000, 1500)–(18000, 11500), m = 100.
#pragma once

#include <memory>

#include "document/graph_model.h"

namespace vexo::test {

inline void SetBox(Box& box, int x1, int y1, int x2, int y2) {
    box = {static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1),
           static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2)};
}

// Text 2 at (6000, 3000)–(8000, 3600); text 3 over the middle of arrow 0.
// Dot 0 has two points, the second inside text 2; dot 1 one point, box
// (9000, 3000)–(9400, 3400). Arrow 0 runs (10000, 5000)–(12000, 5000); arrow 1
// is 4 mm long at y 7000 so that its three zones overlap. Arrow 2 is a
// rectangle (13000, 6000)–(16000, 9000), arrow 3 a figure (5000, 8000)–(7000, 10000).
inline std::unique_ptr<Graph> AnnotatedGraph() {
    auto graph = CreateGraph("test.vxp");
    Graph& g = *graph;
    Title& text = g.titles[2];
    PrepareTitle(g, 2);
    text.text.assign("A");
    text.x = 2000;
    text.y = 1500;
    SetBox(text.box, 6000, 3000, 8000, 3600);
    PrepareTitle(g, 3);
    g.titles[3].text.assign("B");
    SetBox(g.titles[3].box, 10800, 4800, 11500, 5200);

    Dot& two = g.dots[0];
    two.inUse = 1;
    two.pointCount = 2;
    two.points[0] = {1000, 1000};
    two.points[1] = {3000, 1700};  // page (7000, 3200): inside text 2
    SetBox(two.box, 4800, 2300, 5200, 2700);
    Dot& one = g.dots[1];
    one.inUse = 1;
    one.pointCount = 1;
    one.points[0] = {5200, 1700};
    SetBox(one.box, 9000, 3000, 9400, 3400);

    auto arrow = [&](int i, std::int16_t shape, int x1, int y1, int x2, int y2) {
        Arrow& a = g.arrows[static_cast<std::size_t>(i)];
        a.inUse = 1;
        a.shape = shape;
        a.x1 = (x1 - 4000) / 100.0;
        a.y1 = (y1 - 1500) / 100.0;
        a.x2 = (x2 - 4000) / 100.0;
        a.y2 = (y2 - 1500) / 100.0;
        SetBox(a.box, x1, y1, x2, y2);
        a.midpoint = {static_cast<std::int16_t>((x1 + x2) / 2),
                      static_cast<std::int16_t>((y1 + y2) / 2)};
    };
    arrow(0, kShapeFilledHead, 10000, 5000, 12000, 5000);
    arrow(1, kShapeOpenHead, 10000, 7000, 10400, 7000);
    arrow(2, kShapeRectangle, 13000, 6000, 16000, 9000);
    arrow(3, kShapeGra, 5000, 8000, 7000, 10000);
    return graph;
}

}  // namespace vexo::test
