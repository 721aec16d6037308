// The failure messages of the analyses, shown through the services with the
// data file's title converted to UTF-8.
#pragma once

#include <string>

#include "document/graph_model.h"

namespace vexo {

class Services;

// The title of the entry's data file in UTF-8, "(Untitled)" when it has none.
std::string EntryTitle(const DataEntry& entry);

// A failed least-squares fit: while the entry's recomputePending flag is set,
// shows "%sの最小二乗に失敗しました" (caption "エラー", error icon) and clears the
// flag, so that the failure is reported once.
void ReportFitFailure(DataEntry& entry, Services& services);

}  // namespace vexo
