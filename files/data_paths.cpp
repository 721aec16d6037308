// Finding the data files and GRA files of a graph after reading it.
#include <string>

#include "files/data_blocks.h"
#include "files/data_titles.h"
#include "files/file_probe.h"
#include "files/graph_file.h"
#include "files/plain_file_name.h"
#include "platform/encoding.h"
#include "platform/file_io.h"
#include "platform/file_messages.h"
#include "platform/file_paths.h"
#include "platform/translation.h"

namespace vexo {
namespace {

// A name that gives its directory from a drive or from the root stays as it
// is; any other name (a bare title, a relative path) is looked for in the
// graph's own directory.
bool IsFullPath(std::string_view path) {
    const bool drive = path.size() >= 2 && path[1] == ':' &&
                       ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    return drive || (!path.empty() && (path[0] == '/' || path[0] == '\\'));
}

bool IsNotFound(int code) {
    return code == dos_error::kFileNotFound || code == dos_error::kPathNotFound;
}

// Asks for the directory of `title`, starting at `directory`; the choice
// replaces `directory`. A directory that code page 932 cannot hold is
// reported and leaves `directory` as it was.
void AskForDirectory(Services& services, const std::string& title, std::string& directory) {
    DirectoryRequest request;
    request.title = Arg(Tr("files", "%1 のディレクトリ"), {Cp932ToUtf8(title)});
    request.initialDirectory = directory.empty() ? "." : NativePath(directory);
    const DirectoryResult result = services.ChooseDirectoryName(request);
    if (!result.chosen) return;
    const std::optional<std::string> record = RecordPath(result.directory);
    if (!record) {
        ShowError(
            services, "エラー",
            Arg(Tr("files", "ファイル名に使えない文字が含まれています。(%1)"), {result.directory}));
        return;
    }
    directory = WithSeparator(*record);
}

// One data file: the name to test first, then the second directory `m`, then
// the user's choice of directory. A file found nowhere is looked for where
// `first` says, and keeps its stored name for saving, so that neither a
// drive that is not mounted today nor a subfolder still to come loses its
// reference.
void FindDataFile(DataEntry& entry, Services& services, const std::string& first, std::string& m) {
    const std::string stored = entry.fileName.str();
    const std::string title = SplitPath(stored).title;
    std::string name = first;
    int code = ProbeFile(name);
    if (IsNotFound(code)) {
        name = m + title;
        code = ProbeFile(name);
        if (code != 0) {
            AskForDirectory(services, title, m);
            name = m + title;
            code = ProbeFile(name);
            if (code != 0) {
                ReportFileOpenError(services, code, title);
                name = first;
            }
        }
    } else if (code != 0) {
        ReportFileOpenError(services, code, stored);
    }
    entry.fileName.assign(name);
    if (code != 0 && name != stored) entry.unfound = {stored, entry.fileName.str()};
}

// Where a stored name is looked for first: a block of this read in the
// temporary directory, a full name as it stands, any other name (a title, or
// a relative path with its subfolders) in the graph's own directory `d`.
std::string FirstPlace(const std::string& stored, const std::string& d, const std::string& temp,
                       const ExtractedBlocks& extracted) {
    if (std::optional<std::string> file = ExtractedFileOf(extracted, stored)) return temp + *file;
    return IsFullPath(stored) ? stored : d + stored;
}

}  // namespace

void ResolveDataPaths(Graph& graph, Services& services, const ExtractedBlocks& extracted,
                      std::string_view tempDirectory) {
    const std::string d = SplitPath(graph.fileName.view()).directory;
    const std::string temp = WithSeparator(tempDirectory);
    std::string m = d;
    for (auto& entry : graph.entries) {
        if (!HasDataFile(*entry) || entry->fileName.empty()) continue;
        FindDataFile(*entry, services, FirstPlace(entry->fileName.str(), d, temp, extracted), m);
    }
    for (Arrow& arrow : graph.arrows) {
        if (!arrow.inUse || arrow.shape != kShapeGra || arrow.graFile.empty()) continue;
        const std::string stored = arrow.graFile.str();
        std::string name = FirstPlace(stored, d, temp, extracted);
        // ProbeFile takes a name that differs only in case.
        const int code = ProbeFile(name);
        arrow.graFile.assign(name);
        if (code != 0 && name != stored) arrow.unfound = {stored, arrow.graFile.str()};
    }
}

}  // namespace vexo
