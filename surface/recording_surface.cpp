// The recording surface: compact storage of the calls, their transcript lines,
// the queries and the replay onto another surface.
#include "surface/recording_surface.h"

#include <cstdio>

#include "surface/cp932_text.h"
#include "surface/symbol_charset.h"

namespace vexo {

namespace {

// Turns drawing calls into a compact list of ops that can be printed, queried or replayed. The
// overrides append ops of eight integers, while points, texts and fonts go to side vectors reached
// through an op's extra index. State setters also call the base class, whose live state TextOut
// and the mapping setters read back. Line and Call decode an op for reading, and ReplayOne turns
// it into a call on a target. The slot layout chosen when recording must therefore agree with
// ArgCount, Line, Call and ReplayOne.
constexpr const char* kPenStyles[] = {"solid", "dash", "dot", "dashdot", "dashdotdot", "null"};
// The word tables here are indexed by an enumerator's number with no range check, so their order
// must follow the enumerators.
constexpr const char* kBrushStyles[] = {"solid", "null", "hatched"};
constexpr const char* kHatches[] = {"horizontal", "vertical", "fdiagonal",
                                    "bdiagonal",  "cross",    "diagcross"};
constexpr const char* kHAligns[] = {"left", "center", "right"};
constexpr const char* kVAligns[] = {"top", "baseline", "bottom"};

// Colours travel in an op's int slots; Colour is the inverse cast that ReplayOne uses to get them
// back.
int Bits(SurfaceColour c) {
    return static_cast<int>(c);
}
SurfaceColour Colour(int bits) {
    return static_cast<SurfaceColour>(bits);
}

// Pads to six digits, so 255 becomes 0x0000FF. Even eight digits fit the buffer: two for the
// prefix, eight digits and the NUL make 11 of 16.
std::string Hex(int colour) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%06X", static_cast<unsigned>(colour));
    return buffer;
}

// Puts the space before each number, so the result can be appended straight to a call name and n =
// 0 adds nothing.
std::string Ints(const int* v, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        s += ' ';
        s += std::to_string(v[i]);
    }
    return s;
}

// A null brush prints neither colour nor hatch although the op still holds both, and the hatch
// word appears for a hatched brush alone. Line shares this between Brush and FillRect to keep
// their wording the same.
std::string BrushWords(int style, int colour, int hatch) {
    auto s = static_cast<std::size_t>(style);
    if (s == static_cast<std::size_t>(BrushStyle::Null)) return " null";
    std::string words = std::string(" ") + kBrushStyles[s] + " " + Hex(colour);
    if (s == static_cast<std::size_t>(BrushStyle::Hatched)) {
        words += std::string(" ") + kHatches[static_cast<std::size_t>(hatch)];
    }
    return words;
}

SurfaceBrush BrushOf(int style, int colour, int hatch) {
    return {static_cast<BrushStyle>(style), Colour(colour), static_cast<HatchStyle>(hatch)};
}

// A text between double quotes, shown as its characters.
std::string Quoted(std::string_view bytes, bool symbol) {
    std::string shown;
    if (symbol) {
        for (char byte : bytes) {
            auto code = static_cast<unsigned char>(byte);
            char32_t c = SymbolToUnicode(code);
            if (c == '"' || c == '\\') shown += '\\';
            // Tests the converted character but prints the original byte when it falls below 0x20,
            // so different codes without a printable character stay distinct in the transcript.
            if (c >= 0x20) {
                AppendUtf8(shown, c);
            } else {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\x%02X", code);
                shown += escape;
            }
        }
    } else {
        std::string text = SurfaceCp932ToUtf8(bytes, InvalidBytes::Escape);
        for (char c : text) {
            if (c == '"') shown += '\\';
            shown += c;
        }
    }
    return "\"" + shown + "\"";
}

