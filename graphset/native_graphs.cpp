// Native graph data: the combined file written to and read from memory.
#include "graphset/native_graphs.h"

#include <sys/mman.h>
#include <unistd.h>

#include <vector>

#include "files/combined_file.h"
#include "files/graph_file.h"
#include "graphset/graph_set.h"
#include "platform/services.h"

namespace vexo {
namespace {

// Turns a graph set into the bytes of a combined file and such bytes back into graphs, with an
// anonymous memory file between them so that the ordinary file writer and reader can be used.
// Copying writes the set through a File, flushes it and reads the same descriptor from its start.
// Pasting fills a descriptor, rewinds it and has the line reader parse it before anything is added
// to the set.
constexpr std::size_t kFirstLineLimit = 500;

// An anonymous file in memory; -1 when none can be made.
int MemoryFile() {
    return memfd_create("vexowin-graphs", MFD_CLOEXEC);
}

std::optional<std::string> ReadAll(int fd) {
    if (lseek(fd, 0, SEEK_SET) != 0) return std::nullopt;
    std::string bytes;
    char block[65536];
    for (;;) {
        const ssize_t n = read(fd, block, sizeof block);
        if (n < 0) return std::nullopt;
        if (n == 0) return bytes;
        bytes.append(block, static_cast<std::size_t>(n));
    }
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // One write may take fewer bytes than it was given, so the loop drops what was taken and
        // offers the rest.
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return lseek(fd, 0, SEEK_SET) == 0;
}

}  // namespace

std::optional<std::string> NativeGraphData(const GraphSet& set) {
    File file = File::Adopt(MemoryFile());
    if (!file.IsOpen()) return std::nullopt;
    const std::vector<const Graph*> graphs = set.GraphList();
    // The flush comes before ReadAll, which reads the descriptor itself and would miss bytes the
    // File still holds.
    if (WriteCombinedFile(file, graphs, set.axisLinks, true) != 1 || file.Flush() != 0)
        return std::nullopt;
    return ReadAll(file.Descriptor());
}

int PasteNativeGraphs(GraphSet& set, Services& services, std::string_view bytes) {
    const int fd = MemoryFile();
    if (fd < 0 || !WriteAll(fd, bytes)) {
        if (fd >= 0) close(fd);
        return 0;
    }
    LineReader reader(fd);
    std::string first;
    reader.readLine(first, kFirstLineLimit);
    CombinedFile combined;
    // Any other kind of file leaves `combined` empty and so ends in the same message as one
    // without graphs.
    if (IdentifyGraphFile(first) == kCombinedFile)
        combined = ReadCombinedFile(reader, services, "", false, set.tempDirectory);
    reader.close();
    if (combined.graphs.empty()) {
        ShowError(services, "エラー", "不正なファイルです");
        return 0;
    }
    return set.AppendGraphs(std::move(combined.graphs));
}

}  // namespace vexo
