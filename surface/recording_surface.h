// The recording surface: keeps every call with its integer arguments, writes them
// as a transcript of one line per call, answers queries for tests, and replays
// the recording onto another surface (the cached picture).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "surface/surface.h"

namespace vexo {

// The kinds of recorded call; the transcript names are given beside them.
enum class SurfaceCall : std::uint8_t {
    Save,              // Save
    Restore,           // Restore
    WindowOrg,         // WindowOrg x y
    WindowExt,         // WindowExt cx cy
    ViewportOrg,       // ViewportOrg x y
    ViewportExt,       // ViewportExt cx cy
    Pen,               // Pen width 0xBBGGRR solid|dash|dot|dashdot|dashdotdot|null
    Brush,             // Brush solid|null|hatched 0xBBGGRR [horizontal|vertical|fdiagonal|...]
    Font,              // Font height width esc orient weight italic underline strikeout
                       //      charset out clip quality pitch "face"
    RasterOp,          // Rop copy|xor
    TextColour,        // TextColour 0xBBGGRR
    BackgroundColour,  // BkColour 0xBBGGRR
    BackgroundMode,    // BkMode transparent|opaque
    TextAlign,         // TextAlign left|center|right top|baseline|bottom [update]
    BrushOrigin,       // BrushOrg x y
    SelectClip,        // ClipSelect left top right bottom | ClipSelect none (device units)
    IntersectClip,     // ClipIntersect left top right bottom (logical units)
    MoveTo,            // MoveTo x y
    LineTo,            // LineTo x y
    Polyline,          // Polyline n x0 y0 x1 y1 ...
    Polygon,           // Polygon n x0 y0 ...
    Rectangle,         // Rectangle left top right bottom
    Ellipse,           // Ellipse left top right bottom
    Arc,               // Arc left top right bottom xStart yStart xEnd yEnd
    Chord,             // Chord ...
    Pie,               // Pie ...
    FillRect,          // FillRect left top right bottom <brush as in Brush>
    SetPixel,          // Pixel x y 0xBBGGRR
    Text,              // Text x y left|center|right top|baseline|bottom "text" [update]
};

// The transcript name of a call kind ("LineTo", "BkColour", ...).
const char* SurfaceCallName(SurfaceCall kind);

// One recorded call, unpacked for a test to look at.
struct RecordedCall {
    SurfaceCall kind = SurfaceCall::Save;
    // The integer arguments in the order of the transcript line; enumerations as
    // their numbers, colours as 0x00BBGGRR, a text's alignment as the platform's
    // flags. Polyline and Polygon: the count, then x and y of each point.
    std::vector<int> args;
    std::vector<SurfacePoint> points;  // Polyline, Polygon
    std::string text;                  // Text: the bytes as given; Font: the face bytes
    SurfaceFont font;                  // Font
    std::string line;                  // the transcript line
};

class RecordingSurface final : public Surface {
  public:
    // `measurer` measures the texts (and moves the current position after a text
    // that updates it); `deviceBounds` is what DeviceBounds answers.
    explicit RecordingSurface(const TextMeasurer& measurer = DefaultTextMeasurer(),
                              SurfaceRect deviceBounds = {-32768, -32768, 32767, 32767});

    void SaveState() override;
    void RestoreState() override;
    void SetWindowOrg(int x, int y) override;
    void SetWindowExt(int cx, int cy) override;
    void SetViewportOrg(int x, int y) override;
    void SetViewportExt(int cx, int cy) override;
    void SetMapping(const SurfaceMapping& mapping) override;
    SurfacePen SelectPen(const SurfacePen& pen) override;
    SurfaceBrush SelectBrush(const SurfaceBrush& brush) override;
    SurfaceFont SelectFont(const SurfaceFont& font) override;
    vexo::RasterOp SetRasterOp(vexo::RasterOp op) override;
    SurfaceColour SetTextColour(SurfaceColour colour) override;
    SurfaceColour SetBackgroundColour(SurfaceColour colour) override;
    vexo::BackgroundMode SetBackgroundMode(vexo::BackgroundMode mode) override;
    vexo::TextAlign SetTextAlign(const vexo::TextAlign& align) override;
    void SetBrushOrigin(int x, int y) override;
    void SelectClipRect(const std::optional<SurfaceRect>& deviceRect) override;
    void IntersectClipRect(const SurfaceRect& logicalRect) override;

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polyline(std::span<const SurfacePoint> points) override;
    void Polygon(std::span<const SurfacePoint> points) override;
    void Rectangle(const SurfaceRect& rect) override;
    void Ellipse(const SurfaceRect& rect) override;
    void Arc(const SurfaceRect& rect, SurfacePoint start, SurfacePoint end) override;
    void Chord(const SurfaceRect& rect, SurfacePoint start, SurfacePoint end) override;
    void Pie(const SurfaceRect& rect, SurfacePoint start, SurfacePoint end) override;
    void FillRect(const SurfaceRect& rect, const SurfaceBrush& brush) override;
    void SetPixel(int x, int y, SurfaceColour colour) override;
    // Records the text at its reference point: (x, y), or the current position
    // when the alignment updates it.
    void TextOut(int x, int y, std::string_view text) override;

    SurfaceRect DeviceBounds() const override { return deviceBounds_; }

    // --- The recording ----------------------------------------------------------
    std::size_t Size() const { return ops_.size(); }
    bool Empty() const { return ops_.empty(); }
    // Forgets every call (the state stays as it is).
    void Clear();
    RecordedCall Call(std::size_t index) const;
    // Every call of a kind, in order, and how many there are.
    std::vector<RecordedCall> Find(SurfaceCall kind) const;
    std::size_t Count(SurfaceCall kind) const;
    // The transcript: one line per call, each ending in '\n'. Texts are shown as
    // UTF-8: code page 932 converted, Symbol-font codes through the symbol table;
    // '"' and '\' are escaped with a backslash, and control bytes, bytes that are
    // not code page 932 and symbol codes without a character as \xNN.
    std::string Transcript() const;
    std::vector<std::string> TranscriptLines() const;

    // Plays every call, in order, onto `target` between a SaveState and a
    // RestoreState of the target, so that the target's state is as before.
    void Replay(Surface& target) const;

  protected:
    void PaintPolyline(std::span<const SurfacePoint>) override {}
    void PaintPolygon(std::span<const SurfacePoint>) override {}
    void PaintText(SurfacePoint, std::string_view, const TextExtent&) override {}

  private:
    struct Op {
        SurfaceCall kind;
        std::uint32_t extra;  // index into points_ (offset), texts_ or fonts_
        std::array<int, 8> a;
    };
    void Add(SurfaceCall kind, std::array<int, 8> args, std::uint32_t extra = 0);
    void AddPoints(SurfaceCall kind, std::span<const SurfacePoint> points);
    void AddArc(SurfaceCall kind, const SurfaceRect& r, SurfacePoint s, SurfacePoint e);
    std::string Line(const Op& op) const;
    void ReplayOne(const Op& op, Surface& target) const;

    SurfaceRect deviceBounds_;
    std::vector<Op> ops_;
    std::vector<SurfacePoint> points_;
    std::vector<std::string> texts_;
    std::vector<SurfaceFont> fonts_;
};

}  // namespace vexo
