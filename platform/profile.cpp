// Reading and writing profile files line by line.
#include "platform/profile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/file_io.h"
#include "platform/file_paths.h"
#include "platform/fixed_text.h"

namespace vexo {
namespace {

// Keeps settings in text files of [section] headers, key=value lines and ";" comments. A file is
// held as its raw lines, which ParseLine interprets again at each lookup, so changing one key
// leaves comments, blank lines and order alone; line ends are written back as CR LF. The two
// getters read the file on each call and treat an unreadable one as empty. WriteProfileString
// reads, edits and saves the whole file, and gives up if the read failed.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Compares names without regard to ASCII case, leaving the trail bytes of
// double-byte characters as they are.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    bool trail = false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto x = static_cast<unsigned char>(a[i]);
        auto y = static_cast<unsigned char>(b[i]);
        if (!trail && x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
        if (!trail && y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
        if (x != y) return false;
        // One flag serves both texts, since their bytes have matched so far. It keeps 0x83 0x41
        // and 0x83 0x61 apart: they are two characters, although 0x41 and 0x61 alone are 'A' and
        // 'a'.
        trail = !trail && IsLeadByte(x);
    }
    return true;
}

// Other covers blank lines, comments and lines without "="; lookups pass over them, but they stay
// in the file.
enum class LineKind { Other, Section, Key };
// The views point into the line given to ParseLine and are valid only while that line is alive and
// unchanged.
struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string_view name;   // section or key
    std::string_view value;  // for a key
};

ParsedLine ParseLine(std::string_view line) {
    std::string_view text = Trim(line);
    if (text.empty() || text.front() == ';') return {};
    if (text.front() == '[') {
        std::string_view inner = text.substr(1);
        // Text after "]" is ignored; without a "]" the rest of the line is the name.
        return {LineKind::Section, Trim(inner.substr(0, inner.find(']'))), {}};
    }
    // The first "=" divides the line, so "a=b=c" is key "a" with value "b=c".
    std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) return {};
    return {LineKind::Key, Trim(text.substr(0, equals)), Trim(text.substr(equals + 1))};
}

bool HasLineBreakOrNul(std::string_view text) {
    // The length 3 is given because the NUL would otherwise end the set.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// Accepts only names that ParseLine would read back unchanged: outer blanks would be trimmed, and
// a forbidden character would cut the name short or change the kind of line.
bool ValidName(std::string_view name, std::string_view forbidden) {
    return !name.empty() && Trim(name) == name && !HasLineBreakOrNul(name) &&
           name.find_first_of(forbidden) == std::string_view::npos;
}

ProfileFile ReadProfile(std::string_view fileName) {
    int code = 0;
    return ProfileFile::Parse(ReadProfileBytes(ProfilePath(fileName), code).value_or(""));
}

void MakeDirectories(const std::string& path) {
    // For "/home/u/.config" this makes "/home", "/home/u" and then the whole path, when no slash
    // is left. Results are ignored because most parents normally exist already.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        ::mkdir(path.substr(0, slash).c_str(), 0700);
        if (slash == std::string::npos) break;
    }
}

}  // namespace

std::optional<std::string> ReadProfileBytes(const std::string& path, int& code) {
    std::string bytes;
    code = ReadWholeFile(path, kProfileSizeLimit, bytes);
    if (code == dos_error::kFileNotFound || code == dos_error::kPathNotFound) {
        // Missing, unless a directory or another kind of file stands in its place.
        struct stat st {};
        // Code 0 with empty bytes means a file that does not exist yet, so a first write can
        // create it. If something does stand there, the code stays and the caller gets nullopt.
        if (::stat(path.c_str(), &st) != 0) code = 0;
    }
    if (code != 0) return std::nullopt;
    return bytes;
}

ProfileFile ProfileFile::Parse(std::string_view bytes) {
    ProfileFile profile;
    std::size_t start = 0;
    // A final line feed leaves start equal to the size, so it adds no empty line at the end.
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        profile.lines_.emplace_back(line);
        start = end + 1;
    }
    return profile;
}

std::optional<std::string> ProfileFile::Get(std::string_view section, std::string_view key) const {
    bool inSection = false;
    bool seen = false;
    for (const std::string& line : lines_) {
        ParsedLine parsed = ParseLine(line);
        if (parsed.kind == LineKind::Section) {
            if (seen) return std::nullopt;  // only the first section of the name counts
            // `seen` stays true until the next header, which ends the search even if it repeats
            // the name.
            inSection = seen = SameName(parsed.name, section);
        } else if (inSection && parsed.kind == LineKind::Key && SameName(parsed.name, key)) {
            return std::string(parsed.value);
        }
    }
    return std::nullopt;
}

