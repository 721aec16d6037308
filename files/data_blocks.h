// Data blocks: the data files and GRA files of a graph appended to a graph
// or combined file saved with its data ("[DATA]", then per file a header line
// with its name and date, its bytes, "[End of Data]"), and their extraction
// into the temporary directory on reading. Plotek DPM files carry the same
// blocks ended by "[EOF]".
#pragma once

#include <string_view>

#include "data/line_reader.h"
#include "document/graph_model.h"
#include "platform/file_io.h"
#include "platform/services.h"

namespace vexo {

class DataTitles;

// Appends the blocks of one graph's files, each under its file title; a
// file named again later in the list (the same name exactly) is written only
// at its last place, and one that cannot be opened is left out.
// The caller writes "[DATA]" once before the first graph's blocks.
void WriteDataBlocks(const Graph& graph, File& file);
// The same with titles planned over several graphs (the combined file).
void WriteDataBlocks(const Graph& graph, File& file, const DataTitles& titles);

// Reads the blocks that follow in `reader` and extracts each file into
// `tempDirectory` (a record path), under its plain file name and with the
// date of its header. A file that exists with the same date is left alone;
// one with another date is overwritten only when the user agrees, or without
// asking when `quiet`. Without `dpmForm` the next line must be "[DATA]".
// Returns 1 when the input ended inside or after the blocks, 0 when the
// "[DATA]" line is missing. A target that cannot be created is reported,
// and so is every block when `tempDirectory` is empty: nothing is extracted.
int ReadDataBlocks(Services& services, LineReader& reader, bool dpmForm, bool quiet,
                   std::string_view tempDirectory);

}  // namespace vexo
