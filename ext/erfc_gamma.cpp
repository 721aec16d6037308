// Polynomial approximations of erfc and Gamma with the classic seven- and nine-term
// coefficient sets (Abramowitz and Stegun 7.1.28 and 6.1.36).
#include "ext/erfc_gamma.h"

#include <array>

namespace vexo::ext {
namespace {

// erfc(v) = 1 / (1 + a1 v + ... + a6 v^6)^16, Abramowitz and Stegun 7.1.28.
constexpr std::array<double, 6> kErfcCoefficients = {0.0705230784, 0.0422820123, 0.0092705272,
                                                     0.0001520143, 0.0002765672, 0.0000430638};

// Gamma(1 + f) = 1 + b1 f + ... + b8 f^8 for 0 <= f <= 1, Abramowitz and Stegun 6.1.36.
constexpr std::array<double, 8> kGammaCoefficients = {-0.577191652, 0.988205891,  -0.897056937,
                                                      0.918206857,  -0.756704078, 0.482199394,
                                                      -0.193527818, 0.035868343};

// 1 + c[0] v + c[1] v^2 + ... by Horner's rule.
template <std::size_t N>
double OnePlusPolynomial(const std::array<double, N>& c, double v) {
    double sum = 0.0;
    for (std::size_t i = N; i-- > 0;) sum = (sum + c[i]) * v;
    return 1.0 + sum;
}

}  // namespace

double ErfcApproximation(double v) {
    double p = OnePlusPolynomial(kErfcCoefficients, v);
    // The 16th power by squaring four times.
    for (int i = 0; i < 4; ++i) p *= p;
    return 1.0 / p;
}

double GammaApproximation(double v) {
    // Reduce v to f in (0, 1]; e collects every reduced value, f included.
    double e = 1.0;
    while (v > 1.0) {
        v -= 1.0;
        e *= v;
    }
    double f = v;
    return OnePlusPolynomial(kGammaCoefficients, f) * e / f;
}

}  // namespace vexo::ext
