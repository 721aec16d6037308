// The recursive-descent parser that evaluates an expression over whole arrays as it reads it.
#pragma once

#include <string_view>

#include "document/graph_model.h"

namespace vexo::expr {

// What one evaluation reads and writes; see EvaluateExpression.
struct EvaluationRequest {
    std::string_view text;
    int count = 1;
    double* xs = nullptr;
    double* ys = nullptr;
    double* result = nullptr;
    Graph* graph = nullptr;
    int currentEntry = 0;
};

// Deepest nesting of parentheses, function calls and "^" right operands. An
// expression of at most 199 characters never reaches it; deeper input fails
// with "Not enough memory" instead of exhausting the stack.
constexpr int kMaxNesting = 200;

// Evaluates request.text into request.result. Returns nullptr on success,
// else the error text (a static string).
const char* Evaluate(const EvaluationRequest& request);

}  // namespace vexo::expr