bool ProfileFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    // All checks come before any change, so a refused call leaves the lines as they were. A line
    // break in the value would add lines of its own.
    if (!ValidName(section, "[]") || !ValidName(key, "=[;") || HasLineBreakOrNul(value))
        return false;
    const std::string keyLine = std::string(key) + "=" + std::string(value);
    // The value lines_.size() means that the section has not been found yet.
    std::size_t header = lines_.size();
    std::size_t last = lines_.size();  // the last non-blank line of the section
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        ParsedLine parsed = ParseLine(lines_[i]);
        if (parsed.kind == LineKind::Section) {
            if (header != lines_.size()) break;
            if (SameName(parsed.name, section)) header = last = i;
        } else if (header != lines_.size()) {
            if (parsed.kind == LineKind::Key && SameName(parsed.name, key)) {
                // The key keeps the spelling it has in the file. The new text is complete before
                // the assignment, which matters because parsed.name points into the line being
                // replaced.
                lines_[i] = std::string(parsed.name) + "=" + std::string(value);
                return true;
            }
            // For "[A]", "x=1", "", "[B]" this stops at 1, so a new key goes in at index 2 and the
            // blank line still separates the sections.
            if (!Trim(lines_[i]).empty()) last = i;
        }
    }
    if (header != lines_.size()) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(last + 1), keyLine);
        return true;
    }
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
    lines_.push_back("[" + std::string(section) + "]");
    lines_.push_back(keyLine);
    return true;
}

std::string ProfileFile::Serialize() const {
    std::string bytes;
    for (const std::string& line : lines_) bytes.append(line).append("\r\n");
    return bytes;
}

std::string ConfigDirectory() {
    std::string base;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') {  // a relative value is to be ignored
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            const passwd* user = ::getpwuid(::getuid());
            home = user && user->pw_dir ? user->pw_dir : "/tmp";
        }
        base = std::string(home) + "/.config";
    }
    std::string directory = base + "/vexowin";
    MakeDirectories(directory);
    return directory;
}

std::string ProfilePath(std::string_view fileName) {
    // A bare name is lowercased and placed in the configuration directory, so "App.ini" and
    // "APP.INI" reach one file; a name with a directory or drive is used as given.
    if (SplitPath(fileName).directory.empty()) {
        std::string name(fileName);
        for (char& c : name)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        return ConfigDirectory() + "/" + NativePath(name);
    }
    return NativePath(fileName);
}

std::string GetProfileString(std::string_view section, std::string_view key,
                             std::string_view defaultValue, std::string_view fileName) {
    std::optional<std::string> value = ReadProfile(fileName).Get(section, key);
    // The default stands in only for a missing key; a key with nothing after "=" gives an empty
    // text.
    return value ? *value : std::string(defaultValue);
}

int GetProfileInt(std::string_view section, std::string_view key, int defaultValue,
                  std::string_view fileName) {
    std::optional<std::string> value = ReadProfile(fileName).Get(section, key);
    if (!value) return defaultValue;
    std::string_view text = *value;
    bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    long long number = 0;
    for (char c : text) {
        // Reading stops at the first non-digit: "12abc" gives 12, and "abc" gives 0 rather than
        // the default.
        if (c < '0' || c > '9') break;
        // The cap of 2147483648 keeps the product within long long however many digits follow, and
        // still lets "-2147483648" through; without the minus sign the clamp below brings it to
        // 2147483647.
        number = std::min(number * 10 + (c - '0'), static_cast<long long>(INT_MAX) + 1);
    }
    if (negative) number = -number;
    return static_cast<int>(
        std::clamp(number, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

bool WriteProfileString(std::string_view section, std::string_view key, std::string_view value,
                        std::string_view fileName) {
    const std::string path = ProfilePath(fileName);
    int code = 0;
    const std::optional<std::string> bytes = ReadProfileBytes(path, code);
    if (!bytes) return false;  // never replace what we could not read
    ProfileFile profile = ProfileFile::Parse(*bytes);
    // A refused name or value returns before the save, so the file on disk is not touched.
    if (!profile.Set(section, key, value)) return false;
    const std::string updated = profile.Serialize();
    return SaveFileAtomically(path, [&](File& file) { return file.Write(updated); }) == 0;
}

}  // namespace vexo
