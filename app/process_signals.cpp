// Ignoring SIGXFSZ, and a signal thread that cleans up on termination.
#include "app/process_signals.h"

#include <signal.h>
#include <stdlib.h>

#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

namespace vexo {
namespace {

std::mutex folderMutex;
std::string folderToRemove;

// The termination signals the process was not started to ignore (a
// background job ignores SIGINT, and must go on doing so).
sigset_t TerminationSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction current {};
        if (::sigaction(s, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
        sigaddset(&set, s);
    }
    return set;
}

// Waits for a termination signal, removes the folder and dies of the signal,
// so that the parent sees the same end as without the clean-up.
[[noreturn]] void WaitForTermination(sigset_t signals) {
    int received = 0;
    while (sigwait(&signals, &received) != 0) {
    }
    {
        std::lock_guard lock(folderMutex);
        std::error_code ignored;
        if (!folderToRemove.empty()) std::filesystem::remove_all(folderToRemove, ignored);
    }
    ::signal(received, SIG_DFL);
    pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
    ::raise(received);
    std::_Exit(128 + received);
}

}  // namespace

void IgnoreFileSizeSignal() {
    ::signal(SIGXFSZ, SIG_IGN);
}

void RemoveFolderOnTermination() {
    static std::once_flag once;
    std::call_once(once, [] {
        const sigset_t signals = TerminationSignals();
        pthread_sigmask(SIG_BLOCK, &signals, nullptr);
        std::thread(WaitForTermination, signals).detach();
    });
}

void SetFolderToRemoveOnTermination(const std::string& folder) {
    std::lock_guard lock(folderMutex);
    folderToRemove = folder;
}

std::string MakeFolderRemovedOnTermination(std::string pattern) {
    std::lock_guard lock(folderMutex);
    if (!::mkdtemp(pattern.data())) return {};
    folderToRemove = pattern;
    return pattern;
}

}  // namespace vexo