// Thirteen values in the order of the Font transcript line. Line and Call both use this list,
// which keeps RecordedCall::args in step with the printed text; the face name is added separately.
std::vector<int> FontArgs(const SurfaceFont& f) {
    return {f.lfHeight,        f.lfWidth,     f.lfEscapement,    f.lfOrientation, f.lfWeight,
            f.lfItalic,        f.lfUnderline, f.lfStrikeOut,     f.lfCharSet,     f.lfOutPrecision,
            f.lfClipPrecision, f.lfQuality,   f.lfPitchAndFamily};
}

// How many of an op's integers are its arguments.
int ArgCount(SurfaceCall kind) {
    switch (kind) {
        case SurfaceCall::Save:
        case SurfaceCall::Restore:
        // A font's numbers live in fonts_ and a polygon's in points_, so these kinds report 0 and
        // Call fills in their arguments itself.
        case SurfaceCall::Font:
        case SurfaceCall::Polyline:
        case SurfaceCall::Polygon:
            return 0;
        case SurfaceCall::RasterOp:
        case SurfaceCall::TextColour:
        case SurfaceCall::BackgroundColour:
        case SurfaceCall::BackgroundMode:
        case SurfaceCall::TextAlign:
            return 1;
        case SurfaceCall::Pen:
        case SurfaceCall::Brush:
        case SurfaceCall::SetPixel:
        // Text stores x, y, the alignment flags and a symbol marker; the marker in slot 3 is left
        // out of the count and so stays out of RecordedCall::args.
        case SurfaceCall::Text:
            return 3;
        case SurfaceCall::IntersectClip:
        case SurfaceCall::Rectangle:
        case SurfaceCall::Ellipse:
            return 4;
        case SurfaceCall::FillRect:
            return 7;
        case SurfaceCall::Arc:
        case SurfaceCall::Chord:
        case SurfaceCall::Pie:
            return 8;
        // Covers the x, y and cx, cy kinds. SelectClip also lands here, and Call replaces its two
        // values afterwards. A new kind with another number of arguments needs its own case, or it
        // is silently cut or padded to two.
        default:
            return 2;
    }
}

}  // namespace

const char* SurfaceCallName(SurfaceCall kind) {
    // Indexed by the enumerator's number, so a new SurfaceCall needs its name at the same
    // position. Several names differ from their enumerators, such as Rop for RasterOp.
    static constexpr const char* kNames[] = {
        "Save",   "Restore",   "WindowOrg", "WindowExt",  "ViewportOrg",   "ViewportExt",
        "Pen",    "Brush",     "Font",      "Rop",        "TextColour",    "BkColour",
        "BkMode", "TextAlign", "BrushOrg",  "ClipSelect", "ClipIntersect", "MoveTo",
        "LineTo", "Polyline",  "Polygon",   "Rectangle",  "Ellipse",       "Arc",
        "Chord",  "Pie",       "FillRect",  "Pixel",      "Text"};
    return kNames[static_cast<std::size_t>(kind)];
}

// The bounds are just the answer given by DeviceBounds; recorded calls are not clipped to them.
RecordingSurface::RecordingSurface(const TextMeasurer& measurer, SurfaceRect deviceBounds)
    : Surface(measurer), deviceBounds_(deviceBounds) {}

// A shorter brace list leaves the remaining slots at zero, so {x, y} is stored as x, y and six
// zeros. Code that reads an unused slot therefore sees 0.
void RecordingSurface::Add(SurfaceCall kind, std::array<int, 8> args, std::uint32_t extra) {
    ops_.push_back(Op{kind, extra, args});
}

void RecordingSurface::AddPoints(SurfaceCall kind, std::span<const SurfacePoint> points) {
    // The offset must be taken before the insert. With 3 points already stored, a polyline of 2
    // gets offset 3 and count 2, and points_ grows to 5. An empty span is still recorded, with
    // count 0.
    auto offset = static_cast<std::uint32_t>(points_.size());
    points_.insert(points_.end(), points.begin(), points.end());
    Add(kind, {static_cast<int>(points.size())}, offset);
}

