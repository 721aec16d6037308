// The sampler of curve abscissae with its corrections of the entry's range,
// point count and spacing.
#include "analysis/curve_sampler.h"

#include <algorithm>
#include <cmath>

#include "analysis/axis_space.h"
#include "data/data_hooks.h"

namespace vexo {
namespace {

enum Spacing : std::int16_t { kLinear = 0, kLogarithmic = 1, kReciprocal = 2 };

// The spacing the entry's range allows, stored back: 3 counts as logarithmic
// and 4 as reciprocal (the spacings of the X axis types 3 and 4), any other
// value than 1 … 4 as linear.
Spacing CorrectSpacing(DataEntry& entry) {
    const double from = entry.curveFrom;
    const double to = entry.curveTo;
    switch (entry.spacing) {
        case 1:
        case 3:
            if (from >= 1e-100) return kLogarithmic;
            break;
        case 2:
        case 4:
            if (from * to > 0) return kReciprocal;
            break;
        default:
            break;
    }
    entry.spacing = kLinear;
    return kLinear;
}

// Values u0 + i·(u1 − u0)/n with the ends exactly u0 and u1.
void Interpolate(std::vector<double>& out, double u0, double u1, int n) {
    out[0] = u0;
    for (int i = 1; i < n; ++i) out[static_cast<std::size_t>(i)] = u0 + i * (u1 - u0) / n;
    out[static_cast<std::size_t>(n)] = u1;
}

}  // namespace

int CorrectCurvePoints(DataEntry& entry) {
    int n = entry.curvePoints - 1;
    if (n < kMinCurvePoints - 1) n = kMinCurvePoints - 1;
    if (n >= kMaxCurvePoints) n = kMaxCurvePoints - 1;
    entry.curvePoints = static_cast<std::int16_t>(n + 1);
    return n + 1;
}

void SampleCurveAbscissae(DataEntry& entry, std::vector<double>& abscissae, int transformation) {
    const int n = CorrectCurvePoints(entry) - 1;
    abscissae.assign(static_cast<std::size_t>(n + 1), 0.0);
    if (!(entry.curveFrom < entry.curveTo)) entry.curveTo = entry.curveFrom + 1;
    Spacing spacing = CorrectSpacing(entry);
    const double from = entry.curveFrom;
    const double to = entry.curveTo;
    const bool logAxis = IsLogarithmicScale(transformation);
    const bool reciprocalAxis = IsReciprocalScale(transformation);
    // A spacing that does not match the axis's space is drawn linearly there.
    if ((spacing == kLogarithmic && reciprocalAxis) || (spacing == kReciprocal && logAxis)) {
        spacing = kLinear;
        entry.spacing = kLinear;
    }
    if (spacing == kLogarithmic) {
        Interpolate(abscissae, std::log10(from), std::log10(to), n);
        if (!logAxis)
            for (double& v : abscissae) v = std::pow(10.0, v);
        else
            return;
        abscissae.front() = from;
        abscissae.back() = to;
        return;
    }
    if (spacing == kReciprocal) {
        Interpolate(abscissae, 1 / from, 1 / to, n);
        if (reciprocalAxis) return;
        for (double& v : abscissae) v = 1 / v;
        abscissae.front() = from;
        abscissae.back() = to;
        return;
    }
    Interpolate(abscissae, from, to, n);
    if (logAxis)
        for (double& v : abscissae) v = LogarithmicSpace(v);
    else if (reciprocalAxis)
        for (double& v : abscissae) v = ReciprocalSpace(v);
}

std::vector<double> MakeCurveBlock(DataEntry& entry, int transformation) {
    std::vector<double> abscissae;
    SampleCurveAbscissae(entry, abscissae, transformation);
    std::vector<double> block(abscissae.size() * 2, MISSING_VALUE);
    std::copy(abscissae.begin(), abscissae.end(), block.begin());
    return block;
}

void InstallCurveSampler() {
    InstallCurveAbscissaeSampler([](DataEntry& entry) {
        std::vector<double> abscissae;
        SampleCurveAbscissae(entry, abscissae, 0);
        return abscissae;
    });
}

}  // namespace vexo
