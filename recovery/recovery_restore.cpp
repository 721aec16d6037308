// Restoring recovery copies.
#include "recovery/recovery_restore.h"

#include <ctime>
#include <map>
#include <set>
#include <vector>

#include "data/line_reader.h"
#include "dialogs/recovery_dialog.h"
#include "files/data_blocks.h"
#include "files/data_titles.h"
#include "files/graph_file.h"
#include "files/graph_lines.h"
#include "files/plain_file_name.h"
#include "graphset/graph_set.h"
#include "platform/encoding.h"
#include "platform/file_io.h"
#include "platform/file_paths.h"
#include "platform/translation.h"
#include "recovery/recovery_keeper.h"

namespace vexo {
namespace {

// Caps the read of the first line, which is used only to tell what kind of file this is.
constexpr std::size_t kFirstLineLimit = 500;

// Gives an empty string when the time cannot be converted, because the buffer starts out empty.
// The 19 characters of a date with a four-digit year fit easily in its 32.
std::string LocalTime(std::int64_t seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    char text[32] = "";
    if (::localtime_r(&time, &local)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// The slots whose file still lies where the graph had it: slot → record path.
std::map<int, std::string> StillThere(const std::map<int, std::string>& files) {
    std::map<int, std::string> there;
    // Only the test uses the native form; the map keeps the record path, which later becomes the
    // file name in the graph.
    for (const auto& [slot, path] : files)
        if (FileExists(NativePath(path))) there.emplace(slot, path);
    return there;
}

// Adds a separator only where one is needed: "/tmp/x" and "a.dat" give "/tmp/x/a.dat", as does
// "/tmp/x/". An empty folder gives the title alone, with no leading slash.
std::string InFolder(std::string_view folder, std::string_view title) {
    std::string path(folder);
    if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
    return path + PlainFileName(title).value_or(std::string(title));
}

// The names of the blocks to extract: those of the files that are gone.
std::set<std::string> BlocksOfGoneFiles(Graph& graph, const std::map<int, std::string>& entries,
                                        const std::map<int, std::string>& figures) {
    // Files still there are left out of the names for a moment.
    std::map<int, std::string> entryTitles, figureTitles;
    // The slots index the graph with no check of their own, so both maps must have been through
    // WithinGraph first.
    for (const auto& [slot, path] : entries) {
        entryTitles[slot] = graph.entries[static_cast<std::size_t>(slot)]->fileName.str();
        graph.entries[static_cast<std::size_t>(slot)]->fileName.assign("");
    }
    for (const auto& [slot, path] : figures) {
        figureTitles[slot] = graph.arrows[static_cast<std::size_t>(slot)].graFile.str();
        graph.arrows[static_cast<std::size_t>(slot)].graFile.assign("");
    }
    const Graph* const graphs[] = {&graph};
    std::set<std::string> names = ReferencedBlockNames(graphs);
    // The titles must be back before PlaceFiles runs, since PlaceOf looks up an extracted block by
    // the title stored in the graph.
    for (const auto& [slot, title] : entryTitles)
        graph.entries[static_cast<std::size_t>(slot)]->fileName.assign(title);
    for (const auto& [slot, title] : figureTitles)
        graph.arrows[static_cast<std::size_t>(slot)].graFile.assign(title);
    return names;
}

// Where a file of the graph is read from: its old place while it is still
// there, else its block extracted into `tempDirectory`, else its old place
// all the same (reported as not found, and saved under that name).
std::string PlaceOf(std::string_view title, int slot, const std::map<int, std::string>& there,
                    const std::map<int, std::string>& old, const ExtractedBlocks& extracted,
                    std::string_view tempDirectory) {
    if (const auto kept = there.find(slot); kept != there.end()) return kept->second;
    if (std::optional<std::string> name = ExtractedFileOf(extracted, title))
        return InFolder(tempDirectory, *name);
    if (const auto was = old.find(slot); was != old.end()) return was->second;
    // Reached only when the index recorded no path for this slot and no block was extracted for
    // its title.
    return std::string(title);
}

// Slot numbers are positions in graph.entries for data files and in graph.arrows for figures, so
// the two kinds need separate maps. The second pair is a subset of the first.
struct FilePlaces {
    std::map<int, std::string> oldEntries, oldFigures;  // from the index
    std::map<int, std::string> entries, figures;        // those still there
};

// Replaces block titles with real paths, so it must run once only, after the blocks are extracted:
// a second pass would look up paths as if they were titles.
void PlaceFiles(Graph& graph, const FilePlaces& places, const ExtractedBlocks& extracted,
                std::string_view tempDirectory) {
    for (std::size_t i = 0; i < graph.entries.size(); ++i) {
        DataEntry& entry = *graph.entries[i];
        if (!HasDataFile(entry) || entry.fileName.empty()) continue;
        // PlaceOf returns a string of its own, so assigning it cannot disturb the name that the
        // view still points into.
        entry.fileName.assign(PlaceOf(entry.fileName.view(), static_cast<int>(i), places.entries,
                                      places.oldEntries, extracted, tempDirectory));
    }
    for (std::size_t slot = 0; slot < graph.arrows.size(); ++slot) {
        Arrow& arrow = graph.arrows[slot];
        if (!arrow.inUse || arrow.shape != kShapeGra || arrow.graFile.empty()) continue;
        arrow.graFile.assign(PlaceOf(arrow.graFile.view(), static_cast<int>(slot), places.figures,
                                     places.oldFigures, extracted, tempDirectory));
    }
}

// Only the slots the graph has: an index may name others.
std::map<int, std::string> WithinGraph(std::map<int, std::string> slots, std::size_t count) {
    // The cast turns a negative slot into a huge number, so one test covers both ends: with a
    // count of 50, slots -1 and 50 go and 49 stays.
    std::erase_if(
        slots, [count](const auto& slot) { return static_cast<std::size_t>(slot.first) >= count; });
    return slots;
}

}  // namespace

// The index holds its texts in CP932 while the dialog line is UTF-8, so each text is converted as
// it is added.
std::string RecoveryListLine(const OrphanCopy& copy) {
    const RecoveryIndex& index = copy.Index();
    std::string line = Cp932ToUtf8(index.fileName);
    if (!index.comment.empty()) line += "  " + Cp932ToUtf8(index.comment);
    line += "  " + LocalTime(index.time);
    if (CurrentFileState(NativePath(index.fileName)) != index.original)
        line += Tr("recovery", "（元のファイルは変更されています）");
    return line;
}

std::unique_ptr<Graph> ReadRecoveryCopy(const OrphanCopy& copy, Services& services,
                                        std::string_view tempDirectory) {
    const int fd = LineReader::OpenForReading(copy.CopyPath().c_str());
    if (fd < 0) return nullptr;
    LineReader reader(fd);
    std::string first;
    reader.readLine(first, kFirstLineLimit);
    if (IdentifyGraphFile(first) != kCombinedFile) return nullptr;
    GraphLines lines(reader);
    // Each Next consumes a line, so these three calls must keep their order: the count line, the
    // graph's name, then the line that gives its version.
    lines.Next();  // the graph count and the axis links
    // The name is read past and dropped; the graph is named from the index instead.
    BracketedName(lines.Next());
    const int type = IdentifyGraphFile(lines.Next());
    if (type < kVersion10 || type > kVersion15) return nullptr;
    const RecoveryIndex& index = copy.Index();
    std::unique_ptr<Graph> graph = CreateGraph(index.fileName);
    if (!graph) return nullptr;
    // Only a result of 1 means that data blocks follow. Otherwise nothing is extracted, and
    // PlaceOf falls back to the old paths.
    const bool embedded = ReadGraphFile(*graph, reader, services, type) == 1;
    FilePlaces places;
    places.oldEntries =
        WithinGraph({index.dataFiles.begin(), index.dataFiles.end()}, graph->entries.size());
    places.oldFigures =
        WithinGraph({index.graFiles.begin(), index.graFiles.end()}, graph->arrows.size());
    places.entries = StillThere(places.oldEntries);
    places.figures = StillThere(places.oldFigures);
    ExtractedBlocks extracted;
    if (embedded) {
        const std::set<std::string> gone =
            BlocksOfGoneFiles(*graph, places.entries, places.figures);
        // Continues on the same reader, just past the graph, and extracts only the blocks named in
        // `gone`; `extracted` then tells PlaceFiles where they went.
        ReadDataBlocks(services, reader, false, false, tempDirectory, &gone, &extracted);
    }
    PlaceFiles(*graph, places, extracted, tempDirectory);
    // Every name is a place of its own now: none counts as extracted again.
    ResolveDataPaths(*graph, services, ExtractedBlocks{}, tempDirectory);
    graph->fileName.assign(index.fileName);
    // Keeps the axis ranges stored in the copy: with this flag set AutoScaleGraph returns at once
    // instead of rescaling to the data.
    graph->scaleSet = 1;
    // The restored state is not in the original file, so the graph has to count as modified.
    graph->unchanged = 0;
    return graph;
}

std::optional<std::string> OfferRecoveryCopies(RecoveryKeeper& keeper, GraphSet& set,
                                               Services& services) {
    OrphanScan scan = FindOrphanCopies(keeper.Folder());
    std::optional<std::string> note;
    // This note outlives the question, so damage is reported whichever answer is given.
    if (!scan.damaged.empty()) note = Tr("recovery", "壊れた復元コピーあり");
    if (scan.copies.empty()) return note;
    std::vector<std::string> lines;
    for (const OrphanCopy& copy : scan.copies) lines.push_back(RecoveryListLine(copy));
    switch (AskAboutRecoveryCopies(services, std::move(lines))) {
        case RecoveryChoice::Later:
            return note;
        case RecoveryChoice::Discard:
            for (OrphanCopy& copy : scan.copies) copy.Remove();
            return note;
        case RecoveryChoice::Restore:
            break;
    }
    std::vector<std::unique_ptr<Graph>> graphs;
    // Runs parallel to `graphs`: an unreadable copy enters neither, so with the second of three
    // unreadable, index 1 means the third in both. The pointers lead into scan.copies, which must
    // not be resized while they are in use.
    std::vector<OrphanCopy*> sources;
    for (OrphanCopy& copy : scan.copies) {
        if (std::unique_ptr<Graph> graph = ReadRecoveryCopy(copy, services, set.tempDirectory)) {
            graphs.push_back(std::move(graph));
            sources.push_back(&copy);
        } else {
            note = Tr("recovery", "壊れた復元コピーあり");
        }
    }
    // A copy that found no room in the set stays for the next start.
    const std::vector<const Graph*> taken = set.AddRecoveredGraphs(std::move(graphs));
    // Pairs by position, so it relies on the set taking graphs from the front, in order. Moving
    // the copy hands it to the keeper, which holds it until it has written its own.
    for (std::size_t i = 0; i < taken.size(); ++i) keeper.Adopt(taken[i], std::move(*sources[i]));
    return note;
}

}  // namespace vexo