// Fills all eight slots: the rectangle in 0 to 3, the start point in 4 and 5, the end point in 6
// and 7. Arc, Chord and Pie differ in kind alone.
void RecordingSurface::AddArc(SurfaceCall kind, const SurfaceRect& r, SurfacePoint s,
                              SurfacePoint e) {
    Add(kind, {r.left, r.top, r.right, r.bottom, s.x, s.y, e.x, e.y});
}

void RecordingSurface::SaveState() {
    Surface::SaveState();
    Add(SurfaceCall::Save, {});
}

void RecordingSurface::RestoreState() {
    Surface::RestoreState();
    Add(SurfaceCall::Restore, {});
}

void RecordingSurface::SetWindowOrg(int x, int y) {
    Surface::SetWindowOrg(x, y);
    Add(SurfaceCall::WindowOrg, {x, y});
}

void RecordingSurface::SetWindowExt(int cx, int cy) {
    Surface::SetWindowExt(cx, cy);
    // Records the extent the base class holds after the call instead of the raw arguments, so the
    // recording follows the mapping in force. The base call has to come first.
    const SurfaceSize& e = Mapping().windowExt;
    Add(SurfaceCall::WindowExt, {e.cx, e.cy});
}

void RecordingSurface::SetViewportOrg(int x, int y) {
    Surface::SetViewportOrg(x, y);
    Add(SurfaceCall::ViewportOrg, {x, y});
}

void RecordingSurface::SetViewportExt(int cx, int cy) {
    Surface::SetViewportExt(cx, cy);
    const SurfaceSize& e = Mapping().viewportExt;
    Add(SurfaceCall::ViewportExt, {e.cx, e.cy});
}

// There is no op kind for a whole mapping: it becomes four ops, which raises Size() by 4 and
// replays through the four separate setters. The values are read back from the base class after it
// has taken the mapping.
void RecordingSurface::SetMapping(const SurfaceMapping& mapping) {
    Surface::SetMapping(mapping);
    const SurfaceMapping& m = Mapping();
    Add(SurfaceCall::WindowOrg, {m.windowOrg.x, m.windowOrg.y});
    Add(SurfaceCall::WindowExt, {m.windowExt.cx, m.windowExt.cy});
    Add(SurfaceCall::ViewportOrg, {m.viewportOrg.x, m.viewportOrg.y});
    Add(SurfaceCall::ViewportExt, {m.viewportExt.cx, m.viewportExt.cy});
}

SurfacePen RecordingSurface::SelectPen(const SurfacePen& pen) {
    // Slots follow the transcript order of width, colour, style; ReplayOne has to rearrange them
    // into the style, width, colour order of SurfacePen.
    Add(SurfaceCall::Pen, {pen.width, Bits(pen.colour), static_cast<int>(pen.style)});
    return Surface::SelectPen(pen);
}

SurfaceBrush RecordingSurface::SelectBrush(const SurfaceBrush& brush) {
    Add(SurfaceCall::Brush,
        {static_cast<int>(brush.style), Bits(brush.colour), static_cast<int>(brush.hatch)});
    return Surface::SelectBrush(brush);
}

SurfaceFont RecordingSurface::SelectFont(const SurfaceFont& font) {
    // The index is the size before push_back, so the first font gets 0. Selecting the same font
    // again stores another copy.
    Add(SurfaceCall::Font, {}, static_cast<std::uint32_t>(fonts_.size()));
    fonts_.push_back(font);
    return Surface::SelectFont(font);
}

RasterOp RecordingSurface::SetRasterOp(vexo::RasterOp op) {
    Add(SurfaceCall::RasterOp, {static_cast<int>(op)});
    return Surface::SetRasterOp(op);
}

SurfaceColour RecordingSurface::SetTextColour(SurfaceColour colour) {
    Add(SurfaceCall::TextColour, {Bits(colour)});
    return Surface::SetTextColour(colour);
}

