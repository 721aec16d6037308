// The GRA player: the drawing state of one play and the commands A … V.
#include "gra/gra_player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <memory>

#include "data/line_reader.h"
#include "gra/gra_command.h"
#include "gra/gra_draw_filter.h"
#include "gra/gra_program.h"
#include "gra/gra_program_cache.h"
#include "surface/surface.h"

namespace vexo {

namespace {

// Plays GRA commands onto a surface and reports the rectangle they cover. PlayGraFile gets a
// parsed program from the cache, parses the file, or reads a large file straight from its
// descriptor; the ways meet in PlayCommands, which saves the surface state, sets the starting
// state and runs the commands in order. A source that can rewind is first searched for the last
// fill that hides what came before. Commands ahead of that fill still update pen, font, origin,
// current point and covered rectangle, but draw nothing. Drawing goes through GraDrawFilter, which
// drops invisible and repeated shapes.
constexpr std::array<SurfaceColour, 8> kColours{0x000000, 0xFF0000, 0x00FF00, 0xFFFF00,
                                                0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
constexpr std::array<PenStyle, 4> kPenStyles{PenStyle::Solid, PenStyle::Dot, PenStyle::Dash,
                                             PenStyle::DashDot};

// Table indexes beyond a table are clamped to its first or last entry.
SurfaceColour ColourOf(int index) {
    // Clamping comes before the cast, since a negative index cast to std::size_t would become
    // huge.
    return kColours[static_cast<std::size_t>(std::clamp(index, 0, 7))];
}
PenStyle PenStyleOf(int index) {
    return kPenStyles[static_cast<std::size_t>(std::clamp(index, 0, 3))];
}

// Takes 64 bits so that callers can add two coordinates before the limit is applied.
int Clamp(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, -kGraCoordinateLimit, kGraCoordinateLimit));
}

// The widest pen, in logical units, that every backend draws as wide as it is.
constexpr int kWidestDrawnPen = 32767;

// An angle in tenths of a degree brought into 0 … 3599.
int NormalAngle(std::int64_t tenths) {
    // In C++ the remainder keeps the sign of the dividend, hence the second step: -900 stays -900,
    // becomes 2700 and is left at 2700.
    return static_cast<int>(((tenths % 3600) + 3600) % 3600);
}

// The drawing state of a single play. The surface holds part of it too, so current_ and pen_ are
// this class's own record, and methods that select another pen put pen_ back. Geometry is computed
// in one place for both the look ahead and the drawing, so that the two agree on what a command
// covers.
class GraPlayer {
  public:
    // The surface, the measurer and the fonts are held by reference and must outlive the player. F
    // commands write into the fonts, so the caller's mapping is changed when the play ends.
    GraPlayer(Surface& surface, const TextMeasurer& reference, FontMapping& fonts,
              const GraPlayOptions& options)
        : s_(surface),
          reference_(reference),
          fonts_(fonts),
          d_(options.scale),
          anchor_(options.anchor),
          origin_(options.anchor),
          clipping_(options.clipping),
          filter_(surface) {}

    void Begin();
    // Looks through `source` without drawing: the index of the last command
    // whose opaque fill covers all the surface shows (0 when there is none).
    std::size_t LastCoveringFill(GraCommandSource& source);
    // One command; with `draw` false only its effect on the state and on the
    // covered rectangle.
    void Command(const GraCommand& command, bool draw);
    SurfaceRect Covered() const { return covered_; }

  private:
    // g·d/10000 in logical units; a point relative to the origin.
    int Length(int g) const { return Clamp(static_cast<std::int64_t>(g) * d_ / 10000); }
    // Scales first, then adds the origin: with d_ = 5000 and an origin of 100, a file coordinate
    // of 2000 becomes 1000 + 100 = 1100.
    SurfacePoint Point(int gx, int gy) const {
        return {Clamp(static_cast<std::int64_t>(origin_.x) + Length(gx)),
                Clamp(static_cast<std::int64_t>(origin_.y) + Length(gy))};
    }
    void Cover(SurfacePoint p);
    // Two opposite corners are enough, as Cover takes the minimum and maximum in both directions.
    void Cover(const SurfaceRect& r) {
        Cover(SurfacePoint{r.left, r.top});
        Cover(SurfacePoint{r.right, r.bottom});
    }
    // How far an outline of the current pen reaches beyond its geometry.
    int OutlineReach() const { return w_ / 2 + 1; }
    // Draws a closed shape with the bounds `box` filled (fill = 1) or outlined;
    // unfilled shapes need w ≥ 1. `key` names the shape for the draw filter.
    template <class Draw>
    void Shape(int fill, const SurfaceRect& box, std::span<const int> key, Draw draw);
    void MoveCurrent(SurfacePoint p);

