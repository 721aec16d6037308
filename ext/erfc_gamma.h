// Polynomial approximations of the complementary error function and the gamma function,
// the element functions behind the external functions "erfc" and "gamma".
#pragma once

namespace vexo::ext {

// erfc(v) for 0 < v <= 10 by a rational approximation (absolute error below 3e-7).
double ErfcApproximation(double v);

// Gamma(v) for 0 < v < 57 by a polynomial for Gamma(1 + f), 0 < f <= 1, and the recurrence
// Gamma(v + 1) = v Gamma(v) (relative error below 4e-7).
double GammaApproximation(double v);

}  // namespace vexo::ext
