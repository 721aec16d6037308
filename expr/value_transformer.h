// Puts the evaluator behind the data reader's value transformations.
#pragma once

namespace vexo {

// Installs SetUserConstants and EvaluateExpression as the data reader's value
// transformer (InstallValueTransformer), so that LoadDataPoints and
// GetDataExtent apply an entry's X and Y transformations. Call once at
// start-up, before the first read.
void InstallExpressionTransformer();

}  // namespace vexo
