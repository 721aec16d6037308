// The graph model's operations: creating, initialising and freeing graphs and
// their records, placing new texts and arrows, and attaching data entries.
#include "document/graph_model.h"

#include <atomic>
#include <cstdio>
#include <new>
#include <string>

#include "platform/services.h"
#include "platform/translation.h"

namespace vexo {

namespace {

// The font of a new text when no other text exists to copy from.
FontRecord DefaultTextFont(std::uint8_t charSet, std::string_view face) {
    FontRecord font;
    // A negative height asks Windows for a character height rather than a cell height.
    // PrepareTitle relies on the sign when it places a text below the previous one.
    font.lfHeight = -24;
    font.lfWeight = 400;
    font.lfQuality = 2;
    font.lfPitchAndFamily = 0x12;
    font.lfCharSet = charSet;
    font.lfFaceName.assign(face);
    return font;
}

constexpr std::string_view kTimesNewRoman = "Times New Roman";
constexpr std::string_view kMsMincho = "\x82\x6c\x82\x72 \x96\xbe\x92\xa9";  // ＭＳ 明朝

// Latin and Japanese characters can share one text, so both fonts must have the same angle. It is
// in tenths of a degree, 900 being a quarter turn.
void SetDirection(Title& title, std::int16_t escapement) {
    title.latinFont.lfEscapement = escapement;
    title.latinFont.lfOrientation = escapement;
    title.japaneseFont.lfEscapement = escapement;
    title.japaneseFont.lfOrientation = escapement;
}

// Length of the drive and directory part of a path, including its last
// separator; '\' and '/' both separate, and a drive letter alone counts.
// Trail bytes of double-byte characters are never taken for a '\'.
std::size_t DirectoryPartLength(std::string_view path) {
    // Holds the length up to and including the last separator seen so far: "C:\data\a.txt" gives
    // 8, "C:a.txt" gives 2 and "a.txt" gives 0.
    std::size_t length = 0;
    for (std::size_t i = 0; i < path.size();) {
        unsigned char c = static_cast<unsigned char>(path[i]);
        // In code page 932 a trail byte can have the value of '\', so both bytes are skipped
        // together. A lead byte at the very end has no partner and is handled as a single
        // character.
        if (IsLeadByte(c) && i + 1 < path.size()) {
            i += 2;
            continue;
        }
        if (c == '\\' || c == '/' || (c == ':' && i == 1)) length = i + 1;
        ++i;
    }
    return length;
}

// The format must take exactly one int, the entry limit. A text longer than 127 bytes is cut by
// snprintf.
std::string FormatLimit(const char* format) {
    char text[128];
    std::snprintf(text, sizeof text, format, kMaxEntries);
    return text;
}

// Releases one entry as FreeGraph does: its analysis block, then the entry.
void ReleaseEntry(std::unique_ptr<DataEntry>& entry) {
    if (!entry) return;
    // The analysis block is released while the rest of the entry still exists. Afterwards the
    // caller's slot is null and still has to be taken out of the vector.
    entry->analysisBlock = std::monostate{};
    entry.reset();
}

}  // namespace

GraphSerial NextGraphSerial() {
    // Counting starts at 1, and the atomic increment keeps two threads from getting the same
    // number.
    static std::atomic<GraphSerial> next{1};
    return next++;
}

FontRecord DefaultLabelFont() {
    return DefaultTextFont(0, kTimesNewRoman);
}

FontRecord DefaultSymbolFont() {
    FontRecord font;
    font.lfHeight = -24;
    font.lfWeight = 400;
    font.lfItalic = 1;
    // Character set 2 is the Windows symbol set; without it the font mapper may pick a font with
    // ordinary letters.
    font.lfCharSet = 2;
    font.lfOutPrecision = 3;
    font.lfClipPrecision = 2;
    font.lfQuality = 1;
    font.lfPitchAndFamily = 0x12;
    font.lfFaceName.assign("Symbol");
    return font;
}

void InitAxis(Axis& axis) {
    axis = Axis{};
}

void InitLineStyle(LineStyle& style) {
    style = LineStyle{};
}

void InitDot(Dot& dot) {
    dot = Dot{};
}

void InitDataEntry(DataEntry& entry, std::int16_t pointCount, std::string_view fileName,
                   Flag xErrorBar, Flag yErrorBar) {
    // The whole entry is reset first, so nothing of its earlier content survives; the arguments
    // have to be set after this.
    entry = DataEntry{};
    entry.fileName.assign(fileName);
    entry.pointCount = pointCount;
    entry.xErrorBar = xErrorBar;
    entry.yErrorBar = yErrorBar;
}

std::unique_ptr<Graph> CreateGraph(std::string_view fileName) {
    // If the graph cannot be allocated the result is null instead of an exception, so callers must
    // test it.
    std::unique_ptr<Graph> graph(new (std::nothrow) Graph);
    if (!graph) return nullptr;
    graph->fileName.assign(fileName);
    for (Axis& axis : graph->axes) InitAxis(axis);
    graph->axes[kAxisX].drawLabels = 1;
    graph->axes[kAxisY].drawLabels = 1;
    graph->axes[kAxisX].spare1 = 300;
    graph->axes[kAxisY].spare1 = 1200;
    graph->axes[kAxisU].spare1 = 900;
    graph->axes[kAxisR].spare1 = 0;
    graph->titles.fill(Title{});
    graph->arrows.fill(Arrow{});
    for (Dot& dot : graph->dots) InitDot(dot);
    graph->constants.fill(0);
    // These calls come after the fill above, which would wipe them, and in this order: title 0
    // finds no text in use and gets the default fonts, then title 1 copies them and is turned
    // upright.
    PrepareTitle(*graph, 0);
    PrepareTitle(*graph, 1);
    return graph;
}

void FreeGraph(std::unique_ptr<Graph>& graph) {
    if (!graph) return;
    // Teardown order is the picture, then the entries from last to first, then the graph. The
    // caller's pointer ends up null, so a second call does nothing.
    graph->picture.reset();
    while (!graph->entries.empty()) {
        ReleaseEntry(graph->entries.back());
        graph->entries.pop_back();
    }
    graph.reset();
}

void SetGraphFileName(Graph& graph, std::string_view path, std::string_view name, bool compose) {
    if (!compose) {
        graph.fileName.assign(path);
        return;
    }
    // With compose, only the directory of path is used: "C:\data\a.txt" and "b.txt" give
    // "C:\data\b.txt". The result is built in full before the assignment, so path may view the
    // graph's own file name.
    std::string composed(path.substr(0, DirectoryPartLength(path)));
    composed.append(name);
    graph.fileName.assign(composed);
}

void SetFrame(Graph& graph, std::int16_t left, std::int16_t top, std::int16_t width,
              std::int16_t height) {
    // 16-bit arithmetic as the records hold it; integer division truncates toward zero.
    auto dw = static_cast<std::int16_t>(width - graph.frameWidth);
    auto dh = static_cast<std::int16_t>(height - graph.frameHeight);
    Title& xTitle = graph.titles[0];
    Title& yTitle = graph.titles[1];
    // The X title keeps its place relative to the middle of the bottom edge, the Y title relative
    // to half the height. Growing from 10000 × 8000 to 12000 × 8500 moves the X title by 1000 and
    // 500 and the Y title down by 250. The differences need the old size, so the new frame is
    // stored last.
    xTitle.x = static_cast<std::int16_t>(xTitle.x + dw / 2);
    xTitle.y = static_cast<std::int16_t>(xTitle.y + dh);
    yTitle.y = static_cast<std::int16_t>(yTitle.y + dh / 2);
    graph.frameLeft = left;
    graph.frameTop = top;
    graph.frameWidth = width;
    graph.frameHeight = height;
}

void PrepareTitle(Graph& graph, int index) {
    if (index < 0 || index >= kTitleCount) return;
    Title& title = graph.titles[static_cast<std::size_t>(index)];
    // A title already in use is left untouched, so repeated calls do not lose its text or
    // settings.
    if (title.inUse) return;

    const Title* highest = nullptr;
    // The search runs from the last title down, so the highest-numbered text in use lends its
    // fonts. The title being prepared is not yet marked and cannot find itself.
    for (int k = kTitleCount - 1; k >= 0 && !highest; --k) {
        if (graph.titles[static_cast<std::size_t>(k)].inUse)
            highest = &graph.titles[static_cast<std::size_t>(k)];
    }
    if (highest) {
        title.latinFont = highest->latinFont;
        title.japaneseFont = highest->japaneseFont;
        // The fonts may come from the upright Y title, so the copied angle is cleared.
        SetDirection(title, 0);
    } else {
        title.latinFont = DefaultTextFont(0, kTimesNewRoman);
        title.japaneseFont = DefaultTextFont(128, kMsMincho);
    }
    title.color = kBlack;
    title.text.assign("");
    title.background = 1;
    title.inUse = 1;

    // Only from index 3 on is the title before it a free text. Title 2 would follow the Y title,
    // so it goes to the middle of the frame instead.
    const Title* previous =
        index >= 3 ? &graph.titles[static_cast<std::size_t>(index - 1)] : nullptr;
    if (index == 0) {
        title.x = 0;
        title.y = static_cast<std::int16_t>(graph.frameHeight + 1500);
    } else if (index == 1) {
        title.x = -1200;
        title.y = graph.frameHeight;
        // This must come after the fonts are set above, since both branches there leave the text
        // horizontal.
        SetDirection(title, 900);
    } else if (previous && previous->inUse) {
        title.x = previous->x;
        // The height is negative, so subtracting moves the text down: with -24 it lands 960 units,
        // or 9.6 mm, below the previous one.
        title.y = static_cast<std::int16_t>(previous->y - 40 * previous->latinFont.lfHeight);
    } else {
        title.x = static_cast<std::int16_t>(graph.frameWidth / 2);
        title.y = static_cast<std::int16_t>(graph.frameHeight / 2);
    }
}

void PrepareArrow(Graph& graph, int index) {
    if (index < 0 || index >= kArrowCount) return;
    Arrow& arrow = graph.arrows[static_cast<std::size_t>(index)];
    // Unlike PrepareTitle there is no test for use: each call overwrites these fields, and fields
    // not named here keep their values.
    arrow.shape = kShapeFilledHead;
    arrow.color = kBlack;
    arrow.faceColor = kWhite;
    arrow.width = 40;
    arrow.headLength = 500;
    arrow.pitch = 300;
    arrow.lineType = kLineSolid;
    arrow.xReference = 0;
    arrow.yReference = 0;
    // The frame is held in 0.01 mm and the ends in millimetres: a width of 10000 gives x = 50.
    // Both ends share x, so the new arrow is vertical and 20 mm long.
    arrow.x1 = arrow.x2 = graph.frameWidth / 100.0 * 0.5;
    arrow.y1 = graph.frameHeight / 100.0 * 0.5;
    arrow.y2 = arrow.y1 + 20;
}

int NewDataEntry(Graph& graph, Services& services, std::string_view fileName,
                 std::int16_t pointCount, int index, Flag xErrorBar, Flag yErrorBar) {
    // An existing index only gets its count and error-bar flags changed, and fileName is not used.
    // Any other index, such as -1, appends a new entry.
    if (index >= 0 && index < graph.entryCount()) {
        DataEntry& entry = graph.entry(index);
        entry.pointCount = pointCount;
        entry.xErrorBar = xErrorBar;
        entry.yErrorBar = yErrorBar;
        return index;
    }
    if (graph.entryCount() >= kMaxEntries) {
        ShowError(
            services, "エラー",
            Arg(Tr("document", "%1個以上のファイルは開けません"), {std::to_string(kMaxEntries)}));
        return -1;
    }
    std::unique_ptr<DataEntry> entry(new (std::nothrow) DataEntry);
    if (!entry) return -1;
    InitDataEntry(*entry, pointCount, fileName, xErrorBar, yErrorBar);
    graph.entries.push_back(std::move(entry));
    return graph.entryCount() - 1;
}

int AttachDataFile(Graph& graph, Services& services, int index, std::string_view fileName,
                   std::int16_t xColumn, std::int16_t yColumn, std::int16_t skipLines,
                   std::int16_t maxLines, Flag xErrorBar, Flag yErrorBar) {
    if (index < 0 || index >= graph.entryCount()) {
        // The limit is tested here before NewDataEntry would do so, so a full graph shows this
        // message and not a second one.
        if (graph.entryCount() >= kMaxEntries) {
            ShowError(services, "Error", FormatLimit("cannot open over %d files"));
            return -1;
        }
        // Passing -1 forces an append; the point count starts at 0.
        index = NewDataEntry(graph, services, fileName, 0, -1, xErrorBar, yErrorBar);
        if (index < 0) return -1;
    }
    DataEntry& entry = graph.entry(index);
    // Counts and point range go back to 0 for new and reused entries alike, so nothing refers to
    // points from an earlier file.
    entry.countAbsolute = 0;
    entry.pointCount = 0;
    entry.xErrorBar = xErrorBar;
    entry.yErrorBar = yErrorBar;
    entry.xColumn = xColumn;
    entry.yColumn = yColumn;
    entry.skipLines = skipLines;
    entry.maxLines = maxLines;
    entry.firstPoint = 0;
    entry.lastPoint = 0;
    return index;
}

void RemoveDataEntry(Graph& graph, int index) {
    if (index < 0 || index >= graph.entryCount()) return;
    auto position = graph.entries.begin() + index;
    ReleaseEntry(*position);
    // Later entries move down by one, so an index kept elsewhere that lies beyond the removed one
    // no longer fits.
    graph.entries.erase(position);
}

int KindIndex(Kind kind) {
    // The inverse of kKindsByIndex by linear search; a kind missing from the table gives -1, which
    // callers must not use as an index.
    for (std::size_t i = 0; i < kKindsByIndex.size(); ++i) {
        if (kKindsByIndex[i] == kind) return static_cast<int>(i);
    }
    return -1;
}

std::string KindSuffix(const DataEntry& entry) {
    // Each suffix starts with a space so it can be appended directly to a name; kinds without a
    // case give an empty string. The texts are code page 932 bytes.
    switch (entry.kind) {
        case Kind::Polynomial:
            return " (F\x91\xbd\x8d\x80\x8e\xae)";  // " (F多項式)"
        case Kind::Spline:
            switch (entry.degree) {
                case 0:
                    return " (SPL\x81\x60S)";  // " (SPL～S)"
                case 1:
                    return " (SPL\x81\x60P)";  // " (SPL～P)"
                case 2:
                    return " (SPL \x81\x5a)";  // " (SPL 〇)"
                default:
                    return " (SPL ? )";
            }
        case Kind::Function:
            return " (CAL)";
        case Kind::Exponential:
            return " (F\x8e\x77\x90\x94)";  // " (F指数)"
        case Kind::Logarithmic:
            return " (F\x91\xce\x90\x94)";  // " (F対数)"
        case Kind::Power:
            return " (F\x82\xd7\x82\xab)";  // " (Fべき)"
        case Kind::General:
            return " (F\x88\xea\x94\xca)";  // " (F一般)"
        case Kind::ExternalDrawn:
        case Kind::ExternalHidden:
            // External kinds have no fixed label and show the name stored in the entry.
            return " (" + entry.analysisName.str() + ")";
        default:
            return "";
    }
}

}  // namespace vexo
