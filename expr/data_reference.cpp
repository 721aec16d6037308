// Data references « #DDCC »: the column is read afresh from the entry's file in
// column mode, without disturbing the point count the entry last stored.
#include "expr/data_reference.h"

#include <algorithm>

#include "data/column_reader.h"

namespace vexo::expr {
namespace {

constexpr int kMaxColumn = 41;

bool TwoDigits(std::string_view text, int& value) {
    if (text[0] < '0' || text[0] > '9' || text[1] < '0' || text[1] > '9') return false;
    value = (text[0] - '0') * 10 + (text[1] - '0');
    return true;
}

}  // namespace

DataReferenceResult ReadDataReference(Graph* graph, int currentEntry, std::string_view name,
                                      ArrayPool& pool, Operand& out) {
    // « #DDCC » exactly: a longer or shorter name refers to no column.
    int number = 0;
    int column = 0;
    if (name.size() != 5 || !TwoDigits(name.substr(1, 2), number) ||
        !TwoDigits(name.substr(3, 2), column)) {
        return DataReferenceResult::NotFound;
    }
    int index = number == 0 ? currentEntry : number - 1;
    if (graph == nullptr || index < 0 || index >= graph->entryCount()) {
        return DataReferenceResult::NotFound;
    }
    if (column < 1 || column > kMaxColumn) return DataReferenceResult::NotFound;
    DataEntry& entry = graph->entry(index);
    const std::int16_t pointCount = entry.pointCount;
    const std::int16_t firstPoint = entry.firstPoint;
    const std::int16_t lastPoint = entry.lastPoint;
    std::optional<std::vector<double>> values = ReadDataColumns(entry, READ_COLUMN, column - 1);
    entry.pointCount = pointCount;
    entry.firstPoint = firstPoint;
    entry.lastPoint = lastPoint;
    if (!values) return DataReferenceResult::NotFound;
    out.array = pool.Acquire();
    if (!out.array) return DataReferenceResult::NoMemory;
    const std::size_t n = static_cast<std::size_t>(pool.count());
    const std::size_t read = std::min(values->size(), n);
    std::copy_n(values->begin(), read, out.array.get());
    std::fill(out.array.get() + read, out.array.get() + n, kMissingValue);
    return DataReferenceResult::Ok;
}

}  // namespace vexo::expr
