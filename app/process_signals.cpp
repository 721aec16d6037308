// Ignoring SIGXFSZ, a signal thread that cleans up on termination, and the
// same clean-up on a crash.
#include "app/process_signals.h"

#include <signal.h>
#include <stdlib.h>

#include <mutex>
#include <thread>

#include "app/session_folder.h"

namespace vexo {
namespace {

// The termination signals the process was not started to ignore (a
// background job ignores SIGINT, and must go on doing so).
sigset_t TerminationSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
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
    RemoveSessionFolder();
    ::signal(received, SIG_DFL);
    pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
    ::raise(received);
    std::_Exit(128 + received);
}

// A crash (an abort, a bad access): the folder goes, then the default action
// of the signal (SA_RESETHAND) ends the process as it would have.
void RemoveOnCrash(int received) {
    RemoveSessionFolderFromSignal();
    ::raise(received);
}

void InstallCrashHandlers() {
    struct sigaction action {};
    action.sa_handler = RemoveOnCrash;
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    for (int s : {SIGABRT, SIGSEGV, SIGBUS, SIGILL, SIGFPE}) ::sigaction(s, &action, nullptr);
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
        InstallCrashHandlers();
    });
}

}  // namespace vexo
