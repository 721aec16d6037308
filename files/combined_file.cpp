// Writing and reading the combined graph-and-data file.
#include "files/combined_file.h"

#include <string>

#include "files/data_blocks.h"
#include "files/data_titles.h"
#include "files/field_scanner.h"
#include "files/graph_file.h"
#include "files/graph_lines.h"
#include "platform/file_paths.h"

namespace vexo {

// Writes a set of graphs into one text file and reads such a file back. The writer shares one
// title plan between the graph sections and the data blocks, so the names stored in a graph match
// the block headers. The reader takes the parts in the order they were written, then resolves data
// paths last, since that step needs the names of the extracted blocks.
int WriteCombinedFile(File& file, std::span<const Graph* const> graphs,
                      const std::array<Flag, 4>& axisLinks, bool withData) {
    return WriteCombinedFile(file, graphs, {&axisLinks, withData, {}});
}

int WriteCombinedFile(File& file, std::span<const Graph* const> graphs,
                      const CombinedFileForm& form) {
    WriteLine(file, "%s", std::string(kCombinedLine).c_str());
    const int count = static_cast<int>(graphs.size());
    if (const std::array<Flag, 4>* links = form.axisLinks)
        WriteLine(file, " %d %d %d %d %d", count, (*links)[0], (*links)[1], (*links)[2],
                  (*links)[3]);
    else
        WriteLine(file, " %d", count);
    // Planned over all graphs before the first is written: if one reads /a/x.dat and another
    // /b/x.dat, the two get distinct titles.
    const DataTitles titles(graphs);
    for (int i = 0; i < count; ++i) {
        WriteLine(file, "[%s]", FileTitleOf(graphs[i]->fileName.view()).c_str());
        WriteGraphFile(*graphs[i], file, form.withData ? &titles : nullptr);
        if (form.afterGraph) form.afterGraph(i);
    }
    if (form.withData) {
        WriteLine(file, "%s", "[DATA]");
        for (const Graph* graph : graphs) WriteDataBlocks(*graph, file, titles);
    }
    return file.ErrorCode() == 0 ? 1 : 0;
}

CombinedFile ReadCombinedFile(LineReader& reader, Services& services, std::string_view path,
                              bool quiet, std::string_view tempDirectory,
                              const std::function<bool(int count)>& mayReplace) {
    CombinedFile result;
    GraphLines lines(reader);
    std::int16_t count = 0;
    // Only the first value is taken, so " 3 1 0 0 1" and " 3" both give 3.
    ScanValues(lines.Next(), count);
    if (mayReplace && !mayReplace(count)) {
        result.declined = true;
        return result;
    }
    for (int i = 0; i < count && !lines.AtEnd(); ++i) {
        const std::string title = BracketedName(lines.Next());
        const int type = IdentifyGraphFile(lines.Next());
        if (type < kVersion10 || type > kVersion15) break;
        std::unique_ptr<Graph> graph = CreateGraph(path);
        if (!graph) break;
        // Any graph may own blocks: the last one may have no data file at all.
        if (ReadGraphFile(*graph, reader, services, type)) result.embeddedData = 1;
        graph->scaleSet = 1;
        graph->unchanged = 1;
        // Must come before ResolveDataPaths, which takes the graph's directory from this name.
        SetGraphFileName(*graph, path, title, true);
        // A surplus graph is still parsed, which moves the reader on towards "[DATA]".
        if (result.graphs.size() < kMaxGraphs) result.graphs.push_back(std::move(graph));
    }
    ExtractedBlocks extracted;
    if (result.embeddedData) {
        std::vector<const Graph*> read;
        for (const auto& graph : result.graphs) read.push_back(graph.get());
        // Only kept graphs count here, so blocks that only dropped graphs name are passed over.
        const std::set<std::string> referenced = ReferencedBlockNames(read);
        ReadDataBlocks(services, reader, false, quiet, tempDirectory, &referenced, &extracted,
                       &result.failedBlocks);
        // Failures are counted, not tied to a graph, so one failed block marks them all.
        for (auto& graph : result.graphs) graph->dataIncomplete = result.failedBlocks > 0;
    }
    for (auto& graph : result.graphs) ResolveDataPaths(*graph, services, extracted, tempDirectory);
    return result;
}

}  // namespace vexo
