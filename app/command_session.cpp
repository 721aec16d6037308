// The display-less commands' session: counting services, the graph set and
// a temporary directory for data extracted from combined files.
#include "app/command_session.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "app/process_signals.h"
#include "platform/file_paths.h"

namespace vexo {
namespace {

// A new folder of the session's own in the temporary directory ($TMPDIR, else
// /tmp), as an absolute native path, which termination removes; empty when
// there is no usable temporary directory or the folder cannot be made there.
std::string MakeTempDirectory() {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error || base.empty()) return {};
    const std::string pattern = std::filesystem::absolute(base / "vexowin-XXXXXX", error);
    if (error) return {};
    return MakeFolderRemovedOnTermination(pattern);
}

}  // namespace

CommandSession::CommandSession() : set(services, view, "vexowin") {
    set.templateFlag = false;  // a file is read as it stands, never over the user's template
}

CommandSession::CommandSession(std::ostream& messages)
    : services(messages), set(services, view, "vexowin") {
    set.templateFlag = false;
}

CommandSession::~CommandSession() {
    if (tempDirectory_.empty()) return;
    SetFolderToRemoveOnTermination("");
    std::error_code ignored;
    std::filesystem::remove_all(tempDirectory_, ignored);
}

bool CommandSession::Open(const std::string& nativePath) {
    const std::optional<std::string> record = AbsoluteRecordPathOfArgument(nativePath);
    if (!record) {
        ShowError(services, "エラー",
                  "ファイル名に使えない文字が含まれています。(" + nativePath + ")");
        return false;
    }
    if (tempDirectory_.empty()) {
        tempDirectory_ = MakeTempDirectory();
    }
    // Without a folder of its own nothing is extracted (the reader reports it).
    const std::optional<std::string> temp =
        tempDirectory_.empty() ? std::nullopt : RecordPath(tempDirectory_ + "/");
    set.tempDirectory = temp.value_or("");
    if (set.Count() == 0) set.AddGraph();
    return set.LoadGraphFile(*record, true) == 1;
}

}  // namespace vexo
