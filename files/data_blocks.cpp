// Writing and extracting the data blocks of files saved with their graphs.
#include "files/data_blocks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "files/data_titles.h"
#include "files/file_probe.h"
#include "files/graph_file.h"
#include "files/graph_lines.h"
#include "files/plain_file_name.h"
#include "platform/encoding.h"
#include "platform/file_messages.h"
#include "platform/file_paths.h"
#include "platform/translation.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kPiece = 2048;
constexpr char kCtrlZ = 0x1A;
constexpr std::string_view kEndOfData = "[End of Data]";
constexpr std::string_view kEof = "[EOF]";
constexpr std::size_t kMaxFreshTitle = 200;  // of a block's name in its fresh file's name

// A file's last-write date and time in local time, seconds in two-second
// steps as the headers always carried them.
struct BlockDate {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    bool operator==(const BlockDate&) const = default;
};

std::optional<BlockDate> LastWriteDate(const std::string& native) {
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(native, error);
    if (error) return std::nullopt;
    const auto sys = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        std::chrono::file_clock::to_sys(written));
    const std::time_t seconds = std::chrono::system_clock::to_time_t(sys);
    const std::tm* local = std::localtime(&seconds);
    if (!local) return std::nullopt;
    return BlockDate{local->tm_year + 1900, local->tm_mon + 1, local->tm_mday,
                     local->tm_hour,        local->tm_min,     local->tm_sec / 2 * 2};
}

void SetLastWriteDate(const std::string& native, const BlockDate& date) {
    std::tm local{};
    local.tm_year = date.year - 1900;
    local.tm_mon = date.month - 1;
    local.tm_mday = date.day;
    local.tm_hour = date.hour;
    local.tm_min = date.minute;
    local.tm_sec = date.second;
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1)) return;
    // The file clock counts nanoseconds from an epoch of its own, which holds
    // about 1880 … 2260: a header's date beyond that keeps the file's own date.
    constexpr std::time_t kEarliest = -2'500'000'000;
    constexpr std::time_t kLatest = 8'000'000'000;
    if (seconds < kEarliest || seconds > kLatest) return;
    std::error_code error;
    fs::last_write_time(
        native, std::chrono::file_clock::from_sys(std::chrono::system_clock::from_time_t(seconds)),
        error);
}

// The decimal number at the start of `text` after blanks, as atoi reads it.
int LeadingNumber(std::string_view text) {
    std::size_t i = text.find_first_not_of(" \t");
    if (i == std::string_view::npos) return 0;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 100000; ++i) {
        value = value * 10 + (text[i] - '0');
    }
    return static_cast<int>(negative ? -value : value);
}

// The date and time after a header's "]": year, month after the next "-",
// day after the next "-", hour after the next blank, minute and second after
// the next ":" each. nullopt when a part is missing or out of range.
std::optional<BlockDate> ParseHeaderDate(std::string_view text) {
    if (text.find_first_not_of(" \t") == std::string_view::npos) return std::nullopt;
    BlockDate d;
    d.year = LeadingNumber(text);
    std::size_t at = 0;
    const std::pair<char, int*> parts[] = {
        {'-', &d.month}, {'-', &d.day}, {' ', &d.hour}, {':', &d.minute}, {':', &d.second}};
    for (const auto& [separator, field] : parts) {
        at = text.find(separator, at);
        if (at == std::string_view::npos) return std::nullopt;
        *field = LeadingNumber(text.substr(++at));
    }
    d.second = d.second / 2 * 2;
    const bool valid = d.year >= 1900 && d.year <= 9999 && d.month >= 1 && d.month <= 12 &&
                       d.day >= 1 && d.day <= 31 && d.hour >= 0 && d.hour <= 23 && d.minute >= 0 &&
                       d.minute <= 59 && d.second >= 0 && d.second <= 59;
    if (!valid) return std::nullopt;
    return d;
}