    // The geometry of C, P and D commands, for drawing and for the look ahead.
    SurfaceRect CircleBox(const GraCommand& v, SurfacePoint& centre) const;
    SurfaceRect DotBox(const GraCommand& v, int width) const;
    void PolygonPoints(const GraCommand& v, std::vector<SurfacePoint>& points) const;
    // Whether `v` inks every visible pixel opaquely, with a pen `width` wide
    // and solid or not, as the look ahead sees it.
    bool CoversAll(const GraCommand& v, int width, bool solid);

    void Pen(const GraCommand& v);
    void Rectangle(const GraCommand& v);
    void Circle(const GraCommand& v);
    void FilledPie(const SurfaceRect& box, SurfacePoint centre, int a1, int a2);
    void Polygon(const GraCommand& v);
    void Font(const GraCommand& v);
    void Text(std::string_view text, bool kanji);
    void Line(const GraCommand& v);
    void Dot(const GraCommand& v);
    void LineTo(SurfacePoint p);
    void View(const GraCommand& v);
    // Asked by View and by the look ahead, so both have the same idea of which V commands clip.
    bool ViewClips(const GraCommand& v) const {
        return clipping_ && v.Value(5) == 1 && v.Value(0) != 4;
    }

    Surface& s_;
    const TextMeasurer& reference_;
    FontMapping& fonts_;
    const int d_;
    const SurfacePoint anchor_;
    // Set from the anchor by V commands; M, L, T and the shapes are placed relative to it.
    SurfacePoint origin_;
    const bool clipping_;
    SurfacePen pen_{PenStyle::Solid, 40, 0x000000};  // the last A command's pen
    // Stays 0 until an A command sets it, so outlines, lines and dots before the first A are not
    // drawn. It may be negative, while the width in pen_ is held at 0 or more.
    int w_ = 0;                                      // its width, logical units
    SurfaceColour fill_ = 0xFFFFFF;
    int slot_ = 0;
    // Where the next text or T line starts. It is right even when the surface's own position lags
    // behind after skipped lines.
    SurfacePoint current_;
    SurfaceRect covered_ = kEmptyGraRect;
    GraDrawFilter filter_;
    // False while commands run only for their effect on the state.
    bool drawing_ = true;
    std::vector<int> key_;  // a polygon's name for the filter
    // Working space of Polygon and of the look ahead; the next call of PolygonPoints overwrites
    // it.
    std::vector<SurfacePoint> points_;
};

// Puts the surface into the state the members describe. It must run before the look ahead, which
// judges covering fills by the visible area left after clipping.
void GraPlayer::Begin() {
    if (clipping_) {
        const SurfaceMapping& m = s_.Mapping();
        // The clip spans 30000 logical units each way, turned into device units; adding 0.5 rounds
        // to the nearest. A viewport of 600 over a window of 30000 gives 600.5, cut to 600.
        const double right = 30000.0 * m.viewportExt.cx / m.windowExt.cx + 0.5;
        const double bottom = 30000.0 * m.viewportExt.cy / m.windowExt.cy + 0.5;
        s_.SelectClipRect(SurfaceRect{0, 0, static_cast<int>(right), static_cast<int>(bottom)});
        // The filter reads the clip box from the surface, so it is told after the new clip is
        // selected.
        filter_.ClipChanged(s_);
    }
    s_.SetTextAlign({TextHAlign::Left, TextVAlign::Baseline, false});
    s_.SelectPen(pen_);
    s_.SelectBrush({BrushStyle::Solid, fill_, HatchStyle::Horizontal});
    // Slot 0 matches the starting value of slot_, so a text before the first F command has its
    // font selected.
    s_.SelectFont(fonts_.slots[0]);
    s_.SetTextColour(0x000000);
    s_.SetBackgroundMode(BackgroundMode::Transparent);
    current_ = origin_;
    s_.MoveTo(current_.x, current_.y);
}

// Follows only what decides covering: the origin from V, and pen width and style from A. Fill
// colours do not matter, since any opaque fill hides what lies below. It stops at the first V that
// clips; a fill found earlier still counts, because what follows is drawn over it. A result of 0
// also serves when the first command covers, as both cases mean drawing from the start.
std::size_t GraPlayer::LastCoveringFill(GraCommandSource& source) {
    std::size_t last = 0;
    // Under a clip of the file's own nothing reaches every visible pixel.
    bool clipped = false;
    int width = 0;
    bool solid = true;
    GraCommand c;
    std::size_t i = 0;
    while (source.NextLookAhead(c, i) && !clipped) {
        if (c.letter == 'V') {
            // Counted from the anchor and not from the previous origin, as in View, so V commands
            // do not add up.
            origin_ = {Clamp(std::int64_t{anchor_.x} + Length(c.Value(1))),
                       Clamp(std::int64_t{anchor_.y} + Length(c.Value(2)))};
            clipped = ViewClips(c);
        } else if (c.letter == 'A') {
            width = Length(c.Value(2));
            solid = PenStyleOf(c.Value(1)) == PenStyle::Solid;
        } else if (CoversAll(c, width, solid)) {
            last = i;
        }
    }
    // The play runs the V commands again from the beginning and needs the origin it started with.
    origin_ = anchor_;
    return last;
}

// Tests the same geometry that the drawing methods use, but with the pen handed in, because w_ and
// pen_ do not follow the look ahead.
bool GraPlayer::CoversAll(const GraCommand& c, int width, bool solid) {
    switch (c.letter) {
        case 'B': {
            const SurfacePoint a = Point(c.Value(1), c.Value(2));
            const SurfacePoint b = Point(c.Value(3), c.Value(4));
            return c.Value(5) == 1 && filter_.Covers({a.x, a.y, b.x, b.y});
        }
        case 'C': {
            SurfacePoint centre;
            // Kinds from 6 on are arcs or sectors, which leave part of the box open, so they do
            // not count as covering.
            return c.Value(0) < 6 && c.Value(4) == 1 && filter_.CoversEllipse(CircleBox(c, centre));
        }
        case 'D':
            // The points go into the shared points_; fewer than three are refused by
            // CoversPolygon.
            PolygonPoints(c, points_);
            return c.Value(1) == 1 && filter_.CoversPolygon(points_);
        case 'L':
            // A dashed pen is one pixel wide whatever its width says, and some
            // backends draw still wider pens one pixel wide.
            return width >= 1 && width <= kWidestDrawnPen && solid &&
                   filter_.CoversLine(Point(c.Value(1), c.Value(2)), Point(c.Value(3), c.Value(4)),
                                      width);
        case 'P':
            // Filled in the fill colour and outlined over it, whatever the
            // outline: opaque all through.
            return width >= 1 && filter_.CoversEllipse(DotBox(c, width));
        default:
            return false;
    }
}

// The rectangle only grows, and it grows for commands that are not drawn as well: the callers
// cover before they test drawing_ or the filter.
void GraPlayer::Cover(SurfacePoint p) {
    covered_.left = std::min(covered_.left, p.x);
    covered_.top = std::min(covered_.top, p.y);
    covered_.right = std::max(covered_.right, p.x);
    covered_.bottom = std::max(covered_.bottom, p.y);
}

// Runs the filter's tests in the order they need: visibility first, then pen and brush, then
// Repeated, which compares the surface's present state. A filled shape gets a zero-width pen in
// the fill colour, so the pen of the A command leaves no outline on it.
template <class Draw>
void GraPlayer::Shape(int fill, const SurfaceRect& box, std::span<const int> key, Draw draw) {
    if (!drawing_) return;
    if (fill == 1) {
        if (filter_.Outside(box, 1)) return;
        s_.SelectPen({PenStyle::Solid, 0, fill_});
        s_.SelectBrush({BrushStyle::Solid, fill_, HatchStyle::Horizontal});
        if (!filter_.Repeated(s_, key)) draw();
        // Lines, arcs and outlines rely on the A command's pen being selected. The brush is not
        // put back, since Shape and Dot select their own.
        s_.SelectPen(pen_);
    } else if (w_ >= 1) {
        if (filter_.Outside(box, OutlineReach())) return;
        // The null brush keeps the inside of an outlined shape as it was.
        s_.SelectBrush({BrushStyle::Null, fill_, HatchStyle::Horizontal});
        if (!filter_.Repeated(s_, key)) draw();
    }
}

// Moves the surface's position along with current_, whether or not commands are being drawn.
void GraPlayer::MoveCurrent(SurfacePoint p) {
    current_ = p;
    s_.MoveTo(p.x, p.y);
    Cover(p);
}

void GraPlayer::Command(const GraCommand& v, bool draw) {
    // Set before the dispatch, because the methods below read it instead of taking a parameter.
    drawing_ = draw;
    switch (v.letter) {
        case 'A':
            return Pen(v);
        case 'B':
            return Rectangle(v);
        case 'C':
            return Circle(v);
        case 'D':
            return Polygon(v);
        case 'F':
            return Font(v);
        case 'K':
            return Text(v.text, true);
        case 'L':
            return Line(v);
        case 'M':
            return MoveCurrent(Point(v.Value(1), v.Value(2)));
        case 'N':
            // Relative to the current point, so the origin plays no part here, unlike in M.
            return MoveCurrent({Clamp(static_cast<std::int64_t>(current_.x) + Length(v.Value(1))),
                                Clamp(static_cast<std::int64_t>(current_.y) + Length(v.Value(2)))});
        case 'O':
            // Only remembered: the surface gets the colour when Shape or Dot next selects a brush.
            fill_ = ColourOf(v.Value(1));
            return;
        case 'P':
            return Dot(v);
        case 'S':
            return Text(v.text, false);
        case 'T':
            return LineTo(Point(v.Value(1), v.Value(2)));
        case 'V':
            return View(v);
        default:
            return;  // unknown letters are ignored
    }
}

void GraPlayer::Pen(const GraCommand& v) {
    // Small widths can scale to nothing: a width of 1 with d_ = 5000 gives 0, and outlines, lines
    // and dots are then left out.
    w_ = Length(v.Value(2));
    pen_ = {PenStyleOf(v.Value(1)), std::max(w_, 0), ColourOf(v.Value(3))};
    s_.SelectPen(pen_);
}

// The covered rectangle and the visibility test use the corners from the file; only the rectangle
// handed to the surface is brought in.
void GraPlayer::Rectangle(const GraCommand& v) {
    const SurfacePoint a = Point(v.Value(1), v.Value(2));
    const SurfacePoint b = Point(v.Value(3), v.Value(4));
    Cover(a);
    Cover(b);
    const int fill = v.Value(5);
    SurfaceRect r{a.x, a.y, b.x, b.y};
    // Edges far outside are brought in; a dashed outline keeps its length, and so its dashes.
    if (fill == 1) {
        r = filter_.Clamped(r, 1);
    } else if (pen_.style == PenStyle::Solid) {
        r = filter_.Clamped(r, OutlineReach());
    }
    // Made from the clamped edges, so two rectangles that differ only far outside the visible area
    // count as one. The letter keeps it apart from an ellipse with the same six numbers.
    const int key[] = {'B', fill, r.left, r.top, r.right, r.bottom};
    Shape(fill, {a.x, a.y, b.x, b.y}, key, [&] { s_.Rectangle(r); });
}

SurfaceRect GraPlayer::CircleBox(const GraCommand& v, SurfacePoint& c) const {
    c = Point(v.Value(1), v.Value(2));
    const int rx = std::abs(Length(v.Value(3)));
    // Kinds below 5 are circles and use one radius both ways; from 5 on the vertical radius is a
    // value of its own. Negative radii count by their size.
    const int ry = v.Value(0) < 5 ? rx : std::abs(Length(v.Value(5)));
    return {Clamp(std::int64_t{c.x} - rx), Clamp(std::int64_t{c.y} - ry),
            Clamp(std::int64_t{c.x} + rx), Clamp(std::int64_t{c.y} + ry)};
}

// The upper edge is derived from the lower one, so an odd width is kept exactly: a width of 5
// around 100 gives 98 … 103, where half a width on both sides would give 98 … 102.
SurfaceRect GraPlayer::DotBox(const GraCommand& v, int width) const {
    const SurfacePoint c = Point(v.Value(1), v.Value(2));
    const int w = std::max(width, 0);
    return {Clamp(std::int64_t{c.x} - w / 2), Clamp(std::int64_t{c.y} - w / 2),
            Clamp(std::int64_t{c.x} - w / 2 + w), Clamp(std::int64_t{c.y} - w / 2 + w)};
}

void GraPlayer::PolygonPoints(const GraCommand& v, std::vector<SurfacePoint>& points) const {
    // Counts the pairs really present from the third value on; the size is tested first because
    // the subtraction is unsigned. A command that declares 5 points but has 8 values yields (8 -
    // 2) / 2 = 3 points, and a left-over single value is dropped.
    const std::size_t present = v.values.size() > 2 ? (v.values.size() - 2) / 2 : 0;
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(v.Value(0), 0)), present);
    points.clear();
    for (std::size_t i = 0; i < n; ++i)
        points.push_back(Point(v.values[2 + 2 * i], v.values[3 + 2 * i]));
}

