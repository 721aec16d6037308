// Four-knot slope estimate by Cramer's rule. The knots are taken relative to the end knot, so
// that the powers stay small and the slope there is the linear coefficient itself.
#include "spline/end_slope_estimate.h"

#include <array>

namespace vexo::knotwork {
namespace {

using Matrix4 = std::array<std::array<double, 4>, 4>;

// The 3 x 3 minor of m without row 0 and column `skip`.
double Minor(const Matrix4& m, int skip) {
    std::array<std::array<double, 3>, 3> r{};
    for (int row = 1; row < 4; ++row) {
        int out = 0;
        for (int column = 0; column < 4; ++column) {
            if (column == skip) continue;
            r[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(out++)] =
                m[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
        }
    }
    return r[0][0] * (r[1][1] * r[2][2] - r[1][2] * r[2][1]) -
           r[0][1] * (r[1][0] * r[2][2] - r[1][2] * r[2][0]) +
           r[0][2] * (r[1][0] * r[2][1] - r[1][1] * r[2][0]);
}

// Laplace expansion along row 0.
double Determinant(const Matrix4& m) {
    double sum = 0.0;
    for (int column = 0; column < 4; ++column) {
        double term = m[0][static_cast<std::size_t>(column)] * Minor(m, column);
        sum += (column % 2 == 0) ? term : -term;
    }
    return sum;
}

}  // namespace

bool EstimateEndSlope(const double* x, const double* y, double origin, double& slope) {
    Matrix4 powers{};
    for (std::size_t i = 0; i < 4; ++i) {
        double u = x[i] - origin;
        powers[i] = {1.0, u, u * u, u * u * u};
    }
    double determinant = Determinant(powers);
    if (determinant == 0.0) return false;
    Matrix4 replaced = powers;
    for (std::size_t i = 0; i < 4; ++i) replaced[i][1] = y[i];
    slope = Determinant(replaced) / determinant;
    return true;
}

}  // namespace vexo::knotwork