// Copies one file as a block. A Ctrl-Z that ends a piece of the copy is left
// out; a file without a final line end gets one, so that the end line stays
// a line of its own and the last data line is not taken for part of it.
void WriteBlock(File& out, const std::string& path, const std::string& title) {
    const std::string native = ExistingNativePath(path);
    std::error_code error;
    if (!fs::is_regular_file(native, error)) return;
    File in;
    if (OpenFile(native, FileMode::Read, in) != 0) return;
    const BlockDate date = LastWriteDate(native).value_or(BlockDate{1980, 1, 1, 0, 0, 0});
    WriteLine(out, "[%s] %d-%d-%d %2d:%02d:%02d", title.c_str(), date.year, date.month, date.day,
              date.hour, date.minute, date.second);
    char piece[kPiece];
    bool endsInLineFeed = true;
    for (;;) {
        const std::ptrdiff_t read = in.Read(piece, sizeof piece);
        if (read <= 0) break;
        auto size = static_cast<std::size_t>(read);
        if (piece[size - 1] == kCtrlZ) --size;
        if (size == 0) continue;
        out.Write(piece, size);
        endsInLineFeed = piece[size - 1] == '\n';
    }
    if (!endsInLineFeed) WriteLine(out, "%s", "");
    WriteLine(out, "%s", std::string(kEndOfData).c_str());
    WriteLine(out, "%s", "");
}

}  // namespace

void WriteDataBlocks(const Graph& graph, File& file, const DataTitles& titles) {
    const std::vector<std::string> files = DataFilesOf(graph);
    for (std::size_t i = 0; i < files.size(); ++i) {
        bool again = false;
        for (std::size_t j = i + 1; j < files.size() && !again; ++j) again = files[j] == files[i];
        if (!again) WriteBlock(file, files[i], titles.TitleOf(files[i]));
    }
}

void WriteDataBlocks(const Graph& graph, File& file) {
    WriteDataBlocks(graph, file, DataTitles(graph));
}

bool CarriesAllData(const Graph& graph) {
    if (graph.dataIncomplete) return false;
    for (const std::string& path : DataFilesOf(graph)) {
        File in;
        if (OpenFile(NativePath(path), FileMode::Read, in) != 0) return false;
    }
    return true;
}

int WriteGraphFileWithData(const Graph& graph, File& file) {
    const DataTitles titles(graph);
    WriteGraphFile(graph, file, &titles);
    WriteLine(file, "%s", "[DATA]");
    WriteDataBlocks(graph, file, titles);
    return file.ErrorCode() == 0 ? 1 : 0;
}

namespace {

// Where one block goes: a fresh file beside its target, renamed over the
// target once complete; nothing when the block is not written.
struct BlockTarget {
    File file;
    std::string fresh;   // native
    std::string native;  // the target, native
    std::string record;
};

// Why an existing `native` may not be replaced: a directory, a link, a
// device, or a file with other names (a hard link would carry the new bytes
// to a file outside the temporary directory), or a name the system refuses
// (too long). 0 when it may, or is absent.
int RefusalOf(const std::string& native) {
    struct stat st {};
    // A name longer than the system allows cannot be made at all.
    if (::lstat(native.c_str(), &st) != 0) return errno == ENOENT ? 0 : dos_error::kCannotCreate;
    if (!S_ISREG(st.st_mode) || st.st_nlink > 1) return dos_error::kCannotCreate;
    return 0;
}

// What became of a block's file: written now, already there (the same date,
// or kept at the user's word), or not in the temporary directory at all.
enum class BlockFate { Write, Present, Failed };

// Decides whether the block named `name` is written and opens its fresh file.
BlockFate OpenTarget(Services& services, std::string_view name,
                     const std::optional<BlockDate>& date, bool quiet,
                     std::string_view tempDirectory, std::optional<BlockTarget>& opened) {
    const std::optional<std::string> plain = PlainFileName(name);
    // No temporary directory, no extraction: never into "/" or the current directory.
    if (!plain || tempDirectory.empty()) {
        ReportFileOpenError(services, dos_error::kCannotCreate, name);
        return BlockFate::Failed;
    }
    BlockTarget target;
    target.record = WithSeparator(tempDirectory) + *plain;
    target.native = NativePath(target.record);
    if (RefusalOf(target.native) != 0) {
        ReportFileOpenError(services, dos_error::kCannotCreate, target.record);
        return BlockFate::Failed;
    }
    std::error_code error;
    if (fs::exists(fs::symlink_status(target.native, error))) {
        if (date && LastWriteDate(target.native) == date) return BlockFate::Present;
        if (!quiet) {
            MessageRequest ask{"確認",
                               Arg(Tr("files", "%1は、存在しています\n上書きしますか"),
                                   {Cp932ToUtf8(target.record)}),
                               MessageIcon::Question,
                               MessageButtons::YesNo,
                               MessageResult::No,
                               false};
            if (services.ShowMessage(ask) != MessageResult::Yes) return BlockFate::Present;
        }
    }
    // The fresh file's name stays within the 255 bytes a name may have, so
    // that a name the system takes is extracted; a longer one gets the file message.
    const fs::path native(target.native);
    const std::string prefix = "." + native.filename().string().substr(0, kMaxFreshTitle) + ".";
    if (const int code =
            CreateTempFile(native.parent_path(), prefix, "", target.file, target.fresh)) {
        ReportFileOpenError(services, code, target.record);
        return BlockFate::Failed;
    }
    opened = std::move(target);
    return BlockFate::Write;
}

// Completes a written block: its date, then the rename over the target,
// checked again right before it. On any failure the fresh file goes and
// the result is false.
bool FinishTarget(Services& services, BlockTarget& target, const std::optional<BlockDate>& date) {
    int code = target.file.Close();
    if (code == 0) {
        if (date) SetLastWriteDate(target.fresh, *date);
        code = RefusalOf(target.native);
    }
    if (code == 0 && ::rename(target.fresh.c_str(), target.native.c_str()) != 0)
        code = DosErrorFromErrno(errno, FileOperation::Create);
    if (code == 0) return true;
    ::unlink(target.fresh.c_str());
    ReportFileOpenError(services, code, target.record);
    return false;
}

}  // namespace

