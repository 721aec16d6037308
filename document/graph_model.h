// The graph model: the Graph record and every record inside it, with their
// defaults and limits, and the operations that create, initialise and free them.
// Lengths are 16-bit page units of 0.01 mm, x right and y down, relative to the
// frame corner; colours are 0x00BBGGRR; texts are code page 932 bytes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/fixed_text.h"

namespace vexo {

class Services;

using Colour = std::uint32_t;  // 0x00BBGGRR
using Flag = std::int16_t;     // 0 off, anything else on

constexpr int kMaxGraphs = 10;
constexpr int kMaxEntries = 50;
constexpr int kTitleCount = 52;  // 0 X-axis title, 1 Y-axis title, 2 … 51 free texts
constexpr int kArrowCount = 50;
constexpr int kDotCount = 50;
constexpr int kDotPoints = 10;
constexpr int kMaxMasks = 20;
constexpr int kConstantCount = 9;      // user constants a … i
constexpr int kCoefficientCount = 12;  // 0 … 9, then σ, then |r|

constexpr std::size_t kPathSize = 1024;  // path fields: up to 1023 bytes
constexpr std::size_t kCommentSize = 64;
constexpr std::size_t kTitleTextSize = 512;
constexpr std::size_t kExpressionSize = 200;
constexpr std::size_t kAnalysisNameSize = 8;
constexpr std::size_t kFaceNameSize = 32;

constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kBlack = 0;

using PathText = FixedText<kPathSize>;
using ExpressionText = FixedText<kExpressionSize>;

// The name a graph file gave a data or GRA file that was not found when the
// graph was read: the record's path then says where the file was looked for,
// and saving writes the name back exactly as it was stored, for as long as
// the path is still that one (choosing another file ends it).
struct UnfoundName {
    std::string stored;     // record path, as the file held it
    std::string lookedFor;  // the record path given in its place
    bool operator==(const UnfoundName&) const = default;
};

// The name a file writes for a record holding `path`.
inline std::string_view NameToWrite(std::string_view path, const UnfoundName& unfound) {
    if (!unfound.stored.empty() && path == unfound.lookedFor) return unfound.stored;
    return path;
}

// Line types: 0 none, 1 solid, 2 dashed, 3 dotted, 4 dash-dot, 5 dash-dot-dot,
// 6 filled area (data entries and drawn curves only).
enum LineType : std::int16_t {
    kLineNone = 0,
    kLineSolid = 1,
    kLineDashed = 2,
    kLineDotted = 3,
    kLineDashDot = 4,
    kLineDashDotDot = 5,
    kLineArea = 6,
};

struct LineStyle {
    std::int16_t width = 40;  // page units
    Colour color = kBlack;
    std::int16_t pitch = 300;  // dash period, page units
    bool operator==(const LineStyle&) const = default;
};

struct Brush {
    std::uint16_t style = 0;  // 0 solid, 1 hollow, 2 hatched
    Colour color = kWhite;
    std::int16_t hatch = 5;  // 0 horizontal … 5 diagonal cross
    bool operator==(const Brush&) const = default;
};

// Laid out as the platform's LOGFONT. The height is as the font dialog gives it
// for the screen (negative = character height); drawn as h·m/3 page units.
struct FontRecord {
    std::int16_t lfHeight = 0;
    std::int16_t lfWidth = 0;
    std::int16_t lfEscapement = 0;  // tenths of a degree, counter-clockwise
    std::int16_t lfOrientation = 0;
    std::int16_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;  // 0 Latin, 2 symbol, 128 Shift-JIS
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    FixedText<kFaceNameSize> lfFaceName;
    bool operator==(const FontRecord&) const = default;
};

// Default fonts of the tables: the tick labels ("Times New Roman", -24) and
// the symbol characters of the text markup ("Symbol", italic, charset 2).
FontRecord DefaultLabelFont();
FontRecord DefaultSymbolFont();

struct TickStyle {
    Flag inside = 1;
    Flag outside = 0;
    LineStyle line;
    std::int16_t length = 300;           // page units
    std::int16_t lineType = kLineSolid;  // used for grid lines
    bool operator==(const TickStyle&) const = default;
};

enum AxisIndex : int { kAxisX = 0, kAxisY = 1, kAxisU = 2, kAxisR = 3 };

// Member defaults are those of a new axis except `spare1` (X 300, Y 1200, U 900,
// R 0) and `drawLabels` (X and Y 1), which CreateGraph sets per axis.
// Scale types: 0 linear, 1 log10 (exponent labels), 2 inverse (reciprocal
// labels), 3 log10 (plain labels), 4 inverse (plain labels).
struct Axis {
    double from = 0;
    double to = 100;
    double increment = 20;
    std::int16_t division = 1;
    std::int16_t spare1 = 0;
    std::int16_t spare2 = 100;
    Flag lineLimited = 0;
    std::int16_t rangeStart = 0;  // 1/10000 of the axis length
    std::int16_t rangeEnd = 10000;
    std::int16_t crossing = -1;    // -1 automatic, else tick index 0 … 19
    std::int16_t labelCount = -1;  // -1 all
    std::int16_t firstLabel = 0;
    std::int16_t labelInterval = 1;
    Flag plusSign = 0;
    Flag keepZeros = 0;
    Flag zeroAsZero = 1;
    std::int16_t intDigits = 5;
    std::int16_t decDigits = 5;
    double spareReal = 1.0;
    std::int16_t scaleType = 0;
    Flag autoStep = 1;
    Flag sameAs = 1;
    Flag draw = 1;
    Flag drawLabels = 0;
    Flag overflowDigits = 1;
    TickStyle majorTicks;
    TickStyle minorTicks{1, 0, {}, 150, kLineSolid};
    FontRecord labelFont = DefaultLabelFont();
    Colour labelColor = kBlack;
    std::int16_t labelShiftX = 0;
    std::int16_t labelShiftY = 0;
    bool operator==(const Axis&) const = default;
};

// Analysis kinds of a data entry.
enum class Kind : std::int16_t {
    Plain = 1,
    Polynomial = 2,
    Spline = 4,
    Function = 8,  // drawn function: no data file is read
    Exponential = 16,
    Logarithmic = 32,
    Power = 64,
    General = 128,
    ExternalDrawn = 256,
    ExternalHidden = 512,
    NoFile = 1024,  // an entry without a data file that only the file formats know
};

// The kinds in the order of the graph file's kind index 0 … 10.
constexpr std::array<Kind, 11> kKindsByIndex = {
    Kind::Plain,         Kind::Polynomial,     Kind::Spline, Kind::Function,
    Kind::Exponential,   Kind::Logarithmic,    Kind::Power,  Kind::General,
    Kind::ExternalDrawn, Kind::ExternalHidden, Kind::NoFile};

// Settings block of a general-function fit (kind 128).
struct GeneralFitBlock {
    std::array<std::int16_t, kConstantCount> freeFlags{1, 1, 1, 1, 1, 1, 1, 1, 1};
    ExpressionText function{"a*x+b"};
    std::array<ExpressionText, kConstantCount> derivatives{};  // empty: numerical
    std::array<double, kConstantCount> initialValues{1, 1, 1, 1, 1, 1, 1, 1, 1};
    double tolerance = 0.1;  // percent
    bool operator==(const GeneralFitBlock&) const = default;
};

// Settings block of an external analysis (kinds 256, 512): bytes whose layout
// belongs to the extension library.
struct ExternalBlock {
    std::vector<std::uint8_t> bytes;
    bool operator==(const ExternalBlock&) const = default;
};

using AnalysisBlock = std::variant<std::monostate, GeneralFitBlock, ExternalBlock>;

// The well-conditioned form of a linear-model fit: the model's polynomial in
// t = (u − centre)/scale, u being x or ln x as the kind says, with |t| ≤ 1 over
// the fitted points. Evaluated in place of the powers of x, which lose every
// digit when the abscissae lie far from zero; `powers` are the coefficients in
// powers of x it was converted to, so a table changed since is never paired
// with a stale form.
struct ScaledFit {
    double centre = 0;
    double scale = 0;  // 0: no form
    std::array<double, 10> coefficients{};
    std::array<double, 10> powers{};
    bool operator==(const ScaledFit&) const = default;
};

struct DataEntry {
    Flag countAbsolute = 0;
    Flag tabAsSpace = 0;
    Flag countValidOnly = 0;
    Flag outsideRange = 0;
    PathText fileName;
    UnfoundName unfound;         // fileName as stored, when reading did not find it
    std::vector<double> values;  // the last value array left by reading
    std::int16_t xColumn = 0;    // from 0; -1 = the line number
    std::int16_t yColumn = 1;
    std::int16_t pointCount = 0;
    std::int16_t skipLines = 0;
    std::int16_t maxLines = -1;  // negative: no limit (32000)
    std::int16_t readStep = 1;
    std::int16_t firstPoint = 0;
    std::int16_t lastPoint = 0;
    std::int16_t xAverage = 0;
    std::int16_t yAverage = 0;
    Flag xErrorBar = 0;
    Flag yErrorBar = 0;
    Flag resultValid = 0;
    Flag recomputePending = 1;
    Flag visible = 1;
    LineStyle line;
    std::int16_t lineType = kLineNone;
    std::int16_t plotType = 2;
    std::int16_t markerSize = 300;
    Flag xOnU = 0;
    Flag yOnR = 0;
    Flag xTransformOn = 0;
    Flag yTransformOn = 0;
    ExpressionText xTransform{"x"};
    ExpressionText yTransform{"y"};
    FixedText<kAnalysisNameSize> analysisName;
    Colour markerColor = kBlack;
    Brush markerBrush;
    AnalysisBlock analysisBlock;
    Kind kind = Kind::Plain;
    std::int16_t spacing = 0;  // 0 linear, 1 exponential, 2 reciprocal (3, 4 as 1, 2)
    LineStyle curveLine;
    std::int16_t curveLineType = kLineSolid;
    std::int16_t fitFlags = 0;  // bit 0: the fit passes through (fixedX, fixedY)
    double curveFrom = 0;
    double curveTo = 0;
    double fixedX = 0;
    double fixedY = 0;
    double barBase = 0;
    std::int16_t curvePoints = 0;
    std::int16_t degree = 0;                               // polynomial degree; kind 4: spline type
    std::array<double, kCoefficientCount> coefficients{};  // computed, never stored
    ScaledFit scaledFit;                                   // computed, never stored
    bool operator==(const DataEntry&) const = default;
};

constexpr std::int16_t kFitThroughFixedPoint = 1;

struct Box {
    std::int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const Box&) const = default;
};