SurfaceColour RecordingSurface::SetBackgroundColour(SurfaceColour colour) {
    Add(SurfaceCall::BackgroundColour, {Bits(colour)});
    return Surface::SetBackgroundColour(colour);
}

BackgroundMode RecordingSurface::SetBackgroundMode(vexo::BackgroundMode mode) {
    Add(SurfaceCall::BackgroundMode, {static_cast<int>(mode)});
    return Surface::SetBackgroundMode(mode);
}

TextAlign RecordingSurface::SetTextAlign(const vexo::TextAlign& align) {
    // Packs the alignment into one integer of flags; Line and ReplayOne unpack it with
    // TextAlignFromFlags.
    Add(SurfaceCall::TextAlign, {static_cast<int>(TextAlignFlags(align))});
    return Surface::SetTextAlign(align);
}

void RecordingSurface::SetBrushOrigin(int x, int y) {
    Surface::SetBrushOrigin(x, y);
    Add(SurfaceCall::BrushOrigin, {x, y});
}

void RecordingSurface::SelectClipRect(const std::optional<SurfaceRect>& deviceRect) {
    Surface::SelectClipRect(deviceRect);
    if (deviceRect) {
        const SurfaceRect& r = *deviceRect;
        // Slot 4 marks that a rectangle is present. Without it, an empty clip at 0 0 0 0 could not
        // be told from no clip at all.
        Add(SurfaceCall::SelectClip, {r.left, r.top, r.right, r.bottom, 1});
    } else {
        Add(SurfaceCall::SelectClip, {0, 0, 0, 0, 0});
    }
}

void RecordingSurface::IntersectClipRect(const SurfaceRect& r) {
    Surface::IntersectClipRect(r);
    Add(SurfaceCall::IntersectClip, {r.left, r.top, r.right, r.bottom});
}

void RecordingSurface::MoveTo(int x, int y) {
    Surface::MoveTo(x, y);
    Add(SurfaceCall::MoveTo, {x, y});
}

void RecordingSurface::LineTo(int x, int y) {
    // The current position must end at the line's end point, because a later TextOut may start
    // from it. The qualified base call moves it without recording an extra MoveTo.
    Surface::MoveTo(x, y);
    Add(SurfaceCall::LineTo, {x, y});
}

void RecordingSurface::Polyline(std::span<const SurfacePoint> points) {
    AddPoints(SurfaceCall::Polyline, points);
}

void RecordingSurface::Polygon(std::span<const SurfacePoint> points) {
    AddPoints(SurfaceCall::Polygon, points);
}

void RecordingSurface::Rectangle(const SurfaceRect& r) {
    Add(SurfaceCall::Rectangle, {r.left, r.top, r.right, r.bottom});
}

void RecordingSurface::Ellipse(const SurfaceRect& r) {
    Add(SurfaceCall::Ellipse, {r.left, r.top, r.right, r.bottom});
}

void RecordingSurface::Arc(const SurfaceRect& r, SurfacePoint s, SurfacePoint e) {
    AddArc(SurfaceCall::Arc, r, s, e);
}

void RecordingSurface::Chord(const SurfaceRect& r, SurfacePoint s, SurfacePoint e) {
    AddArc(SurfaceCall::Chord, r, s, e);
}

void RecordingSurface::Pie(const SurfaceRect& r, SurfacePoint s, SurfacePoint e) {
    AddArc(SurfaceCall::Pie, r, s, e);
}

void RecordingSurface::FillRect(const SurfaceRect& r, const SurfaceBrush& b) {
    // The brush is stored inside the op, in slots 4 to 6, and does not become the selected brush.
    Add(SurfaceCall::FillRect, {r.left, r.top, r.right, r.bottom, static_cast<int>(b.style),
                                Bits(b.colour), static_cast<int>(b.hatch)});
}

void RecordingSurface::SetPixel(int x, int y, SurfaceColour colour) {
    Add(SurfaceCall::SetPixel, {x, y, Bits(colour)});
}

