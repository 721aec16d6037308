// Runs the vexowin binary as a child process with the environment, the
// resource limits and the signal a test asks for, and a deadline that tells
// a hang from an ending: what it exited with, or which signal ended it.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "tests/platform/temp_directory.h"

namespace vexo::testing {

struct ProgramRun {
    std::vector<std::string> arguments;                            // after the program's name
    std::vector<std::pair<std::string, std::string>> environment;  // set in the child
    std::vector<std::string> unset;              // removed in the child, QT_QPA_PLATFORM included
    std::vector<std::pair<int, rlim_t>> limits;  // resource, soft and hard
    std::string errorFile = "/dev/null";         // where standard error goes
    std::string outputFile = "/dev/null";        // where standard output goes
    std::string directory;                       // the child's working directory when not empty
    int sendSignal = 0;                          // sent once `signalWhen` says so
    std::function<bool()> signalWhen;
    std::chrono::seconds deadline{30};
};

struct ProgramEnd {
    bool hung = false;  // still running at the deadline (then killed)
    std::optional<int> status;
    std::optional<int> signal;
};

inline ProgramEnd RunProgram(const std::string& binary, const ProgramRun& run) {
    const pid_t child = ::fork();
    if (child == 0) {
        // Messages in Japanese, the program's own language, unless the run says otherwise.
        ::setenv("LANG", "ja_JP.UTF-8", 1);
        ::unsetenv("LC_ALL");
        ::unsetenv("LC_MESSAGES");
        for (const auto& [name, value] : run.environment) ::setenv(name.c_str(), value.c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        for (const std::string& name : run.unset) ::unsetenv(name.c_str());
        for (const auto& [resource, limit] : run.limits) {
            const rlimit value{limit, limit};
            ::setrlimit(resource, &value);
        }
        if (!run.directory.empty() && ::chdir(run.directory.c_str()) != 0) ::_exit(126);
        const int out = ::open(run.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(run.errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(out, 1);
        ::dup2(err, 2);
        std::vector<char*> argv{const_cast<char*>(binary.c_str())};
        for (const std::string& a : run.arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(binary.c_str(), argv.data());
        ::_exit(127);
    }
    ProgramEnd end;
    const auto start = std::chrono::steady_clock::now();
    bool signalled = run.sendSignal == 0;
    int status = 0;
    for (;;) {
        if (::waitpid(child, &status, WNOHANG) == child) break;
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if (!signalled && run.signalWhen()) {
            ::kill(child, run.sendSignal);
            signalled = true;
        }
        if (elapsed >= run.deadline) {
            end.hung = true;
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return end;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (WIFEXITED(status)) end.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
    return end;
}

// The words of a command line written with single blanks between them (none
// holding one), as the tests' tables write them.
inline std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at < line.size();) {
        const std::size_t blank = std::min(line.find(' ', at), line.size());
        words.emplace_back(line.substr(at, blank - at));
        at = blank + 1;
    }
    return words;
}

// A run's status (-1 for a signal or a hang) and what it printed.
struct ProgramOutput {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs `run` started in `folder`, its output and messages caught in the
// files "out" and "err" there.
inline ProgramOutput RunInFolder(const std::string& binary, ProgramRun run,
                                 const std::string& folder) {
    run.directory = folder;
    run.outputFile = folder + "/out";
    run.errorFile = folder + "/err";
    const ProgramEnd end = RunProgram(binary, run);
    return {end.status.value_or(-1), ReadBytes(run.outputFile), ReadBytes(run.errorFile)};
}

}  // namespace vexo::testing
