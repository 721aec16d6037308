// A C++ owner of one spline of libknotwork: its knots and coefficient arrays,
// built with the same end condition at both ends and evaluated by value.
#pragma once

#include <utility>
#include <vector>

#include "spline/knotwork.h"

namespace vexo {

struct KnotSpline {
    std::vector<double> x, y, c1, c2, c3;

    // Takes the knots (x[k], y[k]); true when the library built the spline.
    bool Build(std::vector<double> knotsX, std::vector<double> knotsY, int condition) {
        x = std::move(knotsX);
        y = std::move(knotsY);
        c1.assign(x.size(), 0.0);
        c2.assign(x.size(), 0.0);
        c3.assign(x.size(), 0.0);
        return SPLINE(x.data(), y.data(), c1.data(), c2.data(), c3.data(), Count(), condition,
                      condition, 0, 0) == 1;
    }
    double At(double t) const {
        return SPLINEX(x.data(), y.data(), c1.data(), c2.data(), c3.data(), Count(), t);
    }
    int Count() const { return static_cast<int>(x.size()); }
};

}  // namespace vexo
