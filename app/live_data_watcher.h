// "データファイルを監視(&W)": watches every data file the open graphs read with
// Qt's file-system watcher (re-armed after an editor replaces a file by
// renaming another over it), and when files change refreshes the entries that
// read them, at most once per 200 ms however fast the notices come (less often
// when a redraw is slow).
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>
#include <functional>
#include <string>

#include "graphset/live_data.h"

namespace vexo {

class GraphSet;
class Services;

class LiveDataWatcher final : public QObject {
    Q_OBJECT
  public:
    // `refreshed` runs after each refresh with what it found (the caller
    // marks the pictures stale, repaints at once and tells the status bar).
    // `set` and `services` must outlive the watcher.
    LiveDataWatcher(GraphSet& set, Services& services,
                    std::function<void(const LiveRefresh&)> refreshed, QObject* parent = nullptr);

    // Switches watching on or off; on, the current files are watched at once.
    void SetEnabled(bool on);
    bool Enabled() const { return enabled_; }
    // Watches exactly the files the graphs read now (after opening, closing
    // or changing entries) and notes which graphs have automatic axes;
    // nothing while switched off.
    void Rearm();
    // How many refreshes have run.
    int Refreshes() const { return refreshes_; }

  private:
    void Changed(const QString& path);
    void DirectoryChanged(const QString& directory);
    void Flush();

    GraphSet& set_;
    Services& services_;
    AutomaticAxes automatic_;
    std::function<void(const LiveRefresh&)> refreshed_;
    QFileSystemWatcher watcher_;
    QTimer timer_;
    ChangeCoalescer coalescer_;
    QStringList files_;  // the files being watched, as asked (also those now missing)
    bool enabled_ = false;
    int refreshes_ = 0;
};

}  // namespace vexo
