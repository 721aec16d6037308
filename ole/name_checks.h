// What the server accepts as names from a client: document and application
// names, and the files it is asked to read.
#pragma once

#include <string_view>

namespace vexo {

// A document or application name: at most 1023 bytes without control
// characters; a name that is an absolute path has no "." or ".." component
// and, when it exists, is a regular file of this user.
bool IsPlainName(std::string_view name);

// A file to read: an absolute path without control characters or "." and
// ".." components, naming a regular file (symbolic links followed) owned by
// this user.
bool IsUserFile(std::string_view path);

}  // namespace vexo
