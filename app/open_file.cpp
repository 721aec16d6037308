// Opening a file by name: identified by its first line.
#include "app/open_file.h"

#include <array>

#include "document/graph_set.h"
#include "files/graph_file.h"
#include "platform/file_io.h"
#include "platform/file_messages.h"
#include "platform/file_paths.h"
#include "render/axis_scaling.h"
#include "render/painting.h"

namespace vexo {
namespace {

// A longer first line is cut here, so identification sees at most this many bytes.
constexpr std::size_t kFirstLineSize = 500;

// The first line of the file (at most 500 bytes), or nullopt after the file message.
std::optional<std::string> ReadFirstLine(Services& services, std::string_view path) {
    File file;
    // A nonzero code is a failure, reported here, so the caller returns 0 without a message of its
    // own.
    if (int code = OpenFile(NativePath(path), FileMode::Read, file); code != 0) {
        ReportFileOpenError(services, code, FileTitleOf(path));
        return std::nullopt;
    }
    std::array<char, kFirstLineSize> buffer{};
    std::ptrdiff_t read = file.Read(buffer.data(), buffer.size());
    // A count of zero or less gives an empty string, not nullopt, so an empty file still goes on
    // to identification.
    std::string first(buffer.data(), read > 0 ? static_cast<std::size_t>(read) : 0);
    // Without a line end the search gives npos and substr keeps the whole text; "AB\r\nCD" becomes
    // "AB".
    first = first.substr(0, first.find_first_of("\r\n"));
    file.Close();
    return first;
}

}  // namespace

int OpenFileByName(GraphSet& graphs, Services& services, const DataEntry& defaults,
                   std::string_view path) {
    std::optional<std::string> first = ReadFirstLine(services, path);
    if (!first) return 0;
    // The graph set's own result is passed on, and `defaults` plays no part on this path.
    if (IdentifyGraphFile(*first) != kUnknownFile) return graphs.LoadGraphFile(path, false);

    Graph* graph = graphs.Current();
    if (!graph) return 0;
    int index = AttachDataFile(*graph, services, -1, path, defaults.xColumn, defaults.yColumn,
                               defaults.skipLines, defaults.maxLines, defaults.xErrorBar,
                               defaults.yErrorBar);
    // A negative index means nothing was attached, so scales and the modified mark stay untouched.
    if (index < 0) return 0;
    graph->scaleSet = 0;
    AutoScaleGraph(*graph, &services);
    // Zero marks the graph as modified.
    graph->unchanged = 0;
    InvalidatePictures();
    return 1;
}

}  // namespace vexo
