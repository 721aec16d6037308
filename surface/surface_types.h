// Plain records the drawing surface works with: points, rectangles, the
// window-to-viewport mapping, pens, brushes, fonts, text alignment and extents.
// Coordinates are logical units (page units of 0.01 mm) unless said otherwise.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/fixed_text.h"

namespace vexo {

using SurfaceColour = std::uint32_t;  // 0x00BBGGRR; white 0xFFFFFF

struct SurfacePoint {
    int x = 0;
    int y = 0;
    bool operator==(const SurfacePoint&) const = default;
};

struct SurfaceSize {
    int cx = 0;
    int cy = 0;
    bool operator==(const SurfaceSize&) const = default;
};

// A rectangle with the right and bottom edges exclusive where a fill says so.
struct SurfaceRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const SurfaceRect&) const = default;
    bool Empty() const { return right <= left || bottom <= top; }
};

// The anisotropic mapping: device = (logical − windowOrg) · viewportExt / windowExt
// + viewportOrg, independently in x and y. The identity by default.
struct SurfaceMapping {
    SurfacePoint windowOrg{0, 0};
    SurfaceSize windowExt{1, 1};
    SurfacePoint viewportOrg{0, 0};
    SurfaceSize viewportExt{1, 1};
    bool operator==(const SurfaceMapping&) const = default;
};

// Pen styles in the order of the platform's numbers 0 … 5. Dashed and dotted
// styles are drawn one device pixel wide whatever the width says.
enum class PenStyle : std::uint8_t { Solid, Dash, Dot, DashDot, DashDotDot, Null };

struct SurfacePen {
    PenStyle style = PenStyle::Solid;
    int width = 0;  // logical units; 0 = one device pixel
    SurfaceColour colour = 0;
    bool operator==(const SurfacePen&) const = default;
};

enum class BrushStyle : std::uint8_t { Solid, Null, Hatched };

// Hatch styles in the order of the platform's numbers 0 … 5.
enum class HatchStyle : std::uint8_t {
    Horizontal,  // -----
    Vertical,    // |||||
    FDiagonal,   // \\\\\ (top left to bottom right)
    BDiagonal,   // ///// (bottom left to top right)
    Cross,       // +++++
    DiagCross,   // xxxxx
};

struct SurfaceBrush {
    BrushStyle style = BrushStyle::Solid;
    SurfaceColour colour = 0xFFFFFF;
    HatchStyle hatch = HatchStyle::Horizontal;  // used by Hatched only
    bool operator==(const SurfaceBrush&) const = default;
};

constexpr std::uint8_t kAnsiCharSet = 0;
constexpr std::uint8_t kSymbolCharSet = 2;
constexpr std::uint8_t kShiftJisCharSet = 128;

// A font description laid out like the graph model's Font record, with the
// height already in logical units (negative = character height, positive = cell
// height, 0 = a default of 12 points). Escapement and orientation are tenths of a
// degree counter-clockwise. The face name is code page 932 bytes.
struct SurfaceFont {
    std::int32_t lfHeight = -400;
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 400;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = kAnsiCharSet;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    FixedText<32> lfFaceName{"Times New Roman"};
    bool operator==(const SurfaceFont&) const = default;
    bool IsSymbol() const { return lfCharSet == kSymbolCharSet; }
};

// Copies any record with the Font record's field names (lfHeight … lfFaceName)
// into a SurfaceFont, the height taken as it stands (scale it first).
template <class FontLike>
SurfaceFont ToSurfaceFont(const FontLike& f) {
    SurfaceFont s;
    s.lfHeight = f.lfHeight;
    s.lfWidth = f.lfWidth;
    s.lfEscapement = f.lfEscapement;
    s.lfOrientation = f.lfOrientation;
    s.lfWeight = f.lfWeight;
    s.lfItalic = f.lfItalic;
    s.lfUnderline = f.lfUnderline;
    s.lfStrikeOut = f.lfStrikeOut;
    s.lfCharSet = f.lfCharSet;
    s.lfOutPrecision = f.lfOutPrecision;
    s.lfClipPrecision = f.lfClipPrecision;
    s.lfQuality = f.lfQuality;
    s.lfPitchAndFamily = f.lfPitchAndFamily;
    s.lfFaceName.assign(std::string_view(f.lfFaceName.c_str()));
    return s;
}

enum class TextHAlign : std::uint8_t { Left, Center, Right };
enum class TextVAlign : std::uint8_t { Top, Baseline, Bottom };

// Where the reference point of TextOut lies on the text, and whether TextOut
// draws at the current position and moves it (left: to the end of the text;
// right: to its start, i.e. back by the width; centre: unchanged).
struct TextAlign {
    TextHAlign horizontal = TextHAlign::Left;
    TextVAlign vertical = TextVAlign::Top;
    bool updateCurrentPosition = false;
    bool operator==(const TextAlign&) const = default;
};

// The platform's alignment flags (TA_UPDATECP 1, TA_RIGHT 2, TA_CENTER 6,
// TA_BOTTOM 8, TA_BASELINE 24) to a TextAlign and back.
TextAlign TextAlignFromFlags(unsigned flags);
unsigned TextAlignFlags(const TextAlign& align);

// The extent of a text along its own baseline, in logical units:
// height = ascent + descent.
struct TextExtent {
    int width = 0;
    int height = 0;
    int ascent = 0;
    int descent = 0;
    bool operator==(const TextExtent&) const = default;
};

enum class RasterOp : std::uint8_t { CopyPen, XorPen };
enum class BackgroundMode : std::uint8_t { Transparent = 1, Opaque = 2 };

enum class ArcKind : std::uint8_t { Arc, Chord, Pie };

}  // namespace vexo
