// Opening a file by its name (the file named on the command line): a graph,
// combined or Plotek parameter file goes to the graph set, anything else is
// attached to the current graph as a data file.
#pragma once

#include <string_view>

#include "document/graph_model.h"

namespace vexo {

class GraphSet;
class Services;

// Opens `path` (a record path). A file whose first line names a graph file
// format is read by GraphSet::LoadGraphFile (not quiet). Any other file is
// added as a data entry of the current graph with the reading settings of
// `defaults`, the axes are scaled to the data and the graph is marked
// modified. A file that cannot be opened gets the file message. Returns 1
// when the file was read or attached, 0 otherwise.
int OpenFileByName(GraphSet& graphs, Services& services, const DataEntry& defaults,
                   std::string_view path);

}  // namespace vexo
