// Laying out a text with markup: one walk over the expanded text cuts it into
// pieces (Latin, Japanese, symbol), moves the current point along the rotation
// for each, and handles the layout codes between them.
#include "render/text_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "platform/fixed_text.h"
#include "render/field_codes.h"
#include "render/markers.h"
#include "surface/surface.h"

namespace vexo {

namespace {

constexpr double kPi = 3.14159265358979323846;

enum class Script { Normal, Sub, Super };
// Symbol text has no kind of its own: it is collected as Latin, and PieceFont chooses the symbol
// font by symbol_.
enum class PieceKind { Latin, Japanese };

// For the fields of the title's box and of font records, where a plain cast could wrap a large
// value to the opposite sign.
std::int16_t ClampToInt16(long long v) {
    return static_cast<std::int16_t>(std::clamp<long long>(
        v, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

// Drawn heights are kept within a million page units (10 m), so that the
// percentages of sub- and superscripts and sizes cannot overflow.
constexpr long long kHeightLimit = 1000000;

int ClampHeight(long long h) { return static_cast<int>(std::clamp(h, -kHeightLimit, kHeightLimit)); }

// v·percent/100 in 64 bits, the result clamped like a height.
int Percent(int v, int percent) { return ClampHeight(static_cast<long long>(v) * percent / 100); }

// Cuts towards zero, so v and −v give opposite results and a shift can be undone exactly. NaN
// becomes 0, and large values are limited before the cast.
int Truncate(double v) {
    if (!(v == v)) return 0;
    return static_cast<int>(std::clamp(v, -1e9, 1e9));
}

// A sine or cosine of a right angle is exactly 0 or ±1, so that texts at 0, 90,
// 180 and 270 degrees never drift by a unit.
double Snap(double v) {
    if (std::abs(v) < 1e-12) return 0.0;
    if (std::abs(v - 1.0) < 1e-12) return 1.0;
    if (std::abs(v + 1.0) < 1e-12) return -1.0;
    return v;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The number of `count` digits at text[i], or -1 when they are not all digits.
int Digits(std::string_view text, std::size_t i, int count) {
    int value = 0;
    for (int k = 0; k < count; ++k) {
        std::size_t j = i + static_cast<std::size_t>(k);
        // Running off the end of the text counts as a missing digit, so callers need not check the
        // length first.
        if (j >= text.size() || !IsDigit(text[j])) return -1;
        value = value * 10 + (text[j] - '0');
    }
    return value;
}

// The byte length of the character at text[i]: 2 for a lead byte with its trail.
std::size_t CharLength(std::string_view text, std::size_t i) {
    // A lead byte that ends the text counts as one byte, so the walk cannot step past the end.
    return (IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ? 2 : 1;
}

// Lays out one title in a single Run. Text gathers in piece_ until the font, position or script
// changes; Flush must come before such a change, or the waiting text would be drawn with the new
// state. Without draw_ the same path is walked and only the output is left out, so measuring and
// drawing give the same box.
class TextLayout {
  public:
    TextLayout(Graph& graph, Surface& surface, Title& title, bool draw,
               const SubscriptSetting& subscript)
        : graph_(graph), surface_(surface), title_(title), draw_(draw), sub_(subscript) {}

    void Run();

  private:
    void Start();
    void Walk(std::string_view text);
    // Handles a layout code at text[i] (a '%', '^', '_' or '@'); returns its
    // length, or 0 when the '%' is an ordinary character.
    std::size_t Code(std::string_view text, std::size_t i);
    std::size_t PercentCode(std::string_view text, std::size_t i);
    void Append(std::string_view bytes, PieceKind kind);
    void Flush();
    void Widen();
    void SetScript(Script next);
    void SetSize(int percent);
    void LineBreak();
    void MarkerSample(int number);
    SurfaceFont PieceFont(PieceKind kind);
    void Move(int along, int up);

    Graph& graph_;
    Surface& surface_;
    Title& title_;
    const bool draw_;
    const SubscriptSetting sub_;

    double sin_ = 0, cos_ = 1;
    int m_ = 100;
    int h_ = 0, hj_ = 0;  // base heights of the Latin and Japanese fonts
    int geo_ = 0;         // −|H|: the height the geometry is measured by
    // The heights in force after script and size codes; h_ and hj_ stay unchanged as the base for
    // all percentages.
    int curH_ = 0, curHJ_ = 0;
    int latinWeight_ = 400, japaneseWeight_ = 400;
    std::uint8_t latinItalic_ = 0, japaneseItalic_ = 0;
    bool symbol_ = false;
    Script script_ = Script::Normal;
    int x_ = 0, y_ = 0;          // the current point
    int lineX_ = 0, lineY_ = 0;  // start of the current line's baseline
    int pitch_ = 0;              // negative: the next line lies below
    int bx1_ = 0, by1_ = 0, bx2_ = 0, by2_ = 0;
    std::string piece_;
    PieceKind pieceKind_ = PieceKind::Latin;
};

void TextLayout::Start() {
    m_ = graph_.magnification;
    // Escapement is in tenths of a degree: 900 gives π/2.
    const double theta = title_.latinFont.lfEscapement * kPi / 1800.0;
    sin_ = Snap(std::sin(theta));
    cos_ = Snap(std::cos(theta));
    h_ = ClampHeight(static_cast<long long>(title_.latinFont.lfHeight) * m_ / 3);
    hj_ = ClampHeight(static_cast<long long>(title_.japaneseFont.lfHeight) * m_ / 3);
    // The sign of a font height varies, so distances are measured from this negative absolute
    // value.
    geo_ = -std::abs(h_);
    curH_ = h_;
    curHJ_ = hj_;
    latinWeight_ = title_.latinFont.lfWeight;
    japaneseWeight_ = title_.japaneseFont.lfWeight;
    latinItalic_ = title_.latinFont.lfItalic;
    japaneseItalic_ = title_.japaneseFont.lfItalic;
    // Until a %W code sets another pitch, lines are one text height apart.
    pitch_ = geo_;
    // Only the title's offset is magnified; the frame's origin is used as it is.
    x_ = lineX_ = graph_.frameLeft + title_.x * m_ / 100;
    y_ = lineY_ = graph_.frameTop + title_.y * m_ / 100;
    // The box starts one text height above the start of the baseline, perpendicular to the text.
    // The baseline itself is added by the first Widen.
    bx1_ = bx2_ = x_ + Truncate(geo_ * sin_);
    by1_ = by2_ = y_ + Truncate(geo_ * cos_);
}

void TextLayout::Run() {
    Start();
    // Fields are expanded before the walk, so layout codes in the expanded text take effect too.
    const std::string text = ExpandFieldCodes(graph_, title_.text.view());
    if (draw_) {
        surface_.SetTextAlign({TextHAlign::Left, TextVAlign::Baseline, true});
    }
    Walk(text);
    // The last piece has no code after it to send it out.
    Flush();
    // Room for descenders: the end point is moved a fifth of the text height below the baseline,
    // 200 for a height of 1000, and taken into the box.
    const int below = std::abs(h_) / 5;
    x_ += Truncate(below * sin_);
    y_ += Truncate(below * cos_);
    Widen();
    title_.box = {ClampToInt16(std::min(bx1_, bx2_)), ClampToInt16(std::min(by1_, by2_)),
                  ClampToInt16(std::max(bx1_, bx2_)), ClampToInt16(std::max(by1_, by2_))};
}

void TextLayout::Walk(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A backslash makes the next character literal, so \% prints a percent sign; \n breaks the
        // line, and a lone backslash at the end prints itself.
        if (c == '\\') {
            if (i + 1 >= text.size()) {
                Append(text.substr(i, 1), PieceKind::Latin);
                ++i;
            } else if (text[i + 1] == 'n') {
                Flush();
                LineBreak();
                i += 2;
            } else {
                const std::size_t n = CharLength(text, i + 1);
                const auto next = static_cast<unsigned char>(text[i + 1]);
                // Single bytes 0xA6 to 0xDF count as Japanese except in symbol mode, where they
                // stay characters of the symbol font.
                const bool japanese =
                    IsLeadByte(next) || (!symbol_ && next >= 0xA6 && next <= 0xDF);
                Append(text.substr(i + 1, n), japanese ? PieceKind::Japanese : PieceKind::Latin);
                i += 1 + n;
            }
            continue;
        }
        // A result of 0 leaves the state untouched, so the '%' that ends "50%" simply joins the
        // current piece.
        if (std::size_t n = Code(text, i); n > 0) {
            i += n;
            continue;
        }
        // Stepping by whole characters keeps a trail byte that equals '\', '^', '_' or '@' from
        // being read as a code.
        const std::size_t n = CharLength(text, i);
        const bool japanese = IsLeadByte(c) || (!symbol_ && c >= 0xA6 && c <= 0xDF);
        Append(text.substr(i, n), japanese ? PieceKind::Japanese : PieceKind::Latin);
        i += n;
    }
}

std::size_t TextLayout::Code(std::string_view text, std::size_t i) {
    switch (text[i]) {
        case '^':
            Flush();
            SetScript(Script::Super);
            return 1;
        case '_':
            Flush();
            SetScript(Script::Sub);
            return 1;
        case '@':
            Flush();
            SetScript(Script::Normal);
            return 1;
        case '%':
            return PercentCode(text, i);
        default:
            return 0;
    }
}

// Each code is checked in full before Flush, so a malformed one changes nothing and its '%' is
// printed as text.
std::size_t TextLayout::PercentCode(std::string_view text, std::size_t i) {
    if (i + 1 >= text.size()) return 0;
    const char letter = text[i + 1];
    switch (letter) {
        case 'R':
        case 'B':
        case 'I':
        case 'O': {
            Flush();
            const int weight = (letter == 'R' || letter == 'I') ? 400 : 700;
            const std::uint8_t italic = (letter == 'I' || letter == 'O') ? 1 : 0;
            latinWeight_ = japaneseWeight_ = weight;
            latinItalic_ = japaneseItalic_ = italic;
            return 2;
        }
        case 'G':
        case 'A':
            Flush();
            symbol_ = letter == 'G';
            return 2;
        case 'S': {
            // Takes exactly three digits, as in %S080. 000 is refused, since it would leave text
            // without a height.
            const int percent = Digits(text, i + 2, 3);
            if (percent <= 0) return 0;
            Flush();
            SetSize(percent);
            return 5;
        }
        case 'X':
        case 'Y': {
            if (i + 2 >= text.size() || (text[i + 2] != '+' && text[i + 2] != '-')) return 0;
            const int nn = Digits(text, i + 3, 2);
            if (nn <= 0) return 0;
            Flush();
            // The distance is a percentage of the base height, not of the current one: %X+25 at a
            // height of 1000 moves 250 along the text.
            const int d = std::abs(h_) * nn / 100 * (text[i + 2] == '-' ? -1 : 1);
            if (letter == 'X') {
                Move(d, 0);
            } else {
                Move(0, d);
                // A vertical shift also moves the line's start, so that lines after a break keep
                // it.
                lineX_ += Truncate(-d * sin_);
                lineY_ += Truncate(-d * cos_);
            }
            return 5;
        }
        case 'W': {
            const int nnn = Digits(text, i + 2, 3);
            if (nnn < 0) return 0;
            Flush();
            // At magnification 100, %W050 sets a pitch of 500 units. Unlike the size code, 000 is
            // accepted and makes the next line fall on this one.
            pitch_ = -(nnn * m_ / 10);
            return 5;
        }
        default: {
            const int number = Digits(text, i + 1, 2);
            if (number < 0 || i + 3 >= text.size() || text[i + 3] != 'E') return 0;
            Flush();
            MarkerSample(number);
            return 4;
        }
    }
}

void TextLayout::Append(std::string_view bytes, PieceKind kind) {
    // A piece is drawn and measured in one font, so a change of kind ends it.
    if (!piece_.empty() && kind != pieceKind_) Flush();
    pieceKind_ = kind;
    piece_.append(bytes);
}

SurfaceFont TextLayout::PieceFont(PieceKind kind) {
    if (kind == PieceKind::Japanese) {
        SurfaceFont font = ToSurfaceFont(title_.japaneseFont);
        font.lfHeight = curHJ_;
        font.lfWeight = japaneseWeight_;
        font.lfItalic = japaneseItalic_;
        return font;
    }
    if (symbol_) {
        // This is a reference: the settings are written into the graph's own symbol font record
        // and remain there after the layout.
        FontRecord& sym = graph_.symbolFont;
        sym.lfHeight = ClampToInt16(curH_);
        sym.lfEscapement = title_.latinFont.lfEscapement;
        sym.lfOrientation = title_.latinFont.lfOrientation;
        sym.lfWeight = ClampToInt16(latinWeight_);
        sym.lfItalic = latinItalic_;
        SurfaceFont font = ToSurfaceFont(sym);
        // The record holds only a 16-bit height, so the full value is put back: a height of 40000
        // is 32767 in the record but 40000 here.
        font.lfHeight = curH_;
        return font;
    }
    SurfaceFont font = ToSurfaceFont(title_.latinFont);
    font.lfHeight = curH_;
    font.lfWeight = latinWeight_;
    font.lfItalic = latinItalic_;
    return font;
}

void TextLayout::Flush() {
    if (!piece_.empty()) {
        const SurfaceFont font = PieceFont(pieceKind_);
        if (draw_) {
            surface_.SelectFont(font);
            surface_.MoveTo(x_, y_);
            surface_.TextOut(x_, y_, piece_);
        }
        // The width is measured when drawing as well, so the current point advances identically in
        // both modes.
        const int w = surface_.Measurer().Measure(font, piece_).width;
        Move(w, 0);
        piece_.clear();
    }
    // Done even without text, so that points reached by moves and line breaks enter the box.
    Widen();
}

void TextLayout::Widen() {
    bx1_ = std::min(bx1_, x_);
    by1_ = std::min(by1_, y_);
    bx2_ = std::max(bx2_, x_);
    by2_ = std::max(by2_, y_);
}

// Moves the current point `along` the text and `up` perpendicular to it.
void TextLayout::Move(int along, int up) {
    // Page y grows downwards, hence the minus signs: at 90 degrees, 100 along the text lowers y by
    // 100, and 100 up lowers x by 100.
    x_ += Truncate(along * cos_) - Truncate(up * sin_);
    y_ += -Truncate(along * sin_) - Truncate(up * cos_);
}

void TextLayout::SetScript(Script next) {
    // (a, b) is one text height straight down from the baseline, in page coordinates; the script
    // shifts are percentages of it.
    const int a = Truncate(-geo_ * sin_);
    const int b = Truncate(-geo_ * cos_);
    // The old script's shift is taken back first, so scripts replace each other instead of
    // nesting. With a height of 1000, 30 percent for sub and 40 for super, going from sub to super
    // moves up 300 to the baseline and then 400 more.
    if (script_ == Script::Sub) {
        x_ -= Percent(a, sub_.subPercent);
        y_ -= Percent(b, sub_.subPercent);
    } else if (script_ == Script::Super) {
        x_ += Percent(a, sub_.superPercent);
        y_ += Percent(b, sub_.superPercent);
    }
    script_ = next;
    // Heights are worked out from the base again, so a size set by %S ends at the next script
    // code.
    if (next == Script::Normal) {
        curH_ = h_;
        curHJ_ = hj_;
    } else {
        curH_ = Percent(h_, sub_.sizePercent);
        curHJ_ = Percent(hj_, sub_.sizePercent);
    }
    if (next == Script::Sub) {
        x_ += Percent(a, sub_.subPercent);
        y_ += Percent(b, sub_.subPercent);
    } else if (next == Script::Super) {
        x_ -= Percent(a, sub_.superPercent);
        y_ -= Percent(b, sub_.superPercent);
    }
}

void TextLayout::SetSize(int percent) {
    const long long scale = script_ == Script::Normal ? 1 : sub_.sizePercent;
    const long long divisor = script_ == Script::Normal ? 100 : 10000;
    // The size refers to the base height, combined with the script's own percentage: height 1000,
    // %S150 and a script size of 60 give 900. The first product is an int and fits because of
    // kHeightLimit, at most 1000000 · 999.
    curH_ = ClampHeight(h_ * percent * scale / divisor);
    curHJ_ = ClampHeight(hj_ * percent * scale / divisor);
}

void TextLayout::LineBreak() {
    // The break starts from the line's own start, not from the current point. pitch_ is negative,
    // so subtracting it moves down the page in unrotated text.
    lineX_ -= Truncate(pitch_ * sin_);
    lineY_ -= Truncate(pitch_ * cos_);
    x_ = lineX_;
    y_ = lineY_;
}

void TextLayout::MarkerSample(int number) {
    // Entries are numbered from 1 in the text; 00 is taken as the first entry too.
    const int index = number == 0 ? 0 : number - 1;
    if (draw_ && index < graph_.entryCount()) {
        const DataEntry& e = graph_.entry(index);
        // The sample is placed one text height to the right, the middle of the space reserved
        // below, and 3/8 of the height above the baseline.
        DrawMarkerSample(surface_, e.plotType, x_ - geo_, y_ + 3 * geo_ / 8,
                         e.markerSize * m_ / 200, e.markerColor, e.markerBrush.style,
                         e.markerBrush.hatch, static_cast<std::uint16_t>(e.line.width) * m_ / 100,
                         e.lineType, std::abs(h_), e.line.pitch * m_ / 100, e.line.color);
    }
    // The space is taken even when nothing is drawn or the entry does not exist, so that measuring
    // and drawing agree.
    x_ += 2 * std::abs(h_);
}

}  // namespace

void LayoutText(Graph& graph, Surface& surface, Title& title, bool erase, bool draw,
                const SubscriptSetting& subscript) {
    if (draw) {
        surface.SaveState();
        // Erasing draws the same text again in white, with a transparent background whatever the
        // title asks for.
        surface.SetTextColour(erase ? kWhite : title.color);
        const bool opaque = !erase && title.background == 2;
        surface.SetBackgroundMode(opaque ? BackgroundMode::Opaque : BackgroundMode::Transparent);
    }
    // Runs in both modes: the title's box is updated even when nothing is drawn.
    TextLayout(graph, surface, title, draw, subscript).Run();
    if (draw) surface.RestoreState();
}

}  // namespace vexo
