// Planning the titles of files saved with their graphs.
#include "files/data_titles.h"

#include <string>

#include "files/plain_file_name.h"
#include "platform/file_paths.h"
#include "platform/fixed_text.h"

namespace vexo {

bool HasDataFile(const DataEntry& entry) {
    return entry.kind != Kind::Function && entry.kind != Kind::NoFile;
}

// Entries come first, then GRA arrows, and repeated names stay in the list; Plan and
// WriteDataBlocks each drop the repeats themselves.
std::vector<std::string> DataFilesOf(const Graph& graph) {
    std::vector<std::string> files;
    for (const auto& entry : graph.entries) {
        if (HasDataFile(*entry)) files.push_back(entry->fileName.str());
    }
    for (const Arrow& arrow : graph.arrows) {
        if (arrow.inUse && arrow.shape == kShapeGra) files.push_back(arrow.graFile.str());
    }
    return files;
}

DataTitles::DataTitles(std::span<const Graph* const> graphs) {
    // Graphs are planned in order against the same set of used titles, so an earlier graph keeps
    // the plain title and a later one gets the number.
    for (const Graph* graph : graphs) Plan(*graph);
}

DataTitles::DataTitles(const Graph& graph) {
    Plan(graph);
}

void DataTitles::Plan(const Graph& graph) {
    for (const std::string& path : DataFilesOf(graph)) {
        if (titleByPath_.count(path)) continue;
        // The reader reduces names to plain file names; plan in that form.
        const std::string title = PlainFileName(FileTitleOf(path)).value_or("DATA");
        std::string candidate = title;
        // The split is at the last dot, so "a.b.dat" gives "a.b" and ".dat", and the number goes
        // before the extension.
        const std::size_t dot = title.rfind('.');
        const std::string stem = dot == std::string::npos ? title : title.substr(0, dot);
        const std::string extension = dot == std::string::npos ? "" : title.substr(dot);
        // Three different paths that all have the title "run.dat" become "run.dat", "run_2.dat"
        // and "run_3.dat".
        for (int n = 2; usedTitles_.count(candidate); ++n) {
            candidate = stem + "_" + std::to_string(n) + extension;
        }
        usedTitles_.insert(candidate);
        titleByPath_[path] = candidate;
    }
}

std::string DataTitles::TitleOf(std::string_view path) const {
    auto it = titleByPath_.find(std::string(path));
    // A path that was not planned gets its bare file title, which is not checked against the
    // titles in use.
    return it != titleByPath_.end() ? it->second : FileTitleOf(path);
}

}  // namespace vexo
