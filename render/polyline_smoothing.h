// Smoothing of polyline annotations through x(t), y(t) splines of the spline
// library: drawing geometry in page units.
#pragma once

#include <span>
#include <vector>

namespace vexo {

// A point of a polyline annotation, page units.
struct PolylinePoint {
    int x = 0;
    int y = 0;
    bool operator==(const PolylinePoint&) const = default;
};

// Smooths the m input points (for a closed curve the caller has appended the
// first point again) into 10·m points on x(t), y(t) splines over t = 0 … m−1
// (periodic ends when `closed`, natural ones otherwise), truncated toward
// zero; the first output point is the first input point, the last one the
// last input point. Returns the number of output points, or 0 (and `out`
// empty) when a spline cannot be made.
int SmoothPolyline(std::span<const PolylinePoint> points, bool closed,
                   std::vector<PolylinePoint>& out);

}  // namespace vexo
