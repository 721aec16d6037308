// Paths as the records hold them (code page 932, "\" or "/" between
// directories, an optional drive letter) and their native form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexo {

// A record path cut after its last separator: directory + title == path.
// The directory keeps its trailing separator and any drive ("C:", "c:\data\").
struct PathParts {
    std::string directory;
    std::string title;
};

// Splits a code page 932 path; a 0x5C trail byte of a double-byte character
// is not a separator.
PathParts SplitPath(std::string_view path);

// The drive and directory of a record path without the trailing separator,
// except for a root ("/", "\", "C:\") or a bare drive ("C:"); empty when the
// path has none.
std::string DirectoryOf(std::string_view path);

// The file title of a record path: its whole last component, or
// "(Untitled)" when there is none (an empty path, a trailing separator).
std::string FileTitleOf(std::string_view path);

// The native (UTF-8) form of a record path: converted from code page 932 with
// every "\" turned into "/". Bytes that are not code page 932 become U+FFFD.
std::string NativePath(std::string_view recordPath);

// The record form of a native path; nullopt when it holds a character that
// code page 932 cannot represent (the caller reports it).
std::optional<std::string> RecordPath(std::string_view nativePath);

// The record form of a file name given on the command line. A name in the
// locale's encoding (UTF-8) is converted; one that is no UTF-8 at all is
// taken byte for byte as code page 932, the encoding such names came in
// before. nullopt for a UTF-8 name that code page 932 cannot represent.
std::optional<std::string> RecordPathOfArgument(std::string_view argument);

// RecordPathOfArgument of the argument made absolute against the current
// directory, so that the folder of the file stays the one it was named in.
std::optional<std::string> AbsoluteRecordPathOfArgument(std::string_view argument);

// The native path of a file named on the command line for writing: a UTF-8
// name as it stands, any other bytes decoded as code page 932 (as names of
// files to read are), so that the file written opens again under the same
// argument.
std::string OutputPathOfArgument(std::string_view argument);

// The native path to open a record path by: its native form, or, when no
// file exists under that name but one exists under the record's own bytes
// (a name copied in code page 932 from an old share), those bytes.
std::string ExistingNativePath(std::string_view recordPath);

}  // namespace vexo
