// Writing a graph as a version 1.5 graph parameter file, line by line.
#include <algorithm>
#include <string>

#include "files/data_titles.h"
#include "files/external_analysis_lines.h"
#include "files/graph_file.h"
#include "platform/file_paths.h"

namespace vexo {
namespace {

// Colours are written as signed 32-bit values (white is 16777215).
long Long(Colour colour) {
    // The step through 32 bits gives a colour with its top bit set a negative number even where
    // long has 64 bits: 0xFFFFFFFF is written as -1, not 4294967295.
    return static_cast<long>(static_cast<std::int32_t>(colour));
}
// A 16-bit value passed to a variadic call promotes to int, while "%u" expects an unsigned int.
unsigned Unsigned(std::uint16_t value) {
    return value;
}

// A text goes on a line of its own; a line break inside it would end the
// line early and shift every later line, so the text stops there. A Ctrl-Z
// ending the line would be dropped on reading, and a line of only a Ctrl-Z
// would end the file there, so trailing Ctrl-Z bytes are left out.
std::string LineText(std::string_view text) {
    // Without a line break the search gives npos and the whole text stays. The cut comes before
    // the Ctrl-Z loop because it can bring a Ctrl-Z to the end: "ab", Ctrl-Z, CR, LF, "cd" becomes
    // "ab".
    text = text.substr(0, text.find_first_of("\r\n"));
    while (!text.empty() && text.back() == '\x1A') text.remove_suffix(1);
    return std::string(text);
}

// The text goes in as an argument, not as the format, so a "%" in it is written as it stands.
void WriteText(File& file, std::string_view text) {
    WriteLine(file, "%s", LineText(text).c_str());
}

void WriteFont(File& file, const FontRecord& font) {
    // The escapement is stored with its sign reversed: 900 in memory is -900 in the file. The face
    // name gets a line of its own after the numbers.
    WriteLine(file, "%d %d %d %d %d %d %d %d %d %d %d %d %d", font.lfHeight, font.lfWidth,
              -static_cast<int>(font.lfEscapement), font.lfOrientation, font.lfWeight,
              font.lfItalic, font.lfUnderline, font.lfStrikeOut, font.lfCharSet,
              font.lfOutPrecision, font.lfClipPrecision, font.lfQuality, font.lfPitchAndFamily);
    WriteText(file, font.lfFaceName.view());
}

// The settings of a general fit. The nine free flags have no place in the
// form; the block in memory keeps them as they are.
void WriteGeneralFit(File& file, const GeneralFitBlock& block) {
    const auto& v = block.initialValues;
    // The leading count tells the reader how many derivative lines to take after the function, so
    // it has to agree with the loop below. "%g" keeps six significant digits: 0.123456789 is
    // written as 0.123457.
    WriteLine(file, "%d %g %g %g %g %g %g %g %g %g %g", kConstantCount, block.tolerance, v[0], v[1],
              v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
    WriteText(file, block.function.view());
    // An empty derivative still takes up a line; leaving it out would make the reader take a line
    // of the next block as a derivative.
    for (const ExpressionText& derivative : block.derivatives) WriteText(file, derivative.view());
}

// A zero-filled block, as the reader makes for every general fit: an entry
// without one still writes the lines that the reader always expects.
GeneralFitBlock ZeroFilledGeneralFit() {
    GeneralFitBlock block;
    block.function.assign("");
    block.initialValues.fill(0);
    block.tolerance = 0;
    return block;
}

// Writes one entry block in the line order that ReadEntry expects. The reader finds most values by
// line position, so a line added, dropped or moved here shifts what it reads afterwards.
void WriteEntry(File& file, const DataEntry& entry, const DataTitles* titles) {
    const std::string title = titles && HasDataFile(entry) ? titles->TitleOf(entry.fileName.view())
                                                           : FileTitleOf(entry.fileName.view());
    WriteLine(file, "[%s]", LineText(title).c_str());
    // The reader takes an entry's data as written with the file when this line equals the name in
    // brackets above. With planned titles both lines therefore carry the same title; otherwise
    // this one holds the name chosen by NameToWrite.
    WriteText(file,
              titles ? std::string_view(title) : NameToWrite(entry.fileName.view(), entry.unfound));
    // The fixed 0 is the field the reader calls mode. A 3 there would make it replace the x column
    // with -1, so 0 lets the written column stand. The analysis name comes last, where an empty
    // one shifts no number.
    WriteLine(file, "%d 0 %d %d %d %d %d %d %d %s", KindIndex(entry.kind), entry.xErrorBar,
              entry.yErrorBar, entry.xColumn, entry.yColumn, entry.pointCount, entry.skipLines,
              entry.maxLines, entry.analysisName.c_str());
    WriteLine(file, "%d %ld %d %d %d %d %d", entry.line.width, Long(entry.line.color),
              entry.line.pitch, entry.tabAsSpace, entry.countAbsolute, entry.countValidOnly,
              entry.outsideRange);
    WriteLine(file, "%d %d %d %ld", entry.lineType, entry.plotType, entry.markerSize,
              Long(entry.markerColor));
    // All eight values are written, because the reader takes a line with just two as an older form
    // and resets the read step, the averages and the brush.
    WriteLine(file, "%d %d %d %d %d %u %ld %d", entry.xOnU, entry.yOnR, entry.readStep,
              entry.xAverage, entry.yAverage, Unsigned(entry.markerBrush.style),
              Long(entry.markerBrush.color), entry.markerBrush.hatch);
    WriteLine(file, "%d %d", entry.xTransformOn, entry.yTransformOn);
    // Both expressions are written even when their transforms are off, since the reader takes two
    // lines here in either case.
    WriteText(file, entry.xTransform.view());
    WriteText(file, entry.yTransform.view());
    WriteLine(file, "%d %d %d %d %g %g %g %g %g", entry.spacing, entry.curvePoints, entry.degree,
              entry.fitFlags, entry.curveFrom, entry.curveTo, entry.fixedX, entry.fixedY,
              entry.barBase);
    WriteLine(file, "%d %d %ld %d %d", entry.curveLineType, entry.curveLine.width,
              Long(entry.curveLine.color), entry.curveLine.pitch, entry.visible);
    // The reader chooses its branch by the kind index in the entry's third line, so these
    // conditions must match its own. Other kinds write no settings lines.
    if (entry.kind == Kind::General) {
        const auto* block = std::get_if<GeneralFitBlock>(&entry.analysisBlock);
        WriteGeneralFit(file, block ? *block : ZeroFilledGeneralFit());
    } else if (entry.kind == Kind::ExternalDrawn || entry.kind == Kind::ExternalHidden) {
        WriteExternalAnalysisSettings(entry, file);
    }
    // ReadEntry ends by skipping exactly two lines, whatever the kind.
    WriteLine(file, "%s", "");
    WriteLine(file, "%s", "");
}

void WriteTicks(File& file, const TickStyle& ticks) {
    WriteLine(file, "%d %d %d %d %ld %d %d", ticks.inside, ticks.outside, ticks.length,
              ticks.line.width, Long(ticks.line.color), ticks.line.pitch, ticks.lineType);
}

// Writes one axis block. The index only numbers the heading, from "[AXIS-0]" to "[AXIS-3]", and
// the spare fields are written with the values the graph holds.
void WriteAxis(File& file, const Axis& a, int index) {
    WriteLine(file, "[AXIS-%1d]", index);
    WriteLine(file, "%g %g %g %d %d %d %d %d %d %d %d %d %d %d %d %g %d", a.from, a.to, a.increment,
              a.lineLimited, a.rangeStart, a.rangeEnd, a.crossing, a.labelCount, a.firstLabel,
              a.labelInterval, a.plusSign, a.keepZeros, a.zeroAsZero, a.intDigits, a.decDigits,
              a.spareReal, a.overflowDigits);
    WriteLine(file, "%d %d %d %d %d %d %d %d %ld %d %d", a.division, a.scaleType, a.autoStep,
              a.sameAs, a.draw, a.drawLabels, a.labelShiftX, a.labelShiftY, Long(a.labelColor),
              a.spare1, a.spare2);
    WriteFont(file, a.labelFont);
    // Major and minor ticks have lines of the same form, so only their order tells them apart.
    WriteTicks(file, a.majorTicks);
    WriteTicks(file, a.minorTicks);
    WriteLine(file, "%s", "");
}

void WriteFrame(File& file, const Graph& graph) {
    WriteLine(file, "%s", "[GRAPH]");
    WriteLine(file, "%d %d %d %d", graph.frameLeft, graph.frameTop, graph.frameWidth,
              graph.frameHeight);
    WriteLine(file, "%d %d %d %d", graph.magnification, graph.frameType, graph.sharedZero,
              graph.spareWord);
    WriteLine(file, "%d %ld %d %ld", graph.frameLine.width, Long(graph.frameLine.color),
              graph.frameLine.pitch, Long(graph.frameBkColor));
    WriteLine(file, "%s", "");
}

void WriteTitles(File& file, const Graph& graph) {
    WriteLine(file, "%s", "[TITLE]");
    // The count stands before the titles, so the slots are walked twice with the same inUse test.
    // Unused slots leave no gap: with slots 0 and 2 in use, the count is 2 and two blocks follow
    // each other.
    int count = 0;
    for (const Title& title : graph.titles) count += title.inUse ? 1 : 0;
    WriteLine(file, "%d", count);
    for (const Title& title : graph.titles) {
        if (!title.inUse) continue;
        WriteLine(file, "%d %d %ld %d", title.x, title.y, Long(title.color), title.background);
        WriteText(file, title.text.view());
        WriteFont(file, title.latinFont);
        WriteFont(file, title.japaneseFont);
        WriteLine(file, "%s", "");
    }
}

void WriteArrows(File& file, const Graph& graph, const DataTitles* titles) {
    WriteLine(file, "%s", "[ARROW]");
    int count = 0;
    for (const Arrow& arrow : graph.arrows) count += arrow.inUse ? 1 : 0;
    WriteLine(file, "%d", count);
    for (const Arrow& a : graph.arrows) {
        if (!a.inUse) continue;
        std::string gra;
        // Only arrows of this shape carry a file name; the others end their line with an empty
        // field. With planned titles the name is the title from that plan, otherwise the one
        // NameToWrite chooses.
        if (a.shape == kShapeGra) {
            gra = titles ? titles->TitleOf(a.graFile.view())
                         : std::string(NameToWrite(a.graFile.view(), a.unfound));
        }
        WriteLine(file, "%g %g %g %g %d %d %d %d %ld %d %d %d %ld %s", a.x1, a.y1, a.x2, a.y2,
                  a.xReference, a.yReference, a.width, a.headLength, Long(a.color), a.shape,
                  a.pitch, a.lineType, Long(a.faceColor), LineText(gra).c_str());
        WriteLine(file, "%s", "");
    }
}

void WriteDots(File& file, const Graph& graph) {
    WriteLine(file, "%s", "[DOT]");
    int count = 0;
    for (const Dot& dot : graph.dots) count += dot.inUse ? 1 : 0;
    WriteLine(file, "%d", count);
    for (const Dot& d : graph.dots) {
        if (!d.inUse) continue;
        WriteLine(file, "%d %d %d %d %d %d %d %ld %ld %d %u %ld %d", d.points[0].x, d.points[0].y,
                  d.plotType, d.lineWidth, d.lineLength, d.lineType, d.size, Long(d.lineColor),
                  Long(d.dotColor), d.pitch, Unsigned(d.brush.style), Long(d.brush.color),
                  d.brush.hatch);
        // The count always matches the point lines that follow it.
        const int points = std::min<int>(d.pointCount, kDotPoints);
        // The count includes the first point, which already stands on the settings line. With 3
        // points this line is "3" and two point lines follow; with 1 or 0 none do. The cap keeps
        // the loop from going past kDotPoints.
        WriteLine(file, "%d", points);
        for (int i = 1; i < points; ++i) {
            WriteLine(file, "%d %d", d.points[static_cast<std::size_t>(i)].x,
                      d.points[static_cast<std::size_t>(i)].y);
        }
        WriteLine(file, "%s", "");
    }
}

void WriteOthersAndMasks(File& file, const Graph& graph) {
    WriteLine(file, "%s", "[OTHERS]");
    WriteLine(file, "%s", " 2");
    const auto& c = graph.constants;
    WriteLine(file, "%g %g %g %g %g %g %g %g %g", c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7],
              c[8]);
    WriteFont(file, graph.symbolFont);
    WriteLine(file, "%s", "");
    WriteLine(file, "%s", "[MASKS]");
    // The capped number serves both the count line and the loop, so they agree. Without masks the
    // line is " 0" and the fixed closing lines follow directly.
    const int maskCount = std::min(graph.maskCount(), kMaxMasks);
    WriteLine(file, " %d", maskCount);
    for (int i = 0; i < maskCount; ++i) {
        const Mask& m = graph.masks[static_cast<std::size_t>(i)];
        WriteLine(file, "%d %g %g %g %g", m.target, m.xMin, m.xMax, m.yMin, m.yMax);
    }
    WriteLine(file, "%s", "0");
    WriteLine(file, "%s", "0");
    WriteLine(file, "%s", "");
}

}  // namespace

// The sections go out in the order in which ReadGraphFile calls its section readers, so a change
// of order has to be made in both places.
int WriteGraphFile(const Graph& graph, File& file, const DataTitles* titles) {
    WriteLine(file, "%s", std::string(kVersion15Line).c_str());
    WriteText(file, graph.comment.view());
    // The reader skips one line between the comment and the entry count.
    WriteLine(file, "%s", "");
    const int entryCount = std::min(graph.entryCount(), kMaxEntries);
    WriteLine(file, "%d", entryCount);
    for (int i = 0; i < entryCount; ++i) WriteEntry(file, graph.entry(i), titles);
    WriteFrame(file, graph);
    for (int i = 0; i < 4; ++i) WriteAxis(file, graph.axes[static_cast<std::size_t>(i)], i);
    WriteTitles(file, graph);
    WriteArrows(file, graph, titles);
    WriteDots(file, graph);
    WriteOthersAndMasks(file, graph);
    // The results of the single writes are not looked at, so after a failure the remaining
    // sections are still attempted and the error shows only here.
    return file.ErrorCode() == 0 ? 1 : 0;
}

int WriteGraphFile(const Graph& graph, File& file, bool withData) {
    // The pointer type selects the overload that takes titles; a bool argument would call this
    // function again.
    if (!withData) return WriteGraphFile(graph, file, static_cast<const DataTitles*>(nullptr));
    // The plan is made from the whole graph before the first line is written, since equal titles
    // from different directories must be told apart. It lives until the call below returns.
    const DataTitles titles(graph);
    return WriteGraphFile(graph, file, &titles);
}

}  // namespace vexo