void RecordingSurface::TextOut(int x, int y, std::string_view text) {
    // The starting point is settled before the base class moves the current position. With an
    // updating alignment and a position of (40, 10), a call at (0, 0) is recorded as 40 10.
    SurfacePoint origin =
        State().textAlign.updateCurrentPosition ? CurrentPosition() : SurfacePoint{x, y};
    // The alignment and the symbol marker are captured with the text, so Line can decode a single
    // op without searching back for the font or alignment in force.
    Add(SurfaceCall::Text,
        {origin.x, origin.y, static_cast<int>(TextAlignFlags(State().textAlign)),
         Font().IsSymbol() ? 1 : 0},
        static_cast<std::uint32_t>(texts_.size()));
    texts_.emplace_back(text);
    Surface::TextOut(x, y, text);  // moves the current position
}

// The four vectors must be emptied together, since extra indexes into the other three. State set
// earlier is not recorded again, so a later replay starts from whatever state the target has.
void RecordingSurface::Clear() {
    ops_.clear();
    points_.clear();
    texts_.clear();
    fonts_.clear();
}

// Builds one transcript line without its newline. The case labels rely on the slot layout written
// by the recording methods.
std::string RecordingSurface::Line(const Op& op) const {
    const int* a = op.a.data();
    std::string line = SurfaceCallName(op.kind);
    switch (op.kind) {
        case SurfaceCall::Pen:
            return line + " " + std::to_string(a[0]) + " " + Hex(a[1]) + " " +
                   kPenStyles[static_cast<std::size_t>(a[2])];
        case SurfaceCall::Brush:
            return line + BrushWords(a[0], a[1], a[2]);
        case SurfaceCall::Font: {
            const SurfaceFont& f = fonts_[op.extra];
            std::vector<int> v = FontArgs(f);
            // The face name is shown as code page 932 text even for a symbol font, because it is a
            // name and not a run of symbol codes.
            return line + Ints(v.data(), static_cast<int>(v.size())) + " " +
                   Quoted(f.lfFaceName.view(), false);
        }
        case SurfaceCall::RasterOp:
            return line + (a[0] == 0 ? " copy" : " xor");
        case SurfaceCall::TextColour:
        case SurfaceCall::BackgroundColour:
            return line + " " + Hex(a[0]);
        case SurfaceCall::BackgroundMode:
            return line + (a[0] == 1 ? " transparent" : " opaque");
        case SurfaceCall::TextAlign:
        case SurfaceCall::Text: {
            // TextAlign keeps its flags in slot 0 and Text in slot 2, after x and y. The shared
            // branch yields lines such as Text 10 20 left baseline "Hi" update, with the update
            // word after the quoted text.
            int flagsAt = op.kind == SurfaceCall::Text ? 2 : 0;
            TextAlign align = TextAlignFromFlags(static_cast<unsigned>(a[flagsAt]));
            if (op.kind == SurfaceCall::Text) line += Ints(a, 2);
            line += std::string(" ") + kHAligns[static_cast<std::size_t>(align.horizontal)] + " " +
                    kVAligns[static_cast<std::size_t>(align.vertical)];
            if (op.kind == SurfaceCall::Text) line += " " + Quoted(texts_[op.extra], a[3] != 0);
            return align.updateCurrentPosition ? line + " update" : line;
        }
        case SurfaceCall::SelectClip:
            return a[4] == 0 ? line + " none" : line + Ints(a, 4);
        case SurfaceCall::Polyline:
        case SurfaceCall::Polygon: {
            // The count comes first, so two points print as Polyline 2 0 0 5 5 and an empty one as
            // Polyline 0.
            line += " " + std::to_string(a[0]);
            for (int i = 0; i < a[0]; ++i) {
                const SurfacePoint& p = points_[op.extra + static_cast<std::uint32_t>(i)];
                line += " " + std::to_string(p.x) + " " + std::to_string(p.y);
            }
            return line;
        }
        case SurfaceCall::FillRect:
            return line + Ints(a, 4) + BrushWords(a[4], a[5], a[6]);
        case SurfaceCall::SetPixel:
            return line + Ints(a, 2) + " " + Hex(a[2]);
        default:
            return line + Ints(a, ArgCount(op.kind));
    }
}