// Zero-filled when not in use; PrepareTitle gives a new text its fonts and place.
struct Title {
    Flag inUse = 0;
    std::int16_t x = 0;
    std::int16_t y = 0;
    Box box;
    std::int16_t background = 1;  // 1 transparent, 2 opaque
    FontRecord latinFont;
    FontRecord japaneseFont;
    Colour color = kBlack;
    FixedText<kTitleTextSize> text;
    bool operator==(const Title&) const = default;
};

enum ArrowShape : std::int16_t {
    kShapeFilledHead = 0,
    kShapeOpenHead = 1,
    kShapeErrorBarEnd = 2,
    kShapeRectangle = 3,
    kShapeGra = 10,
};

// Zero-filled when not in use; PrepareArrow gives a new arrow its defaults.
struct Arrow {
    Flag inUse = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // mm from the frame corner, or axis values
    std::int16_t headLength = 0;  // head length / shadow length / GRA magnification (1/100 %)
    std::int16_t xReference = 0;  // 0 mm, 1 X axis, 2 U axis
    std::int16_t yReference = 0;  // 0 mm, 1 Y axis, 2 R axis
    std::int16_t pitch = 0;
    std::int16_t shape = kShapeFilledHead;
    std::int16_t width = 0;
    std::int16_t lineType = 0;
    Colour color = kBlack;
    Colour faceColor = kBlack;
    Box box;  // drawn ends (x1, y1), (x2, y2), page units
    std::array<std::int16_t, 2> midpoint{};
    PathText graFile;
    UnfoundName unfound;  // graFile as stored, when reading did not find it
    bool operator==(const Arrow&) const = default;
};

