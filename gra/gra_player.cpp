// The GRA player: the drawing state of one play and the commands A … V.
#include "gra/gra_player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>

#include "data/line_reader.h"
#include "gra/gra_command.h"
#include "surface/surface.h"

namespace vexo {

namespace {

constexpr std::string_view kGraHeader = "Plotek GRA file";

// A polygon line holds at most this many numbers (n, fill and the points).
constexpr std::size_t kMaxParameters = kGraLineLimit / 2 + 2;

constexpr std::array<SurfaceColour, 8> kColours{0x000000, 0xFF0000, 0x00FF00, 0xFFFF00,
                                                0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
constexpr std::array<PenStyle, 4> kPenStyles{PenStyle::Solid, PenStyle::Dot, PenStyle::Dash,
                                             PenStyle::DashDot};

// Table indexes beyond a table are clamped to its first or last entry.
SurfaceColour ColourOf(int index) {
    return kColours[static_cast<std::size_t>(std::clamp(index, 0, 7))];
}
PenStyle PenStyleOf(int index) {
    return kPenStyles[static_cast<std::size_t>(std::clamp(index, 0, 3))];
}

int Clamp(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, -kGraCoordinateLimit, kGraCoordinateLimit));
}

// An angle in tenths of a degree brought into 0 … 3599.
int NormalAngle(std::int64_t tenths) {
    return static_cast<int>(((tenths % 3600) + 3600) % 3600);
}

class GraPlayer {
  public:
    GraPlayer(Surface& surface, const TextMeasurer& reference, FontMapping& fonts,
              const GraPlayOptions& options)
        : s_(surface),
          reference_(reference),
          fonts_(fonts),
          d_(options.scale),
          anchor_(options.anchor),
          origin_(options.anchor),
          clipping_(options.clipping) {}

    void Begin();
    void Command(std::string_view line);
    SurfaceRect Covered() const { return covered_; }

  private:
    // g·d/10000 in logical units; a point relative to the origin.
    int Length(int g) const { return Clamp(static_cast<std::int64_t>(g) * d_ / 10000); }
    SurfacePoint Point(int gx, int gy) const {
        return {Clamp(static_cast<std::int64_t>(origin_.x) + Length(gx)),
                Clamp(static_cast<std::int64_t>(origin_.y) + Length(gy))};
    }
    void Cover(SurfacePoint p);
    void Cover(const SurfaceRect& r) {
        Cover(SurfacePoint{r.left, r.top});
        Cover(SurfacePoint{r.right, r.bottom});
    }
    // Draws a closed shape filled (fill = 1) or outlined; unfilled shapes need w ≥ 1.
    template <class Draw>
    void Shape(int fill, Draw draw);
    void MoveCurrent(SurfacePoint p);

    void Pen(const std::vector<int>& v);
    void Rectangle(const std::vector<int>& v);
    void Circle(const std::vector<int>& v);
    void FilledPie(const SurfaceRect& box, SurfacePoint centre, int a1, int a2);
    void Polygon(const std::vector<int>& v);
    void Font(const std::vector<int>& v);
    void Text(std::string_view line, bool kanji);
    void Line(const std::vector<int>& v);
    void Dot(const std::vector<int>& v);
    void LineTo(SurfacePoint p);
    void View(const std::vector<int>& v);

