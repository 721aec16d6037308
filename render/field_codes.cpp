// Field codes: file names, dates, times and field values put into texts before
// layout, and the renumbering of entry references when entries go or move.
#include "render/field_codes.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "data/field_text.h"
#include "platform/file_io.h"
#include "platform/file_paths.h"
#include "platform/fixed_text.h"

namespace vexo {

namespace {

constexpr const char* kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int Digits(std::string_view text, std::size_t i, int count) {
    int value = 0;
    for (int k = 0; k < count; ++k) {
        const std::size_t j = i + static_cast<std::size_t>(k);
        if (j >= text.size() || !IsDigit(text[j])) return -1;
        value = value * 10 + (text[j] - '0');
    }
    return value;
}

std::size_t CharLength(std::string_view text, std::size_t i) {
    return (IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ? 2 : 1;
}

// The file title of a record path, cased as asked (double-byte characters
// untouched), with every "_" escaped so that it is not read as a subscript.
std::string NameText(std::string_view path, bool upper) {
    const std::string title = FileTitleOf(path);
    std::string out;
    for (std::size_t i = 0; i < title.size();) {
        const std::size_t n = CharLength(title, i);
        if (n == 2) {
            out.append(title, i, 2);
        } else {
            char c = title[i];
            if (c == '_') out.push_back('\\');
            if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            out.push_back(c);
        }
        i += n;
    }
    return out;
}

// The text of a name, date or time letter for the file `path` (the graph's
// file or an entry's), or nullopt when the letter is none of N n D d T t.
std::optional<std::string> FileCode(char letter, std::string_view path) {
    switch (letter) {
        case 'N':
        case 'n':
            return NameText(path, letter == 'N');
        case 'D':
        case 'd':
            return FormatDateTime(path, letter == 'D', false);
        case 'T':
        case 't':
            return FormatDateTime(path, letter == 'T', true);
        default:
            return std::nullopt;
    }
}

// Puts `insert` in place of text[at, at + length), keeping the whole within
// kExpandedTextLimit bytes, cut at a character boundary.
void Replace(std::string& text, std::size_t at, std::size_t length, std::string_view insert) {
    text.replace(at, length, insert);
    if (text.size() > kExpandedTextLimit) {
        text.resize(CharBoundaryPrefix(text, kExpandedTextLimit));
    }
}

// Expands the field code at text[i] (a '%') when there is one; returns the
// length of what was put in its place, or nullopt when the code stays.
std::optional<std::size_t> ExpandCode(const Graph& graph, std::string& text, std::size_t i) {
    auto put = [&](std::size_t length, std::string_view insert) {
        Replace(text, i, length, insert);
        return std::optional<std::size_t>(std::min(insert.size(), text.size() - i));
    };
    const int number = Digits(text, i + 1, 2);
    if (number >= 0) {
        const int index = number == 0 ? 0 : number - 1;
        if (index >= graph.entryCount() || i + 3 >= text.size()) return std::nullopt;
        const std::string_view path = graph.entry(index).fileName.view();
        const char letter = text[i + 3];
        if (auto value = FileCode(letter, path)) return put(4, *value);
        if (letter != 'C' && letter != 'c') return std::nullopt;
        const int line = Digits(text, i + 4, 2);
        const int field = Digits(text, i + 6, 2);
        if (line < 1 || field < 0) return std::nullopt;
        auto fieldText = ReadFieldText(path, line - 1, field - 1);
        if (!fieldText) return std::nullopt;
        return put(8, *fieldText);
    }
    if (i + 1 >= text.size()) return std::nullopt;
    const char letter = text[i + 1];
    if (auto value = FileCode(letter, graph.fileName.view())) return put(2, *value);
    if (letter == 'M' || letter == 'm' || letter == 'V' || letter == 'v') {
        const bool time = letter == 'V' || letter == 'v';
        return put(2, FormatDateTime(std::nullopt, letter == 'M' || letter == 'V', time));
    }
    return std::nullopt;
}

// Handles the "%" at text[i] and returns where the search goes on: after the
// first character of what now stands there, so that an inserted name is
// searched too and the walk never lands on a trail byte. An empty insertion
// (the date of a file that cannot be opened) leaves the code that followed in
// place, to be expanded in turn. A %Q character is taken literally, never as
// the start of another code.
std::size_t ExpandAt(const Graph& graph, std::string& text, std::size_t i) {
    const int q = text.compare(i, 2, "%Q") == 0 ? Digits(text, i + 2, 3) : -1;
    if (q >= 1 && q <= 255) {
        const char literal[2] = {'\\', static_cast<char>(q)};
        Replace(text, i, 5, std::string_view(literal, 2));
        if (i + 1 >= text.size()) return text.size();
        return i + 1 + CharLength(text, i + 1);
    }
    const std::optional<std::size_t> inserted = ExpandCode(graph, text, i);
    if (inserted && *inserted == 0) return i;
    return i + CharLength(text, i);
}

// The new 0-based position of each old entry, or -1 for an entry that goes.
std::vector<int> EntryMap(int count, const std::vector<bool>& selected, bool remove) {
    auto isSelected = [&](int i) {
        return static_cast<std::size_t>(i) < selected.size() &&
               selected[static_cast<std::size_t>(i)];
    };
    std::vector<int> map(static_cast<std::size_t>(count), -1);
    int next = 0;
    if (!remove) {
        for (int i = 0; i < count; ++i) {
            if (isSelected(i)) map[static_cast<std::size_t>(i)] = next++;
        }
    }
    for (int i = 0; i < count; ++i) {
        if (!isSelected(i)) map[static_cast<std::size_t>(i)] = next++;
    }
    return map;
}

// The length of the reference at text[i] that goes with a removed entry: "%NN"
// and its letter, the four digits of a field-value code too, and a "\n" that
// follows, so that a legend line disappears with its line break.
std::size_t ReferenceLength(std::string_view text, std::size_t i) {
    std::size_t n = std::min<std::size_t>(4, text.size() - i);
    if (n == 4 && (text[i + 3] == 'C' || text[i + 3] == 'c') && Digits(text, i + 4, 4) >= 0) n = 8;
    if (text.substr(i + n, 2) == "\\n") n += 2;
    return n;
}

std::string RenumberText(std::string_view source, const std::vector<int>& map) {
    std::string text(source);
    const int count = static_cast<int>(map.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const int number = text[i] == '%' ? Digits(text, i + 1, 2) : -1;
        if (number <= 0) {
            i += CharLength(text, i);
            continue;
        }
        const int target = number <= count ? map[static_cast<std::size_t>(number - 1)] : -1;
        if (target < 0) {
            text.erase(i, ReferenceLength(text, i));
            continue;
        }
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02d", (target + 1) % 100);
        text[i + 1] = digits[0];
        text[i + 2] = digits[1];
        i += 3;
    }
    return text;
}

}  // namespace

std::string ExpandFieldCodes(const Graph& graph, std::string_view source) {
    std::string text(source.substr(0, CharBoundaryPrefix(source, kExpandedTextLimit)));
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '%') {
            i = ExpandAt(graph, text, i);
        } else {
            i += CharLength(text, i);
        }
    }
    return text;
}

