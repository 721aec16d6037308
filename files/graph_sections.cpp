// Reading the frame, axis, text, arrow, dot, others and mask sections.
#include "files/graph_sections.h"

#include "files/field_scanner.h"
#include "files/graph_file.h"

namespace vexo {
namespace {

// Fills a graph from lines taken strictly in order, so a reader has to consume the whole length of
// its section whatever it keeps: one line too few or too many would shift everything after it.
// Numbers go straight into the graph's fields through ScanValues, whose count tells which trailing
// values were missing and need a default. The file type decides how many fields a line is read for
// and which of them are reset afterwards. Records beyond the available slots are read into scratch
// objects, which keeps the position right without storing them.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The rest of an arrow line after its thirteen numbers: the GRA file, which
// may hold blanks of its own on this platform.
std::string_view TrimmedRest(std::string_view rest) {
    const std::size_t first = rest.find_first_not_of(" \t");
    // A rest made of blanks alone gives an empty view; the length computed below needs a real
    // first position. For "  a b " first is 2 and last is 4, so three characters remain and the
    // inner blank survives.
    if (first == std::string_view::npos) return rest.substr(rest.size());
    const std::size_t last = rest.find_last_not_of(" \t");
    return rest.substr(first, last - first + 1);
}

}  // namespace

void ReadFontBlock(FontRecord& f, GraphLines& lines) {
    std::int16_t stored = f.lfEscapement;
    const int n = ScanValues(lines.Next(), f.lfHeight, f.lfWidth, stored, f.lfOrientation,
                             f.lfWeight, f.lfItalic, f.lfUnderline, f.lfStrikeOut, f.lfCharSet,
                             f.lfOutPrecision, f.lfClipPrecision, f.lfQuality, f.lfPitchAndFamily);
    // Only a line that got as far as the third number is converted; a shorter one leaves both
    // angles as they were. A stored 900 becomes 3600 - 900 = 2700, -900 becomes 900, and 0 stays
    // 0. The orientation read as the fourth number is overwritten, so both angles agree.
    if (n >= 3) {
        const int escapement = stored > 0 ? 3600 - stored : -static_cast<int>(stored);
        f.lfEscapement = f.lfOrientation = static_cast<std::int16_t>(escapement);
    }
    lines.Text(f.lfFaceName);
}

void ConvertOldFieldCodes(char* text, std::size_t length) {
    // The bound adds to i instead of subtracting from length, which is unsigned and would wrap for
    // texts shorter than three characters.
    for (std::size_t i = 0; i + 3 < length; ++i) {
        if (text[i] != '%' || (text[i + 1] != 'D' && text[i + 1] != 'N')) continue;
        if (!IsDigit(text[i + 2]) || !IsDigit(text[i + 3])) continue;
        // The letter is taken before its place is overwritten. "%D05" turns into "%05E" and "%N12"
        // into "%12N": the digits move one place left and the letter goes last, so the length
        // stays the same.
        const char code = text[i + 1] == 'D' ? 'E' : 'N';
        text[i + 1] = text[i + 2];
        text[i + 2] = text[i + 3];
        text[i + 3] = code;
        // Together with the loop's own step this passes over the four characters just rewritten.
        i += 3;
    }
}

void ReadFrameSection(Graph& g, GraphLines& lines, int type) {
    lines.Skip(1);
    ScanValues(lines.Next(), g.frameLeft, g.frameTop, g.frameWidth, g.frameHeight);
    const std::string line = lines.Next();
    if (type <= kVersion11) {
        ScanValues(line, g.magnification, g.frameType);
    } else {
        ScanValues(line, g.magnification, g.frameType, g.sharedZero, g.spareWord);
    }
    // For version 1.2 the fourth number has been scanned above and is discarded here, so this has
    // to follow the scan.
    if (type <= kVersion12) g.spareWord = 0;
    // A magnification of 0 or less would collapse or mirror the graph.
    if (g.magnification <= 0) g.magnification = 100;
    const int n = ScanValues(lines.Next(), g.frameLine.width, g.frameLine.color, g.frameLine.pitch,
                             g.frameBkColor);
    if (n < 4) g.frameBkColor = kWhite;
    lines.Skip(1);
}

namespace {

void ReadTicks(TickStyle& t, GraphLines& lines) {
    const int n = ScanValues(lines.Next(), t.inside, t.outside, t.length, t.line.width,
                             t.line.color, t.line.pitch, t.lineType);
    // Exactly six numbers means that just the line type is missing. A line shorter than that
    // leaves the line type at its earlier value.
    if (n == 6) t.lineType = kLineSolid;
}

}  // namespace

void ReadAxisBlock(Axis& a, GraphLines& lines, int type) {
    lines.Skip(1);
    const std::string line2 = lines.Next();
    if (type <= kVersion11) {
        ScanValues(line2, a.from, a.to, a.increment);
    } else {
        ScanValues(line2, a.from, a.to, a.increment, a.lineLimited, a.rangeStart, a.rangeEnd,
                   a.crossing, a.labelCount, a.firstLabel, a.labelInterval, a.plusSign, a.keepZeros,
                   a.zeroAsZero, a.intDigits, a.decDigits, a.spareReal, a.overflowDigits);
    }
    // These resets come after the scan because a version 1.2 or 1.3 line is still read for all its
    // fields, to reach the ones behind them; whatever it held for these four is replaced.
    if (type <= kVersion13) {
        a.overflowDigits = 1;
        a.lineLimited = 0;
        a.rangeStart = 0;
        a.rangeEnd = 10000;
    }
    const std::string line3 = lines.Next();
    if (type <= kVersion12) {
        ScanValues(line3, a.division, a.scaleType, a.autoStep, a.sameAs, a.draw, a.drawLabels,
                   a.labelShiftX, a.labelShiftY, a.labelColor);
    } else {
        ScanValues(line3, a.division, a.scaleType, a.autoStep, a.sameAs, a.draw, a.drawLabels,
                   a.labelShiftX, a.labelShiftY, a.labelColor, a.spare1, a.spare2);
    }
    ReadFontBlock(a.labelFont, lines);
    ReadTicks(a.majorTicks, lines);
    ReadTicks(a.minorTicks, lines);
    lines.Skip(1);
}

void ReadTitleSection(Graph& graph, GraphLines& lines, int type) {
    lines.Skip(1);
    std::int16_t count = 0;
    ScanValues(lines.Next(), count);
    for (int i = 0; i < count && !lines.AtEnd(); ++i) {
        Title scratch;
        // A text without a slot goes through the same reads into scratch, so its lines are used up
        // and the following section starts in the right place.
        Title& t = i < kTitleCount ? graph.titles[static_cast<std::size_t>(i)] : scratch;
        t.inUse = 1;
        const int n = ScanValues(lines.Next(), t.x, t.y, t.color, t.background);
        if (n == 3) t.background = 1;
        lines.Text(t.text);
        // The old codes are rewritten only once the text is in its field, as the conversion works
        // in place and within the stored length.
        if (type <= kVersion11) ConvertOldFieldCodes(t.text.data(), t.text.size());
        ReadFontBlock(t.latinFont, lines);
        ReadFontBlock(t.japaneseFont, lines);
        lines.Skip(1);
    }
}

void ReadArrowSection(Graph& graph, GraphLines& lines) {
    lines.Skip(1);
    std::int16_t count = 0;
    ScanValues(lines.Next(), count);
    for (int i = 0; i < count && !lines.AtEnd(); ++i) {
        Arrow scratch;
        Arrow& a = i < kArrowCount ? graph.arrows[static_cast<std::size_t>(i)] : scratch;
        a.inUse = 1;
        const std::string line = lines.Next();
        FieldScanner s(line);
        (void)(s.Scan(a.x1) && s.Scan(a.y1) && s.Scan(a.x2) && s.Scan(a.y2) &&
               s.Scan(a.xReference) && s.Scan(a.yReference) && s.Scan(a.width) &&
               s.Scan(a.headLength) && s.Scan(a.color) && s.Scan(a.shape) && s.Scan(a.pitch) &&
               s.Scan(a.lineType) && s.Scan(a.faceColor));
        // The scans are chained with &&, so the count is the number of leading fields that were
        // read. Nine numbers end at the colour and get all four defaults; twelve lack only the
        // face colour.
        if (s.count() < 13) a.faceColor = kWhite;
        if (s.count() < 10) {
            a.shape = kShapeFilledHead;
            a.pitch = 300;
            a.lineType = kLineSolid;
        }
        // Only after all thirteen numbers does the rest of the line start at the file name; with
        // fewer it would start at a number that could not be read.
        if (s.count() == 13) a.graFile.assign(TrimmedRest(s.rest()));
        lines.Skip(1);
    }
}

void ReadDotSection(Graph& graph, GraphLines& lines, int type) {
    lines.Skip(1);
    std::int16_t count = 0;
    ScanValues(lines.Next(), count);
    for (int i = 0; i < count && !lines.AtEnd(); ++i) {
        Dot scratch;
        Dot& d = i < kDotCount ? graph.dots[static_cast<std::size_t>(i)] : scratch;
        d.inUse = 1;
        const int n = ScanValues(lines.Next(), d.points[0].x, d.points[0].y, d.plotType,
                                 d.lineWidth, d.lineLength, d.lineType, d.size, d.lineColor,
                                 d.dotColor, d.pitch, d.brush.style, d.brush.color, d.brush.hatch);
        // The brush is replaced as a whole when its colour is missing, even if its style was read.
        // With twelve numbers the style and colour are kept and only the hatch stays as it was.
        if (n < 12) d.brush = Brush{0, kWhite, 5};
        if (type == kVersion15) {
            std::int16_t points = d.pointCount;
            ScanValues(lines.Next(), points);
            // The first point came with the main line, so there is at least one and the loop
            // starts at 1. A count of 12 reads eleven more lines, stores those for slots 1 to 9
            // and leaves pointCount at 10.
            if (points < 1) points = 1;
            // Points beyond the ten slots are read and dropped.
            for (int k = 1; k < points && !lines.AtEnd(); ++k) {
                DotPoint p;
                ScanValues(lines.Next(), p.x, p.y);
                if (k < kDotPoints) d.points[static_cast<std::size_t>(k)] = p;
            }
            d.pointCount = std::min<std::int16_t>(points, kDotPoints);
        } else {
            d.pointCount = 0;
        }
        lines.Skip(1);
    }
}

void ReadOthersSection(Graph& graph, GraphLines& lines) {
    lines.Skip(1);
    std::int16_t form = 0;
    ScanValues(lines.Next(), form);
    if (form == 2) {
        auto& c = graph.constants;
        // Cleared first, so that a line with fewer than nine numbers leaves zeros and not the
        // earlier constants.
        c.fill(0);
        ScanValues(lines.Next(), c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]);
        ReadFontBlock(graph.symbolFont, lines);
    }
    lines.Skip(1);
}

void ReadMaskSection(Graph& graph, GraphLines& lines) {
    lines.Skip(1);
    std::int16_t count = 0;
    ScanValues(lines.Next(), count);
    graph.masks.clear();
    for (int i = 0; i < count && !lines.AtEnd(); ++i) {
        Mask m;
        ScanValues(lines.Next(), m.target, m.xMin, m.xMax, m.yMin, m.yMax);
        // The limit is checked after the line has been read, so surplus masks still use up their
        // lines.
        if (graph.maskCount() < kMaxMasks) graph.masks.push_back(m);
    }
    lines.Skip(3);
}

}  // namespace vexo
