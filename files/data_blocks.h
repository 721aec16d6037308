// Data blocks: the data files and GRA files of a graph appended to a graph
// or combined file saved with its data ("[DATA]", then per file a header line
// with its name and date, its bytes, "[End of Data]"), and their extraction
// into the temporary directory on reading. Plotek DPM files carry the same
// blocks ended by "[EOF]".
#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "data/line_reader.h"
#include "document/graph_model.h"
#include "platform/file_io.h"
#include "platform/services.h"

namespace vexo {

class DataTitles;

// The blocks a read left in the temporary directory, by the plain file names
// their files have there.
using ExtractedBlocks = std::set<std::string>;

// The file `name` (a record path) has among `extracted`: its plain file
// name, else one that differs from it only in case; nullopt when none.
std::optional<std::string> ExtractedFileOf(const ExtractedBlocks& extracted, std::string_view name);

// Appends the blocks of one graph's files, each under its file title; a
// file named again later in the list (the same name exactly) is written only
// at its last place, and one that cannot be opened is left out.
// The caller writes "[DATA]" once before the first graph's blocks.
void WriteDataBlocks(const Graph& graph, File& file);
// The same with titles planned over several graphs (the combined file).
void WriteDataBlocks(const Graph& graph, File& file, const DataTitles& titles);

// Whether a save of `graph` with its data would carry all of them: none was
// lost when its file was read (dataIncomplete), and every data and GRA file
// it names can be opened for reading now.
bool CarriesAllData(const Graph& graph);

// Writes `graph` as a graph file saved with its data: the graph under its
// data titles, "[DATA]" and its blocks. Returns 1, or 0 when a write failed.
int WriteGraphFileWithData(const Graph& graph, File& file);

// Reads the blocks that follow in `reader` and extracts each file into
// `tempDirectory` (a record path), under its plain file name and with the
// date of its header. A file that exists with the same date is left alone;
// one with another date is overwritten only when the user agrees, or without
// asking when `quiet`. Without `dpmForm` the next line must be "[DATA]".
// Returns 1 when the input ended inside or after the blocks, 0 when the
// "[DATA]" line is missing. A target that cannot be created is reported,
// and so is every block when `tempDirectory` is empty: nothing is extracted.
// Only the blocks named in `referenced` are extracted when it is given (the
// others are passed over without a message). A block is written into a
// fresh file that is renamed over its target once complete; a target that
// is not a plain file, or has other links, is never replaced.
// `extracted`, when given, receives the plain name of every block whose file
// the temporary directory holds after this read: written now, there already
// with the header's date, or kept there at the user's word. `failures`, when
// given, receives how many of the blocks to be extracted could not be, or
// ended with the input: their data are missing or cut short.
int ReadDataBlocks(Services& services, LineReader& reader, bool dpmForm, bool quiet,
                   std::string_view tempDirectory,
                   const std::set<std::string>* referenced = nullptr,
                   ExtractedBlocks* extracted = nullptr, int* failures = nullptr);

// How block names and the files graphs name are matched: the plain file name
// of the last component, ASCII letters folded to lower case. nullopt for a
// name that gives no plain file name.
std::optional<std::string> BlockKey(std::string_view name);

// The keys of the blocks the files of `graphs` are read from.
std::set<std::string> ReferencedBlockNames(std::span<const Graph* const> graphs);

}  // namespace vexo