std::string FormatTimestamp(std::time_t moment, bool longForm, bool time) {
    std::tm t{};
    localtime_r(&moment, &t);
    char buffer[64];
    if (time) {
        if (longForm) {
            const int hour12 = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
            std::snprintf(buffer, sizeof buffer, "%2d:%02d %s", hour12, t.tm_min,
                          t.tm_hour < 12 ? "am" : "pm");
        } else {
            std::snprintf(buffer, sizeof buffer, "%2d:%02d", t.tm_hour, t.tm_min);
        }
    } else if (longForm) {
        const int month = std::clamp(t.tm_mon, 0, 11);
        std::snprintf(buffer, sizeof buffer, "%.3s %d %d", kMonths + 3 * month, t.tm_mday,
                      t.tm_year + 1900);
    } else {
        std::snprintf(buffer, sizeof buffer, "%d-%d-%d", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900);
    }
    return buffer;
}

std::string FormatDateTime(std::optional<std::string_view> fileName, bool longForm, bool time) {
    if (!fileName) return FormatTimestamp(std::time(nullptr), longForm, time);
    File file;
    if (OpenFile(NativePath(*fileName), FileMode::Read, file) != 0) return {};
    struct stat info {};
    if (fstat(file.Descriptor(), &info) != 0) return {};
    return FormatTimestamp(info.st_mtime, longForm, time);
}

void RenumberEntryReferences(Graph& graph, const std::vector<bool>& selected, bool remove) {
    const int count = graph.entryCount();
    const std::vector<int> map = EntryMap(count, selected, remove);
    for (Title& title : graph.titles) {
        if (title.inUse) title.text.assign(RenumberText(title.text.view(), map));
    }
    std::vector<Mask> masks;
    for (const Mask& mask : graph.masks) {
        if (mask.target >= 1 && mask.target <= count) {
            const int target = map[static_cast<std::size_t>(mask.target - 1)];
            if (target < 0) continue;
            Mask moved = mask;
            moved.target = static_cast<std::int16_t>(target + 1);
            masks.push_back(moved);
        } else {
            masks.push_back(mask);
        }
    }
    graph.masks = std::move(masks);
    std::vector<std::unique_ptr<DataEntry>> entries(static_cast<std::size_t>(count));
    std::size_t kept = 0;
    for (int i = 0; i < count; ++i) {
        const int target = map[static_cast<std::size_t>(i)];
        if (target < 0) continue;
        entries[static_cast<std::size_t>(target)] =
            std::move(graph.entries[static_cast<std::size_t>(i)]);
        ++kept;
    }
    entries.resize(kept);
    // Entries that go are released here, with their analysis blocks.
    graph.entries = std::move(entries);
}

}  // namespace vexo
