// The external analyses of the extension library on the program's side: registration, the
// analysis command, and the fit and curves at each paint.
#include "analysis/external_analysis.h"

#include <algorithm>

#include "analysis/curve_range_dialog.h"
#include "analysis/curve_sampler.h"
#include "analysis/entry_choice.h"
#include "analysis/external_host.h"
#include "analysis/fit_messages.h"
#include "analysis/result_dialog.h"
#include "ext/vexoext_block.h"
#include "platform/encoding.h"
#include "platform/services.h"
#include "platform/translation.h"

namespace vexo {
namespace {

constexpr int kExternalChoiceMask = 0x3F7;
constexpr std::int16_t kDefaultCurvePoints = 101;
constexpr int kMaxLibraryCurvePoints = 3999;

bool IsExternalKind(Kind kind) {
    return kind == Kind::ExternalDrawn || kind == Kind::ExternalHidden;
}

// The entry's settings bytes for the library; the handle is empty without an external block.
VexoExtBlock BlockOf(DataEntry& entry) {
    // Asking by pointer yields null when the variant holds another kind of block, where a plain
    // get would throw.
    auto* block = std::get_if<ExternalBlock>(&entry.analysisBlock);
    return block != nullptr ? ExternalBlockHandle(block->bytes) : VexoExtBlock{nullptr, 0};
}

// Steps 2 and 3 of the command for one entry: the library's dialog, then the entry's
// analysis kind, name and curve range. Returns whether the results are to be shown.
bool SetUpExternalAnalysis(Graph& graph, Services& services, DataEntry& entry,
                           const ExternalAnalysis& analysis) {
    // Makes the next paint fit again even if the last fit failed, since RunExternalFirst skips an
    // entry whose result is invalid and not pending.
    entry.recomputePending = 1;
    // Taken before the kind is overwritten below; it decides whether the old settings and the old
    // curve range survive.
    const bool carried = IsExternalKind(entry.kind);
    // Settings bytes are kept only when the same analysis is run again on the entry. Any other
    // block is dropped, so the library is not handed the settings of a different analysis.
    if (!(carried && entry.analysisName == analysis.name) &&
        !std::holds_alternative<std::monostate>(entry.analysisBlock))
        entry.analysisBlock = std::monostate{};
    if (!std::holds_alternative<ExternalBlock>(entry.analysisBlock))
        entry.analysisBlock = ExternalBlock{};
    auto& block = std::get<ExternalBlock>(entry.analysisBlock);
    int showResults = 0, drawCurves = 0;
    ExternalHost host(services);
    // A negative result removes the analysis, 0 leaves the curve range to the user, and a positive
    // one is the library's own point count.
    int result = InitExternalAnalysis(host.Window(), analysis.name.c_str(), block.bytes,
                                      &showResults, 0, &drawCurves);
    if (result < 0) {
        entry.kind = Kind::Plain;
        return false;
    }
    entry.analysisName.assign(analysis.name);
    // Only an entry new to external analyses takes its range and spacing from the X axis; a
    // repeated command keeps what was set before.
    if (!carried) {
        const Axis& x = graph.axes[kAxisX];
        entry.curveFrom = x.from;
        entry.curveTo = x.to;
        entry.curvePoints = kDefaultCurvePoints;
        entry.spacing = x.scaleType;
    }
    entry.kind = drawCurves != 0 ? Kind::ExternalDrawn : Kind::ExternalHidden;
    // The limit is applied before narrowing to 16 bits, so 5000 becomes 3999. A count below 3 is
    // raised to 3 later, when MakeCurveBlock corrects it.
    if (result > 0)
        entry.curvePoints = static_cast<std::int16_t>(std::min(result, kMaxLibraryCurvePoints));
    else
        RunCurveRangeDialog(services, entry, true);
    // Cancelling the range dialog does not undo the analysis: its ending is ignored, and the entry
    // keeps the range it had before the dialog.
    return showResults != 0;
}

}  // namespace

bool CheckExtensionVersion(Services& services, int aboutResult) {
    // Only the low byte is compared, so 0x0102 passes for interface version 2 while 0x0201 does
    // not.
    if ((aboutResult & 0xFF) == VEXOEXT_INTERFACE_VERSION) return true;
    ShowError(services, "エラー", "Incorrect version: VexoExt.dll");
    return false;
}

std::optional<std::vector<ExternalAnalysis>> RegisterExternalAnalyses(Services& services) {
    ExternalHost host(services);
    if (!CheckExtensionVersion(services, EXTERNALANALYZEABOUT(nullptr, host.Window(), 0)))
        return std::nullopt;
    std::vector<ExternalAnalysis> analyses;
    // Index −1 with null buffers asks only for the number of analyses; the loop then fetches the
    // texts one index at a time. A count of 0 or less gives an empty list, which still differs
    // from the nullopt of a wrong version.
    int count = REGISTEREXTERNALANALYZE(-1, nullptr, nullptr);
    for (int i = 0; i < count && i < kMaxExternalAnalyses; ++i) {
        char name[VEXOEXT_NAME_SIZE] = {};
        char menuText[VEXOEXT_MENU_TEXT_SIZE] = {};
        REGISTEREXTERNALANALYZE(i, name, menuText);
        analyses.push_back({name, menuText, kFirstExternalCommand + i});
    }
    return analyses;
}

void ShowExtensionAbout(Services& services) {
    ExternalHost host(services);
    EXTERNALANALYZEABOUT(nullptr, host.Window(), 1);
}

void RunExternalAnalysisCommand(Graph& graph, Services& services, const ExternalAnalysis& analysis,
                                const AnalysisCommandHooks& hooks) {
    EntryChoice choice;
    choice.title = Arg(Tr("analysis", "%1するファイルの選択"), {analysis.menuText});
    choice.kindMask = kExternalChoiceMask;
    EntrySelection selection{};
    if (ChooseDataEntries(graph, services, choice, selection) <= 0) return;
    std::vector<int> shown;
    for (int i = 0; i < graph.entryCount() && i < kMaxEntries; ++i) {
        if (!selection[static_cast<std::size_t>(i)]) continue;
        // The library's dialogs for all chosen entries come first, so one repaint then fits them
        // together. Entries that were cancelled or want no results stay out of the list.
        if (SetUpExternalAnalysis(graph, services, graph.entry(i), analysis)) shown.push_back(i);
    }
    // Must come before the results loop: the fit happens during this repaint, and resultValid,
    // read below, is set by it.
    if (hooks.repaint) hooks.repaint(graph);
    graph.unchanged = 0;
    if (hooks.markModified) hooks.markModified(graph);
    for (int i : shown) {
        DataEntry& entry = graph.entry(i);
        if (!IsExternalKind(entry.kind)) continue;
        if (entry.resultValid)
            RunResultDialog(services, entry, kExternalModelText, ExternalResultLines(entry));
        else
            ShowError(services, "確認", "失敗しました");
    }
}

int RunExternalFirst(Services& services, DataEntry& entry, std::span<const double> x,
                     std::span<const double> y) {
    // The result is presumed valid until the fit says otherwise. After a failed fit the flag stays
    // 0, so later paints stop at the message below without calling the library, until the command
    // sets the entry pending again.
    if (entry.recomputePending) {
        entry.resultValid = 1;
        entry.recomputePending = 0;
    }
    if (!entry.resultValid) {
        ShowError(services, "エラー",
                  Arg(Tr("analysis", "%1の %2 に失敗しました"),
                      {EntryTitle(entry), Cp932ToUtf8(entry.analysisName.view())}));
        return -1;
    }
    // The shorter span sets the count, so the library is not told of points that one of the arrays
    // lacks.
    int count = static_cast<int>(std::min(x.size(), y.size()));
    int curves = SETEXTERNALANALYZEFIRST(entry.analysisName.c_str(), BlockOf(entry), count,
                                         x.data(), y.data());
    if (curves <= 0) entry.resultValid = 0;
    return curves;
}

std::optional<std::vector<double>> RunExternalSecond(DataEntry& entry, int curve,
                                                     std::span<const double> x,
                                                     std::span<const double> y) {
    if (!entry.resultValid) return std::nullopt;
    // Creating the block may correct the entry's point count, so the count is taken from the
    // block: 202 doubles mean 101 abscissae, with the ordinates starting at offset 101.
    std::vector<double> block = MakeCurveBlock(entry, 0);
    int points = static_cast<int>(block.size() / 2);
    int count = static_cast<int>(std::min(x.size(), y.size()));
    // Each curve overwrites the flag. If the library reports 0 for one, this block is still
    // returned, but the calls for the remaining curves give nothing.
    entry.resultValid = static_cast<Flag>(
        SETEXTERNALANALYZESECOND(entry.analysisName.c_str(), BlockOf(entry), curve, points,
                                 block.data(), block.data() + points, count, x.data(), y.data()));
    return block;
}

std::vector<std::vector<double>> ComputeExternalCurves(Services& services, DataEntry& entry,
                                                       std::span<const double> x,
                                                       std::span<const double> y) {
    std::vector<std::vector<double>> curves;
    // The fit runs for hidden entries too, so their results can be shown although no curve is
    // drawn.
    int count = RunExternalFirst(services, entry, x, y);
    if (entry.kind != Kind::ExternalDrawn) return curves;
    // A count of 3 computes curves 2, 1 and 0. A count of 0 or −1 skips the loop, so a failed fit
    // yields no curves.
    for (int k = count - 1; k >= 0; --k) {
        if (auto curve = RunExternalSecond(entry, k, x, y)) curves.push_back(std::move(*curve));
    }
    return curves;
}

std::vector<std::string> ExternalResultLines(DataEntry& entry) {
    std::vector<std::string> lines;
    // The library calls back once per line with the context pointer, which carries the vector
    // because a lambda used as a plain function pointer cannot capture. Exceptions are caught
    // inside it so that none unwinds through the library; the lines gathered so far are kept.
    VexoExtList list{&lines, [](void* context, const char* line) {
                         try {
                             static_cast<std::vector<std::string>*>(context)->push_back(line);
                         } catch (...) {
                             // Out of memory: the list ends here.
                         }
                     }};
    ENDEXTERNALANALYZE(&list, entry.analysisName.c_str(), BlockOf(entry));
    return lines;
}

}  // namespace vexo
