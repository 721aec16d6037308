// Reading a graph parameter file of version 1.0 … 1.5 into a new graph, in
// the order of its lines; lines with fewer values get the fixed fallbacks.
#include <algorithm>
#include <string>

#include "files/external_analysis_lines.h"
#include "files/field_scanner.h"
#include "files/file_probe.h"
#include "files/graph_file.h"
#include "files/graph_lines.h"
#include "files/graph_sections.h"
#include "platform/file_messages.h"

namespace vexo {
namespace {

Kind KindOfIndex(int index) {
    // An index the writer never gives reads as plain data, which has no
    // settings lines, so the lines that follow keep their places.
    if (index < 0 || index >= static_cast<int>(kKindsByIndex.size())) return Kind::Plain;
    return kKindsByIndex[static_cast<std::size_t>(index)];
}

// Entry lines 4 to 11, with the fallbacks for lines of older versions.
void ReadEntrySettings(DataEntry& e, GraphLines& lines) {
    int n = ScanValues(lines.Next(), e.line.width, e.line.color, e.line.pitch, e.tabAsSpace,
                       e.countAbsolute, e.countValidOnly, e.outsideRange);
    if (n < 3) e.tabAsSpace = 0;
    if (n < 5) e.countAbsolute = e.countValidOnly = 0;
    if (n < 6) e.outsideRange = 0;
    ScanValues(lines.Next(), e.lineType, e.plotType, e.markerSize, e.markerColor);
    n = ScanValues(lines.Next(), e.xOnU, e.yOnR, e.readStep, e.xAverage, e.yAverage,
                   e.markerBrush.style, e.markerBrush.color, e.markerBrush.hatch);
    if (n == 2) {
        e.readStep = 1;
        e.xAverage = e.yAverage = 0;
        e.markerBrush = Brush{0, kWhite, 5};
    }
    ScanValues(lines.Next(), e.xTransformOn, e.yTransformOn);
    lines.Text(e.xTransform);
    lines.Text(e.yTransform);
    n = ScanValues(lines.Next(), e.spacing, e.curvePoints, e.degree, e.fitFlags, e.curveFrom,
                   e.curveTo, e.fixedX, e.fixedY, e.barBase);
    if (n < 9) e.barBase = 0;
    n = ScanValues(lines.Next(), e.curveLineType, e.curveLine.width, e.curveLine.color,
                   e.curveLine.pitch, e.visible);
    if (n < 5) e.visible = 1;
}

// The settings of a general fit: always a new zero-filled block, its free
// flags all set (the form has no place for them).
void ReadGeneralFit(DataEntry& entry, GraphLines& lines) {
    GeneralFitBlock block;
    block.function.assign("");
    block.initialValues.fill(0);
    block.tolerance = 0;
    auto& v = block.initialValues;
    std::int16_t count = 0;
    ScanValues(lines.Next(), count, block.tolerance, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7],
               v[8]);
    if (count == 6) v[6] = 0;
    lines.Text(block.function);
    block.freeFlags.fill(1);
    // Derivative lines beyond the nine slots are read and dropped.
    std::string line;
    for (int i = 0; i < count && lines.Next(line); ++i) {
        if (i < kConstantCount) block.derivatives[static_cast<std::size_t>(i)].assign(line);
    }
    entry.analysisBlock = std::move(block);
}

// Line 3 of an entry block.
struct EntryHead {
    std::int16_t kindIndex = 0, mode = 0, xErrorBar = 0, yErrorBar = 0;
    std::int16_t xColumn = 0, yColumn = 1, pointCount = 0, skipLines = 0, maxLines = -1;
    std::string analysisName;
};

EntryHead ReadEntryHead(std::string_view line, int type) {
    EntryHead h;
    if (type == kVersion10) {
        std::int16_t unusedErrorBar = 0;
        ScanValues(line, h.kindIndex, h.mode, unusedErrorBar, h.xColumn, h.yColumn, h.pointCount,
                   h.skipLines, h.maxLines);
    } else {
        FieldScanner s(line);
        (void)(s.Scan(h.kindIndex) && s.Scan(h.mode) && s.Scan(h.xErrorBar) &&
               s.Scan(h.yErrorBar) && s.Scan(h.xColumn) && s.Scan(h.yColumn) &&
               s.Scan(h.pointCount) && s.Scan(h.skipLines) && s.Scan(h.maxLines) &&
               s.ScanWord(h.analysisName));
    }
    if (h.mode == 3) h.xColumn = -1;
    return h;
}

// One entry block; returns 1 when it names a data file written with the file.
// Once the graph holds its 50 entries, further blocks are read into a scratch
// entry and dropped, whatever settings lines they carry.
int ReadEntry(Graph& graph, GraphLines& lines, Services& services, int type, bool& full) {
    const std::string title = BracketedName(lines.Next());
    const std::string path = lines.Next();
    const bool withData = path == title;
    const EntryHead h = ReadEntryHead(lines.Next(), type);
    const Kind kind = KindOfIndex(h.kindIndex);

    DataEntry scratch;
    DataEntry* entry = nullptr;
    if (!full) {
        const int index =
            AttachDataFile(graph, services, -1, PathText(path).view(), h.xColumn, h.yColumn,
                           h.skipLines, h.maxLines, h.xErrorBar, h.yErrorBar);
        if (index >= 0) entry = &graph.entry(index);
        full = index < 0;
    }
    if (!entry) entry = &scratch;
    entry->kind = kind;
    ReadEntrySettings(*entry, lines);
    if (type <= kVersion12 && kind == Kind::Spline) entry->degree = 0;
    if (kind == Kind::General) {
        ReadGeneralFit(*entry, lines);
    } else if (kind == Kind::ExternalDrawn || kind == Kind::ExternalHidden) {
        entry->analysisName.assign(h.analysisName);
        ReadExternalAnalysisSettings(*entry, lines, services);
    } else {
        entry->analysisName.assign("");
    }
    lines.Skip(2);
    return withData && kind != Kind::Function && kind != Kind::NoFile ? 1 : 0;
}

}  // namespace