    Surface& s_;
    const TextMeasurer& reference_;
    FontMapping& fonts_;
    const int d_;
    const SurfacePoint anchor_;
    SurfacePoint origin_;
    const bool clipping_;
    SurfacePen pen_{PenStyle::Solid, 40, 0x000000};  // the last A command's pen
    int w_ = 0;                                      // its width, logical units
    SurfaceColour fill_ = 0xFFFFFF;
    int slot_ = 0;
    SurfacePoint current_;
    SurfaceRect covered_ = kEmptyGraRect;
};

void GraPlayer::Begin() {
    if (clipping_) {
        const SurfaceMapping& m = s_.Mapping();
        const double right = 30000.0 * m.viewportExt.cx / m.windowExt.cx + 0.5;
        const double bottom = 30000.0 * m.viewportExt.cy / m.windowExt.cy + 0.5;
        s_.SelectClipRect(SurfaceRect{0, 0, static_cast<int>(right), static_cast<int>(bottom)});
    }
    s_.SetTextAlign({TextHAlign::Left, TextVAlign::Baseline, false});
    s_.SelectPen(pen_);
    s_.SelectBrush({BrushStyle::Solid, fill_, HatchStyle::Horizontal});
    s_.SelectFont(fonts_.slots[0]);
    s_.SetTextColour(0x000000);
    s_.SetBackgroundMode(BackgroundMode::Transparent);
    current_ = origin_;
    s_.MoveTo(current_.x, current_.y);
}

void GraPlayer::Cover(SurfacePoint p) {
    covered_.left = std::min(covered_.left, p.x);
    covered_.top = std::min(covered_.top, p.y);
    covered_.right = std::max(covered_.right, p.x);
    covered_.bottom = std::max(covered_.bottom, p.y);
}

template <class Draw>
void GraPlayer::Shape(int fill, Draw draw) {
    if (fill == 1) {
        s_.SelectPen({PenStyle::Solid, 0, fill_});
        s_.SelectBrush({BrushStyle::Solid, fill_, HatchStyle::Horizontal});
        draw();
        s_.SelectPen(pen_);
    } else if (w_ >= 1) {
        s_.SelectBrush({BrushStyle::Null, fill_, HatchStyle::Horizontal});
        draw();
    }
}

void GraPlayer::MoveCurrent(SurfacePoint p) {
    current_ = p;
    s_.MoveTo(p.x, p.y);
    Cover(p);
}

void GraPlayer::Command(std::string_view line) {
    if (line.empty()) return;
    const std::size_t limit = line[0] == 'D' ? kMaxParameters : 9;
    const std::vector<int> v = ScanGraParameters(line, limit);
    switch (line[0]) {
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
            return Text(line, true);
        case 'L':
            return Line(v);
        case 'M':
            return MoveCurrent(Point(Parameter(v, 1), Parameter(v, 2)));
        case 'N':
            return MoveCurrent(
                {Clamp(static_cast<std::int64_t>(current_.x) + Length(Parameter(v, 1))),
                 Clamp(static_cast<std::int64_t>(current_.y) + Length(Parameter(v, 2)))});
        case 'O':
            fill_ = ColourOf(Parameter(v, 1));
            return;
        case 'P':
            return Dot(v);
        case 'S':
            return Text(line, false);
        case 'T':
            return LineTo(Point(Parameter(v, 1), Parameter(v, 2)));
        case 'V':
            return View(v);
        default:
            return;  // unknown letters are ignored
    }
}

void GraPlayer::Pen(const std::vector<int>& v) {
    w_ = Length(Parameter(v, 2));
    pen_ = {PenStyleOf(Parameter(v, 1)), std::max(w_, 0), ColourOf(Parameter(v, 3))};
    s_.SelectPen(pen_);
}

void GraPlayer::Rectangle(const std::vector<int>& v) {
    const SurfacePoint a = Point(Parameter(v, 1), Parameter(v, 2));
    const SurfacePoint b = Point(Parameter(v, 3), Parameter(v, 4));
    Cover(a);
    Cover(b);
    Shape(Parameter(v, 5), [&] { s_.Rectangle({a.x, a.y, b.x, b.y}); });
}

void GraPlayer::Circle(const std::vector<int>& v) {
    const int q = Parameter(v, 0);
    const SurfacePoint c = Point(Parameter(v, 1), Parameter(v, 2));
    const int rx = std::abs(Length(Parameter(v, 3)));
    const int ry = q < 5 ? rx : std::abs(Length(Parameter(v, 5)));
    const SurfaceRect box{Clamp(std::int64_t{c.x} - rx), Clamp(std::int64_t{c.y} - ry),
                          Clamp(std::int64_t{c.x} + rx), Clamp(std::int64_t{c.y} + ry)};
    Cover(box);
    const int fill = Parameter(v, 4);
    if (q < 6) {
        Shape(fill, [&] { s_.Ellipse(box); });
        return;
    }
    const int a1 = NormalAngle(Parameter(v, 6));
    const int a2 = NormalAngle(Parameter(v, 7));
    if (fill == 1) {
        Shape(fill, [&] { FilledPie(box, c, a1, a2); });
    } else if (w_ >= 1) {
        const double rxd = rx;
        const double ryd = ry;
        auto at = [&](int a) {
            const double t = a * std::numbers::pi / 1800.0;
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
    if (NormalAngle(a2 - a1) > 1800) {
        s_.Chord(box, at(start), at(start + 1800));
        start += 1800;
    }
    s_.Chord(box, at(start), at(a2));
    const SurfacePoint triangle[3] = {c, at(start), at(a2)};
    s_.Polygon(triangle);
}

void GraPlayer::Polygon(const std::vector<int>& v) {
    const std::size_t present = v.size() > 2 ? (v.size() - 2) / 2 : 0;
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(Parameter(v, 0), 0)), present);
    std::vector<SurfacePoint> points;
    points.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        points.push_back(Point(v[2 + 2 * i], v[3 + 2 * i]));
        Cover(points.back());
    }
    if (points.size() < 2) return;
    Shape(Parameter(v, 1), [&] { s_.Polygon(points); });
}

