// Data references « #DDCC »: a column of one of the graph's data files as an operand.
#pragma once

#include <string_view>

#include "document/graph_model.h"
#include "expr/array_operations.h"

namespace vexo::expr {

enum class DataReferenceResult { Ok, NotFound, NoMemory };

// Reads the column that the name « #DDCC » refers to into `out` (pool.count()
// elements): DD the data number (00 the current entry, 01 the graph's first
// entry), CC the column from 01 (field 0) to 41. Element k is the column's
// k-th value while values last, kMissingValue beyond. NotFound when the digits
// are not digits, the entry or the column does not exist, or the file cannot
// be read. The entry's stored point count and index range are kept.
DataReferenceResult ReadDataReference(Graph* graph, int currentEntry, std::string_view name,
                                      ArrayPool& pool, Operand& out);

}  // namespace vexo::expr
