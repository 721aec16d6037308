// Graphs that follow their data files while another program writes them: the
// files the open graphs read, the coalescing of bursts of change notices into
// at most one refresh per interval, and the refresh itself, which marks the
// entries of a changed file for reading and recomputing again.
#pragma once

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vexo {

class GraphSet;

// Bursts of notices become one flush: the first notice after a flush
// schedules the next flush no earlier than `interval` after the previous one;
// later notices only join it.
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

  private:
    std::chrono::milliseconds interval_;
    std::set<std::string> pending_;
    bool scheduled_ = false;
    std::optional<Clock::time_point> lastFlush_;
};

// The native paths of the data files the set's entries read (every kind but
// the drawn function and "no file"), each once, in name order.
std::vector<std::string> WatchedDataFiles(const GraphSet& set);

// What a refresh found.
struct LiveRefresh {
    int entries = 0;                   // entries marked for reading again
    std::vector<std::string> missing;  // changed files that are gone (native paths)
};

// Marks every entry that reads one of `nativePaths` for recomputing (its
// points are read again at the next paint) and drops its graph's picture.
// A file that is gone keeps its entries as they were; it is listed as missing.
LiveRefresh RefreshChangedFiles(GraphSet& set, const std::vector<std::string>& nativePaths);

}  // namespace vexo