void GraPlayer::Font(const std::vector<int>& v) {
    slot_ = std::clamp(Parameter(v, 1), 0, kGraFontSlots - 1);
    const int style = Parameter(v, 2);
    // Within 32 bits, so that size·d cannot overflow.
    const std::int64_t size = std::clamp<std::int64_t>(
        Parameter(v, 0) == 6 ? std::int64_t{Parameter(v, 3)} * 100 : std::int64_t{Parameter(v, 7)},
        INT32_MIN, INT32_MAX);
    SurfaceFont& f = fonts_.slots[static_cast<std::size_t>(slot_)];
    // The slots are font descriptions of 16-bit fields, as Pictor.ini stores them.
    f.lfHeight =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(-(size * d_ / 30000), -32767, 32767));
    f.lfWidth = 0;
    f.lfWeight = style == 1 || style == 3 ? 700 : 400;
    f.lfItalic = style == 2 || style == 3 ? 1 : 0;
    // A direction counts quarter turns clockwise from the file's point of view:
    // direction 1 is −900 there, i.e. an escapement of 900 (upwards).
    f.lfEscapement = NormalAngle(std::int64_t{Parameter(v, 6)} * 900);
    f.lfOrientation = f.lfEscapement;
    s_.SetTextColour(ColourOf(Parameter(v, 5)));
    s_.SelectFont(f);
}

void GraPlayer::Text(std::string_view line, bool kanji) {
    std::vector<GraTextPiece> pieces;
    if (kanji && fonts_.greekReplacement) {
        pieces = SplitGreekLetters(GraKanjiText(line));
    } else if (kanji) {
        pieces.push_back({GraKanjiText(line), false});
    } else {
        pieces.push_back({std::string(GraCommandText(line)), false});
    }
    if (pieces.empty() || pieces.front().bytes.empty()) return;
    const SurfaceFont& font = fonts_.slots[static_cast<std::size_t>(slot_)];
    SurfaceFont greek = fonts_.slots[kGreekSlot];
    greek.lfHeight = font.lfHeight;
    greek.lfWeight = font.lfWeight;
    greek.lfItalic = font.lfItalic;
    greek.lfEscapement = font.lfEscapement;
    greek.lfOrientation = font.lfOrientation;
    const double e = font.lfEscapement * std::numbers::pi / 1800.0;
    const SurfacePoint start = current_;
    int height = std::abs(font.lfHeight);
    for (const GraTextPiece& piece : pieces) {
        const SurfaceFont& f = piece.greek ? greek : font;
        if (piece.greek || &piece != &pieces.front()) s_.SelectFont(f);
        s_.TextOut(current_.x, current_.y, piece.bytes);
        const TextExtent extent = reference_.Measure(f, piece.bytes);
        if (height == 0) height = extent.height;
        current_ = {Clamp(current_.x + static_cast<std::int64_t>(extent.width * std::cos(e))),
                    Clamp(current_.y + static_cast<std::int64_t>(-extent.width * std::sin(e)))};
    }
    if (pieces.size() > 1) s_.SelectFont(font);
    Cover(start);
    MoveCurrent(current_);
    // The point one character height above the end, across the text's direction.
    Cover(SurfacePoint{Clamp(current_.x + static_cast<std::int64_t>(-height * std::sin(e))),
                       Clamp(current_.y + static_cast<std::int64_t>(-height * std::cos(e)))});
}

