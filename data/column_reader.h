// Reading columns of numbers from an entry's data file, with the entry's header
// skip, line limit, read step, counting rules and adjacent averaging.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "data/data_values.h"
#include "document/graph_model.h"

namespace vexo {

// Reads the entry's data file afresh (nothing is kept between calls).
//
// Returns the first array of `mode` (see ReadMode), or nullopt without a
// message when the file cannot be opened, when READ_XERROR is asked with a
// negative X column or READ_YERROR with a negative Y column, or for a drawn
// function (kind 8) while no abscissa sampler is installed. The second array,
// in every mode but READ_COLUMN, is moved into `entry.values`; the caller owns
// both. READ_COLUMN leaves `entry.values` as it was.
//
// `column` is used by READ_COLUMN only: it takes the place of the X column (a
// negative column gives the line numbers), and the entry's Y column must still
// hold a number for a line to be taken. This is the form the expression
// evaluator uses for its data references #DDCC.
//
// Writes back into the entry: the step corrected to at least 1, negative
// averaging widths corrected to 0, `pointCount`, `firstPoint` 0 and `lastPoint`
// count - 1. At most kMaxDataPoints points are read. Outside READ_COLUMN the
// entry's positive X and Y averaging widths are applied to the two arrays.
// A drawn function (kind 8) opens no file: its abscissae come from the
// installed sampler and its second array holds zeros.
std::optional<std::vector<double>> ReadDataColumns(DataEntry& entry, ReadMode mode, int column = 0);

// The moving average of `values` over i - halfWidth … i + halfWidth, clipped
// to the array, of the valid values in each window; MISSING_VALUE where a
// window holds none. A width below 1 copies the values.
std::vector<double> AdjacentAverage(int halfWidth, std::span<const double> values);

}  // namespace vexo
