// Finding the data files and GRA files of a graph after reading it.
#include <string>

#include "files/data_titles.h"
#include "files/file_probe.h"
#include "files/graph_file.h"
#include "files/plain_file_name.h"
#include "platform/encoding.h"
#include "platform/file_io.h"
#include "platform/file_messages.h"
#include "platform/file_paths.h"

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
    request.title = Cp932ToUtf8(title) + " のディレクトリ";
    request.initialDirectory = directory.empty() ? "." : NativePath(directory);
    const DirectoryResult result = services.ChooseDirectoryName(request);
    if (!result.chosen) return;
    const std::optional<std::string> record = RecordPath(result.directory);
    if (!record) {
        ShowError(services, "エラー",
                  "ファイル名に使えない文字が含まれています。(" + result.directory + ")");
        return;
    }
    directory = WithSeparator(*record);
}

// One data file: the name to test first, then the second directory `m`, then
// the user's choice of directory. A file found nowhere keeps the first name,
// so that a drive that is not mounted today loses no reference.
void FindDataFile(DataEntry& entry, Services& services, const std::string& first, std::string& m) {
    const std::string title = SplitPath(entry.fileName.view()).title;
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
        ReportFileOpenError(services, code, name);
    }
    entry.fileName.assign(name);
}

}  // namespace

void ResolveDataPaths(Graph& graph, Services& services, bool embeddedData,
                      std::string_view tempDirectory) {
    const std::string d = SplitPath(graph.fileName.view()).directory;
    const std::string temp = WithSeparator(tempDirectory);
    std::string m = d;
    for (auto& entry : graph.entries) {
        if (!HasDataFile(*entry) || entry->fileName.empty()) continue;
        const std::string stored = entry->fileName.str();
        const std::string title = SplitPath(stored).title;
        std::string first;
        if (embeddedData) {
            // The blocks were extracted under their plain names.
            first = temp + PlainFileName(title).value_or(title);
        } else {
            first = IsFullPath(stored) ? stored : d + title;
        }
        FindDataFile(*entry, services, first, m);
    }
    for (Arrow& arrow : graph.arrows) {
        if (!arrow.inUse || arrow.shape != kShapeGra || arrow.graFile.empty()) continue;
        const std::string stored = arrow.graFile.str();
        std::string name = stored;
        if (embeddedData) {
            name = temp + PlainFileName(stored).value_or(SplitPath(stored).title);
        } else if (!IsFullPath(stored)) {
            name = d + stored;
        }
        // ProbeFile takes a name that differs only in case. A figure named by its
        // title but not extracted is looked for beside the graph, as data files are.
        if (IsNotFound(ProbeFile(name)) && embeddedData) {
            std::string beside = d + SplitPath(stored).title;
            if (ProbeFile(beside) == 0) name = beside;
        }
        arrow.graFile.assign(name);
    }
}

}  // namespace vexo
