// The file-open error messages.
#include "platform/file_messages.h"

#include "platform/encoding.h"
#include "platform/file_io.h"

namespace vexo {

std::string FileOpenErrorText(int code, std::string_view name) {
    const std::string n(name);
    switch (code) {
        case dos_error::kFileNotFound:
            return n + " が見つかりません。";
        case dos_error::kWriteProtected:
            return "書き込み禁止エラーです。(" + n + ")";
        case dos_error::kWriteFault:
            return "書き込みに失敗しました。(" + n + ")";
        case dos_error::kReadFault:
            return "読み取りに失敗しました。(" + n + ")";
        case dos_error::kSharingViolation:
            return n + ": 共有違反です。";
        case dos_error::kCannotCreate:
            return n + ": 作成できません。";
        case dos_error::kNotRegularFile:
            return n + " は通常のファイルではありません。";
        default:
            return "FileOpen Error " + n;
    }
}

void ReportFileOpenError(Services& services, int code, std::string_view name) {
    ShowError(services, "エラー", FileOpenErrorText(code, Cp932ToUtf8(name)));
}

}  // namespace vexo
