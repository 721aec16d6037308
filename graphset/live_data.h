// Graphs that follow their data files while another program writes them: the
// files the open graphs read, the coalescing of bursts of change notices into
// at most one refresh per interval, and the refresh itself, which marks the
// entries of a changed file for reading and recomputing again.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vexo {

class GraphSet;
class Services;
struct Graph;

// Bursts of notices become one flush: the first notice after a flush
// schedules the next flush no earlier than the interval after the previous
// one; later notices only join it. The interval is `interval`, or six times
// what the last flush cost when that is longer, so that refreshing takes at
// most a sixth of the time however slow a redraw is.
class ChangeCoalescer {
  public:
    using Clock = std::chrono::steady_clock;
    explicit ChangeCoalescer(std::chrono::milliseconds interval = std::chrono::milliseconds(200))
        : interval_(interval) {}

    // A change of `path` at `now`: the delay after which Flush is to run when
    // this notice schedules it, nothing when a flush is already scheduled.
    std::optional<std::chrono::milliseconds> Notice(const std::string& path, Clock::time_point now);
    // The paths noticed since the last flush, in name order; the next notice
    // schedules a new flush.
    std::vector<std::string> Flush(Clock::time_point now);
    bool Scheduled() const { return scheduled_; }
    // What the last flush cost (reading and redrawing).
    void SetFlushCost(std::chrono::milliseconds cost) { cost_ = cost; }
    std::chrono::milliseconds Interval() const { return std::max(interval_, 6 * cost_); }

  private:
    std::chrono::milliseconds interval_;
    std::chrono::milliseconds cost_{0};
    std::set<std::string> pending_;
    bool scheduled_ = false;
    std::optional<Clock::time_point> lastFlush_;
};

// The native paths of the data files the set's entries read (every kind but
// the drawn function and "no file"), each once, in name order.
std::vector<std::string> WatchedDataFiles(const GraphSet& set);

// The from and to of the four axes.
using AxisRanges = std::array<std::pair<double, double>, 4>;
AxisRanges RangesOf(const Graph& graph);

// Which graphs have automatic axes: axes that scaling to the data gave, not
// ones read from a file or set by the user. A graph's axes are automatic
// while they equal what scaling to its data gives; that is worked out (the
// data files read) only when the axes differ from what it gave last time.
class AutomaticAxes {
  public:
    // Works out every graph of the set again where its axes changed.
    void Note(GraphSet& set, Services& services);
    bool IsAutomatic(const Graph& graph) const;
    // After a refresh scaled `graph` to its new data: its axes stay automatic.
    void Rescaled(const Graph& graph);

  private:
    struct Known {
        AxisRanges scaled;  // what scaling to the data gave
        bool automatic = false;
    };
    std::map<const Graph*, Known> known_;
};

// The ranges scaling to the data of `graph` would give now; the graph is left
// as it was (its axes, scale-set flag and recompute flags).
AxisRanges ScaledToData(Graph& graph, Services& services);

// What a refresh found.
struct LiveRefresh {
    int entries = 0;                     // entries marked for reading again
    std::vector<std::string> missing;    // changed files that are gone (native paths)
    std::vector<const Graph*> rescaled;  // graphs whose automatic axes follow the data
};

// Marks every entry that reads one of `nativePaths` for recomputing (its
// points are read again at the next paint) and drops its graph's picture; a
// graph whose axes are automatic (`automatic`, may be null: none) is scaled
// to its data again at that paint. A file that is gone keeps its entries as
// they were; it is listed as missing.
LiveRefresh RefreshChangedFiles(GraphSet& set, const std::vector<std::string>& nativePaths,
                                const AutomaticAxes* automatic = nullptr);

}  // namespace vexo
