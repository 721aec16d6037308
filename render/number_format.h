// Number formats of the tick labels: the label scale of an axis (labels shown
// times 10^F with a ×10ⁿ caption) and the text of one number label.
#pragma once

#include <string>

#include "document/graph_model.h"

namespace vexo {

// The digit settings as the formats use them: 0 … 8 each (values outside are
// taken as the nearest bound).
int ClampedDigits(int digits);

// The label scale F of an axis with this increment: with k = trunc(log10 |inc|),
// F = −k when k > 0 and intDigits ≤ k, −k + 1 when k ≤ 0 and −k ≥ decDigits,
// else 0. A zero or non-finite increment gives 0.
int LabelScale(double increment, int intDigits, int decDigits);

// The text of a number label for `value` (already scaled by 10^F) with the
// step `step` (scaled alike): "0" when |value| < step and the axis's
// zero-as-"0" flag is set; otherwise the value in fixed notation with the
// axis's decimal digits, a "+" before non-negative values when its plus-sign
// flag is set and, unless its keep-zeros flag is set, without trailing zeros of
// the fraction and then without a bare decimal point. Independent of the locale.
std::string FormatTickNumber(double value, double step, const Axis& axis);

}  // namespace vexo
