// The settings lines of an external analysis (kinds 256 and 512) in a graph
// file: a line with a count c, then c lines whose form belongs to the
// extension library. Until the library's exports are linked here, the lines
// are kept as read in the entry's ExternalBlock and written back unchanged.
#pragma once

#include "document/graph_model.h"
#include "files/graph_lines.h"
#include "platform/file_io.h"
#include "platform/services.h"

namespace vexo {

// Writes the settings lines of `entry` (kind 256 or 512). An entry without a
// settings block writes the single line "0" (no lines follow), so that the
// reader, which always expects a count, stays on the file's lines.
void WriteExternalAnalysisSettings(const DataEntry& entry, File& file);

// Reads the count line and the lines after it into the entry's settings
// block, making the block when the entry has none.
void ReadExternalAnalysisSettings(DataEntry& entry, GraphLines& lines, Services& services);

}  // namespace vexo
