// The evaluator as the data reader's value transformer. The reader hands its raw
// arrays as read-only; they are copied so that an assignment « x=… » or « y=… »
// inside one transformation cannot change the raw values the other one reads.
#include "expr/value_transformer.h"

#include <algorithm>
#include <new>
#include <vector>

#include "data/data_hooks.h"
#include "expr/expression.h"
#include "platform/services.h"

namespace vexo {
namespace {

bool EvaluateTransformation(Services& services, Graph& graph, int entryIndex,
                            std::string_view expression, bool report, int count, const double* x,
                            const double* y, double* result) {
    std::vector<double> xs, ys;
    if (count >= 1) {
        try {
            xs.assign(x, x + count);
            ys.assign(y, y + count);
        } catch (const std::bad_alloc&) {
            // The evaluator's own message for exhausted memory, shown as it would show it.
            if (report) ShowError(services, kMathTransErrorCaption, "Not enough memory");
            return false;
        }
    }
    return EvaluateExpression(&services, &graph, count, xs.data(), ys.data(), result, expression,
                              report, entryIndex);
}

}  // namespace

void InstallExpressionTransformer() {
    InstallValueTransformer(ValueTransformer{
        [](const std::array<double, kConstantCount>& constants) { SetUserConstants(constants); },
        EvaluateTransformation});
}

}  // namespace vexo
