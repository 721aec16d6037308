// The watcher of data files: notices into the coalescer, the coalescer's
// flush into a refresh of the graph set.
#include "app/live_data_watcher.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include "document/graph_model.h"
#include "graphset/graph_set.h"

namespace vexo {

LiveDataWatcher::LiveDataWatcher(GraphSet& set, Services& services,
                                 std::function<void(const LiveRefresh&)> refreshed, QObject* parent)
    : QObject(parent), set_(set), services_(services), refreshed_(std::move(refreshed)) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { Flush(); });
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this,
            [this](const QString& path) { Changed(path); });
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this,
            [this](const QString& directory) { DirectoryChanged(directory); });
}

void LiveDataWatcher::SetEnabled(bool on) {
    enabled_ = on;
    Rearm();
}

void LiveDataWatcher::Rearm() {
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    files_.clear();
    if (!enabled_) {
        timer_.stop();
        return;
    }
    QStringList directories;
    for (const std::string& path : WatchedDataFiles(set_)) {
        const QString file = QString::fromStdString(path);
        files_ << file;
        if (QFileInfo::exists(file)) watcher_.addPath(file);
        // The directory tells when a file comes back under its name, as after
        // an editor's save by renaming.
        const QString directory = QFileInfo(file).absolutePath();
        if (!directories.contains(directory) && QFileInfo(directory).isDir())
            directories << directory;
    }
    if (!directories.isEmpty()) watcher_.addPaths(directories);
    automatic_.Note(set_, services_);
}

void LiveDataWatcher::Changed(const QString& path) {
    // A file replaced by renaming is no longer watched: watch the new one.
    if (!watcher_.files().contains(path) && QFileInfo::exists(path)) watcher_.addPath(path);
    if (auto delay = coalescer_.Notice(path.toStdString(), ChangeCoalescer::Clock::now()))
        timer_.start(static_cast<int>(delay->count()));
}

void LiveDataWatcher::DirectoryChanged(const QString& directory) {
    for (const QString& file : files_) {
        if (QFileInfo(file).absolutePath() != directory) continue;
        const bool watched = watcher_.files().contains(file);
        const bool present = QFileInfo::exists(file);
        // A file that came back, or one that went: both are changes of its entries.
        if (watched != present) Changed(file);
    }
}

void LiveDataWatcher::Flush() {
    if (!enabled_) return;
    QElapsedTimer cost;
    cost.start();
    const LiveRefresh refresh =
        RefreshChangedFiles(set_, coalescer_.Flush(ChangeCoalescer::Clock::now()), &automatic_);
    ++refreshes_;
    if (refreshed_) refreshed_(refresh);
    // The paint has scaled them to the new data: they stay automatic.
    for (const Graph* graph : refresh.rescaled)
        if (graph->scaleSet) automatic_.Rescaled(*graph);
    coalescer_.SetFlushCost(std::chrono::milliseconds(cost.elapsed()));
}

}  // namespace vexo
