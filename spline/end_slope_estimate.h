// The slope at an end knot estimated from the cubic through the four knots nearest that end
// (end condition 0 of the spline).
#pragma once

namespace vexo::knotwork {

// The slope at `origin` of the cubic a + b u + c u^2 + d u^3 through the four points
// (x[i], y[i]), with u = x - origin, solved for b by Cramer's rule. Returns false when the
// determinant is 0 (two of the four abscissae coincide or their distances underflow).
bool EstimateEndSlope(const double* x, const double* y, double origin, double& slope);

}  // namespace vexo::knotwork
