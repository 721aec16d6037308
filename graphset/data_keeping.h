// What a save of graphs asks before it could lose data: a graph whose data
// did not all come out of its file, saved with its data, would be saved
// without some of them; a graph whose data files live only in the session's
// folder, saved without its data, would name files that go at exit.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "document/graph_model.h"

namespace vexo {

class Services;

// Asks what the save of `graphs` to `path` (a record path) keeps, before
// anything is written; `withData` is the save's choice and may change.
// With data: when a graph's data are incomplete (CarriesAllData fails), a
// warning asks whether to save all the same. Without: when a graph reads a
// file out of `sessionFolder` (a record path ending in a separator), the
// question offers to save with the data (Yes), to copy those files beside
// `path` and name the copies in the graphs (No), or neither (Cancel). A copy
// replaces a file of its name only when the user agrees. Returns false when
// the save is not to go on (the user declined, or a copy failed and was
// reported).
bool KeepDataOnSave(std::span<Graph* const> graphs, std::string_view path,
                    std::string_view sessionFolder, bool& withData, Services& services);

}  // namespace vexo
