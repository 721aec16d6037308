// A sample body in page units (200 mm × 150 mm) using every kind of drawing:
// pens, dashes, hatches, shapes, Japanese, Greek and rotated texts.
#pragma once

#include <string>

#include "surface/surface.h"

namespace vexo::testing {

// Paints one fixed picture on a Surface, so that a renderer can be tested on many kinds of output
// at once. DrawSampleBody runs the lines, then the shapes, then the texts, and all three work on
// the same surface state: a pen, brush, font or alignment stays in force until the next call
// replaces it. Each part therefore selects what it needs first, and moving a drawing call can
// change its look. SampleFont fills in the font records for the text part.
inline SurfaceFont SampleFont(int height, std::uint8_t charSet, const char* face,
                              int escapement = 0) {
    SurfaceFont f;
    f.lfHeight = height;
    f.lfCharSet = charSet;
    f.lfEscapement = f.lfOrientation = escapement;
    f.lfFaceName.assign(face);
    return f;
}

inline void DrawSampleLines(Surface& s) {
    s.SelectPen({PenStyle::Solid, 40, 0x000000});
    // The null brush leaves the frame unfilled, so it covers nothing inside it.
    s.SelectBrush({BrushStyle::Null, 0, HatchStyle::Horizontal});
    s.Rectangle({1000, 1000, 19000, 14000});  // the frame
    const PenStyle styles[] = {PenStyle::Solid, PenStyle::Dash, PenStyle::Dot, PenStyle::DashDot,
                               PenStyle::DashDotDot};
    for (int i = 0; i < 5; ++i) {
        // Colours are 0xBBGGRR: even rows are blue and odd rows dark red. Only the solid row has a
        // width, 120; the patterned pens have width 0.
        s.SelectPen({styles[i], i == 0 ? 120 : 0, i % 2 == 0 ? 0xFF0000u : 0x0000C0u});
        s.MoveTo(1500, 1500 + 400 * i);
        s.LineTo(9000, 1500 + 400 * i);
    }
}

inline void DrawSampleShapes(Surface& s) {
    s.SelectPen({PenStyle::Solid, 20, 0x000000});
    for (int i = 0; i < 6; ++i) {
        // Uses the numbers 0 to 5 as hatch styles, so reordering HatchStyle changes the picture.
        s.SelectBrush({BrushStyle::Hatched, 0x008000, static_cast<HatchStyle>(i)});
        s.Rectangle({1500 + 1200 * i, 4000, 2500 + 1200 * i, 5500});
    }
    s.SelectBrush({BrushStyle::Solid, 0x00C0FF, HatchStyle::Horizontal});  // orange
    // The box has its centre at (12000, 3500); the two points lie straight to its right and at the
    // middle of its 1500 edge, a quarter turn apart.
    s.Pie({10000, 1500, 14000, 5500}, {14000, 3500}, {12000, 1500});
    s.SelectBrush({BrushStyle::Solid, 0xC0C0C0, HatchStyle::Horizontal});
    s.Chord({14500, 1500, 18500, 5500}, {16500, 1500}, {16500, 5500});
    // Without a null brush the full ellipse, drawn in the same box, would cover the chord.
    s.SelectBrush({BrushStyle::Null, 0, HatchStyle::Horizontal});
    s.Ellipse({14500, 1500, 18500, 5500});
    s.SelectPen({PenStyle::Solid, 60, 0x0000FF});
    s.Arc({10000, 6000, 14000, 9000}, {14000, 7500}, {10000, 7500});
    // A five-pointed star: alternate fill leaves the centre empty.
    const SurfacePoint star[] = {
        {16500, 6000}, {17700, 9500}, {14600, 7300}, {18400, 7300}, {15300, 9500}};
    s.SelectPen({PenStyle::Solid, 0, 0x000000});
    s.SelectBrush({BrushStyle::Solid, 0xFF8080, HatchStyle::Horizontal});
    s.Polygon(star);
}

inline void DrawSampleTexts(Surface& s) {
    s.SetBackgroundMode(BackgroundMode::Transparent);
    s.SetTextColour(0x000000);
    // 表ソ日本語 in ＭＳ 明朝
    s.SelectFont(SampleFont(-900, kShiftJisCharSet, "\x82\x6c\x82\x72 \x96\xbe\x92\xa9"));
    // The first two characters end in byte 0x5C, the ASCII backslash, so handling the text byte by
    // byte would break them.
    s.TextOut(1500, 6200, "\x95\x5c\x83\x5c\x93\xfa\x96\x7b\x8c\xea");
    // abg in the symbol font: αβγ, then 0xB4 ×
    s.SelectFont(SampleFont(-900, kSymbolCharSet, "Symbol"));
    s.TextOut(1500, 7500, "abg \xB4 \xA5");
    // Latin with a tick label centred on its tick, and an opaque label
    s.SelectFont(SampleFont(-700, kAnsiCharSet, "Times New Roman"));
    s.SetTextAlign({TextHAlign::Center, TextVAlign::Top, false});
    s.SelectPen({PenStyle::Solid, 40, 0x000000});
    s.MoveTo(4000, 11500);
    s.LineTo(4000, 11200);
    s.TextOut(4000, 11700, "20");
    // With the last field true, text starts at the current position, not at the (0, 0) passed to
    // TextOut. The second string thus follows the first, and the shared baseline lines up the two
    // fonts.
    s.SetTextAlign({TextHAlign::Left, TextVAlign::Baseline, true});
    s.SetBackgroundMode(BackgroundMode::Opaque);
    s.SetBackgroundColour(0x80FFFF);
    s.MoveTo(6000, 12500);
    s.TextOut(0, 0, "Opaque ");
    s.SetBackgroundMode(BackgroundMode::Transparent);
    s.SelectFont(SampleFont(-700, kAnsiCharSet, "Arial"));
    s.TextOut(0, 0, "then Arial");
    // Rotated upwards by 90 degrees
    s.SetTextAlign({TextHAlign::Left, TextVAlign::Baseline, false});
    s.SetTextColour(0x0000FF);
    s.SelectFont(SampleFont(-700, kAnsiCharSet, "Times New Roman", 900));
    s.TextOut(12000, 13500, "Rotated 90");
}

inline void DrawSampleBody(Surface& s) {
    DrawSampleLines(s);
    DrawSampleShapes(s);
    DrawSampleTexts(s);
}

}  // namespace vexo::testing
