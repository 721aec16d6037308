// Process identities read from /proc.
#include "recovery/process_identity.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

namespace vexo {
namespace {

struct ProcessState {
    char state = '?';
    std::uint64_t startTime = 0;
};

// Field 3 (state) and field 22 (starttime) of /proc/PID/stat. The command
// name in field 2 may hold blanks and parentheses: the fields after it are
// counted from its last ")".
std::optional<std::string> ReadStat(pid_t pid) {
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    char buffer[1024];
    const ssize_t n = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    if (n <= 0) return std::nullopt;
    return std::string(buffer, static_cast<std::size_t>(n));
}

std::optional<ProcessState> ReadProcessState(pid_t pid) {
    if (pid <= 0) return std::nullopt;
    const std::optional<std::string> read = ReadStat(pid);
    if (!read) return std::nullopt;
    const std::string& stat = *read;
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos || close + 2 >= stat.size()) return std::nullopt;
    ProcessState result;
    result.state = stat[close + 2];
    // After ")" come field 3 (state) … field 22 (starttime): 19 blanks on.
    std::size_t at = close + 1;
    for (int field = 3; field <= 22; ++field) {
        at = stat.find(' ', at);
        if (at == std::string::npos) return std::nullopt;
        ++at;
    }
    char* end = nullptr;
    result.startTime = std::strtoull(stat.c_str() + at, &end, 10);
    if (end == stat.c_str() + at) return std::nullopt;
    return result;
}

}  // namespace

std::optional<std::uint64_t> ProcessStartTime(pid_t pid) {
    const std::optional<ProcessState> state = ReadProcessState(pid);
    if (!state || state->state == 'Z' || state->state == 'X') return std::nullopt;
    return state->startTime;
}

ProcessIdentity CurrentProcess() {
    const pid_t pid = ::getpid();
    return {pid, ProcessStartTime(pid).value_or(0)};
}

bool IsRunning(const ProcessIdentity& process) {
    if (process.pid <= 0) return false;
    if (const std::optional<ProcessState> state = ReadProcessState(process.pid))
        return state->state != 'Z' && state->state != 'X' && state->startTime == process.startTime;
    // Without /proc a process that exists is taken for the writer: a copy is
    // never taken from under an instance that may still run.
    return ::kill(process.pid, 0) == 0 || errno == EPERM;
}

}  // namespace vexo
