// The form of "SET_GAUSS" ("Fitting Cond."): the peak-fit settings in two pages
// of three peaks.
#pragma once

#include <QWidget>

#include "analysis/peak_fit_dialog.h"

namespace vexo {

DialogEnding RunPeakFit(QWidget* parent, PeakFitDialog& model);

}  // namespace vexo