void GraPlayer::Circle(const GraCommand& v) {
    const int q = v.Value(0);
    SurfacePoint c;
    const SurfaceRect box = CircleBox(v, c);
    // Taken from the box after clamping, so the end points of an arc fit the ellipse that is
    // drawn.
    const int rx = (box.right - box.left) / 2;
    const int ry = (box.bottom - box.top) / 2;
    // The whole box is covered even if only an arc or a sector of it is drawn.
    Cover(box);
    const int fill = v.Value(4);
    if (q < 6) {
        const int key[] = {'C', fill, box.left, box.top, box.right, box.bottom};
        Shape(fill, box, key, [&] { s_.Ellipse(box); });
        return;
    }
    const int a1 = NormalAngle(v.Value(6));
    const int a2 = NormalAngle(v.Value(7));
    // Two numbers longer than the key of a full ellipse; Stored compares sizes first, so the two
    // cannot be taken for each other.
    const int key[] = {'C', fill, box.left, box.top, box.right, box.bottom, a1, a2};
    if (fill == 1) {
        Shape(fill, box, key, [&] { FilledPie(box, c, a1, a2); });
    } else if (w_ >= 1 && drawing_ && !filter_.Outside(box, OutlineReach()) &&
               !filter_.Repeated(s_, key)) {
        const double rxd = rx;
        const double ryd = ry;
        auto at = [&](int a) {
            const double t = a * std::numbers::pi / 1800.0;
            // Angles run from the positive x direction towards smaller y: 900 gives the point
            // (c.x, c.y - ry).
            return SurfacePoint{c.x + static_cast<int>(rxd * std::cos(t)),
                                c.y - static_cast<int>(ryd * std::sin(t))};
        };
        s_.Arc(box, at(a1), at(a2));
    }
}

