// The index beside each recovery copy: which graph file the copy belongs
// to, when it was written and by which process, the graph's comment, what
// its file on disk looked like when the graph was last read or saved, and
// where its data files lay (the copy holds them by title only).
// Texts and paths are record bytes (code page 932); lines end in CR LF.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "recovery/process_identity.h"

namespace vexo {

// The largest index the reader takes.
inline constexpr std::size_t kMaxRecoveryIndexSize = 64 * 1024;

// A file as it was: whether it existed, its size and modification time.
struct FileState {
    bool exists = false;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const FileState&) const = default;
};

// The state of the file at `nativePath` now.
FileState CurrentFileState(const std::string& nativePath);

struct RecoveryIndex {
    ProcessIdentity writer;
    std::int64_t time = 0;  // seconds since the epoch when the copy was taken
    std::string fileName;   // the graph's file (record path, at most 1023 bytes)
    std::string comment;    // the graph's comment
    FileState original;     // the graph's file when it was last read or saved
    // Entry index (0 … 49) or arrow slot (0 … 49) with the record path of
    // its data file or GRA file, in the graph's order.
    std::vector<std::pair<int, std::string>> dataFiles;
    std::vector<std::pair<int, std::string>> graFiles;
    bool operator==(const RecoveryIndex&) const = default;
};

// The index as its file holds it.
std::string FormatRecoveryIndex(const RecoveryIndex& index);

// The index held by `bytes`; none when they are no complete index of this
// form: a wrong first line, a missing writer, time, file name or end line,
// a number out of range, a text too long or holding a control character,
// an entry or slot out of range or named twice, or more than
// kMaxRecoveryIndexSize bytes.
std::optional<RecoveryIndex> ParseRecoveryIndex(std::string_view bytes);

}  // namespace vexo
