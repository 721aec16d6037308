// The column reader: one pass over the data file with the counting rules of
// the entry, then adjacent averaging.
#include "data/column_reader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "data/data_file.h"
#include "data/data_hooks.h"
#include "data/field_scanner.h"
#include "data/line_reader.h"
#include "data/read_memo_store.h"

namespace vexo {

namespace {

constexpr std::size_t kLinePieceSize = 511;  // a longer line is read in pieces
constexpr std::size_t kArrayStep = 2048;

// The entry's reading settings, normalised for one read.
struct ReadPlan {
    ReadMode mode = READ_XY;
    int xColumn = 0;
    int yColumn = 1;
    long skipLines = 0;
    long limit = kMaxDataPoints;  // N
    int step = 1;
    bool absolute = false;
    bool validOnly = false;
    bool tabAsSpace = false;
};

ReadPlan PlanRead(DataEntry& entry, ReadMode mode, int column) {
    if (entry.readStep <= 0) entry.readStep = 1;
    if (entry.xAverage < 0) entry.xAverage = 0;
    if (entry.yAverage < 0) entry.yAverage = 0;
    ReadPlan plan;
    plan.mode = mode;
    plan.xColumn = entry.xColumn;
    plan.yColumn = entry.yColumn;
    if (mode == READ_COLUMN) plan.xColumn = column;
    if (mode == READ_XNEXT) plan.yColumn = plan.xColumn + 1;
    if (mode == READ_YNEXT) {
        plan.xColumn = entry.yColumn;
        plan.yColumn = plan.xColumn + 1;
    }
    plan.skipLines = std::max<long>(entry.skipLines, 0);
    plan.limit = entry.maxLines < 0 ? kMaxDataPoints : entry.maxLines;
    plan.step = entry.readStep;
    plan.absolute = entry.countAbsolute != 0;
    plan.validOnly = entry.countValidOnly != 0;
    plan.tabAsSpace = entry.tabAsSpace != 0;
    return plan;
}

// The counters of one read: physical line L, step counter c, data line D.
struct LineCounters {
    long physical = 0;
    int step = 0;
    long data = 0;
};

// A column value: the line number for a negative column, else the field.
ParsedNumber ColumnValue(FieldScanner& line, int column, const ReadPlan& plan,
                         const LineCounters& counters) {
    if (column >= 0) return line.Parse(column);
    if (plan.absolute) return {true, static_cast<double>(counters.physical)};
    return {true, static_cast<double>(counters.data + (plan.validOnly ? 1 : 0))};
}

// The end of an error bar: the value plus the offset in `field`.
double BarEnd(FieldScanner& line, int field, double value) {
    ParsedNumber offset = line.Parse(field);
    if (!offset.ok || !IsValidValue(offset.value) || !IsValidValue(value)) return MISSING_VALUE;
    return value + offset.value;
}

// Advances the step counter; true when this line is the one of its step taken.
bool TakeStep(LineCounters& counters) {
    ++counters.step;
    if (counters.step != 1) return false;
    ++counters.data;
    return true;
}

void StorePoint(FieldScanner& line, const ReadPlan& plan, double x, double y,
                std::vector<double>& first, std::vector<double>& second) {
    switch (plan.mode) {
        case READ_XERROR:
            first.push_back(BarEnd(line, plan.xColumn + 1, x));
            second.push_back(BarEnd(line, plan.xColumn + 2, x));
            break;
        case READ_YERROR:
            first.push_back(BarEnd(line, plan.yColumn + 1, y));
            second.push_back(BarEnd(line, plan.yColumn + 2, y));
            break;
        case READ_COLUMN:
            first.push_back(x);
            break;
        default:
            first.push_back(x);
            second.push_back(y);
            break;
    }
}

bool IsCommentLine(std::span<const char> line) {
    return !line.empty() && (line[0] == '#' || line[0] == '%' || line[0] == '\'');
}

// The loop over the file's lines; fills the arrays with the points taken.
void ReadPoints(LineReader& reader, const ReadPlan& plan, std::vector<double>& first,
                std::vector<double>& second) {
    LineCounters counters;
    while (std::optional<std::span<char>> line = reader.readLineInPlace(kLinePieceSize)) {
        ++counters.physical;
        if (counters.physical <= plan.skipLines) continue;
        if (counters.step >= plan.step) counters.step = 0;
        if (!plan.validOnly && !TakeStep(counters)) continue;
        if (IsCommentLine(*line)) continue;
        if (plan.absolute && counters.physical > plan.limit) break;
        NormalizeDataLine(line->data(), line->size(), plan.tabAsSpace);
        FieldScanner text(std::string_view(line->data(), line->size()));
        ParsedNumber x = ColumnValue(text, plan.xColumn, plan, counters);
        if (!x.ok) continue;
        ParsedNumber y = ColumnValue(text, plan.yColumn, plan, counters);
        if (!y.ok) continue;
        if (plan.validOnly && !TakeStep(counters)) continue;
        if (!plan.absolute && counters.data > plan.limit) break;
        StorePoint(text, plan, x.value, y.value, first, second);
        if (first.size() >= static_cast<std::size_t>(kMaxDataPoints)) break;
    }
}

// Room for every point the file can hold: a data line has at least two bytes
// and a line end, so no reallocation is needed while reading.
std::size_t ExpectedPoints(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || st.st_size <= 0) return kArrayStep;
    auto bound = static_cast<std::size_t>(st.st_size / 3 + 1);
    return std::min(bound, static_cast<std::size_t>(kMaxDataPoints));
}

void StoreCount(DataEntry& entry, std::size_t count) {
    entry.pointCount = static_cast<std::int16_t>(count);
    entry.firstPoint = 0;
    entry.lastPoint = static_cast<std::int16_t>(static_cast<int>(count) - 1);
}

std::optional<std::vector<double>> ReadDrawnFunction(DataEntry& entry, ReadMode mode) {
    const CurveAbscissaeSampler& sampler = InstalledCurveAbscissaeSampler();
    if (!sampler) return std::nullopt;
    std::vector<double> abscissae = sampler(entry);
    if (abscissae.size() > static_cast<std::size_t>(kMaxDataPoints))
        abscissae.resize(static_cast<std::size_t>(kMaxDataPoints));
    if (mode != READ_COLUMN) entry.values.assign(abscissae.size(), 0.0);
    StoreCount(entry, abscissae.size());
    return abscissae;
}

// The memo key of a read: the file as it is on disk and every setting the
// arrays depend on.
std::optional<ReadMemoKey> MemoKey(int fd, const DataEntry& entry, const ReadPlan& plan,
                                   int column) {
    ReadMemoKey key;
    struct stat st {};
    if (::fstat(fd, &st) != 0) return std::nullopt;
    key.file = FileIdentityOf(std::string(entry.fileName.view()), st);
    key.settings = {plan.mode,       plan.xColumn, plan.yColumn,   plan.skipLines,
                    plan.limit,      plan.step,    plan.absolute,  plan.validOnly,
                    plan.tabAsSpace, column,       entry.xAverage, entry.yAverage};
    return key;
}

// One pass over the open file and the averaging; the second array is left in `second`.
std::vector<double> ReadFile(int fd, const DataEntry& entry, const ReadPlan& plan,
                             std::vector<double>& second) {
    const std::size_t capacity = ExpectedPoints(fd);
    LineReader reader(fd);
    std::vector<double> first;
    first.reserve(capacity);
    if (plan.mode != READ_COLUMN) second.reserve(capacity);
    ReadPoints(reader, plan, first, second);
    reader.close();
    if (plan.mode == READ_COLUMN) return first;
    if (entry.xAverage > 0) first = AdjacentAverage(entry.xAverage, first);
    if (entry.yAverage > 0) second = AdjacentAverage(entry.yAverage, second);
    return first;
}

}  // namespace

std::optional<std::vector<double>> ReadDataColumns(DataEntry& entry, ReadMode mode, int column) {
    if (entry.kind == Kind::Function) return ReadDrawnFunction(entry, mode);
    if (mode == READ_XERROR && entry.xColumn < 0) return std::nullopt;
    if (mode == READ_YERROR && entry.yColumn < 0) return std::nullopt;
    int fd = OpenDataFile(entry.fileName.view());
    if (fd < 0) return std::nullopt;
    const ReadPlan plan = PlanRead(entry, mode, column);
    std::optional<ReadMemoKey> key;
    if (ReadMemoActive()) key = MemoKey(fd, entry, plan, column);
    if (const ReadMemoValue* memo = key ? FindMemoisedRead(*key) : nullptr) {
        ::close(fd);
        StoreCount(entry, memo->first.size());
        if (mode != READ_COLUMN) entry.values = memo->second;
        return memo->first;
    }
    std::vector<double> second;
    std::vector<double> first = ReadFile(fd, entry, plan, second);
    StoreCount(entry, first.size());
    if (key) MemoiseRead(std::move(*key), {first, second});
    if (mode != READ_COLUMN) entry.values = std::move(second);
    return first;
}

}  // namespace vexo
