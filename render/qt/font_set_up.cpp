// Fontconfig's set-up on a thread begun at start.
#include "render/qt/font_set_up.h"

#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>

#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>

namespace vexo {
namespace {

// Joined, by the thread that began it, when it is awaited or when the
// program ends without having waited.
struct SetUpThread {
    std::thread thread;
    ~SetUpThread() { Join(); }
    void Join() {
        if (thread.joinable()) thread.join();
    }
};

// Makes the set-up current, fontconfig's own where this one does not load.
void SetUpFonts() {
    if (FcConfig* config = LoadFontConfiguration()) {
        const bool current = FcConfigSetCurrent(config);  // takes a reference of its own
        FcConfigDestroy(config);
        if (current) return;
    }
    FcInit();
}

// A new thread waits on its maker's processor until the maker sleeps, which
// the start does not do before its first font; moved off it, the thread runs
// at once on another. Where this processor is the only one, it stays.
void KeepOffThisProcessor(std::thread& thread) {
    cpu_set_t allowed;
    const int here = sched_getcpu();
    if (here < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
    if (CPU_COUNT(&allowed) < 2 || !CPU_ISSET(here, &allowed)) return;
    CPU_CLR(here, &allowed);
    pthread_setaffinity_np(thread.native_handle(), sizeof allowed, &allowed);
}

SetUpThread& SetUp() {
    static SetUpThread setUp;
    return setUp;
}

}  // namespace

FcConfig* LoadFontConfiguration() {
    // Fontconfig's debugging output is switched on by its own set-up only.
    if (std::getenv("FC_DEBUG")) return nullptr;
    FcConfig* config = FcConfigCreate();
    if (!config) return nullptr;
    bool usable = FcConfigParseAndLoad(config, nullptr, FcTrue);
    if (usable) {
        FcStrList* cacheFolders = FcConfigGetCacheDirs(config);
        usable = cacheFolders && FcStrListNext(cacheFolders);
        if (cacheFolders) FcStrListDone(cacheFolders);
    }
    if (!usable || !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

void BeginFontSetUp() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The thread takes the mask it is made with: every signal blocked.
        sigset_t all;
        sigset_t previous;
        sigfillset(&all);
        pthread_sigmask(SIG_SETMASK, &all, &previous);
        try {
            SetUp().thread = std::thread(SetUpFonts);
            KeepOffThisProcessor(SetUp().thread);
        } catch (const std::system_error&) {
        }
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    });
}

void AwaitFontSetUp() {
    SetUp().Join();
}

}  // namespace vexo