int IdentifyGraphFile(std::string_view firstLine) {
    static constexpr std::pair<std::string_view, int> kLines[] = {
        {" Plotek ver. 5.3  PRM file", kPlotekPrm},
        {" Plotek ver. 5.3  DPM file", kPlotekDpm},
        {" VexoWin ver. 1.0  VXP file", kVersion10},
        {" VexoWin ver. 1.1  VXP file", kVersion11},
        {" VexoWin ver. 1.2  VXP file", kVersion12},
        {" VexoWin ver. 1.3  VXP file", kVersion13},
        {" VexoWin ver. 1.4  VXP file", kVersion14},
        {kVersion15Line, kVersion15},
        {kCombinedLine, kCombinedFile},
    };
    firstLine = WithoutLineEnd(firstLine);
    for (const auto& [line, type] : kLines) {
        if (firstLine == line) return type;
    }
    return kUnknownFile;
}

int ReadGraphFile(Graph& graph, LineReader& reader, Services& services, int type) {
    if (type < kVersion10 || type > kVersion15) return 0;
    GraphLines lines(reader);
    if (type >= kVersion13) {
        lines.Text(graph.comment);
        lines.Skip(1);
    }
    std::int16_t count = 0;
    ScanValues(lines.Next(), count);
    int embedded = 0;
    bool full = false;
    for (int i = 0; i < count && !lines.AtEnd(); ++i) {
        embedded |= ReadEntry(graph, lines, services, type, full);
    }
    ReadFrameSection(graph, lines, type);
    for (Axis& axis : graph.axes) ReadAxisBlock(axis, lines, type);
    ReadTitleSection(graph, lines, type);
    ReadArrowSection(graph, lines);
    ReadDotSection(graph, lines, type);
    ReadOthersSection(graph, lines);
    if (type == kVersion15) ReadMaskSection(graph, lines);
    return embedded;
}

int ReadTemplateFile(Graph& graph, Services& services, std::string_view path) {
    int code = 0;
    std::unique_ptr<LineReader> reader = OpenLineReader(path, code);
    if (!reader) {
        ReportFileOpenError(services, code, path);
        return 0;
    }
    std::string first;
    reader->readLine(first, GraphLines::kLineLimit);
    const int type = IdentifyGraphFile(first);
    if (type < kVersion10 || type > kVersion15) return 0;
    ReadGraphFile(graph, *reader, services, type);
    reader->close();
    graph.scaleSet = 0;
    graph.unchanged = 1;
    return 1;
}

}  // namespace vexo