// A pie sector from chords and a triangle: a sweep of more than 180° first
// fills the half from a1 to a1 + 180° and starts again there.
void GraPlayer::FilledPie(const SurfaceRect& box, SurfacePoint c, int a1, int a2) {
    const double rx = (static_cast<double>(box.right) - box.left) / 2;
    const double ry = (static_cast<double>(box.bottom) - box.top) / 2;
    auto at = [&](int a) {
        const double t = a * std::numbers::pi / 1800.0;
        return SurfacePoint{c.x + static_cast<int>(rx * std::cos(t)),
                            c.y - static_cast<int>(ry * std::sin(t))};
    };
    int start = a1;
    // The sweep is normalised, so a sector across zero works: from 3000 to 300 it is -2700, which
    // becomes 900 and needs no split.
    if (NormalAngle(a2 - a1) > 1800) {
        s_.Chord(box, at(start), at(start + 1800));
        // May go past 3599, which does not matter to sine and cosine. From 0 to 2700 the first
        // chord fills 0 to 1800, and the rest runs from 1800 to 2700.
        start += 1800;
    }
    s_.Chord(box, at(start), at(a2));
    // The chord leaves the part between its straight side and the centre open; this triangle fills
    // it. Shape has selected pen and brush in the fill colour, so the parts join without an
    // outline.
    const SurfacePoint triangle[3] = {c, at(start), at(a2)};
    s_.Polygon(triangle);
}

