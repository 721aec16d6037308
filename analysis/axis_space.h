// The space in which an axis of a given scale type is linear, as the spline
// curves need it: v for linear axes, log10 v for logarithmic ones, 1/v for
// reciprocal ones. Values outside an axis's domain become MISSING_VALUE.
#pragma once

#include <cmath>

#include "data/data_values.h"

namespace vexo {

// Scale types 1 and 3 are logarithmic, 2 and 4 reciprocal; anything else linear.
constexpr bool IsLogarithmicScale(int scaleType) {
    return scaleType == 1 || scaleType == 3;
}
constexpr bool IsReciprocalScale(int scaleType) {
    return scaleType == 2 || scaleType == 4;
}

// log10 v, valid for v > 1e-300.
inline double LogarithmicSpace(double v) {
    return v > 1e-300 ? std::log10(v) : MISSING_VALUE;
}
// 1/v, valid for |v| > 1e-100.
inline double ReciprocalSpace(double v) {
    return std::fabs(v) > 1e-100 ? 1 / v : MISSING_VALUE;
}

// A data value in the space of an axis of `scaleType`; an invalid value stays invalid.
inline double ToAxisSpaceOf(double v, int scaleType) {
    if (!IsValidValue(v)) return MISSING_VALUE;
    if (IsLogarithmicScale(scaleType)) return LogarithmicSpace(v);
    if (IsReciprocalScale(scaleType)) return ReciprocalSpace(v);
    return v;
}

}  // namespace vexo
