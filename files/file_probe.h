// Testing record paths for existing files and opening them for the line
// reader, with the DOS error codes the file messages are chosen by.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/line_reader.h"

namespace vexo {

// 0 when `recordPath` names a regular file that can be opened for reading,
// else the DOS code: 2 (not found, or not a regular file), 3 (the directory
// is missing), 32 (held by a writer), … When the exact name is not found, a
// name of the same directory that differs only in case is accepted and
// replaces `recordPath`.
int ProbeFile(std::string& recordPath);

// Opens `recordPath` for reading (others may not write): the reader, or
// nullptr with the DOS code in `code`.
std::unique_ptr<LineReader> OpenLineReader(std::string_view recordPath, int& code);

// `directory` (a record path) ending in a separator, unless it is empty.
std::string WithSeparator(std::string_view directory);

}  // namespace vexo