void GraPlayer::Polygon(const GraCommand& v) {
    std::vector<SurfacePoint>& points = points_;
    PolygonPoints(v, points);
    // Points are covered before the count is tested, so a polygon with a single point still widens
    // the covered rectangle.
    for (const SurfacePoint& p : points) Cover(p);
    if (points.size() < 2) return;
    SurfaceRect box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const SurfacePoint& p : points) {
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
               std::max(box.bottom, p.y)};
    }
    const int fill = v.Value(1);
    // Fill flag and points are enough as a name: the colours are compared by the filter as part of
    // the pen and brush. The member is reused to save an allocation for each polygon.
    key_.assign({'D', fill});
    for (const SurfacePoint& p : points) key_.insert(key_.end(), {p.x, p.y});
    Shape(fill, box, key_, [&] { s_.Polygon(points); });
}

// Kind 6 gives its size in value 3, counted in hundreds, the others in value 7. A value 3 of 10
// with d_ = 10000 gives 1000 · 10000 / 30000 = 333, stored as a height of -333. By the LOGFONT
// convention a negative height means character height, and a zero width leaves the width to the
// font's own proportions.
void GraPlayer::Font(const GraCommand& v) {
    slot_ = std::clamp(v.Value(1), 0, kGraFontSlots - 1);
    const int style = v.Value(2);
    // Within 32 bits, so that size·d cannot overflow.
    const std::int64_t size = std::clamp<std::int64_t>(
        v.Value(0) == 6 ? std::int64_t{v.Value(3)} * 100 : std::int64_t{v.Value(7)}, INT32_MIN,
        INT32_MAX);
    // A reference, so the slot itself changes: later texts use the new description, and so does
    // the owner of the mapping after the play.
    SurfaceFont& f = fonts_.slots[static_cast<std::size_t>(slot_)];
    // The slots are font descriptions of 16-bit fields, as Pictor.ini stores them.
    f.lfHeight =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(-(size * d_ / 30000), -32767, 32767));
    f.lfWidth = 0;
    f.lfWeight = style == 1 || style == 3 ? 700 : 400;
    f.lfItalic = style == 2 || style == 3 ? 1 : 0;
    // A direction counts quarter turns clockwise from the file's point of view:
    // direction 1 is −900 there, i.e. an escapement of 900 (upwards).
    f.lfEscapement = NormalAngle(std::int64_t{v.Value(6)} * 900);
    f.lfOrientation = f.lfEscapement;
    s_.SetTextColour(ColourOf(v.Value(5)));
    s_.SelectFont(f);
}