void GraPlayer::Line(const std::vector<int>& v) {
    MoveCurrent(Point(Parameter(v, 1), Parameter(v, 2)));
    LineTo(Point(Parameter(v, 3), Parameter(v, 4)));
}

void GraPlayer::LineTo(SurfacePoint p) {
    if (w_ < 1) return MoveCurrent(p);
    if (!(s_.CurrentPosition() == current_)) s_.MoveTo(current_.x, current_.y);
    s_.LineTo(p.x, p.y);
    current_ = p;
    Cover(p);
}

void GraPlayer::Dot(const std::vector<int>& v) {
    const SurfacePoint c = Point(Parameter(v, 1), Parameter(v, 2));
    const int w = std::max(w_, 0);
    const SurfaceRect box{Clamp(std::int64_t{c.x} - w / 2), Clamp(std::int64_t{c.y} - w / 2),
                          Clamp(std::int64_t{c.x} - w / 2 + w),
                          Clamp(std::int64_t{c.y} - w / 2 + w)};
    Cover(box);
    if (w_ < 1) return;
    s_.SelectBrush({BrushStyle::Solid, fill_, HatchStyle::Horizontal});
    s_.Ellipse(box);
}

void GraPlayer::View(const std::vector<int>& v) {
    const int x1 = Length(Parameter(v, 1));
    const int y1 = Length(Parameter(v, 2));
    origin_ = {Clamp(std::int64_t{anchor_.x} + x1), Clamp(std::int64_t{anchor_.y} + y1)};
    const bool clip = Parameter(v, 5) == 1 && Parameter(v, 0) != 4;
    if (!clip || !clipping_) return;
    // The clip rectangle lies where the file's points do: relative to the anchor.
    const SurfacePoint a = s_.LogicalToDevice(origin_);
    const SurfacePoint b =
        s_.LogicalToDevice({Clamp(std::int64_t{anchor_.x} + Length(Parameter(v, 3))),
                            Clamp(std::int64_t{anchor_.y} + Length(Parameter(v, 4)))});
    s_.SelectClipRect(SurfaceRect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                  std::max(a.y, b.y)});
}

// Saves the surface's state for one play and puts it back however the play ends.
class StateGuard {
  public:
    explicit StateGuard(Surface& surface) : surface_(surface) { surface_.SaveState(); }
    ~StateGuard() { surface_.RestoreState(); }
    StateGuard(const StateGuard&) = delete;
    StateGuard& operator=(const StateGuard&) = delete;

  private:
    Surface& surface_;
};

}  // namespace

int PlayGra(LineReader& reader, Surface& surface, const TextMeasurer& reference, FontMapping& fonts,
            const GraPlayOptions& options, SurfaceRect& covered) {
    covered = kEmptyGraRect;
    std::optional<std::span<char>> line = reader.readLineInPlace(kGraLineLimit);
    if (!line ||
        std::string_view(line->data(), line->size()).find(kGraHeader) == std::string_view::npos) {
        return -1;
    }
    reader.readLineInPlace(kGraLineLimit);
    GraPlayer player(surface, reference, fonts, options);
    {
        StateGuard guard(surface);
        player.Begin();
        while ((line = reader.readLineInPlace(kGraLineLimit))) {
            player.Command(std::string_view(line->data(), line->size()));
        }
    }
    covered = player.Covered();
    return 0;
}

int PlayGraFile(const std::string& path, Surface& surface, const TextMeasurer& reference,
                FontMapping& fonts, const GraPlayOptions& options, SurfaceRect& covered) {
    covered = kEmptyGraRect;
    const int fd = LineReader::OpenForReading(path.c_str());
    if (fd < 0) return -1;
    LineReader reader(fd);
    return PlayGra(reader, surface, reference, fonts, options, covered);
}

}  // namespace vexo
