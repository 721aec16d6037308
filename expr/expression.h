// The expression evaluator: user expressions (value transformations, drawn
// functions, fit models and their derivatives, the calculator) evaluated over
// whole arrays of doubles, one element per data point.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/data_values.h"
#include "document/graph_model.h"

namespace vexo {

class Services;

// The caption of the evaluator's message box.
inline constexpr const char* kMathTransErrorCaption = "Math trans error";

// Copies the graph's user constants into a … i and clears their used flags.
// Call it before evaluating anything that may read the constants.
void SetUserConstants(const std::array<double, kConstantCount>& constants);

// Evaluates `expression` (code page 932 bytes, cut at a NUL) over `count`
// elements and writes `count` doubles to `result`. Values at or below
// INVALID_LIMIT are invalid; every operation turns them into MISSING_VALUE.
// - `xs`, `ys`: the caller's arrays that x and y stand for, `count` doubles
//   each; an assignment « x=… » or « y=… » also writes them.
// - `result` may be `xs` or `ys` itself.
// - `graph`: whose entries the data references « #DDCC » read (null: none);
//   `currentEntry` (0-based) is the entry that « #00CC » stands for.
// - `count` must be at least 1; a smaller count fails with "Software error".
// On failure returns false, leaves `result` unspecified, keeps the error text
// (LastExpressionError) and, when `report` is set and `services` is given,
// shows it in an error box titled "Math trans error". Not re-entrant: the
// constant table, the used flags and the error text are program-wide.
bool EvaluateExpression(Services* services, Graph* graph, int count, double* xs, double* ys,
                        double* result, std::string_view expression, bool report, int currentEntry);

// Whether an evaluation since the last SetUserConstants read the constant
// a … i of `index` (0 … 8); false for any other index.
bool ConstantUsed(int index);

// The current value of a … i, n1 … n5, pi (index 0 … 14, in this order); 0
// for any other index. Assignments « a=… » change it until SetUserConstants.
double ConstantValue(int index);

// The message of the last failed evaluation ("Syntax error", …); empty before any.
const std::string& LastExpressionError();

}  // namespace vexo
