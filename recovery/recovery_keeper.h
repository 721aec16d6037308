// Keeps a recovery copy of every graph with unsaved changes: looks at the
// graph set on each tick, notes changes, writes the copies that the schedule
// says are due (on the copy writer's thread), and removes a graph's copies
// once it is saved, deleted or the program ends normally. A graph changes
// when it turns modified or when, modified, its parameter file would differ.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "recovery/copy_writer.h"
#include "recovery/process_identity.h"
#include "recovery/recovery_folder.h"
#include "recovery/recovery_index.h"
#include "recovery/recovery_schedule.h"

namespace vexo {

class GraphSet;
struct Graph;

class RecoveryKeeper {
  public:
    using Clock = RecoverySchedule::Clock;

    // Copies of `set`'s graphs go to `folder` (a native path, made when the
    // first copy is due), written by `self`.
    RecoveryKeeper(GraphSet& set, std::string folder, int intervalSeconds,
                   ProcessIdentity self = CurrentProcess());
    // Waits for a copy being written; the copies stay (see RemoveAllCopies).
    ~RecoveryKeeper();
    RecoveryKeeper(const RecoveryKeeper&) = delete;
    RecoveryKeeper& operator=(const RecoveryKeeper&) = delete;

    const std::string& Folder() const { return folder_; }
    int Interval() const { return schedule_.Interval(); }
    // 0 switches copies off and removes this process's own copies; changes
    // not yet copied are copied once it is switched on again.
    void SetInterval(int seconds);

    // One look at the set at `now`. Returns a one-line note (UTF-8) when a
    // copy could not be written or the folder cannot be used, once for each
    // new problem; none otherwise.
    std::optional<std::string> Tick(Clock::time_point now);
    // Waits for the copy being written and takes its outcome as Tick would
    // (for tests and the end of the program).
    std::optional<std::string> FinishWriting();

    // The restored graph `graph` came from `copy`: that copy stays until this
    // process has written its own of the graph, or the graph is saved or deleted.
    void Adopt(const Graph* graph, OrphanCopy copy);
    // At a normal end: every copy of this process and every adopted copy goes.
    void RemoveAllCopies();

    // Copies written since the start.
    int CopiesWritten() const { return written_; }
    // The copy file (native path) of `graph`, empty while it has none.
    std::string CopyPathOf(const Graph* graph) const;

  private:
    struct Watch {
        bool modified = false;  // as seen at the last look
        std::string text;       // its parameter file then
        FileState original;     // its file when it was last unchanged
        int serial = -1;        // its copy's number, -1 before the first
        bool onDisk = false;    // a copy of this process exists
        std::vector<OrphanCopy> adopted;
    };
    using Key = RecoverySchedule::Key;
    static Key KeyOf(const Graph* graph);

    void Look(const Graph& graph, Watch& watch);
    void RemoveCopies(Key key, Watch& watch);
    void ForgetGoneGraphs();
    std::optional<std::string> TakeOutcome(const CopyOutcome& outcome);
    std::optional<std::string> StartDueCopy(Clock::time_point now);
    // The copy of `graph` as it is now, for the writer's thread.
    CopyJob Snapshot(const Graph& graph, Watch& watch);
    std::string PathOf(const Watch& watch, const char* extension) const;
    std::optional<std::string> Note(std::string text);

    GraphSet& set_;
    std::string folder_;
    ProcessIdentity self_;
    RecoverySchedule schedule_;
    CopyWriter writer_;
    std::map<Key, Watch> watches_;
    std::optional<Clock::time_point> lastLook_;
    Clock::time_point takenAt_{};  // when the copy in hand was taken
    int nextSerial_ = 0;
    int written_ = 0;
    std::string lastNote_;
};

// The graph's parameter file as text (how changes are told apart).
std::string GraphParameterText(const Graph& graph);

}  // namespace vexo
