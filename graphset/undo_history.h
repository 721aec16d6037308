// The undo history of a graph set: one step per command that changed a graph
// or the set, kept as the graphs' parameter records before and after it. A
// record is shared by every state in which it is the same, and the values read
// from data files are never kept: a step costs the records it changed.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "document/graph_model.h"

namespace vexo {

class GraphSet;

// One graph as the history keeps it: its parameters and its data entries
// without their values. Graphs are known by their serial, never by address.
struct GraphSnapshot {
    GraphSerial serial = 0;
    std::shared_ptr<const GraphParameters> parameters;
    std::vector<std::shared_ptr<const DataEntry>> entries;
};

// The set at one moment: its graphs in order and the current one.
struct SetSnapshot {
    std::vector<GraphSnapshot> graphs;
    GraphSerial current = 0;
};

// What the history tells its listeners: a step was recorded, undone or redone
// (`graphs`: the serials of the graphs it changed, added or removed), or a
// graph's state became the saved one.
struct GraphChange {
    enum class Kind { Step, Undo, Redo, Saved };
    Kind kind = Kind::Step;
    std::vector<GraphSerial> graphs;
};

struct HistoryLimits {
    std::size_t steps = 100;
    std::size_t bytes = std::size_t{64} << 20;
};

class UndoHistory {
  public:
    // `set` must outlive the history.
    explicit UndoHistory(GraphSet& set, HistoryLimits limits = {});
    ~UndoHistory();
    UndoHistory(const UndoHistory&) = delete;
    UndoHistory& operator=(const UndoHistory&) = delete;

    // --- Recording -----------------------------------------------------------------
    // Opens a change named `name` (UTF-8, may be empty). Changes opened while
    // one is open join it; the first name given is the step's. Opening the
    // outermost one stores the comment field into the current graph first,
    // a comment typed since the last command being a step of its own.
    void Open(std::string_view name);
    // Gives the open change `name` when it has none yet.
    void Name(std::string_view name);
    // Closes a change. Closing the outermost one records one step when a
    // graph or the set differs in anything its file or its picture shows.
    void Close();
    // Puts the graphs back as they were when the outermost change was opened,
    // closes it and records nothing.
    void Abandon();
    bool IsOpen() const { return depth_ > 0; }

    // --- Undo and redo ----------------------------------------------------------------
    bool CanUndo() const { return !IsOpen() && position_ > 0; }
    bool CanRedo() const { return !IsOpen() && position_ < steps_.size(); }
    // The name of the step Undo (Redo) would take back (make again), "" when none.
    std::string UndoName() const;
    std::string RedoName() const;
    // Takes the last step back (makes the next undone one again): what the
    // step changed returns to the state before (after) it, slot by slot for
    // texts, arrows, dots and axes, while what changed outside the steps (the
    // axes following watched data, what painting computes) stays; deleted
    // graphs come back under their serials, added ones go. Only graphs whose
    // body changed lose their cached pictures. Each graph is marked modified
    // exactly when it differs from its saved state. A comment typed since the
    // last command is stored as a step first.
    // Makes the graph where the step happened current and returns its index,
    // or -1 when there was nothing to do.
    int Undo();
    int Redo();

    // --- The saved state ------------------------------------------------------------
    // `graph` as it is now is what its file holds (after it was written).
    void MarkSaved(Graph& graph);

    // --- Notification -------------------------------------------------------------------
    // Every recorded, undone and redone step and every save is told to each
    // listener, after the set has changed.
    using Listener = std::function<void(const GraphChange&)>;
    void AddListener(Listener listener);

    std::size_t StepCount() const { return steps_.size(); }
    std::size_t UndoableSteps() const { return position_; }
    // Bytes held by every kept record (each counted once).
    std::size_t BytesHeld() const { return *held_; }

  private:
    struct Step {
        std::string name;
        SetSnapshot before;
        SetSnapshot after;
    };

    SetSnapshot Capture(const SetSnapshot& reference);
    GraphSnapshot CaptureGraph(Graph& graph, const GraphSnapshot* reference);
    void NoteUnseenGraphs(const SetSnapshot& state);
    void StoreTypedComment();
    void Record(std::string name, SetSnapshot before, SetSnapshot after);
    void Trim();
    int Restore(const SetSnapshot& target, const SetSnapshot& other,
                std::vector<GraphSerial>* changedGraphs = nullptr);
    bool TakeChanges(Graph& graph, const GraphSnapshot& wanted, const GraphSnapshot& other,
                     const GraphSnapshot& now);
    void MarkModifiedAsSaved(Graph& graph, const GraphSnapshot& state);
    void Notify(const GraphChange& change);

    GraphSet& set_;
    HistoryLimits limits_;
    std::shared_ptr<std::size_t> held_;  // shared with the records' deleters
    std::vector<Step> steps_;
    std::size_t position_ = 0;  // steps_[0 … position_) can be undone
    SetSnapshot present_;       // the set as last seen
    SetSnapshot before_;        // the set when the open change was opened
    int depth_ = 0;
    std::string name_;
    std::map<GraphSerial, GraphSnapshot> saved_;
    std::vector<Listener> listeners_;
};

// Opens a change for as long as it lives.
class ChangeScope {
  public:
    ChangeScope(UndoHistory& history, std::string_view name) : history_(history) {
        history_.Open(name);
    }
    ~ChangeScope() { history_.Close(); }
    ChangeScope(const ChangeScope&) = delete;
    ChangeScope& operator=(const ChangeScope&) = delete;

  private:
    UndoHistory& history_;
};

// Whether two snapshots of graphs differ in anything a file or a picture
// shows: the modified flag, the file name, what rendering computes (drawn
// boxes, point counts, fit results) and the contents of slots out of use
// are left out.
bool RecordsDiffer(const GraphSnapshot& a, const GraphSnapshot& b);

}  // namespace vexo
