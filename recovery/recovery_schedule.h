// When recovery copies are due: a copy at most one interval after the first
// change it does not hold yet, and never two copies of a graph within one
// interval. Pure bookkeeping on a clock the caller reads, so that tests can
// drive it with a clock of their own.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace vexo {

class RecoverySchedule {
  public:
    using Clock = std::chrono::steady_clock;
    using Key = std::uint64_t;  // one graph (its serial)

    // The interval in seconds; 0 switches copies off.
    explicit RecoverySchedule(int intervalSeconds) : interval_(intervalSeconds) {}

    int Interval() const { return interval_; }
    // A new interval applies to the changes already waiting too.
    void SetInterval(int seconds) { interval_ = seconds; }

    // The graph changed at `when`. A change while an earlier one still waits
    // for its copy keeps the earlier time: a burst of changes is one copy.
    void Changed(Key key, Clock::time_point when);
    // A copy holding every change so far has been taken at `when`.
    void Taken(Key key, Clock::time_point when);
    // The copy taken could not be written: it is tried again one interval on.
    void Failed(Key key, Clock::time_point when);
    // The graph's changes are saved or the graph is gone: nothing waits.
    void Forget(Key key);

    // Whether a change of `key` waits for its copy.
    bool Waiting(Key key) const { return first_.contains(key); }
    // The graphs whose copy is due at `now`, in key order; none while off.
    std::vector<Key> Due(Clock::time_point now) const;
    // When the next copy falls due; none while off or with nothing waiting.
    std::optional<Clock::time_point> NextDue() const;

  private:
    Clock::duration Span() const { return std::chrono::seconds(interval_); }

    int interval_;
    std::map<Key, Clock::time_point> first_;  // the first change no copy holds
};

}  // namespace vexo
