// The keeper of recovery copies.
#include "recovery/recovery_keeper.h"

#include <sys/mman.h>
#include <unistd.h>

#include <ctime>
#include <functional>
#include <set>

#include "files/data_titles.h"
#include "files/graph_file.h"
#include "graphset/graph_set.h"
#include "platform/file_io.h"
#include "platform/file_paths.h"
#include "platform/translation.h"

namespace vexo {
namespace {

// What `write` puts into a file, gathered in memory; none when it failed.
std::optional<std::string> MemoryBytes(const std::function<bool(File&)>& write) {
    // A file that lives in memory lets code that writes to a File be used without touching the
    // disk.
    File file = File::Adopt(::memfd_create("vexowin-recovery", MFD_CLOEXEC));
    // The flush must come before the descriptor is read directly, so that bytes still held by
    // `file` are counted and read.
    if (!file.IsOpen() || !write(file) || file.Flush() != 0) return std::nullopt;
    const int fd = file.Descriptor();
    // Seeking to the end tells the size; the position then has to go back to the start for the
    // reading.
    const off_t size = ::lseek(fd, 0, SEEK_END);
    if (size < 0 || ::lseek(fd, 0, SEEK_SET) != 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        // A read may give fewer bytes than asked for, hence the loop. An end before the measured
        // size counts as failure, so a cut text is not returned.
        if (n <= 0) return std::nullopt;
        done += static_cast<std::size_t>(n);
    }
    return bytes;
}

// The records of `graph` for the copy writer's thread: its parameters and
// its entries, without its cached picture.
std::unique_ptr<Graph> RecordsOf(const Graph& graph) {
    auto copy = std::make_unique<Graph>();
    // Assigns just the GraphParameters part of the graph; what Graph adds to it stays as newly
    // made, except the entries copied below.
    static_cast<GraphParameters&>(*copy) = graph;
    for (const auto& entry : graph.entries)
        copy->entries.push_back(std::make_unique<DataEntry>(*entry));
    return copy;
}

RecoveryIndex IndexOf(const Graph& graph, const ProcessIdentity& writer,
                      const FileState& original) {
    RecoveryIndex index;
    index.writer = writer;
    index.time = static_cast<std::int64_t>(std::time(nullptr));
    index.fileName = graph.fileName.str();
    index.comment = graph.comment.str();
    index.original = original;
    // The position in the graph is stored, not a running count: with files at entries 0 and 2 and
    // none at 1, the index names 0 and 2.
    for (std::size_t i = 0; i < graph.entries.size(); ++i) {
        const DataEntry& entry = *graph.entries[i];
        if (HasDataFile(entry) && !entry.fileName.empty())
            index.dataFiles.emplace_back(static_cast<int>(i), entry.fileName.str());
    }
    for (std::size_t slot = 0; slot < graph.arrows.size(); ++slot) {
        const Arrow& arrow = graph.arrows[slot];
        // An arrow slot not in use, or of another shape, may still hold a file name; such a name
        // is left out.
        if (arrow.inUse && arrow.shape == kShapeGra && !arrow.graFile.empty())
            index.graFiles.emplace_back(static_cast<int>(slot), arrow.graFile.str());
    }
    return index;
}

}  // namespace

// The graph's parameters as the text Look compares to notice a change. A failed write gives an
// empty text, not an error.
std::string GraphParameterText(const Graph& graph) {
    return MemoryBytes([&graph](File& file) { return WriteGraphFile(graph, file, false) == 1; })
        .value_or(std::string());
}

RecoveryKeeper::Key RecoveryKeeper::KeyOf(const Graph* graph) {
    // Watches, schedule and the writer's job all go by this number rather than by the pointer.
    // `graph` must not be null.
    return graph->serial;
}

RecoveryKeeper::RecoveryKeeper(GraphSet& set, std::string folder, int intervalSeconds,
                               ProcessIdentity self)
    : set_(set), folder_(std::move(folder)), self_(self), schedule_(intervalSeconds) {}

// Removes no files: copies on disk stay unless RemoveAllCopies was called before, and adopted ones
// merely lose their lock.
RecoveryKeeper::~RecoveryKeeper() = default;

void RecoveryKeeper::SetInterval(int seconds) {
    schedule_.SetInterval(seconds);
    // Zero or less switches copies off, and the rest of the method clears up for that case.
    if (seconds > 0) return;
    // The copy in hand must be finished first; otherwise its files could appear after the loop
    // below had deleted them.
    FinishWriting();
    for (auto& [key, watch] : watches_) {
        // Deletes the copies this process wrote. Adopted ones are not touched here, so work
        // recovered from an ended process keeps its copy.
        if (watch.onDisk) {
            ::unlink(PathOf(watch, ".idx").c_str());
            ::unlink(PathOf(watch, ".vxa").c_str());
            watch.onDisk = false;
        }
        // Looked at afresh when copies are switched on again.
        watch.modified = false;
    }
}

std::string RecoveryKeeper::PathOf(const Watch& watch, const char* extension) const {
    // The watch must have its serial by now; Snapshot gives it before the first copy, and `onDisk`
    // is set only after that.
    return folder_ + "/" + CopyBaseName(self_, watch.serial) + extension;
}

std::string RecoveryKeeper::CopyPathOf(const Graph* graph) const {
    const auto found = watches_.find(KeyOf(graph));
    if (found == watches_.end() || !found->second.onDisk) return {};
    return PathOf(found->second, ".vxa");
}

std::optional<std::string> RecoveryKeeper::Note(std::string text) {
    // The same trouble met at each attempt is reported once. TakeOutcome clears `lastNote_` after
    // a good save, so a later failure is reported again.
    if (text == lastNote_) return std::nullopt;
    lastNote_ = text;
    return text;
}

void RecoveryKeeper::Adopt(const Graph* graph, OrphanCopy copy) {
    // Makes the watch if the graph has none yet. The adopted copy stays on disk, locked, until
    // this process has saved its own or the graph no longer needs one.
    watches_[KeyOf(graph)].adopted.push_back(std::move(copy));
}

// Must not run while the writer has this key in hand, or the thread could write the files again
// afterwards; the callers check that or wait first. The serial stays with the watch, so a later
// copy uses the same names.
void RecoveryKeeper::RemoveCopies(Key key, Watch& watch) {
    if (watch.onDisk) {
        // The index first: a copy without one is a leftover, never offered.
        ::unlink(PathOf(watch, ".idx").c_str());
        ::unlink(PathOf(watch, ".vxa").c_str());
        watch.onDisk = false;
    }
    for (OrphanCopy& copy : watch.adopted) copy.Remove();
    watch.adopted.clear();
    schedule_.Forget(key);
}

void RecoveryKeeper::Look(const Graph& graph, Watch& watch) {
    const Key key = KeyOf(&graph);
    if (graph.unchanged) {
        // The graph matches its file now, so this is the state that a later copy's index compares
        // against.
        watch.original = CurrentFileState(NativePath(graph.fileName.view()));
        watch.modified = false;
        // While this graph's copy is being written the removal is put off; a later Look does it
        // once the outcome has been taken.
        if (!(writer_.Busy() && writer_.KeyInHand() == key)) RemoveCopies(key, watch);
        return;
    }
    std::string text = GraphParameterText(graph);
    // The flag `unchanged` only tells that the graph differs from its file; comparing texts tells
    // whether it changed again since the last look. An equal text leaves the schedule alone.
    if (!watch.modified || text != watch.text) {
        if (!watch.modified && watch.serial < 0 && !watch.onDisk && watch.adopted.empty())
            watch.original = CurrentFileState(NativePath(graph.fileName.view()));
        // The change came after the last look; dating it there keeps every
        // copy within one interval of the change it holds.
        schedule_.Changed(key, *lastLook_);
        watch.modified = true;
        watch.text = std::move(text);
    }
}

void RecoveryKeeper::ForgetGoneGraphs() {
    std::set<Key> present;
    for (const auto& graph : set_.Graphs()) present.insert(KeyOf(graph.get()));
    for (auto it = watches_.begin(); it != watches_.end();) {
        // A closed graph whose copy is still being written keeps its watch, since its serial is
        // needed to delete the files when the writer is done.
        const bool inHand = writer_.Busy() && writer_.KeyInHand() == it->first;
        if (present.contains(it->first) || inHand) {
            ++it;
            continue;
        }
        RemoveCopies(it->first, it->second);
        it = watches_.erase(it);
    }
}

// On failure `onDisk` and the adopted copies stay as they were, so an older copy goes on
// protecting the graph.
std::optional<std::string> RecoveryKeeper::TakeOutcome(const CopyOutcome& outcome) {
    const auto found = watches_.find(outcome.key);
    if (found == watches_.end()) return std::nullopt;
    Watch& watch = found->second;
    if (outcome.code != 0) {
        // Tried again one interval after this attempt.
        schedule_.Failed(outcome.key, takenAt_);
        return Note(Tr("recovery", "復元コピー保存失敗"));
    }
    ++written_;
    // Set only once copy and index are both saved; from here RemoveCopies deletes them and
    // CopyPathOf names the copy.
    watch.onDisk = true;
    // This process's own copy protects the graph now.
    for (OrphanCopy& copy : watch.adopted) copy.Remove();
    watch.adopted.clear();
    lastNote_.clear();
    return std::nullopt;
}

CopyJob RecoveryKeeper::Snapshot(const Graph& graph, Watch& watch) {
    // The serial is given once per watch, so each new copy of a graph replaces the one before
    // instead of adding files.
    if (watch.serial < 0) watch.serial = nextSerial_++;
    CopyJob job;
    job.key = KeyOf(&graph);
    job.copyPath = PathOf(watch, ".vxa");
    job.indexPath = PathOf(watch, ".idx");
    // Everything the thread needs is gathered here, on the caller's thread; afterwards it has no
    // need to look at the live graph.
    job.graph = RecordsOf(graph);
    job.axisLinks = set_.axisLinks;
    job.indexBytes = FormatRecoveryIndex(IndexOf(graph, self_, watch.original));
    return job;
}

std::optional<std::string> RecoveryKeeper::StartDueCopy(Clock::time_point now) {
    // One copy at a time: other graphs that are due stay in the schedule and get their turn in a
    // later Tick.
    if (writer_.Busy()) return std::nullopt;
    const std::vector<Key> due = schedule_.Due(now);
    if (due.empty()) return std::nullopt;
    if (std::string problem = PrepareRecoveryFolder(folder_); !problem.empty()) {
        // Each due graph is put off, not just the first, so an unusable folder is not tried again
        // on the very next tick.
        for (Key key : due) schedule_.Failed(key, now);
        return Note(problem);
    }
    for (const auto& graph : set_.Graphs()) {
        const Key key = KeyOf(graph.get());
        if (key != due.front()) continue;
        schedule_.Taken(key, now);
        // Kept for TakeOutcome, which counts the wait after a failed save from this moment.
        takenAt_ = now;
        writer_.Start(Snapshot(*graph, watches_[key]));
        break;
    }
    return std::nullopt;
}

std::optional<std::string> RecoveryKeeper::Tick(Clock::time_point now) {
    // On the first tick there is no earlier look, so changes are dated now; Look relies on the
    // value being set.
    if (!lastLook_) lastLook_ = now;
    std::optional<std::string> note;
    // The outcome comes first: it frees the writer, so that unneeded copies can be removed and the
    // next one started within this same tick.
    if (std::optional<CopyOutcome> outcome = writer_.TakeOutcome()) note = TakeOutcome(*outcome);
    for (const auto& graph : set_.Graphs()) Look(*graph, watches_[KeyOf(graph.get())]);
    ForgetGoneGraphs();
    // A note from starting a copy takes the place of one from the outcome, as a single note is
    // returned.
    if (std::optional<std::string> started = StartDueCopy(now)) note = started;
    // Moved on only at the end, because Look dates changes to the look before this one.
    lastLook_ = now;
    return note;
}

std::optional<std::string> RecoveryKeeper::FinishWriting() {
    // Blocks until the thread is done; with no copy in hand there is nothing to take.
    std::optional<CopyOutcome> outcome = writer_.Wait();
    if (!outcome) return std::nullopt;
    return TakeOutcome(*outcome);
}

void RecoveryKeeper::RemoveAllCopies() {
    // Waiting first means that no copy is in hand, as RemoveCopies requires, and that files just
    // saved are marked as on disk and so deleted too.
    FinishWriting();
    for (auto& [key, watch] : watches_) RemoveCopies(key, watch);
}

}  // namespace vexo