void GraPlayer::Text(std::string_view text, bool kanji) {
    std::vector<GraTextPiece> pieces;
    if (kanji && fonts_.greekReplacement) {
        // Backslashes go first; dropping them keeps double-byte pairs whole, so the Greek letters
        // are still found as pairs.
        pieces = SplitGreekLetters(DropGraKanjiBackslashes(text));
    } else if (kanji) {
        pieces.push_back({DropGraKanjiBackslashes(text), false});
    } else {
        pieces.push_back({std::string(text), false});
    }
    // An empty text leaves the current point and the covered rectangle as they are.
    if (pieces.empty() || pieces.front().bytes.empty()) return;
    const SurfaceFont& font = fonts_.slots[static_cast<std::size_t>(slot_)];
    // A copy of the Greek slot that borrows size, weight, slant and direction from the current
    // font, so the letters fit their surroundings and the slot itself stays unchanged.
    SurfaceFont greek = fonts_.slots[kGreekSlot];
    greek.lfHeight = font.lfHeight;
    greek.lfWeight = font.lfWeight;
    greek.lfItalic = font.lfItalic;
    greek.lfEscapement = font.lfEscapement;
    greek.lfOrientation = font.lfOrientation;
    // Tenths of a degree to radians: 900 gives π/2, so the text advances towards smaller y.
    const double e = font.lfEscapement * std::numbers::pi / 1800.0;
    const SurfacePoint start = current_;
    int height = std::abs(font.lfHeight);
    for (const GraTextPiece& piece : pieces) {
        const SurfaceFont& f = piece.greek ? greek : font;
        if (piece.greek || &piece != &pieces.front()) s_.SelectFont(f);
        if (drawing_) {
            s_.TextOut(current_.x, current_.y, piece.bytes);
            // Later shapes may have to be drawn over this text, so a shape drawn before it must
            // not count as a repeat.
            filter_.DrewOther();
        }
        // The advance comes from the reference measurer and not from the drawing surface. It is
        // also made when nothing is drawn, since later commands start from the resulting point.
        const TextExtent extent = reference_.Measure(f, piece.bytes);
        // A font height of 0 names no size, so the measured height of the first piece stands in
        // for it.
        if (height == 0) height = extent.height;
        current_ = {Clamp(current_.x + static_cast<std::int64_t>(extent.width * std::cos(e))),
                    Clamp(current_.y + static_cast<std::int64_t>(-extent.width * std::sin(e)))};
    }
    if (pieces.size() > 1) s_.SelectFont(font);
    // MoveCurrent covers only the end of the text, so the start is added separately.
    Cover(start);
    MoveCurrent(current_);
    // The point one character height above the end, across the text's direction.
    Cover(SurfacePoint{Clamp(current_.x + static_cast<std::int64_t>(-height * std::sin(e))),
                       Clamp(current_.y + static_cast<std::int64_t>(-height * std::cos(e)))});
}