RecordedCall RecordingSurface::Call(std::size_t index) const {
    // at() throws std::out_of_range for an index beyond the recording.
    const Op& op = ops_.at(index);
    RecordedCall call;
    call.kind = op.kind;
    call.args.assign(op.a.begin(), op.a.begin() + ArgCount(op.kind));
    // ArgCount gives SelectClip two values, so they are replaced by the full rectangle here, or by
    // an empty list below when there is no clip.
    if (op.kind == SurfaceCall::SelectClip && op.a[4] != 0)
        call.args.assign(op.a.begin(), op.a.begin() + 4);
    if (op.kind == SurfaceCall::SelectClip && op.a[4] == 0) call.args.clear();
    if (op.kind == SurfaceCall::Font) {
        call.font = fonts_[op.extra];
        call.args = FontArgs(call.font);
        call.text = call.font.lfFaceName.str();
    }
    if (op.kind == SurfaceCall::Polyline || op.kind == SurfaceCall::Polygon) {
        auto first = points_.begin() + op.extra;
        call.points.assign(first, first + op.a[0]);
        // args is still empty at this point because ArgCount is 0 for these kinds, so the count
        // becomes its first element and the coordinate pairs follow.
        call.args.push_back(op.a[0]);
        for (const SurfacePoint& p : call.points) {
            call.args.push_back(p.x);
            call.args.push_back(p.y);
        }
    }
    if (op.kind == SurfaceCall::Text) call.text = texts_[op.extra];
    call.line = Line(op);
    return call;
}

// Unpacks each match in full, with its points, font and transcript line; Count scans the ops
// without that cost.
std::vector<RecordedCall> RecordingSurface::Find(SurfaceCall kind) const {
    std::vector<RecordedCall> found;
    for (std::size_t i = 0; i < ops_.size(); ++i) {
        if (ops_[i].kind == kind) found.push_back(Call(i));
    }
    return found;
}

std::size_t RecordingSurface::Count(SurfaceCall kind) const {
    std::size_t n = 0;
    for (const Op& op : ops_) n += op.kind == kind ? 1 : 0;
    return n;
}

std::vector<std::string> RecordingSurface::TranscriptLines() const {
    std::vector<std::string> lines;
    lines.reserve(ops_.size());
    // The lines carry no newline here, unlike in Transcript, which appends one after each.
    for (const Op& op : ops_) lines.push_back(Line(op));
    return lines;
}

std::string RecordingSurface::Transcript() const {
    std::string text;
    for (const Op& op : ops_) {
        text += Line(op);
        text += '\n';
    }
    return text;
}

// The target must not be this same recording: its overrides would append to ops_ while the loop
// walks it. Another RecordingSurface as target also records the enclosing Save and Restore.
void RecordingSurface::Replay(Surface& target) const {
    target.SaveState();
    for (const Op& op : ops_) ReplayOne(op, target);
    target.RestoreState();
}

