// The evaluator's entry points: the user constants, one evaluation with its
// message box, and the questions callers ask afterwards.
#include "expr/expression.h"

#include <string>

#include "expr/constant_table.h"
#include "expr/expression_parser.h"
#include "platform/services.h"

namespace vexo {
namespace {

std::string& ErrorText() {
    static std::string text;
    return text;
}

}  // namespace

void SetUserConstants(const std::array<double, kConstantCount>& constants) {
    expr::ConstantTable& table = expr::Constants();
    for (std::size_t k = 0; k < kConstantCount; ++k) {
        table.values[k] = constants[k];
        table.used[k] = false;
    }
}

bool EvaluateExpression(Services* services, Graph* graph, int count, double* xs, double* ys,
                        double* result, std::string_view expression, bool report,
                        int currentEntry) {
    // Records hold NUL-terminated texts: nothing after a NUL belongs to the expression.
    expression = expression.substr(0, expression.find('\0'));
    expr::EvaluationRequest request{expression, count, xs, ys, result, graph, currentEntry};
    const char* error = expr::Evaluate(request);
    if (error == nullptr) return true;
    ErrorText() = error;
    if (report && services != nullptr) {
        // A copy: showing the box may run other evaluations that replace the text.
        std::string text = ErrorText();
        ShowError(*services, kMathTransErrorCaption, text);
    }
    return false;
}

bool ConstantUsed(int index) {
    if (index < 0 || index >= kConstantCount) return false;
    return expr::Constants().used[static_cast<std::size_t>(index)];
}

double ConstantValue(int index) {
    if (index < 0 || index >= expr::kNamedConstantCount) return 0;
    return expr::Constants().values[static_cast<std::size_t>(index)];
}

const std::string& LastExpressionError() {
    return ErrorText();
}

}  // namespace vexo
