// The display-less commands' session: counting services, the graph set and
// a temporary directory for data extracted from combined files.
#include "app/command_session.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "platform/file_paths.h"

namespace vexo {

MessageResult CountingServices::ShowMessage(const MessageRequest& request) {
    if (request.icon == MessageIcon::Error) ++errors;
    return HeadlessServices::ShowMessage(request);
}

CommandSession::CommandSession() : set(services, view, "vexowin") {
    set.templateFlag = false;  // a file is read as it stands, never over the user's template
}

CommandSession::CommandSession(std::ostream& messages)
    : services(messages), set(services, view, "vexowin") {
    set.templateFlag = false;
}

CommandSession::~CommandSession() {
    if (tempDirectory_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(tempDirectory_, ignored);
}

bool CommandSession::Open(const std::string& nativePath) {
    std::error_code error;
    const std::string absolute = std::filesystem::absolute(nativePath, error).lexically_normal();
    const std::optional<std::string> record = RecordPath(error ? nativePath : absolute);
    if (!record) {
        ShowError(services, "エラー",
                  "ファイル名に使えない文字が含まれています。(" + nativePath + ")");
        return false;
    }
    if (tempDirectory_.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path(error) / "vexowin-XXXXXX");
        if (::mkdtemp(pattern.data())) tempDirectory_ = pattern;
    }
    if (const std::optional<std::string> temp = RecordPath(tempDirectory_ + "/"))
        set.tempDirectory = *temp;
    if (set.Count() == 0) set.AddGraph();
    return set.LoadGraphFile(*record, true) == 1;
}

}  // namespace vexo
