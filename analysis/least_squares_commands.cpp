// The least-squares commands: choosing entries, their settings dialogs, the
// repaint that fits them, and the results.
#include "analysis/least_squares_commands.h"

#include "analysis/curve_range_dialog.h"
#include "analysis/entry_choice.h"
#include "analysis/lsq_dialog.h"
#include "analysis/result_dialog.h"
#include "analysis/user_function_dialog.h"
#include "platform/encoding.h"
#include "platform/services.h"

namespace vexo {
namespace {

// Both commands take the same path: choose entries, run two dialogs for each, repaint once, then
// show results. The set-up functions fit nothing themselves; they store settings and raise
// recomputePending, and the fitting happens during the repaint inside Finish. Finish must
// therefore stay between the set-up loop and the result loop, or the results shown would be those
// of an earlier fit. A dialog that doesn't end in Ok stops the set-up of its own entry, and the
// loop goes on with the next one.
constexpr int kLeastSquaresMask = 0xF2;
constexpr std::int16_t kDefaultCurvePoints = 101;

// The mask is the sum of the fit kinds 2, 16, 32, 64 and 128, which are single bits: kind 32 gives
// 32 & 0xF2 = 32, hence true.
bool CarriesLeastSquares(const DataEntry& entry) {
    return (static_cast<int>(entry.kind) & kLeastSquaresMask) != 0;
}

std::vector<int> ChooseFitEntries(Graph& graph, Services& services) {
    return ChooseEntryIndices(graph, services, "最小二乗するファイルの選択", 0x3F7);
}

// A new analysis's curve spans the X axis with 101 points in its spacing.
void DefaultCurveRange(const Graph& graph, DataEntry& entry) {
    const Axis& x = graph.axes[kAxisX];
    entry.curveFrom = x.from;
    entry.curveTo = x.to;
    entry.curvePoints = kDefaultCurvePoints;
    entry.spacing = x.scaleType;
}

// Runs once per command, even when every dialog was cancelled. Either hook may be empty, and
// calling an empty std::function would throw.
void Finish(Graph& graph, const AnalysisCommandHooks& hooks) {
    if (hooks.repaint) hooks.repaint(graph);
    graph.unchanged = 0;
    if (hooks.markModified) hooks.markModified(graph);
}

void SetUpModelFit(Graph& graph, Services& services, DataEntry& entry, Kind kind) {
    // An entry that already carries a fit reopens with its own degree, fixed point and curve
    // range; any other starts from degree 0, no fixed point and the axis range.
    const bool carried = CarriesLeastSquares(entry);
    if (!carried) {
        entry.degree = 0;
        entry.fitFlags = static_cast<std::int16_t>(entry.fitFlags & ~kFitThroughFixedPoint);
        entry.fixedX = 0;
        entry.fixedY = 0;
    }
    if (RunLsqDialog(services, entry, kind) != DialogEnding::Ok) return;
    entry.analysisBlock = std::monostate{};
    // The defaults go in before the range dialog runs, because that dialog works on the entry's
    // own fields.
    if (!carried) DefaultCurveRange(graph, entry);
    if (RunCurveRangeDialog(services, entry, true) != DialogEnding::Ok) return;
    // The kind changes only after both dialogs ended in Ok, together with the flag that makes
    // FitLinearModel fit afresh instead of redrawing from stored coefficients.
    entry.kind = kind;
    entry.recomputePending = 1;
}

// A copy of the settings of the graph's last general fit before `index`
// (or after it, unless the entry itself already carries kind 128), else the
// defaults; an entry of kind 128 that lost its block starts from zeros.
GeneralFitBlock InheritedBlock(const Graph& graph, int index) {
    // Later matches overwrite earlier ones: for index 3 with general fits at 1 and 5, the block of
    // 5 is copied. If entry 3 is itself of kind 128, the loop returns zeros on reaching it,
    // whatever it found before.
    const GeneralFitBlock* last = nullptr;
    for (int j = 0; j < graph.entryCount(); ++j) {
        const DataEntry& other = graph.entry(j);
        if (j == index && other.kind == Kind::General) {
            GeneralFitBlock zeros;
            zeros.freeFlags.fill(0);
            zeros.function = ExpressionText{};
            zeros.initialValues.fill(0);
            zeros.tolerance = 0;
            return zeros;
        }
        if (other.kind == Kind::General)
            if (auto* block = std::get_if<GeneralFitBlock>(&other.analysisBlock)) last = block;
    }
    return last != nullptr ? *last : GeneralFitBlock{};
}

void SetUpFunctionFit(Graph& graph, Services& services, int index) {
    DataEntry& entry = graph.entry(index);
    const bool carried = CarriesLeastSquares(entry);
    // A block left under another kind is dropped, so that the next test fetches inherited
    // settings. An entry of kind 128 that still has its block skips both steps and is edited in
    // place.
    if (entry.kind != Kind::General) entry.analysisBlock = std::monostate{};
    if (!std::holds_alternative<GeneralFitBlock>(entry.analysisBlock))
        entry.analysisBlock = InheritedBlock(graph, index);
    // This reference points into the variant, so analysisBlock must not be reassigned while it is
    // in use.
    auto& block = std::get<GeneralFitBlock>(entry.analysisBlock);
    if (RunUserFunctionDialog(services, block) != DialogEnding::Ok) return;
    if (!carried) DefaultCurveRange(graph, entry);
    if (RunCurveRangeDialog(services, entry, true) != DialogEnding::Ok) return;
    entry.kind = Kind::General;
    entry.recomputePending = 1;
    entry.degree = 8;
}

}  // namespace

void LeastSquaresByModel(Graph& graph, Services& services, Kind kind,
                         const AnalysisCommandHooks& hooks) {
    std::vector<int> chosen = ChooseFitEntries(graph, services);
    if (chosen.empty()) return;
    for (int i : chosen) SetUpModelFit(graph, services, graph.entry(i), kind);
    Finish(graph, hooks);
    for (int i : chosen) {
        DataEntry& entry = graph.entry(i);
        // A failed fit leaves resultValid at 0 and is passed over here. An entry whose dialog was
        // cancelled is still shown if it holds a valid earlier fit.
        if (CarriesLeastSquares(entry) && entry.resultValid)
            RunResultDialog(services, entry, LinearModelText(entry.kind));
    }
}

void LeastSquaresByFunction(Graph& graph, Services& services, const AnalysisCommandHooks& hooks) {
    std::vector<int> chosen = ChooseFitEntries(graph, services);
    if (chosen.empty()) return;
    for (int i : chosen) SetUpFunctionFit(graph, services, i);
    Finish(graph, hooks);
    for (int i : chosen) {
        DataEntry& entry = graph.entry(i);
        auto* block = std::get_if<GeneralFitBlock>(&entry.analysisBlock);
        if (entry.kind == Kind::General && entry.resultValid && block != nullptr)
            RunResultDialog(services, entry, Cp932ToUtf8(block->function.view()));
    }
}

}  // namespace vexo
