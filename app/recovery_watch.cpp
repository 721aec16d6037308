// The recovery copies' timer, start-up question and notes.
#include "app/recovery_watch.h"

#include "platform/services.h"
#include "recovery/recovery_restore.h"

namespace vexo {
namespace {

constexpr int kLookInterval = 1000;  // ms: a change is dated within a second

}  // namespace

RecoveryWatch::RecoveryWatch(GraphSet& set, Services& services, std::string folder,
                             int intervalSeconds, QObject* parent)
    : QObject(parent),
      set_(set),
      services_(services),
      keeper_(set, std::move(folder), intervalSeconds) {
    timer_.setInterval(kLookInterval);
    connect(&timer_, &QTimer::timeout, this, [this] { Look(); });
    timer_.start();
}

RecoveryWatch::~RecoveryWatch() = default;

void RecoveryWatch::Look() {
    Tell(keeper_.Tick(RecoveryKeeper::Clock::now()));
}

void RecoveryWatch::Tell(const std::optional<std::string>& note) {
    // One line in the status bar, never a box: the program runs on.
    if (note) services_.SetStatusText(1, *note);
}

void RecoveryWatch::OfferLeftCopies() {
    // No copy is taken of the set while the question is open.
    timer_.stop();
    Tell(OfferRecoveryCopies(keeper_, set_, services_));
    timer_.start();
}

void RecoveryWatch::RemoveAllCopies() {
    timer_.stop();
    keeper_.RemoveAllCopies();
}

}  // namespace vexo
