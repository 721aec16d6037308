// The two services the data reader takes from layers above it: the expression
// evaluator that applies value transformations, and the sampler of a drawn
// function's abscissae. Each is installed once at start-up by its owner.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "document/graph_model.h"

namespace vexo {

class Services;

// The expression evaluator as the reader uses it.
struct ValueTransformer {
    // Loads the graph's user constants a … i (clearing their used flags).
    std::function<void(const std::array<double, kConstantCount>& constants)> setUserConstants;
    // Evaluates `expression` (code page 932) over `count` points, x and y taken
    // from the two arrays, into `result` (`count` doubles, owned by the caller).
    // On failure shows the evaluator's message through `services` when `report`
    // is set, and returns false. `entryIndex` is the current entry (#00CC).
    std::function<bool(Services& services, Graph& graph, int entryIndex,
                       std::string_view expression, bool report, int count, const double* x,
                       const double* y, double* result)>
        evaluate;
};

// Installs the evaluator; an empty one (the default) makes every read of an
// entry with a transformation switched on fail with a message.
void InstallValueTransformer(ValueTransformer transformer);
const ValueTransformer& InstalledValueTransformer();

// Fills the abscissae of a drawn-function entry (kind 8) from its curve range,
// point count and spacing, correcting the count stored in the entry.
using CurveAbscissaeSampler = std::function<std::vector<double>(DataEntry& entry)>;

// Installs the sampler; without one a drawn-function entry reads nothing.
void InstallCurveAbscissaeSampler(CurveAbscissaeSampler sampler);
const CurveAbscissaeSampler& InstalledCurveAbscissaeSampler();

}  // namespace vexo
