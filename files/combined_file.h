// The combined file (VXA): every graph of the set as a complete graph
// parameter file, each under its file title, optionally followed by the data
// blocks of all graphs. Paths are record paths (code page 932).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "data/line_reader.h"
#include "document/graph_model.h"
#include "platform/file_io.h"
#include "platform/services.h"

namespace vexo {

// Writes " VexoWin ver. 1.1  VXA file", the graph count with the four axis
// link flags, then each graph as "[title]" and its version 1.5 file; with
// `withData` then "[DATA]" and the data blocks of every graph, graph after
// graph, with titles made distinct over all graphs. The graphs are not
// changed (the caller marks them unchanged). Returns 1, or 0 when a write
// failed (file.ErrorCode() tells why).
int WriteCombinedFile(File& file, std::span<const Graph* const> graphs,
                      const std::array<Flag, 4>& axisLinks, bool withData);

// The variations of that file.
struct CombinedFileForm {
    // The four axis link flags on the count line; none for the embedding
    // server's native data, whose count line holds the graph count alone.
    const std::array<Flag, 4>* axisLinks = nullptr;
    bool withData = false;
    // Called with each graph's index once that graph is written.
    std::function<void(int index)> afterGraph;
};
int WriteCombinedFile(File& file, std::span<const Graph* const> graphs,
                      const CombinedFileForm& form);

struct CombinedFile {
    // The graphs in file order, each made by CreateGraph (path), read, its
    // scale-set flag and `unchanged` set, and named by the file's drive and
    // directory followed by its title. At most kMaxGraphs; graph blocks
    // beyond them are read and dropped.
    std::vector<std::unique_ptr<Graph>> graphs;
    // 1 when any graph read had its data appended.
    int embeddedData = 0;
    // How many of those data blocks could not be extracted (each graph is
    // then marked dataIncomplete).
    int failedBlocks = 0;
    // The caller declined to have graphs replaced: nothing was read.
    bool declined = false;
};

// Reads a combined file from `reader`, positioned after its first line; the
// file is at `path`. When any graph read had its data appended, the data
// blocks are extracted into `tempDirectory` (asking before overwriting unless
// `quiet`); then every graph's data paths are resolved. A graph block whose
// identification line names no graph file version ends the reading.
// `mayReplace`, when given, is asked with the file's graph count before any
// graph is read; false reads nothing and sets `declined`.
CombinedFile ReadCombinedFile(LineReader& reader, Services& services, std::string_view path,
                              bool quiet, std::string_view tempDirectory,
                              const std::function<bool(int count)>& mayReplace = {});

}  // namespace vexo
