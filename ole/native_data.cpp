// Native data through a temporary file, link data, loading what a client
// sets, and the fingerprint of the graphs.
#include "ole/native_data.h"

#include <sys/mman.h>
#include <unistd.h>

#include <vector>

#include "files/combined_file.h"
#include "graphset/graph_set.h"
#include "ole/ole_formats.h"
#include "platform/file_io.h"
#include "platform/file_messages.h"
#include "platform/file_paths.h"

namespace vexo {
namespace {

// Turns the set of graphs into bytes for a client and takes such bytes back. Both ways lead
// through a temporary file, since the combined-file writer takes a File and the set loads by path:
// the file is written, closed, opened again by name and finally deleted. Link data only names the
// document, and the fingerprint hashes the writer's output without data.
constexpr std::size_t kPiece = 2048;

// Writes the set in the native form; every graph becomes current in turn.
bool WriteNative(GraphSet& set, File& file) {
    const std::vector<const Graph*> graphs = set.GraphList();
    CombinedFileForm form;
    form.withData = true;
    form.afterGraph = [&set](int index) { set.SelectGraph(index); };
    WriteCombinedFile(file, graphs, form);
    return file.Close() == 0;
}

// The whole file, read in pieces; nullopt on a read failure or beyond the limit.
std::optional<std::string> ReadWhole(File& file) {
    std::string bytes;
    char piece[kPiece];
    for (;;) {
        const std::ptrdiff_t n = file.Read(piece, sizeof piece);
        if (n < 0) return std::nullopt;
        if (n == 0) return bytes;
        bytes.append(piece, static_cast<std::size_t>(n));
        // Tested after the append, so exactly kMaxNativeData bytes, 32768 full pieces, still pass,
        // and the first byte beyond gives nullopt.
        if (bytes.size() > kMaxNativeData) return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> NativeData(GraphSet& set, Services& services,
                                      const std::string& temporaryDirectory) {
    File file;
    std::string path;
    const int code = CreateTempFile(temporaryDirectory, "Vexo", "", file, path);
    if (code != 0) {
        ReportFileOpenError(services, code, temporaryDirectory + "/Vexo");
        return std::nullopt;
    }
    std::optional<std::string> bytes;
    if (WriteNative(set, file)) {
        File reader;
        if (OpenFile(path, FileMode::Read, reader) == 0) bytes = ReadWhole(reader);
        reader.Close();
    } else {
        ReportFileOpenError(services, dos_error::kWriteFault, path);
    }
    // Reached on success and failure alike once the file was created; bytes is still nullopt if
    // writing, reopening or reading failed.
    DeleteFile(path);
    return bytes;
}

// Fills in a missing name first, so that LinkDataOf then finds it in the set; a name already there
// is kept.
std::string LinkData(GraphSet& set) {
    if (set.Count() == 1) {
        Graph& graph = set.At(0);
        if (graph.fileName.view().empty()) graph.fileName.assign(kUnnamedLinkDocument);
    } else if (set.documentName.empty()) {
        set.documentName = kUnnamedLinkDocument;
    }
    return LinkDataOf(set);
}

std::string LinkDataOf(const GraphSet& set) {
    std::string_view document =
        set.Count() == 1 ? set.At(0).fileName.view() : std::string_view(set.documentName);
    if (document.empty()) document = kUnnamedLinkDocument;
    std::string link;
    for (std::string_view part : {kServerClass, document, kObjectItem}) {
        link.append(part);
        link.push_back('\0');
    }
    // Ends the list: VexoWin, VexoObj.VXP and VexoObject take 7 + 11 + 10 bytes, and with the four
    // NULs that link is 32 bytes long.
    link.push_back('\0');
    return link;
}

bool DocumentHasFile(const GraphSet& set) {
    // Tested first, so an empty set has no file even when documentName holds an absolute path.
    if (set.Count() == 0) return false;
    const std::string_view name =
        set.Count() == 1 ? set.At(0).fileName.view() : std::string_view(set.documentName);
    return name.starts_with('/');
}

NativeLoad LoadNativeData(GraphSet& set, std::string_view data,
                          const std::string& temporaryDirectory) {
    if (data.size() > kMaxNativeData) return NativeLoad::TooLarge;
    File file;
    std::string path;
    if (CreateTempFile(temporaryDirectory, "Vexo", "", file, path) != 0)
        return NativeLoad::NotWritten;
    file.Write(data);
    const bool written = file.Close() == 0;
    const std::optional<std::string> record = RecordPath(path);
    NativeLoad result = NativeLoad::NotWritten;
    if (written && record) {
        // A copy taken before the load, so that a failed load can put the name back whatever
        // happened to it meanwhile.
        const std::string documentName = set.documentName;
        result = set.LoadGraphFile(*record, true) == 1 ? NativeLoad::Loaded : NativeLoad::NotLoaded;
        set.documentName = result == NativeLoad::Loaded ? std::string() : documentName;
    }
    DeleteFile(path);
    return result;
}

std::uint64_t GraphsFingerprint(const GraphSet& set) {
    // FNV-1a over the set as a combined file without data, written to memory.
    const int descriptor = ::memfd_create("vexo-fingerprint", MFD_CLOEXEC);
    if (descriptor < 0) return 0;
    File file = File::Adopt(descriptor);
    const std::vector<const Graph*> graphs = set.GraphList();
    WriteCombinedFile(file, graphs, set.axisLinks, false);
    std::uint64_t hash = 0xcbf29ce484222325ull;
    // Flush hands over what is still buffered and Seek returns to the start, so that the loop
    // reads the whole output. A failure gives 0, as it does when memfd_create fails.
    if (file.Flush() != 0 || file.Seek(0, SEEK_SET) != 0) return 0;
    char piece[kPiece];
    for (std::ptrdiff_t n; (n = file.Read(piece, sizeof piece)) > 0;) {
        for (std::ptrdiff_t i = 0; i < n; ++i) {
            // The cast keeps a byte of 0x80 or more from being sign-extended into the upper 56
            // bits where char is signed.
            hash ^= static_cast<unsigned char>(piece[i]);
            hash *= 0x100000001b3ull;
        }
    }
    return hash;
}

}  // namespace vexo