struct DotPoint {
    std::int16_t x = 0, y = 0;
    bool operator==(const DotPoint&) const = default;
};

struct Dot {
    Flag inUse = 0;
    std::int16_t plotType = 2;  // 0 … 32
    std::int16_t lineWidth = 40;
    Colour lineColor = kBlack;
    Colour dotColor = kBlack;
    std::int16_t lineLength = 1000;
    std::int16_t lineType = kLineNone;
    std::int16_t size = 300;
    std::int16_t pitch = 300;
    Box box;
    Brush brush;
    std::int16_t pointCount = 1;
    std::array<DotPoint, kDotPoints> points{};
    bool operator==(const Dot&) const = default;
};

struct Mask {
    std::int16_t target = 0;  // 0 all entries, n: data entry n - 1
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    bool operator==(const Mask&) const = default;
};

// The cached rendering of a graph's body; the shell derives the real picture.
class CachedPicture {
  public:
    virtual ~CachedPicture() = default;
};

// Every value of a graph that its file and the undo history keep: all of the
// Graph record but its cached picture and its data entries, which it owns.
struct GraphParameters {
    std::int16_t frameLeft = 4000;
    std::int16_t frameTop = 1500;
    std::int16_t frameWidth = 14000;
    std::int16_t frameHeight = 10000;
    Colour frameBkColor = kWhite;
    Flag scaleSet = 0;
    Flag unchanged = 1;
    // Some of the data that came with the graph's file could not be
    // extracted: a save with its data would lose them.
    bool dataIncomplete = false;
    std::int16_t spareWord = 0;
    PathText fileName;
    FixedText<kCommentSize> comment;
    std::int16_t magnification = 100;
    Box drawnExtent;
    LineStyle frameLine;
    std::int16_t frameType = 1;  // 0 grid, 1 frame, 2 half frame, 3 crossing axes
    Flag sharedZero = 0;
    std::array<Axis, 4> axes;
    std::array<Title, kTitleCount> titles;
    std::array<Arrow, kArrowCount> arrows;
    std::array<Dot, kDotCount> dots;
    FontRecord symbolFont = DefaultSymbolFont();
    std::array<double, kConstantCount> constants{};
    std::vector<Mask> masks;  // at most kMaxMasks
    bool operator==(const GraphParameters&) const = default;
};

