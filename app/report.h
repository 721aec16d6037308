// The analysis report of the command line: every analysis computed as a
// render computes it, then listed as the results dialog lists it, or as one
// JSON document.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "document/graph_model.h"

namespace vexo {

class CurveProvider;
class GraphSet;
class Services;

// The lines of the results dialog ("InformationDialog") for entry
// `entryIndex` with a valid result (UTF-8), as the dialog lists them: the
// model text, the coefficients, then σ and "|r|=…" for the least-squares
// kinds, or the extension library's lines for an external analysis. Empty for
// kinds without a results list (plain data, drawn functions, splines).
std::vector<std::string> ResultLines(Graph& graph, int entryIndex);

// Renders every graph of `set` onto a surface without output (with the
// analyses of `curves`) and writes to `out`: for each entry with an analysis
// its file name, then its ResultLines or "失敗しました" when the analysis has
// no valid result, a blank line after each; with `json` the document of
// every graph and analysed entry (coefficients, or for a peak fit each
// peak's intensity, position and FWHM, at %.17g; the curve as drawn in data
// units; invalid numbers and points as null). UTF-8; locale-independent.
void WriteReport(GraphSet& set, Services& services, CurveProvider& curves, std::ostream& out,
                 bool json);

}  // namespace vexo
