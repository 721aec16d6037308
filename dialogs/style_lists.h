// The item texts of the line-type and plot-type lists that several dialogs
// show (code page 932, as the dialog models hold their texts).
#pragma once

#include <string>
#include <vector>

namespace vexo {

// "線なし", "実線", "破線", "点線", "一点鎖線", "二点鎖線" (line types 0 … 5)
// and, where a filled area is allowed (the data-entry dialog), "面" (6).
std::vector<std::string> LineTypeNames(bool withArea);

// The number of plot types a list offers: 0 … 28 for data entries, 0 … 32 for dots.
constexpr int kEntryPlotTypeCount = 29;
constexpr int kDotPlotTypeCount = 33;

// The text written beside the marker of a plot-type item: "なし" (0), "縦棒"
// (13), "横棒" (26), "矩形" (27), "対角線" (28); empty for the others.
std::string PlotTypeLabel(int plotType);

}  // namespace vexo
