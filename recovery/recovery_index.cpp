// Writing and reading the recovery index.
#include "recovery/recovery_index.h"

#include <sys/stat.h>

#include <charconv>
#include <set>

namespace vexo {
namespace {

// Matched byte for byte by the parser, the leading blank included, so a change here makes existing
// indexes unreadable.
constexpr std::string_view kFirstLine = " VexoWin recovery copy 1";
constexpr std::string_view kEndLine = "end";
// The two text limits count bytes, not characters; a two-byte character uses up two.
constexpr std::size_t kMaxPath = 1023;
constexpr std::size_t kMaxComment = 255;
constexpr int kMaxSlots = 50;

// Splits `bytes` into lines without their LF or CR LF.
std::vector<std::string_view> Lines(std::string_view bytes) {
    // The lines are views into `bytes`, which must outlive them. A closing line end adds no empty
    // line: "a\r\nb\r\n" gives "a" and "b".
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t lf = bytes.find('\n');
        std::string_view line = bytes.substr(0, lf);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        if (lf == std::string_view::npos) break;
        bytes.remove_prefix(lf + 1);
    }
    return lines;
}

bool PlainText(std::string_view text, std::size_t limit) {
    if (text.size() > limit) return false;
    // Read as unsigned so that the high bytes of code page 932 pass: 0x8E as a signed char would
    // be -114 and look like a control character.
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return false;
    return true;
}

// Reads a decimal number from the front of `text` and drops it with one blank.
template <typename Number>
bool TakeNumber(std::string_view& text, Number& value) {
    // A minus sign is accepted for signed types and a number that overflows is refused, so callers
    // check the sign and the range where they matter.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end == text.data()) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    if (!text.empty()) {
        // Something other than a blank right after the digits, as in "12x", makes the number
        // invalid.
        if (text.front() != ' ') return false;
        text.remove_prefix(1);
    }
    return true;
}

// Reads the values from left to right and stops at the first that fails, so earlier ones may
// already be set when it returns false.
bool TakeNumbersOnly(std::string_view text, auto&... values) {
    return (TakeNumber(text, values) && ...) && text.empty();
}

// "slot path": a slot 0 … 49 not named before, and a path.
bool TakeSlot(std::string_view text, std::vector<std::pair<int, std::string>>& slots) {
    int slot = -1;
    if (!TakeNumber(text, slot) || slot < 0 || slot >= kMaxSlots) return false;
    // One blank was dropped with the number and the rest is the path, which may hold blanks
    // itself: "7 MY DATA.DAT" gives slot 7 and "MY DATA.DAT".
    if (text.empty() || !PlainText(text, kMaxPath)) return false;
    // Each list is checked by itself, so the same number may stand once under "data" and once
    // under "gra".
    for (const auto& [taken, path] : slots)
        if (taken == slot) return false;
    slots.emplace_back(slot, std::string(text));
    return true;
}

// Gathers the index line by line. After Take has returned false the index may be half filled and
// must be thrown away. `seen` holds views into the parsed bytes, so the reader must not outlive
// them.
struct IndexReader {
    RecoveryIndex index;
    std::set<std::string_view> seen;

    bool Take(std::string_view key, std::string_view value) {
        // "data" and "gra" may come many times; a second line of any other key makes the index
        // invalid.
        if (key != "data" && key != "gra" && !seen.insert(key).second) return false;
        if (key == "writer") {
            return TakeNumbersOnly(value, index.writer.pid, index.writer.startTime) &&
                   index.writer.pid > 0;
        }
        if (key == "time") return TakeNumbersOnly(value, index.time) && index.time >= 0;
        if (key == "file") {
            index.fileName = value;
            return !value.empty() && PlainText(value, kMaxPath);
        }
        if (key == "comment") {
            index.comment = value;
            // An empty comment is valid, unlike an empty file name.
            return PlainText(value, kMaxComment);
        }
        if (key == "original") {
            int exists = 0;
            FileState& state = index.original;
            // `exists` is read as a number so that values other than 0 and 1 can be refused. The
            // time may be negative, for a file dated before 1970.
            if (!TakeNumbersOnly(value, exists, state.size, state.modifiedNs)) return false;
            state.exists = exists == 1;
            return (exists == 0 || exists == 1) && state.size >= 0;
        }
        if (key == "data") return TakeSlot(value, index.dataFiles);
        if (key == "gra") return TakeSlot(value, index.graFiles);
        // An unknown key refuses the whole index, so a new key cannot be added without older
        // readers rejecting it.
        return false;
    }
};

}  // namespace

FileState CurrentFileState(const std::string& nativePath) {
    struct stat st {};
    // A missing file and one that is not regular give the same empty state, so two such states
    // compare equal.
    if (::stat(nativePath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    // Seconds and nanoseconds become one number: 1700000000 s and 5 ns give 1700000000000000005.
    return {true, static_cast<std::int64_t>(st.st_size),
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

// Writes the keys that IndexReader::Take knows; a key added to one must be added to the other.
std::string FormatRecoveryIndex(const RecoveryIndex& index) {
    std::string text;
    // Values go in as they stand, without quoting; the parser splits at the first blank, so later
    // blanks belong to the value.
    const auto line = [&text](std::string_view key, const std::string& value) {
        text.append(key).append(" ").append(value).append("\r\n");
    };
    text.append(kFirstLine).append("\r\n");
    line("writer", std::to_string(index.writer.pid) + " " + std::to_string(index.writer.startTime));
    line("time", std::to_string(index.time));
    line("file", index.fileName);
    line("comment", index.comment);
    line("original", std::string(index.original.exists ? "1 " : "0 ") +
                         std::to_string(index.original.size) + " " +
                         std::to_string(index.original.modifiedNs));
    for (const auto& [slot, path] : index.dataFiles)
        line("data", std::to_string(slot) + " " + path);
    for (const auto& [slot, path] : index.graFiles) line("gra", std::to_string(slot) + " " + path);
    text.append(kEndLine).append("\r\n");
    return text;
}

std::optional<RecoveryIndex> ParseRecoveryIndex(std::string_view bytes) {
    if (bytes.size() > kMaxRecoveryIndexSize) return std::nullopt;
    // The views in `lines` and `reader` point into `bytes`, while the returned index holds strings
    // of its own.
    const std::vector<std::string_view> lines = Lines(bytes);
    if (lines.empty() || lines.front() != kFirstLine) return std::nullopt;
    IndexReader reader;
    bool ended = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (ended) {
            if (!line.empty()) return std::nullopt;  // nothing after the end line
            continue;
        }
        // Tested before the split into key and value, since the end line has no blank and would be
        // refused there.
        if (line == kEndLine) {
            ended = true;
            continue;
        }
        const std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos) return std::nullopt;
        if (!reader.Take(line.substr(0, blank), line.substr(blank + 1))) return std::nullopt;
    }
    // "comment" and "original" may be absent and then keep their defaults: an empty text and a
    // file that did not exist.
    for (std::string_view required : {"writer", "time", "file"})
        if (!reader.seen.contains(required)) return std::nullopt;
    // A file cut off between two lines looks well formed up to there; the absent end line gives it
    // away.
    if (!ended) return std::nullopt;
    return reader.index;
}

}  // namespace vexo
