// The linear solver behind every least-squares fit: Gauss-Jordan elimination with partial
// pivoting on a private copy of the system.
#include <array>
#include <cmath>

#include "ext/vexoext.h"

namespace {

constexpr int kMaxUnknowns = VEXOEXT_MAX_UNKNOWNS;
// A pivot this small means the matrix is singular for all practical purposes.
constexpr double kPivotLimit = 1e-100;

// The augmented system [A | b], one row of n + 1 doubles per equation.
struct Augmented {
    int n = 0;
    std::array<double, kMaxUnknowns*(kMaxUnknowns + 1)> cells{};
    double& at(int row, int column) {
        return cells[static_cast<std::size_t>(row * (n + 1) + column)];
    }
};

// Among the rows not yet used as pivots, the one with the largest magnitude in `column`
// (the first on ties); -1 when that magnitude is below the pivot limit or not a number.
int ChoosePivotRow(Augmented& m, const std::array<bool, kMaxUnknowns>& used, int column) {
    int best = -1;
    double bestMagnitude = -1.0;
    for (int row = 0; row < m.n; ++row) {
        if (used[static_cast<std::size_t>(row)]) continue;
        double magnitude = std::fabs(m.at(row, column));
        if (magnitude > bestMagnitude) {
            best = row;
            bestMagnitude = magnitude;
        }
    }
    return (best >= 0 && bestMagnitude >= kPivotLimit) ? best : -1;
}

// Scales the pivot row to a unit pivot and clears `column` from every other row.
void EliminateColumn(Augmented& m, int pivotRow, int column) {
    int last = m.n;  // the right-hand side
    double pivot = m.at(pivotRow, column);
    for (int k = column; k <= last; ++k) m.at(pivotRow, k) /= pivot;
    for (int row = 0; row < m.n; ++row) {
        if (row == pivotRow) continue;
        double f = m.at(row, column);
        for (int k = column + 1; k <= last; ++k) m.at(row, k) -= f * m.at(pivotRow, k);
    }
}

}  // namespace

extern "C" VEXOEXT_API int GAUSSJORDAN(int n, const double* a, const double* b,
                                       double* x) noexcept {
    if (n < 1 || n > kMaxUnknowns || a == nullptr || b == nullptr || x == nullptr) return 0;
    Augmented m;
    m.n = n;
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) m.at(row, column) = a[row * n + column];
        m.at(row, n) = b[row];
    }
    std::array<bool, kMaxUnknowns> used{};
    std::array<int, kMaxUnknowns> pivotRowOf{};
    for (int column = 0; column < n; ++column) {
        int pivotRow = ChoosePivotRow(m, used, column);
        if (pivotRow < 0) return 0;
        EliminateColumn(m, pivotRow, column);
        used[static_cast<std::size_t>(pivotRow)] = true;
        pivotRowOf[static_cast<std::size_t>(column)] = pivotRow;
    }
    // An overflow on the way is no solution, even though every pivot was large enough.
    for (int j = 0; j < n; ++j) {
        x[j] = m.at(pivotRowOf[static_cast<std::size_t>(j)], n);
        if (!std::isfinite(x[j])) return 0;
    }
    return 1;
}