void GraPlayer::Line(const GraCommand& v) {
    MoveCurrent(Point(v.Value(1), v.Value(2)));
    // Draws from the current point that the line above has just set, which leaves the second point
    // as the start for a following T.
    LineTo(Point(v.Value(3), v.Value(4)));
}

void GraPlayer::LineTo(SurfacePoint p) {
    // Without a visible pen the point still moves, so later T and N commands continue from the
    // right place.
    if (w_ < 1) return MoveCurrent(p);
    const int key[] = {'L', current_.x, current_.y, p.x, p.y};
    if (drawing_ && !filter_.Outside({current_.x, current_.y, p.x, p.y}, OutlineReach()) &&
        !filter_.Repeated(s_, key)) {
        // Lines that were skipped moved only current_, so the surface may still stand at an older
        // point. In an unbroken run of lines the two agree and no call is needed.
        if (!(s_.CurrentPosition() == current_)) s_.MoveTo(current_.x, current_.y);
        s_.LineTo(p.x, p.y);
    }
    // The surface's own position is left alone, since a drawn line has moved it already and a
    // skipped one is made up for before the next line.
    current_ = p;
    Cover(p);
}

void GraPlayer::Dot(const GraCommand& v) {
    const SurfaceRect box = DotBox(v, w_);
    Cover(box);
    // The box is covered above even when the dot is left out.
    if (w_ < 1 || !drawing_ || filter_.Outside(box, OutlineReach())) return;
    // Selected before Repeated is asked, because the brush belongs to the state it compares. The
    // outline keeps the A command's pen.
    s_.SelectBrush({BrushStyle::Solid, fill_, HatchStyle::Horizontal});
    const int key[] = {'P', box.left, box.top, box.right, box.bottom};
    if (!filter_.Repeated(s_, key)) s_.Ellipse(box);
}

void GraPlayer::View(const GraCommand& v) {
    const int x1 = Length(v.Value(1));
    const int y1 = Length(v.Value(2));
    origin_ = {Clamp(std::int64_t{anchor_.x} + x1), Clamp(std::int64_t{anchor_.y} + y1)};
    // The origin has moved even if there is nothing to clip, and a clip set by an earlier V stays
    // in place.
    if (!ViewClips(v)) return;
    // The clip rectangle lies where the file's points do: relative to the anchor.
    const SurfacePoint a = s_.LogicalToDevice(origin_);
    const SurfacePoint b =
        s_.LogicalToDevice({Clamp(std::int64_t{anchor_.x} + Length(v.Value(3))),
                            Clamp(std::int64_t{anchor_.y} + Length(v.Value(4)))});
    // The two corners may come in any order, so they are sorted into a proper rectangle.
    s_.SelectClipRect(SurfaceRect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                  std::max(a.y, b.y)});
    // Without this the filter would go on judging shapes by the former visible area.
    filter_.ClipChanged(s_);
}

