// The program's side of the extension library's external analyses: the menu entries and the
// version check of the main window, the commands 680 and 681 …, and what the renderer calls
// for an entry of kind 256 or 512 at each paint.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/command_hooks.h"
#include "document/graph_model.h"

namespace vexo {

class Services;

// The first command of the popup "特殊処理(&E)"; analysis i is command 681 + i.
constexpr int kFirstExternalCommand = 681;
constexpr int kMaxExternalAnalyses = 10;
constexpr int kExternalAboutCommand = 680;  // "&About DLL"

// One analysis of the library as the menu lists it. The texts are the library's (ASCII).
struct ExternalAnalysis {
    std::string name;      // "GAUSS_F", at most 7 characters
    std::string menuText;  // "&Gaussian fitting", the menu item's text
    int command = 0;       // 681 + index
    bool operator==(const ExternalAnalysis&) const = default;
};

// Whether an EXTERNALANALYZEABOUT result carries the interface version 2 in its low byte;
// otherwise shows "Incorrect version: VexoExt.dll" (caption "エラー", error icon).
bool CheckExtensionVersion(Services& services, int aboutResult);

// Main window creation: checks the library's version and, when it fits, lists its analyses
// (at most 10) for the popup "特殊処理(&E)". Nothing when the version is wrong: the message has
// been shown and the shell destroys the main window, which ends the program.
std::optional<std::vector<ExternalAnalysis>> RegisterExternalAnalyses(Services& services);

// Command 680 "&About DLL": the library's version box.
void ShowExtensionAbout(Services& services);

// Command 681 + k on the current graph: chooses entries ("%sするファイルの選択" with the menu
// text), shows the library's dialog for each (an entry whose dialog is cancelled loses its
// analysis), the curve range for those the library gives no point count, repaints (which
// fits) and marks the graph and the document modified; then shows each analysed entry's
// results ("InformationDialog" with "Result"), or "失敗しました" (caption "確認") for a failed fit.
void RunExternalAnalysisCommand(Graph& graph, Services& services, const ExternalAnalysis& analysis,
                                const AnalysisCommandHooks& hooks);

// At a paint, for an entry of kind 256 or 512 with its points (x[i], y[i]) as loaded: a
// pending recompute marks the result valid and is cleared; without a valid result shows
// "%sの %s に失敗しました" (file title, analysis name; caption "エラー") and returns −1; else
// fits (SETEXTERNALANALYZEFIRST) and returns the number of curves, clearing resultValid
// when that is 0 or less.
int RunExternalFirst(Services& services, DataEntry& entry, std::span<const double> x,
                     std::span<const double> y);

// At a paint, curve `curve` of an entry whose RunExternalFirst gave a positive count: the
// curve block (P abscissae over the entry's curve range in data units, P corrected, then P
// ordinates), owned by the caller; resultValid becomes the library's result. Nothing without
// a valid result.
std::optional<std::vector<double>> RunExternalSecond(DataEntry& entry, int curve,
                                                     std::span<const double> x,
                                                     std::span<const double> y);

// Every curve of an entry of kind 256 (from the last, the sum, down to the first peak) or,
// for kind 512, the fit alone and no curve: what the curve provider returns for these kinds.
std::vector<std::vector<double>> ComputeExternalCurves(Services& services, DataEntry& entry,
                                                       std::span<const double> x,
                                                       std::span<const double> y);

// The library's result lines of the entry (three per peak: intensity, position, FWHM).
std::vector<std::string> ExternalResultLines(DataEntry& entry);

}  // namespace vexo
