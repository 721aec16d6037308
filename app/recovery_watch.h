// The recovery copies in the running program: a timer that has the keeper
// look at the graph set once a second (writing the copies that are due on
// the keeper's own thread), the question about the copies an ended run left,
// asked once the window is on screen, and the one-line notes in the status bar.
#pragma once

#include <QObject>
#include <QTimer>
#include <memory>
#include <string>

#include "recovery/recovery_keeper.h"

namespace vexo {

class GraphSet;
class Services;

class RecoveryWatch final : public QObject {
    Q_OBJECT
  public:
    // Copies of `set`'s graphs go to `folder` every `intervalSeconds` at most
    // (0: none). `set` and `services` must outlive the watch.
    RecoveryWatch(GraphSet& set, Services& services, std::string folder, int intervalSeconds,
                  QObject* parent = nullptr);
    ~RecoveryWatch() override;

    RecoveryKeeper& Keeper() { return keeper_; }
    void SetInterval(int seconds) { keeper_.SetInterval(seconds); }
    // Asks about the copies ended runs left (the question of the start).
    void OfferLeftCopies();
    // At a normal end: this run's copies and those it restored go.
    void RemoveAllCopies();

  private:
    void Look();
    void Tell(const std::optional<std::string>& note);

    GraphSet& set_;
    Services& services_;
    RecoveryKeeper keeper_;
    QTimer timer_;
};

}  // namespace vexo
