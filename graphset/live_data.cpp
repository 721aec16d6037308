// Following data files: the watched names, the coalescing and the refresh.
#include "graphset/live_data.h"

#include <algorithm>
#include <filesystem>

#include "graphset/graph_set.h"
#include "platform/file_paths.h"

namespace vexo {
namespace {

bool ReadsAFile(const DataEntry& entry) {
    return entry.kind != Kind::Function && entry.kind != Kind::NoFile && !entry.fileName.empty();
}

}  // namespace

std::optional<std::chrono::milliseconds> ChangeCoalescer::Notice(const std::string& path,
                                                                 Clock::time_point now) {
    pending_.insert(path);
    if (scheduled_) return std::nullopt;
    scheduled_ = true;
    if (!lastFlush_) return std::chrono::milliseconds(0);
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(now - *lastFlush_);
    return std::max(std::chrono::milliseconds(0), interval_ - since);
}

std::vector<std::string> ChangeCoalescer::Flush(Clock::time_point now) {
    std::vector<std::string> paths(pending_.begin(), pending_.end());
    pending_.clear();
    scheduled_ = false;
    lastFlush_ = now;
    return paths;
}

std::vector<std::string> WatchedDataFiles(const GraphSet& set) {
    std::set<std::string> paths;
    for (const auto& graph : set.Graphs()) {
        for (const auto& entry : graph->entries)
            if (ReadsAFile(*entry)) paths.insert(NativePath(entry->fileName.view()));
    }
    return {paths.begin(), paths.end()};
}

LiveRefresh RefreshChangedFiles(GraphSet& set, const std::vector<std::string>& nativePaths) {
    LiveRefresh result;
    const std::set<std::string> changed(nativePaths.begin(), nativePaths.end());
    for (const std::string& path : changed) {
        std::error_code error;
        if (!std::filesystem::exists(path, error)) result.missing.push_back(path);
    }
    for (const auto& graph : set.Graphs()) {
        bool touched = false;
        for (const auto& entry : graph->entries) {
            if (!ReadsAFile(*entry)) continue;
            const std::string path = NativePath(entry->fileName.view());
            if (!changed.contains(path)) continue;
            // A file that is gone leaves the entry and the picture of its last points.
            if (std::find(result.missing.begin(), result.missing.end(), path) !=
                result.missing.end())
                continue;
            entry->recomputePending = 1;
            ++result.entries;
            touched = true;
        }
        if (touched) graph->picture.reset();
    }
    return result;
}

}  // namespace vexo
