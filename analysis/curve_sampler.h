// The abscissae of an analysis curve: the entry's curve range, point count and
// spacing turned into P values, in data units or in an axis's space.
#pragma once

#include <vector>

#include "document/graph_model.h"

namespace vexo {

// The fewest and most points of a curve.
constexpr int kMinCurvePoints = 3;
constexpr int kMaxCurvePoints = 4000;

// Corrects the entry's curvePoints P to 3 … 4000 (P − 1 raised to 2, and
// lowered to 3999 from 4000 on), stores it and returns it.
int CorrectCurvePoints(DataEntry& entry);

// Fills `abscissae` with the entry's P curve abscissae, correcting and storing
// P, the range (from ≥ to gives to = from + 1) and the spacing (logarithmic
// needs from ≥ 1e-100, reciprocal from × to > 0, anything else becomes
// linear). `transformation` is the scale type of the axis whose space the
// values are wanted in: 0 data units; 1, 3 log10 space; 2, 4 reciprocal space
// (a logarithmic spacing on a reciprocal axis, or a reciprocal one on a
// logarithmic axis, falls back to linear and is stored so). The ends are the
// range's ends exactly (in that space); values outside the space are
// MISSING_VALUE. `abscissae` is resized to P.
void SampleCurveAbscissae(DataEntry& entry, std::vector<double>& abscissae, int transformation);

// A curve block for the entry: 2·P doubles, the P abscissae (as
// SampleCurveAbscissae with `transformation` makes them) then P ordinates set
// to MISSING_VALUE. Owned by the caller.
std::vector<double> MakeCurveBlock(DataEntry& entry, int transformation);

// Installs SampleCurveAbscissae (transformation 0) as the data reader's sampler
// of drawn-function abscissae. Call once at start-up.
void InstallCurveSampler();

}  // namespace vexo
