// The file-open error messages.
#include "platform/file_messages.h"

#include "platform/encoding.h"
#include "platform/file_io.h"
#include "platform/translation.h"

namespace vexo {

// Codes without a case of their own, such as 3 (path not found) or 5 (access denied), take the
// default: an untranslated text that gives the name but not the code, as in "FileOpen Error
// run1.dat".
std::string FileOpenErrorText(int code, std::string_view name) {
    const std::string n(name);
    switch (code) {
        case dos_error::kFileNotFound:
            // The name goes in after Tr, which therefore sees a constant text.
            return Arg(Tr("platform", "%1 が見つかりません。"), {n});
        case dos_error::kWriteProtected:
            return Arg(Tr("platform", "書き込み禁止エラーです。(%1)"), {n});
        case dos_error::kWriteFault:
            return Arg(Tr("platform", "書き込みに失敗しました。(%1)"), {n});
        case dos_error::kReadFault:
            return Arg(Tr("platform", "読み取りに失敗しました。(%1)"), {n});
        case dos_error::kSharingViolation:
            return Arg(Tr("platform", "%1: 共有違反です。"), {n});
        case dos_error::kCannotCreate:
            return Arg(Tr("platform", "%1: 作成できません。"), {n});
        case dos_error::kNotRegularFile:
            return Arg(Tr("platform", "%1 は通常のファイルではありません。"), {n});
        default:
            return "FileOpen Error " + n;
    }
}

// Converts the name first, since FileOpenErrorText expects UTF-8; a name already in UTF-8 would be
// decoded wrongly here.
void ReportFileOpenError(Services& services, int code, std::string_view name) {
    ShowError(services, "エラー", FileOpenErrorText(code, Cp932ToUtf8(name)));
}

}  // namespace vexo
