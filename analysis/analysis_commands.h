// The commands of the analysis menu "解析(&A)" beyond fits and splines: clearing analyses
// (659), evaluating a fit at one abscissa (666), drawing a function (656), the user
// constants (667) and the calculator (774, also F3).
#pragma once

#include <string>

#include "analysis/command_hooks.h"
#include "document/graph_model.h"

namespace vexo {

class Services;

// What the commands remember from one use to the next while the program runs. The shell
// keeps one for the program's lifetime.
struct AnalysisSession {
    double lastEvaluationX = 0;   // value evaluation: the last abscissa ("%g")
    std::string lastCalculation;  // calculator: the last text (UTF-8)
};

// 659 "&Clear": the entries chosen from "消去する最小二乗、スプラインの選択" (every analysed
// kind) become plain data (kind 1; settings blocks and coefficients stay); repaints and
// marks the graph and the document modified.
void ClearAnalyses(Graph& graph, Services& services, const AnalysisCommandHooks& hooks);

// 666 "値評価": for entries with a least-squares fit chosen from
// "最小二乗フィットによる値評価するファイルの選択", asks for X ("Ｘ値:", caption
// "最小二乗による値評価", offering the last value) and shows each entry's fitted value at X
// ("%g", caption "確認", error icon; -1e+300 without a valid fit).
void EvaluateFitCommand(Graph& graph, Services& services, AnalysisSession& session);

// 656 "任意関数描画(&A)": chooses a drawn-function entry from "結果代入するメモリーの選択" or
// adds "CALC.DAT" ("新規(&N)", or at once when there is none and the graph has room), asks
// for the function ("式:", caption "描画関数の入力", 79 characters) and its curve range
// ("SET_RENZOKU" without the outside-range check box); on OK in both the entry becomes a
// drawn function (kind 8) with the function as its Y transformation and the curve pen as its
// line. A "CALC.DAT" added for nothing is removed again. Repaints; the modified flags stay.
void DrawFunction(Graph& graph, Services& services, const AnalysisCommandHooks& hooks);

// 774: asks for an expression ("式:", caption "四則計算機", 50 characters, offering the last
// one), evaluates it once with x = y = 0 and the graph's user constants, and shows
// "%s=%lf" (caption "VexoWin") or "Over(Under)flow Error" (caption "確認"), both with the
// error icon. An evaluation error shows only the evaluator's message.
void Calculator(Graph& graph, Services& services, AnalysisSession& session);

}  // namespace vexo
