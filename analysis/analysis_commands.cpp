// The analysis commands beyond fits and splines: clear, value evaluation, function drawing
// and the calculator.
#include "analysis/analysis_commands.h"

#include <charconv>
#include <optional>

#include "analysis/curve_range_dialog.h"
#include "analysis/dialog_text.h"
#include "analysis/entry_choice.h"
#include "analysis/fit_evaluation.h"
#include "expr/expression.h"
#include "platform/encoding.h"
#include "platform/services.h"

namespace vexo {
namespace {

// Runs the menu commands that clear analyses, show fitted values, draw a function and calculate.
// The three graph commands first get their entries from ChooseDataEntries, then act on the marked
// indices or on the one returned; the calculator works without a list. Typed text passes through
// AskText, which turns UTF-8 into code page 932. AnalysisSession carries the last inputs from one
// use to the next, while repainting and marking as modified go through the hooks.
constexpr int kAnalysedMask = 0x3F6;
// 0xF2 is 2 + 16 + 32 + 64 + 128, the kinds fitted by least squares; the spline kind 4 and the
// external kinds 256 and 512 have no bit in it, so they are not listed for evaluation.
constexpr int kLeastSquaresMask = 0xF2;
constexpr int kDrawnFunctionMask = 8;
constexpr std::size_t kEvaluationTextSize = 50;
constexpr std::size_t kFunctionTextSize = 80;  // 79 characters
constexpr std::size_t kCalculatorTextSize = 50;
constexpr std::int16_t kDefaultCurvePoints = 101;
inline constexpr const char* kCalcFileName = "CALC.DAT";

// InputText with an edit of size − 1 bytes: the text typed, in code page 932 and cut there
// at a character boundary; nothing on Cancel or for characters code page 932 lacks.
std::optional<std::string> AskText(Services& services, const char* caption, const char* prompt,
                                   const std::string& initialText, std::size_t size) {
    TextInputResult answer = services.InputText({caption, prompt, initialText});
    if (!answer.accepted) return std::nullopt;
    std::optional<std::string> text = Utf8ToCp932(answer.text);
    if (!text) return std::nullopt;
    // Cutting at a plain byte count could split a double-byte character of code page 932 and leave
    // half of it at the end.
    text->resize(CharBoundaryPrefix(*text, size - 1));
    return text;
}

// "%lf" in the C locale.
std::string FormatFixed(double value) {
    // The longest double in this format has 309 digits before the point; with sign, point and six
    // decimals that is 317 characters, so 400 suffice and the result needs no error check.
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return std::string(buffer, result.ptr);
}

// The function a new drawn function starts from: that of the graph's last drawn function.
std::string DefaultFunction(const Graph& graph) {
    std::string function = "x";
    for (int i = 0; i < graph.entryCount(); ++i)
        if (graph.entry(i).kind == Kind::Function) function = graph.entry(i).yTransform.str();
    return function;
}

// Steps 2 to 5 of function drawing for one entry; true when it became a drawn function.
bool SetUpDrawnFunction(Graph& graph, Services& services, DataEntry& entry) {
    std::string function =
        entry.kind == Kind::Function ? entry.yTransform.str() : DefaultFunction(graph);
    // An entry that is not yet a drawn function takes its range and spacing from the X axis; an
    // existing one keeps its own, so editing it starts from its present curve.
    if (entry.kind != Kind::Function) {
        const Axis& x = graph.axes[kAxisX];
        entry.curveFrom = x.from;
        entry.curveTo = x.to;
        entry.curvePoints = kDefaultCurvePoints;
        entry.spacing = x.scaleType;
    }
    // The range dialog edits the curve pen, so the entry's line is lent to it here and copied back
    // only after OK.
    entry.curveLine = entry.line;
    entry.curveLineType =
        entry.lineType == kLineNone ? static_cast<std::int16_t>(kLineSolid) : entry.lineType;
    entry.plotType = 0;
    std::optional<std::string> text =
        AskText(services, "描画関数の入力", "式:", Cp932ToUtf8(function), kFunctionTextSize);
    if (!text) return false;
    if (RunCurveRangeDialog(services, entry, false) != DialogEnding::Ok) return false;
    entry.line = entry.curveLine;
    entry.lineType = entry.curveLineType;
    entry.kind = Kind::Function;
    entry.recomputePending = 1;
    entry.yTransform.assign(*text);
    entry.yTransformOn = 1;
    return true;
}

}  // namespace

void ClearAnalyses(Graph& graph, Services& services, const AnalysisCommandHooks& hooks) {
    EntryChoice choice;
    choice.title = "消去する最小二乗、スプラインの選択";
    choice.kindMask = kAnalysedMask;
    EntrySelection selection{};
    // Zero (nothing marked) and -1 (nothing to list or no dialog) both end here, before the graph
    // is touched.
    if (ChooseDataEntries(graph, services, choice, selection) <= 0) return;
    for (int i : SelectedEntries(graph, selection)) graph.entry(i).kind = Kind::Plain;
    if (hooks.repaint) hooks.repaint(graph);
    graph.unchanged = 0;
    if (hooks.markModified) hooks.markModified(graph);
}

void EvaluateFitCommand(Graph& graph, Services& services, AnalysisSession& session) {
    EntryChoice choice;
    choice.title = "最小二乗フィットによる値評価するファイルの選択";
    choice.kindMask = kLeastSquaresMask;
    EntrySelection selection{};
    if (ChooseDataEntries(graph, services, choice, selection) <= 0) return;
    std::optional<std::string> text =
        AskText(services, "最小二乗による値評価",
                "Ｘ値:", FormatDialogNumber(session.lastEvaluationX), kEvaluationTextSize);
    if (!text) return;
    double x = ReadDialogNumber(*text, text->size());
    session.lastEvaluationX = x;
    for (int i : SelectedEntries(graph, selection))
        ShowError(services, "確認", FormatDialogNumber(EvaluateFit(graph, i, x)));
}

void DrawFunction(Graph& graph, Services& services, const AnalysisCommandHooks& hooks) {
    EntryChoice choice;
    choice.title = "結果代入するメモリーの選択";
    choice.kindMask = kDrawnFunctionMask;
    choice.single = true;
    choice.takeSingleCandidate = false;  // "新規(&N)" must stay reachable
    choice.newAllowed = graph.entryCount() < kMaxEntries;
    EntrySelection selection{};
    // With single set the result is an index, so 0 is a valid choice and negative values mean
    // none; 100 stands for a new entry and has to be told apart before the value is used as an
    // index.
    int chosen = ChooseDataEntries(graph, services, choice, selection);
    int added = -1;
    if (chosen == kChoiceNew) {
        chosen = added = NewDataEntry(graph, services, kCalcFileName, 0, -1, 0, 0);
        if (added < 0) return;
    } else if (chosen < 0) {
        return;
    }
    bool drawn = SetUpDrawnFunction(graph, services, graph.entry(chosen));
    if (!drawn && added >= 0) RemoveDataEntry(graph, added);
    if (hooks.repaint) hooks.repaint(graph);
}

void Calculator(Graph& graph, Services& services, AnalysisSession& session) {
    std::optional<std::string> text =
        AskText(services, "四則計算機", "式:", session.lastCalculation, kCalculatorTextSize);
    if (!text) return;
    std::string shown = Cp932ToUtf8(*text);
    // Stored before the evaluation, so an expression that fails is offered again for correction.
    session.lastCalculation = shown;
    SetUserConstants(graph.constants);
    double x = 0, y = 0, result = 0;
    if (!EvaluateExpression(&services, &graph, 1, &x, &y, &result, *text, true, 0)) return;
    if (IsValidValue(result))
        ShowError(services, "VexoWin", shown + "=" + FormatFixed(result));
    else
        ShowError(services, "確認", "Over(Under)flow Error");
}

}  // namespace vexo
