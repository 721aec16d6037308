// Following data files: the watched names, the coalescing and the refresh.
#include "graphset/live_data.h"

#include <algorithm>
#include <filesystem>

#include "graphset/graph_set.h"
#include "platform/file_paths.h"
#include "render/axis_scaling.h"

namespace vexo {
namespace {

// WatchedDataFiles and RefreshChangedFiles share this test, so an entry is refreshed under the
// same condition as its file is watched.
bool ReadsAFile(const DataEntry& entry) {
    return entry.kind != Kind::Function && entry.kind != Kind::NoFile && !entry.fileName.empty();
}

}  // namespace

// Returns the delay after which the caller should flush, or nullopt when a flush is already due.
// The first notice gives 0. Later ones wait out the rest of the interval: if Interval() were 500
// ms, a flush 200 ms ago would give 300, and one 700 ms ago would give 0.
std::optional<std::chrono::milliseconds> ChangeCoalescer::Notice(const std::string& path,
                                                                 Clock::time_point now) {
    // Recorded before the scheduled test, so a path noticed while a flush is due still goes out
    // with it.
    pending_.insert(path);
    if (scheduled_) return std::nullopt;
    scheduled_ = true;
    if (!lastFlush_) return std::chrono::milliseconds(0);
    const auto since = std::chrono::duration_cast<std::chrono::milliseconds>(now - *lastFlush_);
    return std::max(std::chrono::milliseconds(0), Interval() - since);
}

// Must follow each delay Notice returns: until scheduled_ is cleared here, Notice only collects
// paths and asks for no further flush.
std::vector<std::string> ChangeCoalescer::Flush(Clock::time_point now) {
    std::vector<std::string> paths(pending_.begin(), pending_.end());
    pending_.clear();
    scheduled_ = false;
    lastFlush_ = now;
    return paths;
}

// The set leaves one path for a file that several entries read. Names go through NativePath as in
// RefreshChangedFiles, which compares them as strings.
std::vector<std::string> WatchedDataFiles(const GraphSet& set) {
    std::set<std::string> paths;
    for (const auto& graph : set.Graphs()) {
        for (const auto& entry : graph->entries)
            if (ReadsAFile(*entry)) paths.insert(NativePath(entry->fileName.view()));
    }
    return {paths.begin(), paths.end()};
}

AxisRanges RangesOf(const Graph& graph) {
    AxisRanges ranges;
    for (std::size_t a = 0; a < ranges.size(); ++a)
        ranges[a] = {graph.axes[a].from, graph.axes[a].to};
    return ranges;
}

// A trial scaling: PrepareAxes runs on the graph itself with scaleSet 0, the resulting ranges are
// copied, then the axes, scaleSet and the entries' pending marks are put back. The marks are
// restored by position, so the entries must keep their number and order meanwhile.
AxisRanges ScaledToData(Graph& graph, Services& services) {
    const std::array<Axis, 4> axes = graph.axes;
    const Flag scaleSet = graph.scaleSet;
    std::vector<Flag> pending;
    for (const auto& entry : graph.entries) pending.push_back(entry->recomputePending);
    graph.scaleSet = 0;
    PrepareAxes(graph, &services);
    const AxisRanges scaled = RangesOf(graph);
    graph.axes = axes;
    graph.scaleSet = scaleSet;
    for (std::size_t i = 0; i < pending.size(); ++i)
        graph.entries[i]->recomputePending = pending[i];
    return scaled;
}

// Decides for each graph whether its axes are what scaling to the data gives. With data scaling to
// 0 to 10, axes at 0 to 10 count as automatic and axes at 0 to 5 do not. Building a new map drops
// graphs that have left the set.
void AutomaticAxes::Note(GraphSet& set, Services& services) {
    std::map<const Graph*, Known> known;
    for (const auto& graph : set.Graphs()) {
        const AxisRanges now = RangesOf(*graph);
        auto it = known_.find(graph.get());
        // Ranges equal to the stored ones keep the earlier verdict without another trial, even if
        // the data has changed since.
        if (it != known_.end() && it->second.scaled == now) {
            known[graph.get()] = it->second;
            continue;
        }
        // A graph that has never been scaled scales itself at its next paint.
        if (!graph->scaleSet || graph->entries.empty()) continue;
        const AxisRanges scaled = ScaledToData(*graph, services);
        known[graph.get()] = {scaled, scaled == now};
    }
    known_ = std::move(known);
}

// The ranges are compared again because they may have been edited since Note; such a graph no
// longer counts as automatic.
bool AutomaticAxes::IsAutomatic(const Graph& graph) const {
    auto it = known_.find(&graph);
    return it != known_.end() && it->second.automatic && it->second.scaled == RangesOf(graph);
}

// Takes the present ranges as automatic without a trial, so call it only once the graph has been
// scaled; otherwise IsAutomatic would compare against the old ranges.
void AutomaticAxes::Rescaled(const Graph& graph) {
    known_[&graph] = {RangesOf(graph), true};
}

LiveRefresh RefreshChangedFiles(GraphSet& set, const std::vector<std::string>& nativePaths,
                                const AutomaticAxes* automatic) {
    LiveRefresh result;
    const std::set<std::string> changed(nativePaths.begin(), nativePaths.end());
    for (const std::string& path : changed) {
        std::error_code error;
        // The error_code overload does not throw; a path whose status cannot be read counts as
        // missing too.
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
        if (!touched) continue;
        // Dropped once per touched graph, however many of its entries changed.
        graph->picture.reset();
        // Axes not known to be automatic keep their ranges, and a null `automatic` leaves every
        // graph's scaling alone.
        if (automatic && automatic->IsAutomatic(*graph)) {
            graph->scaleSet = 0;
            result.rescaled.push_back(graph.get());
        }
    }
    return result;
}

}  // namespace vexo