void RecordingSurface::ReplayOne(const Op& op, Surface& t) const {
    const int* a = op.a.data();
    // Built for every kind from the first four slots, but meaningful just for those that store a
    // rectangle there.
    const SurfaceRect rect{a[0], a[1], a[2], a[3]};
    // With no default, a new SurfaceCall without a case here would be recorded and printed but
    // skipped on replay.
    switch (op.kind) {
        case SurfaceCall::Save:
            t.SaveState();
            break;
        case SurfaceCall::Restore:
            t.RestoreState();
            break;
        case SurfaceCall::WindowOrg:
            t.SetWindowOrg(a[0], a[1]);
            break;
        case SurfaceCall::WindowExt:
            t.SetWindowExt(a[0], a[1]);
            break;
        case SurfaceCall::ViewportOrg:
            t.SetViewportOrg(a[0], a[1]);
            break;
        case SurfaceCall::ViewportExt:
            t.SetViewportExt(a[0], a[1]);
            break;
        case SurfaceCall::Pen:
            t.SelectPen({static_cast<PenStyle>(a[2]), a[0], Colour(a[1])});
            break;
        case SurfaceCall::Brush:
            t.SelectBrush(BrushOf(a[0], a[1], a[2]));
            break;
        case SurfaceCall::Font:
            t.SelectFont(fonts_[op.extra]);
            break;
        case SurfaceCall::RasterOp:
            t.SetRasterOp(static_cast<vexo::RasterOp>(a[0]));
            break;
        case SurfaceCall::TextColour:
            t.SetTextColour(Colour(a[0]));
            break;
        case SurfaceCall::BackgroundColour:
            t.SetBackgroundColour(Colour(a[0]));
            break;
        case SurfaceCall::BackgroundMode:
            t.SetBackgroundMode(static_cast<vexo::BackgroundMode>(a[0]));
            break;
        case SurfaceCall::TextAlign:
            t.SetTextAlign(TextAlignFromFlags(static_cast<unsigned>(a[0])));
            break;
        case SurfaceCall::BrushOrigin:
            t.SetBrushOrigin(a[0], a[1]);
            break;
        case SurfaceCall::SelectClip:
            // Slot 4 decides between the rectangle and an empty optional, which removes the clip
            // instead of setting an empty one.
            t.SelectClipRect(a[4] != 0 ? std::optional<SurfaceRect>(rect) : std::nullopt);
            break;
        case SurfaceCall::IntersectClip:
            t.IntersectClipRect(rect);
            break;
        case SurfaceCall::MoveTo:
            t.MoveTo(a[0], a[1]);
            break;
        case SurfaceCall::LineTo:
            t.LineTo(a[0], a[1]);
            break;
        case SurfaceCall::Polyline:
            // Passes a view into points_ at the recorded offset and length, without copying the
            // points.
            t.Polyline(std::span(points_).subspan(op.extra, static_cast<std::size_t>(a[0])));
            break;
        case SurfaceCall::Polygon:
            t.Polygon(std::span(points_).subspan(op.extra, static_cast<std::size_t>(a[0])));
            break;
        case SurfaceCall::Rectangle:
            t.Rectangle(rect);
            break;
        case SurfaceCall::Ellipse:
            t.Ellipse(rect);
            break;
        case SurfaceCall::Arc:
            t.Arc(rect, {a[4], a[5]}, {a[6], a[7]});
            break;
        case SurfaceCall::Chord:
            t.Chord(rect, {a[4], a[5]}, {a[6], a[7]});
            break;
        case SurfaceCall::Pie:
            t.Pie(rect, {a[4], a[5]}, {a[6], a[7]});
            break;
        case SurfaceCall::FillRect:
            t.FillRect(rect, BrushOf(a[4], a[5], a[6]));
            break;
        case SurfaceCall::SetPixel:
            t.SetPixel(a[0], a[1], Colour(a[2]));
            break;
        case SurfaceCall::Text:
            // A target whose measurer differs may have moved elsewhere after an
            // earlier text; the recorded reference point is the one to draw at.
            if (TextAlignFromFlags(static_cast<unsigned>(a[2])).updateCurrentPosition &&
                t.CurrentPosition() != SurfacePoint{a[0], a[1]}) {
                // Sent just when the positions differ, so a target already in the right place gets
                // no extra call.
                t.MoveTo(a[0], a[1]);
            }
            // The symbol marker in slot 3 is not passed on; it serves Line alone, and the target
            // goes by its own selected font.
            t.TextOut(a[0], a[1], texts_[op.extra]);
            break;
    }
}

}  // namespace vexo
