// The import of Plotek parameter files of version 5.3 (PRM: settings only;
// DPM: settings followed by data blocks ended by "[EOF]") into one graph.
// The file is only read; the graph is saved afterwards as a graph file.
#pragma once

#include "data/line_reader.h"
#include "document/graph_model.h"
#include "platform/services.h"

namespace vexo {

inline constexpr std::string_view kPlotekComment = "Converted from Plotek ver. 5.3 file";

// Reads the settings of a Plotek file from `reader`, positioned after its
// first line, into `graph`, which CreateGraph has just made: the entries with
// their plot settings and fits, the frame, the fonts, the masks, the texts,
// arrows, marker figures, the four axes and the placed GRA drawings. A file
// cut short leaves what it no longer holds at the defaults. Messages (the
// 51st entry) go through `services`. Returns 1. The caller sets the graph's
// file name, scaleSet and unchanged, reads a DPM file's data blocks, and
// resolves the data paths.
int ImportPlotekFile(Graph& graph, LineReader& reader, Services& services);

}  // namespace vexo