std::optional<std::string> BlockKey(std::string_view name) {
    std::optional<std::string> key = PlainFileName(name);
    if (!key) return std::nullopt;
    // ASCII letters only, as a platform that ignores case would open them.
    for (char& c : *key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return key;
}

std::optional<std::string> ExtractedFileOf(const ExtractedBlocks& extracted,
                                           std::string_view name) {
    const std::optional<std::string> plain = PlainFileName(name);
    if (!plain) return std::nullopt;
    if (extracted.contains(*plain)) return plain;
    for (const std::string& file : extracted)
        if (BlockKey(file) == BlockKey(*plain)) return file;
    return std::nullopt;
}

std::set<std::string> ReferencedBlockNames(std::span<const Graph* const> graphs) {
    std::set<std::string> names;
    for (const Graph* graph : graphs) {
        for (const std::string& path : DataFilesOf(*graph)) {
            if (std::optional<std::string> key = BlockKey(path)) names.insert(*key);
        }
    }
    return names;
}

int ReadDataBlocks(Services& services, LineReader& reader, bool dpmForm, bool quiet,
                   std::string_view tempDirectory, const std::set<std::string>* referenced,
                   ExtractedBlocks* extracted, int* failures) {
    int failed = 0;
    GraphLines lines(reader);
    if (!dpmForm && lines.Next() != "[DATA]") return 0;
    const std::string_view endMark = dpmForm ? kEof : kEndOfData;
    std::string header;
    while (lines.Next(header)) {
        if (dpmForm && header.find(kEof) != std::string::npos) return 1;
        if (header.empty()) continue;  // a stray blank line between blocks
        // The name may hold "]"; the date that follows holds none.
        const std::size_t close = header.rfind(']');
        const std::string name = header.substr(1, close == std::string::npos ? close : close - 1);
        std::optional<BlockDate> date;
        if (close != std::string::npos) date = ParseHeaderDate(header.substr(close + 1));
        // A block no graph reads is passed over: junk never makes files.
        const std::optional<std::string> key = BlockKey(name);
        const bool wanted = !referenced || (key && referenced->contains(*key));
        std::optional<BlockTarget> target;
        const BlockFate fate = wanted
                                   ? OpenTarget(services, name, date, quiet, tempDirectory, target)
                                   : BlockFate::Failed;
        if (fate == BlockFate::Present && key && extracted) extracted->insert(*PlainFileName(name));
        if (wanted && fate == BlockFate::Failed) ++failed;

        std::string piece;
        bool lineEnded = true;
        bool lineStart = true;
        bool ended = false;
        while (!ended && lines.NextPiece(piece, lineEnded)) {
            ended = lineStart && piece.find(endMark) != std::string::npos;
            if (!ended && target) {
                target->file.Write(piece);
                if (lineEnded) target->file.Write("\r\n", 2);
            }
            lineStart = lineEnded;
        }
        const bool finished = target && FinishTarget(services, *target, date);
        if (finished && key && extracted) extracted->insert(*PlainFileName(name));
        if (target && (!finished || !ended)) ++failed;
        if (failures) *failures = failed;
        if (!ended) return 1;  // the input ended inside the block
        if (!dpmForm) lines.Skip(1);
    }
    return 1;
}

}  // namespace vexo