// A number that names one Graph record for as long as the program runs, never
// reused: the undo history and the recovery copies identify graphs by it.
using GraphSerial = std::uint64_t;
GraphSerial NextGraphSerial();

struct Graph : GraphParameters {
    std::unique_ptr<CachedPicture> picture;           // none: render again at the next paint
    std::vector<std::unique_ptr<DataEntry>> entries;  // at most kMaxEntries
    GraphSerial serial = NextGraphSerial();

    int entryCount() const { return static_cast<int>(entries.size()); }
    int maskCount() const { return static_cast<int>(masks.size()); }
    DataEntry& entry(int index) { return *entries[static_cast<std::size_t>(index)]; }
    const DataEntry& entry(int index) const { return *entries[static_cast<std::size_t>(index)]; }
};

// A new graph with every default, its two axis titles prepared; nullptr when
// memory is exhausted. The name is copied into fileName unchanged.
std::unique_ptr<Graph> CreateGraph(std::string_view fileName);

// Releases the cached picture, then each data entry from the last to the first
// (its analysis block, then the entry), then the annotation tables, then the record.
void FreeGraph(std::unique_ptr<Graph>& graph);

// Copies the path into fileName; with `compose` the result is instead the
// drive and directory of `path` followed by `name`.
void SetGraphFileName(Graph& graph, std::string_view path, std::string_view name, bool compose);

// Moves the axis titles with the frame, then stores the four values (page units).
void SetFrame(Graph& graph, std::int16_t left, std::int16_t top, std::int16_t width,
              std::int16_t height);

void InitAxis(Axis& axis);
void InitLineStyle(LineStyle& style);
void InitDot(Dot& dot);
void InitDataEntry(DataEntry& entry, std::int16_t pointCount, std::string_view fileName,
                   Flag xErrorBar, Flag yErrorBar);

// Gives a title slot that is not in use its defaults and position and marks it in use.
void PrepareTitle(Graph& graph, int index);

// Gives an arrow slot the defaults of a new arrow (a vertical 20 mm arrow at the centre).
void PrepareArrow(Graph& graph, int index);

// With index -1 appends a new entry and returns its index; at the limit shows
// "%d個以上のファイルは開けません" and returns -1. With an existing index sets only
// that entry's point count and error-bar flags.
int NewDataEntry(Graph& graph, Services& services, std::string_view fileName,
                 std::int16_t pointCount, int index, Flag xErrorBar, Flag yErrorBar);

// The reading-settings form of NewDataEntry used by the file readers and the
// data-file commands; at the limit shows "cannot open over %d files".
int AttachDataFile(Graph& graph, Services& services, int index, std::string_view fileName,
                   std::int16_t xColumn, std::int16_t yColumn, std::int16_t skipLines,
                   std::int16_t maxLines, Flag xErrorBar, Flag yErrorBar);

// Releases entry `index` as FreeGraph would and closes the gap in the list.
// Text references and masks are renumbered by the caller (RenumberEntryReferences).
void RemoveDataEntry(Graph& graph, int index);

// The index of `kind` in the file's kind list 1, 2, 4, … 1024 (0 … 10).
int KindIndex(Kind kind);

// The list suffix of a derived entry (" (F多項式)", …) in code page 932; empty for plain data.
std::string KindSuffix(const DataEntry& entry);

}  // namespace vexo
