// The line-type and plot-type lists that several dialog forms show: a combo box
// of the line-type names, and a combo box of plot types whose items draw their
// marker with its label.
#pragma once

#include <QComboBox>
#include <string>

namespace vexo {

// Fills `combo` with "線なし" … "二点鎖線" (line types 0 … 5) and, with
// `withArea`, "面" (6); the item index is the line type.
void FillLineTypeList(QComboBox& combo, bool withArea);

// Fills `combo` with `count` owner-drawn items, plot types 0 … count − 1 (29
// for data entries, 33 for dots), each drawn as its marker and its label
// ("なし", "縦棒", …; the dot shapes "連続直線", "多角形", "曲線", "閉曲線").
void FillPlotTypeList(QComboBox& combo, int count);

// The label written beside the marker of a plot-type item, UTF-8.
std::string PlotTypeItemLabel(int plotType);

}  // namespace vexo
