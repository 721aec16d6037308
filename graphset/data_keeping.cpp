// The questions a save asks so that no data are lost by it, and the copies
// of extracted files beside the saved graph.
#include "graphset/data_keeping.h"

#include <set>
#include <vector>

#include "files/data_blocks.h"
#include "files/data_titles.h"
#include "platform/encoding.h"
#include "platform/file_io.h"
#include "platform/file_messages.h"
#include "platform/file_paths.h"
#include "platform/services.h"
#include "platform/translation.h"

namespace vexo {
namespace {

constexpr const char* kIncompleteText =
    "データの一部を読み込めなかったグラフがあります。\n"
    "データと共に保存すると、読み込めなかったデータは含まれません。\n"
    "保存しますか";
// The question names the files, so that nobody copies a name unseen.
std::string OnlyExtractedText(const std::vector<std::string>& files, std::string_view path) {
    std::string names;
    for (const std::string& file : files)
        names += (names.empty() ? "" : ", ") + Cp932ToUtf8(SplitPath(file).title);
    return Arg(Tr("graphset",
                  "データファイルが一時フォルダにしかありません。終了すると失われます。\n"
                  "はい: データと共に保存します\n"
                  "いいえ: %1 を %2 にコピーします"),
               {names, Cp932ToUtf8(DirectoryOf(path))});
}

// The files of `graphs` that lie in `folder`, each once.
std::vector<std::string> FilesIn(std::span<Graph* const> graphs, std::string_view folder) {
    std::set<std::string> seen;
    std::vector<std::string> files;
    if (folder.empty()) return files;
    for (const Graph* graph : graphs) {
        for (const std::string& file : DataFilesOf(*graph))
            if (file.starts_with(folder) && seen.insert(file).second) files.push_back(file);
    }
    return files;
}

// Copies the file `from` to `to` (record paths) through a save that never
// leaves `to` half written; 0 or the DOS code.
int CopyFile(const std::string& from, const std::string& to) {
    File in;
    if (int code = OpenFile(NativePath(from), FileMode::Read, in)) return code;
    return SaveFileAtomically(NativePath(to), [&](File& out) {
        char piece[16384];
        for (std::ptrdiff_t n; (n = in.Read(piece, sizeof piece)) != 0;) {
            if (n < 0) return false;
            out.Write(piece, static_cast<std::size_t>(n));
        }
        return true;
    });
}

// Every name of `from` in the graphs (entries and GRA drawings) becomes `to`.
void Rename(std::span<Graph* const> graphs, const std::string& from, const std::string& to) {
    for (Graph* graph : graphs) {
        for (auto& entry : graph->entries)
            if (entry->fileName == from) entry->fileName.assign(to);
        for (Arrow& arrow : graph->arrows)
            if (arrow.graFile == from) arrow.graFile.assign(to);
    }
}

// Copies the extracted `files` into the folder of `path`, asking before a
// file of the same name is replaced; false when the user declined or a copy
// failed (reported). The graphs name the copies made.
bool CopyBeside(std::span<Graph* const> graphs, const std::vector<std::string>& files,
                std::string_view path, Services& services) {
    const std::string folder = SplitPath(path).directory;
    for (const std::string& file : files) {
        const std::string copy = folder + SplitPath(file).title;
        if (FileExists(NativePath(copy))) {
            MessageRequest ask{
                "確認",
                Arg(Tr("graphset", "%1は、存在しています\n上書きしますか"), {Cp932ToUtf8(copy)}),
                MessageIcon::Question, MessageButtons::YesNo, MessageResult::No};
            if (services.ShowMessage(ask) != MessageResult::Yes) return false;
        }
        if (const int code = CopyFile(file, copy)) {
            ReportFileOpenError(services, code < 0 ? dos_error::kWriteFault : code, copy);
            return false;
        }
        Rename(graphs, file, copy);
    }
    return true;
}

}  // namespace

bool KeepDataOnSave(std::span<Graph* const> graphs, std::string_view path,
                    std::string_view sessionFolder, bool& withData, Services& services) {
    if (!withData) {
        const std::vector<std::string> extracted = FilesIn(graphs, sessionFolder);
        if (extracted.empty()) return true;
        MessageRequest ask{"VexoWin", OnlyExtractedText(extracted, path), MessageIcon::Question,
                           MessageButtons::YesNoCancel, MessageResult::Yes};
        const MessageResult answer = services.ShowMessage(ask);
        if (answer == MessageResult::No) return CopyBeside(graphs, extracted, path, services);
        if (answer != MessageResult::Yes) return false;
        withData = true;
    }
    for (const Graph* graph : graphs) {
        if (CarriesAllData(*graph)) continue;
        MessageRequest warn{"VexoWin", kIncompleteText, MessageIcon::Warning, MessageButtons::YesNo,
                            MessageResult::No};
        return services.ShowMessage(warn) == MessageResult::Yes;
    }
    return true;
}

}  // namespace vexo
