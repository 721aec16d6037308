// The undo history: capturing the set as shared snapshots of its records,
// deciding whether a command changed anything, recording and bounding the
// steps, and putting a recorded state back into the set.
#include "graphset/undo_history.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "graphset/graph_set.h"

namespace vexo {
namespace {

constexpr std::string_view kCommentStep = "コメントの変更";
constexpr std::string_view kUnnamedStep = "変更";

// Runs `compare` on `entry` with its values taken out for the while, so that
// neither a comparison nor a copy ever touches the data values.
template <typename F>
auto WithoutValues(DataEntry& entry, F&& compare) {
    std::vector<double> values = std::move(entry.values);
    entry.values.clear();
    auto result = compare();
    entry.values = std::move(values);
    return result;
}

std::size_t ParameterBytes(const GraphParameters& parameters) {
    return sizeof(GraphParameters) + parameters.masks.capacity() * sizeof(Mask);
}

std::size_t EntryBytes(const DataEntry& entry) {
    std::size_t bytes = sizeof(DataEntry);
    if (const auto* block = std::get_if<ExternalBlock>(&entry.analysisBlock))
        bytes += block->bytes.capacity();
    return bytes;
}

// A slot without what rendering computes into it.
Title Laid(Title title) {
    title.box = {};
    return title;
}
Arrow Laid(Arrow arrow) {
    arrow.box = {};
    arrow.midpoint = {};
    return arrow;
}
Dot Laid(Dot dot) {
    dot.box = {};
    return dot;
}

// Not a number compares unequal even to itself: it stands in for each one,
// so that a record holding one is the same record at the next look.
void Canonical(double& value) {
    if (std::isnan(value)) value = 3 * std::numeric_limits<double>::denorm_min();
}

// The parameters with everything left out that RecordsDiffer ignores.
GraphParameters Normalised(const GraphParameters& parameters) {
    GraphParameters p = parameters;
    for (Axis& axis : p.axes)
        for (double* value : {&axis.from, &axis.to, &axis.increment, &axis.spareReal})
            Canonical(*value);
    for (Arrow& arrow : p.arrows)
        for (double* value : {&arrow.x1, &arrow.y1, &arrow.x2, &arrow.y2}) Canonical(*value);
    for (double& value : p.constants) Canonical(value);
    for (Mask& mask : p.masks)
        for (double* value : {&mask.xMin, &mask.xMax, &mask.yMin, &mask.yMax}) Canonical(*value);
    p.unchanged = 1;
    p.fileName.assign("");
    p.drawnExtent = {};
    for (Title& title : p.titles) title = title.inUse ? Laid(title) : Title{};
    for (Arrow& arrow : p.arrows) arrow = arrow.inUse ? Laid(arrow) : Arrow{};
    for (Dot& dot : p.dots) dot = dot.inUse ? Laid(dot) : Dot{};
    return p;
}

// The parameters but the texts, arrows, dots and axes, normalised.
GraphParameters Remainder(const GraphParameters& parameters) {
    GraphParameters p = Normalised(parameters);
    p.axes = {};
    p.titles = {};
    p.arrows = {};
    p.dots = {};
    return p;
}

template <typename T>
bool SameSlot(const T& a, const T& b) {
    return (!a.inUse && !b.inUse) || Laid(a) == Laid(b);
}

// Each slot of `result` that differs between `wanted` and `other` takes `wanted`'s.
template <typename T, std::size_t N>
void TakeChangedSlots(std::array<T, N>& result, const std::array<T, N>& wanted,
                      const std::array<T, N>& other) {
    for (std::size_t i = 0; i < N; ++i)
        if (!SameSlot(wanted[i], other[i])) result[i] = wanted[i];
}

DataEntry Normalised(const DataEntry& entry) {
    DataEntry e;
    e = entry;  // snapshots hold no values, so nothing is copied here
    e.values.clear();
    e.pointCount = 0;
    e.coefficients = {};
    e.scaledFit = {};
    e.resultValid = 0;
    e.recomputePending = 0;
    for (double* value : {&e.curveFrom, &e.curveTo, &e.fixedX, &e.fixedY, &e.barBase})
        Canonical(*value);
    if (auto* fit = std::get_if<GeneralFitBlock>(&e.analysisBlock)) {
        for (double& value : fit->initialValues) Canonical(value);
        Canonical(fit->tolerance);
    }
    return e;
}

bool EntriesDiffer(const GraphSnapshot& a, const GraphSnapshot& b) {
    if (a.entries.size() != b.entries.size()) return true;
    for (std::size_t i = 0; i < a.entries.size(); ++i) {
        if (a.entries[i] == b.entries[i]) continue;
        if (!(Normalised(*a.entries[i]) == Normalised(*b.entries[i]))) return true;
    }
    return false;
}

const GraphSnapshot* Find(const SetSnapshot& state, GraphSerial serial) {
    for (const GraphSnapshot& graph : state.graphs)
        if (graph.serial == serial) return &graph;
    return nullptr;
}

// The serials of the graphs that differ between two states, in the order of
// `after`, then those only `before` has.
std::vector<GraphSerial> ChangedGraphs(const SetSnapshot& before, const SetSnapshot& after) {
    std::vector<GraphSerial> changed;
    for (const GraphSnapshot& graph : after.graphs) {
        const GraphSnapshot* old = Find(before, graph.serial);
        if (!old || RecordsDiffer(*old, graph)) changed.push_back(graph.serial);
    }
    for (const GraphSnapshot& graph : before.graphs)
        if (!Find(after, graph.serial)) changed.push_back(graph.serial);
    return changed;
}

bool SameOrder(const SetSnapshot& a, const SetSnapshot& b) {
    return std::equal(
        a.graphs.begin(), a.graphs.end(), b.graphs.begin(), b.graphs.end(),
        [](const GraphSnapshot& x, const GraphSnapshot& y) { return x.serial == y.serial; });
}

}  // namespace

bool RecordsDiffer(const GraphSnapshot& a, const GraphSnapshot& b) {
    if (a.parameters != b.parameters && !(Normalised(*a.parameters) == Normalised(*b.parameters)))
        return true;
    return EntriesDiffer(a, b);
}

UndoHistory::UndoHistory(GraphSet& set, HistoryLimits limits)
    : set_(set), limits_(limits), held_(std::make_shared<std::size_t>(0)) {}

UndoHistory::~UndoHistory() = default;

// --- Capturing --------------------------------------------------------------------

template <typename T>
static std::shared_ptr<const T> Counted(T value, std::size_t bytes,
                                        const std::shared_ptr<std::size_t>& held) {
    *held += bytes;
    return std::shared_ptr<const T>(new T(std::move(value)), [held, bytes](const T* record) {
        *held -= bytes;
        delete record;
    });
}

GraphSnapshot UndoHistory::CaptureGraph(Graph& graph, const GraphSnapshot* reference) {
    GraphSnapshot snapshot{graph.serial, {}, {}};
    const GraphParameters& parameters = graph;
    if (reference && *reference->parameters == parameters) {
        snapshot.parameters = reference->parameters;
    } else {
        snapshot.parameters = Counted(parameters, ParameterBytes(parameters), held_);
    }
    // An entry is looked for where it was and one place further on, which
    // keeps every other entry shared when one was added or deleted.
    std::size_t next = 0;
    for (const auto& entry : graph.entries) {
        std::shared_ptr<const DataEntry> kept;
        for (std::size_t k = next; reference && k < next + 2 && k < reference->entries.size();
             ++k) {
            const auto& candidate = reference->entries[k];
            if (WithoutValues(*entry, [&] { return *entry == *candidate; })) {
                kept = candidate;
                next = k + 1;
                break;
            }
        }
        if (!kept) {
            DataEntry copy = WithoutValues(*entry, [&] { return DataEntry(*entry); });
            kept = Counted(std::move(copy), EntryBytes(*entry), held_);
        }
        snapshot.entries.push_back(std::move(kept));
    }
    return snapshot;
}

SetSnapshot UndoHistory::Capture(const SetSnapshot& reference) {
    SetSnapshot state;
    if (const Graph* current = set_.Current()) state.current = current->serial;
    for (const auto& graph : set_.Graphs())
        state.graphs.push_back(CaptureGraph(*graph, Find(reference, graph->serial)));
    return state;
}

// A graph seen for the first time unmodified is in the state its file holds
// (or a new graph's); one first seen modified has no saved state.
void UndoHistory::NoteUnseenGraphs(const SetSnapshot& state) {
    for (const GraphSnapshot& graph : state.graphs) {
        if (saved_.contains(graph.serial)) continue;
        saved_[graph.serial] = graph.parameters->unchanged ? graph : GraphSnapshot{};
    }
}

// --- Recording ---------------------------------------------------------------------

void UndoHistory::Open(std::string_view name) {
    if (depth_++ > 0) {
        Name(name);
        return;
    }
    name_ = name;
    before_ = Capture(present_);
    NoteUnseenGraphs(before_);
    const Graph* current = set_.Current();
    const auto comment = current ? current->comment : decltype(current->comment){};
    set_.StoreComment();
    if (current && !(current->comment == comment)) {
        SetSnapshot commented = Capture(before_);
        Record(std::string(kCommentStep), before_, commented);
        before_ = std::move(commented);
    }
    present_ = before_;
}

// A comment typed since the last command is the last step, so that an undo
// takes it back rather than losing it.
void UndoHistory::StoreTypedComment() {
    Open("");
    Close();
}

void UndoHistory::Name(std::string_view name) {
    if (IsOpen() && name_.empty()) name_ = name;
}

void UndoHistory::Close() {
    if (depth_ == 0 || --depth_ > 0) return;
    SetSnapshot after = Capture(before_);
    NoteUnseenGraphs(after);
    // Filling the new, empty set (the first graph at start-up) is no step:
    // the set never goes back to holding no graph.
    if (!before_.graphs.empty() &&
        (!SameOrder(before_, after) || !ChangedGraphs(before_, after).empty()))
        Record(name_.empty() ? std::string(kUnnamedStep) : name_, before_, after);
    present_ = std::move(after);
    before_ = {};
    name_.clear();
}

void UndoHistory::Abandon() {
    if (depth_ == 0) return;
    depth_ = 0;
    name_.clear();
    SetSnapshot now = Capture(before_);
    const bool changed = !SameOrder(before_, now) || !ChangedGraphs(before_, now).empty();
    present_ = now;
    if (changed) Restore(before_, now);
    before_ = {};
}

void UndoHistory::Record(std::string name, SetSnapshot before, SetSnapshot after) {
    GraphChange change{GraphChange::Kind::Step, ChangedGraphs(before, after)};
    steps_.resize(position_);
    steps_.push_back({std::move(name), std::move(before), std::move(after)});
    position_ = steps_.size();
    Trim();
    Notify(change);
}

void UndoHistory::Trim() {
    while (steps_.size() > limits_.steps || (*held_ > limits_.bytes && steps_.size() > 1)) {
        steps_.erase(steps_.begin());
        if (position_ > 0) --position_;
    }
    // Saved states of graphs no kept state knows any more go with them.
    std::set<GraphSerial> known;
    auto note = [&](const SetSnapshot& state) {
        for (const GraphSnapshot& graph : state.graphs) known.insert(graph.serial);
    };
    note(present_);
    note(before_);
    for (const Step& step : steps_) {
        note(step.before);
        note(step.after);
    }
    if (const Graph* current = set_.Current()) known.insert(current->serial);
    for (const auto& graph : set_.Graphs()) known.insert(graph->serial);
    std::erase_if(saved_, [&](const auto& item) { return !known.contains(item.first); });
}

// --- Undo and redo -----------------------------------------------------------------------

std::string UndoHistory::UndoName() const {
    return CanUndo() ? steps_[position_ - 1].name : std::string();
}

std::string UndoHistory::RedoName() const {
    return CanRedo() ? steps_[position_].name : std::string();
}

int UndoHistory::Undo() {
    if (IsOpen()) return -1;
    StoreTypedComment();
    if (!CanUndo()) return -1;
    present_ = Capture(present_);
    --position_;
    std::vector<GraphSerial> changed;
    const Step& step = steps_[position_];
    const int current = Restore(step.before, step.after, &changed);
    Notify({GraphChange::Kind::Undo, std::move(changed)});
    return current;
}

int UndoHistory::Redo() {
    if (IsOpen()) return -1;
    StoreTypedComment();
    if (!CanRedo()) return -1;
    present_ = Capture(present_);
    ++position_;
    std::vector<GraphSerial> changed;
    const Step& step = steps_[position_ - 1];
    const int current = Restore(step.after, step.before, &changed);
    Notify({GraphChange::Kind::Redo, std::move(changed)});
    return current;
}

// Takes into `graph` what the step between `wanted` and `other` changed, as
// `wanted` has it, and leaves the rest as it is now: what rendering and the
// watched data files changed since stays. Texts, arrows, dots and axes are
// taken one by one, the remaining parameters and the list of entries whole.
// Returns whether the body's picture is stale.
bool UndoHistory::TakeChanges(Graph& graph, const GraphSnapshot& wanted, const GraphSnapshot& other,
                              const GraphSnapshot& now) {
    bool body = false;
    if (wanted.parameters != other.parameters) {
        const GraphParameters& w = *wanted.parameters;
        const GraphParameters& o = *other.parameters;
        GraphParameters result = graph;
        TakeChangedSlots(result.titles, w.titles, o.titles);
        TakeChangedSlots(result.arrows, w.arrows, o.arrows);
        TakeChangedSlots(result.dots, w.dots, o.dots);
        for (std::size_t a = 0; a < result.axes.size(); ++a) {
            if (w.axes[a] == o.axes[a]) continue;
            result.axes[a] = w.axes[a];
            body = true;
        }
        if (!(Remainder(w) == Remainder(o))) {
            GraphParameters rest = w;
            rest.axes = result.axes;
            rest.titles = result.titles;
            rest.arrows = result.arrows;
            rest.dots = result.dots;
            rest.fileName = graph.fileName;  // a graph saved under a new name since keeps it
            result = std::move(rest);
            body = true;
        }
        static_cast<GraphParameters&>(graph) = std::move(result);
    }
    if (EntriesDiffer(wanted, other)) {
        std::vector<std::unique_ptr<DataEntry>> entries;
        for (std::size_t i = 0; i < wanted.entries.size(); ++i) {
            const bool keep = i < now.entries.size() && i < graph.entries.size() &&
                              now.entries[i] == wanted.entries[i];
            entries.push_back(keep ? std::move(graph.entries[i])
                                   : std::make_unique<DataEntry>(*wanted.entries[i]));
        }
        graph.entries = std::move(entries);
        body = true;
    }
    // Fits and splines take the points within the axes, masks and constants
    // the step put back: computed for the state before it, they are redone.
    if (body)
        for (auto& entry : graph.entries) entry->recomputePending = 1;
    return body;
}

// Puts the set into `target`, undoing the step from `target` to `other`; `present_`
// must hold the set as it is now.
int UndoHistory::Restore(const SetSnapshot& target, const SetSnapshot& other,
                         std::vector<GraphSerial>* changedGraphs) {
    std::vector<std::unique_ptr<Graph>> live = set_.TakeGraphs();
    auto takeLive = [&](GraphSerial serial) {
        std::unique_ptr<Graph> graph;
        auto found = std::find_if(live.begin(), live.end(),
                                  [&](const auto& each) { return each->serial == serial; });
        if (found != live.end()) {
            graph = std::move(*found);
            live.erase(found);
        }
        return graph;
    };
    std::vector<std::unique_ptr<Graph>> graphs;
    for (const GraphSnapshot& wanted : target.graphs) {
        const GraphSnapshot* changedFrom = Find(other, wanted.serial);
        const GraphSnapshot* now = Find(present_, wanted.serial);
        std::unique_ptr<Graph> graph = takeLive(wanted.serial);
        if (!graph) {
            if (changedFrom) continue;  // gone since, not by the step
            // The step deleted the graph: it comes back as it was.
            graph = std::make_unique<Graph>();
            graph->serial = wanted.serial;
            static_cast<GraphParameters&>(*graph) = *wanted.parameters;
            for (const auto& entry : wanted.entries)
                graph->entries.push_back(std::make_unique<DataEntry>(*entry));
        } else if (changedFrom && now && RecordsDiffer(wanted, *changedFrom) &&
                   TakeChanges(*graph, wanted, *changedFrom, *now)) {
            graph->picture.reset();
        }
        MarkModifiedAsSaved(*graph, CaptureGraph(*graph, &wanted));
        graphs.push_back(std::move(graph));
    }
    // Graphs the step added go; graphs it never knew stay, after the others.
    for (std::unique_ptr<Graph>& graph : live) {
        if (Find(other, graph->serial)) {
            FreeGraph(graph);
        } else {
            graphs.push_back(std::move(graph));
        }
    }

    const std::vector<GraphSerial> changed = ChangedGraphs(other, target);
    GraphSerial shown = target.current;
    for (GraphSerial serial : changed)
        if (Find(target, serial)) {
            shown = serial;
            break;
        }
    int current = 0;
    for (std::size_t i = 0; i < graphs.size(); ++i)
        if (graphs[i]->serial == shown) current = static_cast<int>(i);
    set_.PutGraphs(std::move(graphs), current);
    present_ = Capture(target);
    if (changedGraphs) *changedGraphs = changed;
    return current;
}

void UndoHistory::MarkModifiedAsSaved(Graph& graph, const GraphSnapshot& state) {
    auto saved = saved_.find(graph.serial);
    const bool asSaved =
        saved != saved_.end() && saved->second.parameters && !RecordsDiffer(saved->second, state);
    graph.unchanged = asSaved ? 1 : 0;
}

// --- The saved state and notification ------------------------------------------------------

void UndoHistory::MarkSaved(Graph& graph) {
    saved_[graph.serial] = CaptureGraph(graph, Find(present_, graph.serial));
    Notify({GraphChange::Kind::Saved, {graph.serial}});
}

void UndoHistory::AddListener(Listener listener) {
    listeners_.push_back(std::move(listener));
}

void UndoHistory::Notify(const GraphChange& change) {
    for (const Listener& listener : listeners_) listener(change);
}

}  // namespace vexo
