// The settings lines of an external analysis (kinds 256 and 512) in a graph
// file: a line with a count c, then c lines whose form belongs to the
// extension library, which writes and reads them.
#pragma once

#include "document/graph_model.h"
#include "files/graph_lines.h"
#include "platform/file_io.h"
#include "platform/services.h"

namespace vexo {

// Writes the settings lines of `entry` (kind 256 or 512) with
// SAVEEXTERNALANALYZE. An entry without a settings block writes the single
// line "0" (no lines follow), so that the reader, which always expects a
// count, stays on the file's lines.
void WriteExternalAnalysisSettings(const DataEntry& entry, File& file);

// INITEXTERNALANALYZE (no dialog) on the entry's settings block, making it
// when the entry has none; then reads the count line and the lines after it,
// each handed to LOADEXTERNALANALYZE, or read and dropped when the library
// does not know the entry's analysisName.
void ReadExternalAnalysisSettings(DataEntry& entry, GraphLines& lines, Services& services);

}  // namespace vexo
