// The points of a data entry as its consumers see them: read, transformed and
// masked; their extent for axis scaling; and their limitation to the axes.
#pragma once

#include <optional>
#include <vector>

#include "data/data_values.h"
#include "document/graph_model.h"

namespace vexo {

class Services;

// X and Y values of an entry's points, in file order, owned by the caller.
struct DataPoints {
    std::vector<double> x;
    std::vector<double> y;
};

// Reads entry `entryIndex` of `graph` with ReadDataColumns in `mode` (any mode
// but READ_COLUMN), applies its X and Y transformations through the installed
// evaluator (both from the raw values, with the graph's user constants loaded),
// then the graph's masks: a point of a targeted entry whose X and Y are valid
// and strictly inside a mask's rectangle gets MASKED_VALUE in both arrays.
// Returns nullopt when nothing is read or a transformation fails; transformation
// errors (and a transformation switched on with no evaluator installed) are
// shown through `services` only while the entry's recomputePending flag is set,
// and the flag is then cleared.
std::optional<DataPoints> LoadDataPoints(Graph& graph, int entryIndex, ReadMode mode,
                                         Services& services);

// The range of the valid X and Y values of an entry, after transformation.
struct DataExtent {
    double xMin = 0;
    double xMax = 1;
    double yMin = 0;
    double yMax = 1;
};

// Reads entry `entryIndex` with READ_XY and applies its transformations as
// LoadDataPoints does but never shows a message; masks are not applied. A read
// or transformation that fails, or a coordinate without any valid value, keeps
// the start values 0 … 1.
DataExtent GetDataExtent(Services& services, Graph& graph, int entryIndex);

// Invalidates (MISSING_VALUE in both arrays) each of the entry's first
// `pointCount` points whose X or Y lies outside the stored range of its axis
// (U for xOnU, else X; R for yOnR, else Y), bounds included; an axis of scale
// type 2 compares the reciprocal, and a value of magnitude below 1e-100 lies
// outside it. An invalid value always lies outside. Returns the points kept.
int LimitToAxisRanges(const Graph& graph, int entryIndex, std::vector<double>& x,
                      std::vector<double>& y);

}  // namespace vexo
