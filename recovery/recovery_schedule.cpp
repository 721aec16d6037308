// The schedule of recovery copies.
#include "recovery/recovery_schedule.h"

namespace vexo {

void RecoverySchedule::Changed(Key key, Clock::time_point when) {
    first_.try_emplace(key, when);
}

void RecoverySchedule::Taken(Key key, Clock::time_point) {
    // The copy holds everything up to now, so the next change starts a new
    // wait of a whole interval: copies are never closer than that.
    first_.erase(key);
}

void RecoverySchedule::Failed(Key key, Clock::time_point when) {
    first_.insert_or_assign(key, when);
}

void RecoverySchedule::Forget(Key key) {
    first_.erase(key);
}

std::vector<RecoverySchedule::Key> RecoverySchedule::Due(Clock::time_point now) const {
    std::vector<Key> due;
    if (interval_ <= 0) return due;
    for (const auto& [key, first] : first_)
        if (now >= first + Span()) due.push_back(key);
    return due;
}

std::optional<RecoverySchedule::Clock::time_point> RecoverySchedule::NextDue() const {
    if (interval_ <= 0 || first_.empty()) return std::nullopt;
    std::optional<Clock::time_point> next;
    for (const auto& [key, first] : first_)
        if (!next || first + Span() < *next) next = first + Span();
    return next;
}

}  // namespace vexo
