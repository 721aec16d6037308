// The message shown when a file cannot be opened, chosen by its DOS error code.
#pragma once

#include <string>
#include <string_view>

#include "platform/services.h"

namespace vexo {

// The text for `code` with `name` (UTF-8) in it, e.g. "run1.dat が見つかりません。".
std::string FileOpenErrorText(int code, std::string_view name);

// Shows FileOpenErrorText with the caption "エラー" and the error icon.
// `name` is code page 932 bytes, usually the file's title.
void ReportFileOpenError(Services& services, int code, std::string_view name);

}  // namespace vexo
