// Fontconfig's set-up on a thread begun at start.
#include "render/qt/font_set_up.h"

#include <fontconfig/fontconfig.h>
#include <signal.h>

#include <mutex>
#include <system_error>
#include <thread>

namespace vexo {
namespace {

// Joined when the program ends without having waited (--help, a usage error).
struct SetUpThread {
    std::thread thread;
    std::mutex joining;
    ~SetUpThread() { Join(); }
    void Join() {
        const std::lock_guard lock(joining);
        if (thread.joinable()) thread.join();
    }
};

SetUpThread& SetUp() {
    static SetUpThread setUp;
    return setUp;
}

}  // namespace

void BeginFontSetUp() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The thread takes the mask it is made with: every signal blocked.
        sigset_t all;
        sigset_t previous;
        sigfillset(&all);
        pthread_sigmask(SIG_SETMASK, &all, &previous);
        try {
            SetUp().thread = std::thread([] { FcInit(); });
        } catch (const std::system_error&) {
        }
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    });
}

void AwaitFontSetUp() {
    SetUp().Join();
}

}  // namespace vexo
