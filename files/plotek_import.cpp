// Reading a Plotek parameter file, section after section in file order: the
// entries, the general fit, the frame, the fonts, the masks, the texts, the
// arrows, the marker figures, the axes and the GRA drawings.
#include "files/plotek_import.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "files/field_scanner.h"
#include "files/graph_lines.h"
#include "files/plotek_tables.h"

namespace vexo {
namespace {

// The text, arrow, figure, mask and drawing counts are the places the file holds for each item,
// used or not. The readers go through every place, because one that stopped early would leave the
// next section starting on the wrong line.
constexpr int kPlotekFonts = 7;
constexpr int kPlotekTexts = 26;
constexpr int kPlotekArrows = 20;
constexpr int kPlotekFigures = 20;
constexpr int kPlotekMasks = 20;
constexpr int kPlotekDrawings = 10;
constexpr int kPageHeight = 21000;  // Plotek's figure y counts up from the foot of a 210 mm page

// Plotek lengths in 0.1 mm to page units, held within a 16-bit field.
std::int16_t Clamp16(long long value) {
    return static_cast<std::int16_t>(std::clamp<long long>(value, -32768, 32767));
}
// The product is formed in long long before the clamp, so 4000 gives 40000 and then 32767 instead
// of wrapping.
std::int16_t Tenfold(std::int16_t value) {
    return Clamp16(value * 10LL);
}

// The state the section readers share. Each reader takes its lines from the one GraphLines, so the
// order of the calls in ImportPlotekFile is the file's layout. Values found in one section and
// needed in a later one wait here: the general-fit entry, the fonts and the move of the frame.
struct Importer {
    Graph& graph;
    GraphLines& lines;
    Services& services;
    // Null until an entry of type 51 is read; with several of them it points to the last one. The
    // graph holds its entries through pointers, so this address stays good while more entries are
    // added.
    DataEntry* generalFitEntry = nullptr;
    std::array<PlotekFont, kPlotekFonts> fonts{};
    std::int16_t offsetX = 0, offsetY = 0;  // the frame's move, 0.1 mm
};

// --- Entries -----------------------------------------------------------------

struct EntryLine {
    // The initial values are what a short line leaves: scanning stops at the first field that
    // cannot be read, and that field's successors keep these defaults.
    std::int16_t xColumn = 1, yColumn = 2, xOnU = 0, yOnR = 0, type = 0, lineType = 0;
    std::int16_t width = 40;
    std::int32_t colour = 0;
    std::int16_t markerSize = 30, pitch = 30;
};

// The analysis that the Plotek type chooses, after the plot settings.
void ApplyPlotekType(DataEntry& e, int t, Importer& in) {
    // Types 2, 3, 4 and 5 index the table from 0, so type 4 takes element 2 and gives degree 0. A
    // type that matches no branch leaves the entry without an analysis.
    if (t >= 2 && t <= 5) {
        static constexpr std::int16_t kSplineTypes[] = {1, 2, 0, 3};
        e.kind = Kind::Spline;
        e.degree = kSplineTypes[t - 2];
    } else if (t == 40) {
        e.yErrorBar = 1;
    } else if (t == 41) {
        e.xErrorBar = 1;
    } else if (t >= 42 && t <= 47) {
        e.kind = Kind::Polynomial;
        // Types 42 to 47 become the degrees 1 to 6.
        e.degree = static_cast<std::int16_t>(t - 41);
    } else if (t == 48) {
        e.kind = Kind::Power;
    } else if (t == 49) {
        e.kind = Kind::Exponential;
    } else if (t == 50) {
        e.kind = Kind::Logarithmic;
    } else if (t == 51) {
        // The block is put in place now because ReadGeneralFit later fetches it with std::get,
        // which throws if the variant holds another type. The zeros stand until that section is
        // read.
        GeneralFitBlock zero;
        zero.freeFlags.fill(0);
        zero.function.assign("");
        zero.initialValues.fill(0);
        zero.tolerance = 0;
        e.kind = Kind::General;
        e.analysisBlock = zero;
        in.generalFitEntry = &e;
    }
}

// A transformation line: converted and switched on. An empty line leaves the
// transformation off, as an empty expression could only fail.
template <std::size_t N>
void ReadTransform(const std::string& line, FixedText<N>& text, Flag& on) {
    if (line.empty()) return;
    text.assign(DataFormExpression(line));
    on = 1;
}

// Reads the six lines of one entry: the file name, the settings line and four more. `full` is kept
// by the caller between entries: once attaching a file has failed, it is not tried again, and
// later entries are only passed over.
void ReadEntry(Importer& in, bool& full) {
    GraphLines& lines = in.lines;
    const std::string name = lines.Next();
    EntryLine h;
    {
        const std::string line = lines.Next();
        FieldScanner s(line);
        (void)(s.Scan(h.xColumn) && s.Scan(h.yColumn) && s.Scan(h.xOnU) && s.Scan(h.yOnR) &&
               s.Scan(h.type) && s.Scan(h.lineType) && s.Scan(h.width) && s.Scan(h.colour) &&
               s.Scan(h.markerSize) && s.Scan(h.pitch));
    }
    int index = -1;
    if (!full) {
        // The file counts columns from 1 and the graph from 0, so the defaults 1 and 2 become 0
        // and 1.
        index = AttachDataFile(in.graph, in.services, -1, PathText(name).view(),
                               Clamp16(h.xColumn - 1), Clamp16(h.yColumn - 1), 0, 0, 0, 0);
        full = index < 0;
    }
    if (index < 0) {
        // The name and settings lines are already consumed; the remaining four must go too, or the
        // next entry would begin in the middle of this one.
        lines.Skip(4);
        return;
    }
    DataEntry& e = in.graph.entry(index);
    e.xOnU = h.xOnU;
    e.yOnR = h.yOnR;
    e.markerColor = e.line.color = PlotekColour(h.colour);
    e.line.width = h.width;
    e.line.pitch = Tenfold(h.pitch);
    e.markerSize = Tenfold(h.markerSize);
    e.plotType = PlotekPlotType(h.type);
    // Only type 0 joins its data with the line type of the file. For an entry with an analysis the
    // same number goes to the fitted curve further down, once ApplyPlotekType has set the kind.
    e.lineType = h.type == 0 ? PlotekLineType(h.lineType) : std::int16_t{kLineNone};
    // Set before ApplyPlotekType, which replaces it for splines and polynomials; the other kinds
    // keep 1.
    e.degree = 1;
    ApplyPlotekType(e, h.type, in);
    if (e.kind != Kind::Plain) e.curveLineType = PlotekLineType(h.lineType);

    ScanValues(lines.Next(), e.skipLines, e.readStep, e.maxLines, e.xAverage, e.yAverage);
    e.countAbsolute = 1;
    ScanValues(lines.Next(), e.fitFlags, e.fixedX, e.fixedY);
    ReadTransform(lines.Next(), e.xTransform, e.xTransformOn);
    ReadTransform(lines.Next(), e.yTransform, e.yTransformOn);
}

// The seventeen lines of the general fit; without a general-fit entry they
// are passed over.
void ReadGeneralFit(Importer& in) {
    GraphLines& lines = in.lines;
    if (!in.generalFitEntry) {
        // Seventeen is the sum of what is read below: the tolerance, the derivative flag, seven
        // initial values, the function and seven derivatives. Both ways through must consume the
        // same number of lines.
        lines.Skip(17);
        return;
    }
    GeneralFitBlock& block = std::get<GeneralFitBlock>(in.generalFitEntry->analysisBlock);
    ScanValues(lines.Next(), block.tolerance);
    const bool withDerivatives = lines.Next().starts_with('Y');
    for (int i = 0; i < 7; ++i) ScanValues(lines.Next(), block.initialValues[std::size_t(i)]);
    // The file has seven parameters, so the eighth and ninth initial values are set to 0 by hand.
    block.initialValues[7] = block.initialValues[8] = 0;
    block.freeFlags.fill(1);
    block.function.assign(ParameterFormExpression(lines.Next()));
    for (int i = 0; i < 7; ++i) {
        // The line is taken whether or not derivatives are wanted, which keeps the count at
        // seventeen; without the 'Y' its text is dropped and the derivative is left empty.
        const std::string text = lines.Next();
        block.derivatives[std::size_t(i)].assign(withDerivatives ? ParameterFormExpression(text)
                                                                 : std::string());
    }
    // The file holds a single general fit, so every other general-fit entry gets a copy of the
    // finished block. This has to come after the last derivative is stored.
    for (auto& entry : in.graph.entries) {
        if (entry.get() != in.generalFitEntry && entry->kind == Kind::General)
            entry->analysisBlock = block;
    }
}

// --- Frame, fonts, masks -------------------------------------------------------

void ReadFrame(Importer& in) {
    Graph& g = in.graph;
    // The locals start from the graph's present values, converted to the units of the file, so
    // that a field the line lacks falls back on them. Size counts 21 to one percent of
    // magnification: 2100 gives 100, and 1500 gives 71 because the division drops the remainder.
    std::int16_t f = g.frameType, size = Clamp16(g.magnification * 21LL);
    std::int16_t left = g.frameLeft / 10, top = g.frameTop / 10;
    std::int16_t width = g.frameWidth / 10, height = g.frameHeight / 10;
    // The vertical move comes before the horizontal one in the file. Both are only stored here;
    // ImportPlotekFile adds them after the texts, arrows and figures are placed.
    ScanValues(in.lines.Next(), f, in.offsetY, in.offsetX, size, left, top, width, height);
    g.frameType = f == 2 ? std::int16_t{3} : f;
    if (g.frameType < 0 || g.frameType > 3) g.frameType = 1;
    g.magnification = static_cast<std::int16_t>(size / 21);
    // A magnification of 0 or less would collapse or mirror the graph.
    if (g.magnification <= 0) g.magnification = 100;
    g.frameLeft = Tenfold(left);
    g.frameTop = Tenfold(top);
    g.frameWidth = Tenfold(width);
    g.frameHeight = Tenfold(height);
}

void ReadFonts(Importer& in) {
    const std::string line = in.lines.Next();
    // Seven descriptors share one line, 20 characters each, so descriptor 3 starts at column 60.
    for (std::size_t d = 0; d < in.fonts.size(); ++d)
        in.fonts[d] = ReadFontDescriptor(line, 20 * d);
}

void ReadMasks(Importer& in) {
    std::int16_t count = 0;
    ScanValues(in.lines.Next(), count);
    count = std::clamp<std::int16_t>(count, 0, kMaxMasks);
    in.graph.masks.clear();
    for (int i = 0; i < kPlotekMasks; ++i) {
        Mask m;
        // All twenty mask lines are read, but only the first `count` are kept, and the clamp above
        // holds that count within what the graph allows.
        ScanValues(in.lines.Next(), m.target, m.xMin, m.xMax, m.yMin, m.yMax);
        if (i < count) in.graph.masks.push_back(m);
    }
    in.lines.Skip(21);
}

void SetAxisLabelFonts(Importer& in) {
    for (std::size_t a = 0; a < in.graph.axes.size(); ++a) {
        // A copy, so that turning it to direction 0 leaves the shared descriptor alone.
        // Descriptors 0 to 2 serve the texts through PlaceText; those from 3 on belong to the axes
        // in their order.
        PlotekFont font = in.fonts[3 + a];
        SetFontDirection(font, 0);
        in.graph.axes[a].labelFont = font.latin;
        in.graph.axes[a].labelColor = font.color;
    }
}

// --- Texts, arrows, marker figures ------------------------------------------------

struct TextPlace {
    int font;
    std::int16_t escapement;
};

// Turns the position of text k into one relative to the frame's top left corner, and chooses its
// font and direction. Texts 0 to 5 are already given relative to the frame, some from its lower
// edge or right side; with a frame height of 10000, text 1 at y 500 lands at 10500. Later texts
// carry page positions, so the frame's origin is subtracted. The sums are made in int and clamped
// by the caller.
TextPlace PlaceText(const Graph& g, int k, std::int16_t direction, int& x, int& y) {
    switch (k) {
        case 0:
            return {0, 0};
        case 1:
            y += g.frameHeight;
            return {0, 0};
        case 2:
            y += g.frameHeight;
            return {1, 0};
        case 3:
            y += g.frameHeight;
            return {1, 900};
        case 4:
            return {1, 0};
        case 5:
            x += g.frameWidth;
            y += g.frameHeight;
            return {1, 900};
        default:
            x -= g.frameLeft;
            y -= g.frameTop;
            return {2, Clamp16(direction * 900LL)};
    }
}

void ReadText(Importer& in, int k, int& nextSlot) {
    const std::string text = in.lines.Next();
    std::int16_t x = 0, y = 0, direction = 0;
    ScanValues(in.lines.Next(), x, y, direction);
    // Tested only after both lines are read, since an empty text still has its place line. It
    // takes no title slot.
    if (text.empty()) return;
    // Texts 2 and 3 have the fixed slots 0 and 1; the others take the slots from 2 upwards in the
    // order they appear.
    const int slot = k == 2 ? 0 : k == 3 ? 1 : nextSlot++;
    if (slot >= kTitleCount) return;
    Graph& g = in.graph;
    int px = x, py = y;
    const TextPlace place = PlaceText(g, k, direction, px, py);
    PlotekFont font = in.fonts[std::size_t(place.font)];
    SetFontDirection(font, place.escapement);
    // Works on this text's own copy of the font and must run before the title is filled: the codes
    // may change faces, colour and size, and RewriteSizeCodes below needs the final height as its
    // base. `rest` is a view into `text`, which therefore has to stay alive until the title is
    // assigned.
    const std::string_view rest = ApplyLeadingCodes(text, font);

    Title& title = g.titles[std::size_t(slot)];
    title.inUse = 1;
    title.x = Clamp16(px);
    title.y = Clamp16(py);
    title.background = 1;
    title.latinFont = font.latin;
    title.japaneseFont = font.japanese;
    title.color = font.color;
    title.text.assign(RewriteSizeCodes(rest, font.latin.lfHeight));
}

void ReadTexts(Importer& in) {
    int nextSlot = 2;
    for (int k = 0; k < kPlotekTexts; ++k) ReadText(in, k, nextSlot);
}

void ReadArrows(Importer& in) {
    const Graph& g = in.graph;
    for (int i = 0; i < kPlotekArrows; ++i) {
        const std::string line = in.lines.Next();
        // A last character of '1' marks an arrow in use. Any other line leaves its slot as it was,
        // and arrow i goes to slot i, so gaps remain that ReadGraDrawings can fill.
        if (!line.ends_with('1')) continue;
        Arrow& a = in.graph.arrows[std::size_t(i)];
        a = Arrow{};
        std::int16_t lineType = 0;
        std::int32_t colour = 0;
        FieldScanner s(line);
        (void)(s.Scan(a.x1) && s.Scan(a.y1) && s.Scan(a.x2) && s.Scan(a.y2) &&
               s.Scan(a.headLength) && s.Scan(lineType) && s.Scan(a.width) && s.Scan(colour));
        a.inUse = 1;
        a.color = PlotekColour(colour);
        a.lineType = PlotekLineType(lineType);
        // Page units become millimetres from the frame's corner: x 5000 with a left edge of 3000
        // gives 20.0. The frame has not been moved yet at this point.
        a.x1 = (a.x1 - g.frameLeft) * 0.01;
        a.x2 = (a.x2 - g.frameLeft) * 0.01;
        a.y1 = (a.y1 - g.frameTop) * 0.01;
        a.y2 = (a.y2 - g.frameTop) * 0.01;
        a.shape = kShapeFilledHead;
        a.pitch = 100;
        a.faceColor = kWhite;
    }
}

void SetFigureStyle(Dot& d, int figureType, std::int16_t lineType) {
    d.plotType = PlotekFigurePlotType(figureType);
    // The tests on p use the translated plot type, those on figureType the number from the file,
    // so the two 27s are unrelated. The brush is cleared last for figure types 26 and 27, which
    // overrides the style 1 this block may have set.
    const std::int16_t p = d.plotType;
    if (p == 27 || p == 29 || p == 30 || p == 31 || p == 32) {
        d.lineType = PlotekLineType(lineType);
        d.brush.style = 1;
        d.brush.hatch = 4;
    }
    if (figureType == 27) d.dotColor = kWhite;
    if (figureType == 26 || figureType == 27) d.brush.style = 0;
}

void ReadFigure(Importer& in, Dot& d) {
    const Graph& g = in.graph;
    std::array<DotPoint, kDotPoints> points{};
    for (DotPoint& p : points) {
        std::int16_t x = 0, y = 0;
        ScanValues(in.lines.Next(), x, y);
        p.x = Clamp16(x - g.frameLeft);
        // Turns the upward y into one counted down from the frame's top: with y 5000 and the top
        // at 3000, the result is 21000 - 5000 - 3000 = 13000.
        p.y = Clamp16(kPageHeight - y - g.frameTop);
    }
    std::int16_t lineType = 0, lineWidth = 40, figureType = 0, count = 0, size = 30, pitch = 30;
    std::int32_t colour = 0;
    const std::string line = in.lines.Next();
    FieldScanner s(line);
    (void)(s.Scan(lineType) && s.Scan(lineWidth) && s.Scan(figureType) && s.Scan(colour) &&
           s.Scan(count) && s.Scan(size) && s.Scan(pitch));
    // The points and the style line are consumed by now, so an unused figure can be left without
    // losing the place in the file. A negative count does not end here; the clamp below makes it
    // 1.
    if (count == 0) return;
    InitDot(d);
    d.inUse = 1;
    d.points = points;
    d.pointCount = std::clamp<std::int16_t>(count, 1, kDotPoints);
    d.lineWidth = lineWidth;
    d.lineLength = 0;
    d.size = Tenfold(size);
    d.pitch = Tenfold(pitch);
    d.lineColor = d.dotColor = PlotekColour(colour);
    SetFigureStyle(d, figureType, lineType);
}

void ReadFigures(Importer& in) {
    for (int i = 0; i < kPlotekFigures; ++i) ReadFigure(in, in.graph.dots[std::size_t(i)]);
}

// --- Axes ------------------------------------------------------------------------

double Reciprocal(double v) {
    return v == 0 ? 0 : 1 / v;
}

void ReadScale(Graph& g, int index, GraphLines& lines) {
    Axis& a = g.axes[std::size_t(index)];
    std::int16_t followA = 0, followB = 0, step = 0;
    ScanValues(lines.Next(), a.from, a.to, a.increment, followA, followB, step);
    a.autoStep = step != 1;
    a.sameAs = 0;
    a.drawLabels = 1;
    // Axes U and R may mirror their partner two places earlier, X or Y. The partner gets its mark
    // here, after its own pass through this method set sameAs to 0, so the axes have to be read in
    // ascending order.
    if (followA == 0 && followB == 0 && (index == kAxisU || index == kAxisR)) {
        a.sameAs = 1;
        a.drawLabels = 0;
        g.axes[std::size_t(index - 2)].sameAs = 1;
    }
    a.scaleType = 0;
    ScanValues(lines.Next(), a.scaleType);
    // For this scale type the ends are exponents: -2 and 3 become 0.01 and 1000.
    if (a.scaleType == 1) {
        // Exponents beyond the doubles' range would give no finite range.
        a.from = std::pow(10.0, std::clamp(a.from, -300.0, 300.0));
        a.to = std::pow(10.0, std::clamp(a.to, -300.0, 300.0));
    } else if (a.scaleType == 2 && a.from * a.to > 0) {
        a.from = Reciprocal(a.from);
        a.to = Reciprocal(a.to);
        a.increment = Reciprocal(a.increment);
        a.scaleType = 4;
    }
}

// The letter 'A' in the first position is stored as -1; anything else is read as a number four
// characters wide, giving 0 when there is none.
std::int16_t ColumnField(std::string_view line, std::size_t column) {
    if (ColumnChar(line, column) == 'A') return -1;
    return static_cast<std::int16_t>(ColumnNumber(line, column, 4));
}

void ReadColumnLine(Axis& a, std::string_view line) {
    ScanValues(line, a.division);
    a.draw = ColumnChar(line, 4) == 'Y';
    a.lineLimited = ColumnChar(line, 8) == 'N';
    a.crossing = ColumnField(line, 12);
    a.labelCount = ColumnField(line, 20);
    a.firstLabel = ColumnField(line, 24);
    a.labelInterval = ColumnField(line, 28);
    a.intDigits = static_cast<std::int16_t>(ColumnNumber(line, 32, 1));
    a.decDigits = static_cast<std::int16_t>(ColumnNumber(line, 34, 1));
    a.plusSign = ColumnChar(line, 40) == 'Y';
    a.keepZeros = ColumnChar(line, 44) == 'Y';
}

void ReadTickMode(Axis& a, GraphLines& lines) {
    std::int16_t mode = 0, r = 1, unused = 0;
    ScanValues(lines.Next(), a.rangeStart, a.rangeEnd, mode, r, unused, a.labelShiftX,
               a.labelShiftY);
    for (TickStyle* t : {&a.majorTicks, &a.minorTicks}) {
        // Mode 0 draws ticks inside, 1 outside and 2 on both sides; any other value turns both
        // off.
        t->inside = mode == 0 || mode == 2;
        t->outside = mode == 1 || mode == 2;
    }
    // Depends on the scale type ReadScale has just stored, so this line cannot be handled before
    // that one.
    if (r == 0 && a.scaleType == 1) a.scaleType = 3;
    a.labelShiftX = Tenfold(a.labelShiftX);
    a.labelShiftY = Tenfold(a.labelShiftY);
}

// The five numbers p, q, r, o, g of a tick line: g for both tick styles
// unless the frame is a grid, which takes q for the minor and r for the major ticks.
struct TickNumbers {
    std::int32_t p = 0, q = 0, r = 0, o = 0, g = 0;
};
TickNumbers ReadTickNumbers(GraphLines& lines) {
    TickNumbers n;
    ScanValues(lines.Next(), n.p, n.q, n.r, n.o, n.g);
    return n;
}

template <typename Apply>
void ApplyTickNumbers(Axis& a, const TickNumbers& n, bool grid, Apply apply) {
    apply(a.minorTicks, grid ? n.q : n.g);
    apply(a.majorTicks, grid ? n.r : n.g);
}

void ReadTickStyles(Graph& g, int index, GraphLines& lines) {
    Axis& a = g.axes[std::size_t(index)];
    // Relies on ReadFrame having set the frame type; 0 is the grid.
    const bool grid = g.frameType == 0;
    const TickNumbers types = ReadTickNumbers(lines);
    ApplyTickNumbers(a, types, grid, [](TickStyle& t, int v) { t.lineType = PlotekLineType(v); });
    const TickNumbers widths = ReadTickNumbers(lines);
    ApplyTickNumbers(a, widths, grid, [](TickStyle& t, int v) { t.line.width = Clamp16(v); });
    const TickNumbers colours = ReadTickNumbers(lines);
    ApplyTickNumbers(a, colours, grid, [](TickStyle& t, int v) { t.line.color = PlotekColour(v); });
    // The first number of the width and colour lines describes the frame's own line. It is taken
    // from the X axis alone and ignored on the others.
    if (index == kAxisX) {
        g.frameLine.width = Clamp16(widths.p);
        g.frameLine.color = PlotekColour(colours.p);
    }
    std::int16_t minor = a.minorTicks.length / 10, major = a.majorTicks.length / 10;
    ScanValues(lines.Next(), minor, major);
    a.minorTicks.length = Tenfold(minor);
    a.majorTicks.length = Tenfold(major);
}

// Each axis takes eight lines: two for the scale, one read by column, one for the tick mode and
// four for the tick styles.
void ReadAxes(Importer& in) {
    for (int index = kAxisX; index <= kAxisR; ++index) {
        Axis& a = in.graph.axes[std::size_t(index)];
        a.overflowDigits = 1;
        ReadScale(in.graph, index, in.lines);
        ReadColumnLine(a, in.lines.Next());
        ReadTickMode(a, in.lines);
        ReadTickStyles(in.graph, index, in.lines);
    }
}

// Gives each entry with an analysis the range and scale type of the x axis it is drawn on. It runs
// after ReadAxes, so the ends are already converted from exponents or reciprocals, and it copies
// the entry's finished line style to the curve.
void SetCurveSettings(Graph& g) {
    for (auto& e : g.entries) {
        if (e->kind == Kind::Plain) continue;
        const Axis& x = g.axes[e->xOnU ? kAxisU : kAxisX];
        e->spacing = x.scaleType;
        e->curveFrom = x.from;
        e->curveTo = x.to;
        e->curvePoints = 101;
        e->curveLine = e->line;
    }
}

// --- GRA drawings ----------------------------------------------------------------

// The first free arrow slot (slot 20 when 0 … 20 are all taken), then the
// free ones after it.
int NextFreeArrow(const Graph& g, int from) {
    for (int i = from; i < kArrowCount; ++i) {
        if (!g.arrows[std::size_t(i)].inUse) return i;
    }
    // Only a search from 0 falls back on a fixed slot. A later one returns -1, after which
    // ReadGraDrawings still reads its lines but places nothing more.
    return from == 0 ? kPlotekArrows : -1;
}

void ReadGraDrawings(Importer& in) {
    Graph& g = in.graph;
    int slot = NextFreeArrow(g, 0);
    for (int i = 0; i < kPlotekDrawings; ++i) {
        // Every drawing takes two lines; an absent one (an empty name) still
        // has its place line, which is read and dropped.
        const std::string name = in.lines.Next();
        const std::string place = in.lines.Next();
        if (name.empty()) continue;
        double x = 0, y = 0;
        std::int32_t scale = 2100;
        ScanValues(place, x, y, scale);
        if (slot < 0) continue;
        Arrow& a = g.arrows[std::size_t(slot)];
        a = Arrow{};
        a.inUse = 1;
        a.graFile.assign(name);
        a.shape = kShapeGra;
        // The file gives 0.1 mm and the frame is in 0.01 mm: x 500 with a left edge of 3000 gives
        // 50 - 30 = 20 mm. Unlike for the arrows, the frame's move is already included in that
        // edge.
        a.x1 = x * 0.1 - g.frameLeft * 0.01;
        a.y1 = y * 0.1 - g.frameTop * 0.01;
        // The division comes first and drops the remainder: 2100 gives 100 and then 10000, while
        // 7000 gives 333 and then 33300, which is clamped to 32767.
        a.headLength = Clamp16(scale / 21 * 100LL);
        slot = NextFreeArrow(g, slot + 1);
    }
}

}  // namespace

int ImportPlotekFile(Graph& graph, LineReader& reader, Services& services) {
    GraphLines lines(reader);
    Importer in{graph, lines, services};
    graph.comment.assign(kPlotekComment);
    std::int32_t count = 0;
    ScanValues(lines.Next(), count);
    bool full = false;
    // The count comes from the file, so the end of the input also stops the loop; a count of 0 or
    // less reads no entry.
    for (std::int32_t i = 0; i < count && !lines.AtEnd(); ++i) ReadEntry(in, full);
    ReadGeneralFit(in);
    ReadFrame(in);
    graph.sharedZero = ColumnChar(lines.Next(), 12) == 'Y';
    ReadFonts(in);
    lines.Skip(24);
    ReadMasks(in);
    SetAxisLabelFonts(in);
    ReadTexts(in);
    ReadArrows(in);
    ReadFigures(in);
    // The move is added only now because texts, arrows and figures were placed against the unmoved
    // frame; being stored relative to it, they go along with it. A move of 50 adds 500 page units.
    graph.frameLeft = Clamp16(graph.frameLeft + in.offsetX * 10LL);
    graph.frameTop = Clamp16(graph.frameTop + in.offsetY * 10LL);
    ReadAxes(in);
    SetCurveSettings(graph);
    ReadGraDrawings(in);
    return 1;
}

}  // namespace vexo
