// Which process wrote a recovery copy: its id with its start time, so that a
// later process that happens to get the same id is not taken for the writer.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>

namespace vexo {

struct ProcessIdentity {
    pid_t pid = 0;
    // Clock ticks after boot at which the process started (/proc/PID/stat).
    std::uint64_t startTime = 0;
    bool operator==(const ProcessIdentity&) const = default;
};

// The start time of process `pid`; none when no such process runs (or it
// cannot be read).
std::optional<std::uint64_t> ProcessStartTime(pid_t pid);

// This process.
ProcessIdentity CurrentProcess();

// Whether `process` still runs: a process of that id runs and started at
// that time. A zombie counts as ended.
bool IsRunning(const ProcessIdentity& process);

}  // namespace vexo
