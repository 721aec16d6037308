// The display-less commands' session: counting services, the graph set and
// a temporary directory for data extracted from combined files.
#include "app/command_session.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "app/session_folder.h"
#include "platform/file_paths.h"
#include "platform/translation.h"

namespace vexo {

CommandSession::CommandSession() : set(services, view, "vexowin") {
    set.templateFlag = false;  // a file is read as it stands, never over the user's template
}

CommandSession::CommandSession(std::ostream& messages)
    : services(messages), set(services, view, "vexowin") {
    set.templateFlag = false;
}

CommandSession::~CommandSession() {
    if (!tempDirectory_.empty()) RemoveSessionFolder();
}

bool CommandSession::Open(const std::string& nativePath) {
    const std::optional<std::string> record = AbsoluteRecordPathOfArgument(nativePath);
    if (!record) {
        ShowError(services, "エラー",
                  Arg(Tr("app", "ファイル名に使えない文字が含まれています。(%1)"), {nativePath}));
        return false;
    }
    if (tempDirectory_.empty()) {
        tempDirectory_ = MakeSessionFolder();
    }
    // Without a folder of its own nothing is extracted (the reader reports it).
    const std::optional<std::string> temp =
        tempDirectory_.empty() ? std::nullopt : RecordPath(tempDirectory_ + "/");
    set.tempDirectory = temp.value_or("");
    if (set.Count() == 0) set.AddGraph();
    return set.LoadGraphFile(*record, true) == 1;
}

}  // namespace vexo