// Saves the surface's state for one play and puts it back however the play ends.
class StateGuard {
  public:
    explicit StateGuard(Surface& surface) : surface_(surface) { surface_.SaveState(); }
    ~StateGuard() { surface_.RestoreState(); }
    // A copy would restore the state a second time.
    StateGuard(const StateGuard&) = delete;
    StateGuard& operator=(const StateGuard&) = delete;

  private:
    Surface& surface_;
};

// Plays the commands of `source`; a source that can start again is first
// looked through for the last fill that hides all drawn before it.
void PlayCommands(GraCommandSource& source, Surface& surface, const TextMeasurer& reference,
                  FontMapping& fonts, const GraPlayOptions& options, SurfaceRect& covered) {
    // Declared outside the guarded block, so its covered rectangle can still be read after the
    // state is restored.
    GraPlayer player(surface, reference, fonts, options);
    {
        StateGuard guard(surface);
        player.Begin();
        std::size_t from = 0;
        // A source that cannot start again is played once, with from at 0, so no command is left
        // undrawn.
        if (source.Rewind()) {
            from = player.LastCoveringFill(source);
            // The look ahead has used up commands, so the source has to go back before the play
            // itself.
            source.Rewind();
        }
        GraCommand command;
        // With from = 7, commands 0 … 6 only set the state and drawing begins at command 7, the
        // covering fill.
        for (std::size_t i = 0; source.Next(command); ++i) player.Command(command, i >= from);
    }
    covered = player.Covered();
}

// The wall clock, counted from the epoch as file times are.
long long RealTimeNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

int PlayGra(LineReader& reader, Surface& surface, const TextMeasurer& reference, FontMapping& fonts,
            const GraPlayOptions& options, SurfaceRect& covered) {
    // Emptied first, so a caller sees an empty rectangle when the header is refused.
    covered = kEmptyGraRect;
    if (!ReadGraHeader(reader)) return -1;
    GraLineSource source(reader);
    PlayCommands(source, surface, reference, fonts, options, covered);
    return 0;
}

// A parsed program has no header left to check, so this cannot fail and returns 0.
int PlayGraProgram(const GraProgram& program, Surface& surface, const TextMeasurer& reference,
                   FontMapping& fonts, const GraPlayOptions& options, SurfaceRect& covered) {
    GraProgramSource source(program);
    PlayCommands(source, surface, reference, fonts, options, covered);
    return 0;
}

int PlayGraFile(const std::string& path, Surface& surface, const TextMeasurer& reference,
                FontMapping& fonts, const GraPlayOptions& options, SurfaceRect& covered) {
    covered = kEmptyGraRect;
    const int fd = LineReader::OpenForReading(path.c_str());
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return -1;
    }
    const long long openedNs = RealTimeNs();
    // Made from the status of the open descriptor, so size and times describe the file that is
    // read, even if the path is given to another file meanwhile.
    const GraFileKey key = FileIdentityOf(path, st);
    GraProgramCache& cache = LibraryGraProgramCache();
    // The shared pointer held here keeps the program alive through the play, whatever the cache
    // does with its own.
    if (const std::shared_ptr<const GraProgram> kept = cache.Find(key)) {
        ::close(fd);
        return PlayGraProgram(*kept, surface, reference, fonts, options, covered);
    }
    // Files above the limit are played from the descriptor command by command and are not put into
    // the cache.
    if (st.st_size > kGraProgramFileLimit) {
        // The header is read through a duplicate, so fd itself is left for the source that plays
        // the commands.
        LineReader header(::dup(fd));
        if (!ReadGraHeader(header)) {
            ::close(fd);
            return -1;
        }
        GraFileSource source(fd);
        PlayCommands(source, surface, reference, fonts, options, covered);
        return 0;
    }
    LineReader reader(fd);
    if (!ReadGraHeader(reader)) return -1;
    auto program = std::make_shared<GraProgram>();
    ParseGraCommands(reader, *program);
    // Kept before it is played, and only if GraFileSettled accepts the key together with the time
    // of opening; otherwise the program serves this one play.
    if (GraFileSettled(key, openedNs)) cache.Keep(key, program);
    return PlayGraProgram(*program, surface, reference, fonts, options, covered);
}

}  // namespace vexo
