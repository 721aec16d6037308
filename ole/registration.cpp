// Writing the desktop registration for this user.
#include "ole/registration.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "ole/registration_texts.h"
#include "platform/file_io.h"
#include "unreg/registration_files.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using namespace registration;

// Checks and writes the files that register the program with the user's desktop. For each name in
// kFiles, StateOf finds the copy in use, the home folder before the system's, and judges it by its
// marker and by whether its Exec program can run. IsRegistered fails on a missing or broken copy,
// and WriteRegistration puts a new text from RegistrationText in the home folder for those.
// QuoteExecArgument and ExecFor encode the program path, while UnescapeString, FirstWord and
// ExecProgram decode it, so a change to one side needs its match on the other.
constexpr std::string_view kExecPlaceholder = "@VEXOWIN_EXEC@";

// Only absolute folders are kept: "/a::b:/c" gives "/a" and "/c". A null list gives none.
std::vector<std::string> SplitFolders(const char* list) {
    std::vector<std::string> folders;
    std::string_view rest = list ? list : "";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        if (folder.starts_with('/')) folders.emplace_back(folder);
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return folders;
}

std::string_view TemplateOf(std::string_view file) {
    if (file == kDesktopEntry) return kDesktopEntryText;
    if (file == kMimePackage) return kMimePackageText;
    if (file == kBusService) return kBusServiceText;
    if (file == kIcon) return kIconText;
    // Any name not matched above gets the thumbnailer's text, so a new entry in kFiles needs its
    // own line here.
    return kThumbnailerText;
}

// Desktop entries and thumbnailers read Exec as a string value (backslashes
// doubled) with field codes ("%%" for a percent sign); the D-Bus service
// file reads it as it stands.
std::string ExecFor(std::string_view file, const std::string& programPath) {
    const std::string quoted = QuoteExecArgument(programPath);
    if (file == kBusService) return quoted;
    std::string escaped;
    // Works on the quoted form, because the backslashes added by quoting must be doubled too:
    // /opt/a$b is quoted as "/opt/a\$b" and written as "/opt/a\\$b".
    for (char c : quoted) {
        if (c == '\\') escaped += '\\';
        if (c == '%') escaped += '%';
        escaped += c;
    }
    return escaped;
}

// The marker as a comment: after the XML declaration, or as the first line.
std::string WithMarker(std::string_view file, std::string text) {
    if (file == kMimePackage || file == kIcon) {
        // An XML declaration must stand at the very start, so the marker goes after the first line
        // end. In a text without one, npos + 1 wraps to 0 and the marker goes first.
        const std::size_t lineEnd = text.find('\n') + 1;
        return text.insert(lineEnd, "<!-- " + std::string(kMarker) + " -->\n");
    }
    return "# " + std::string(kMarker) + "\n" + text;
}

bool IsRegularFile(const std::string& path) {
    // stat follows symbolic links, so a link to a regular file counts.
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The copy of `file` the desktop reads: the first of the user's folder and
// the system's folders that holds it; empty when none does.
std::string CopyInUse(const DataFolders& folders, std::string_view file) {
    if (!folders.home.empty() && IsRegularFile(folders.home + "/" + std::string(file)))
        return folders.home + "/" + std::string(file);
    for (const std::string& folder : folders.dirs)
        if (IsRegularFile(folder + "/" + std::string(file)))
            return folder + "/" + std::string(file);
    return {};
}

// A registered file's text; empty when it cannot be read or is beyond any
// registration file's size.
std::string TextOf(const std::string& path) {
    std::string text;
    ReadWholeFile(path, 1 << 20, text);
    return text;
}

// WriteRegistration replaces Missing and Broken and leaves Works and UsersOwn alone.
enum class CopyState { Missing, Works, UsersOwn, Broken };

CopyState StateOf(const DataFolders& folders, std::string_view file) {
    const std::string path = CopyInUse(folders, file);
    if (path.empty()) return CopyState::Missing;
    const std::string text = TextOf(path);
    const bool marked = text.substr(0, kMarkerReach).find(kMarker) != std::string::npos;
    const bool inHome = !folders.home.empty() && path.starts_with(folders.home + "/");
    // Decided before Exec is looked at, so an unmarked file in the home folder is kept even if its
    // program cannot run. A home copy that cannot be read has no marker either and is kept as
    // well.
    if (!marked && inHome) return CopyState::UsersOwn;
    // These two have no Exec line to check, so being there is enough.
    if (file == kMimePackage || file == kIcon) return CopyState::Works;
    return CanRun(ExecProgram(file, text)) ? CopyState::Works : CopyState::Broken;
}

// A desktop entry's string value with its escapes undone (\s, \n, \t, \r, \\).
std::string UnescapeString(std::string_view value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // A backslash at the very end stays as it is. Reading pairs from the left matters: \\s
        // becomes a backslash and an s, not a backslash and a space.
        if (value[i] != '\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const char next = value[++i];
        text += next == 's'   ? ' '
                : next == 'n' ? '\n'
                : next == 't' ? '\t'
                : next == 'r' ? '\r'
                              : next;
    }
    return text;
}

// The first word of a command line, quoted as QuoteExecArgument quotes it.
std::string FirstWord(std::string_view line) {
    std::string word;
    bool quoted = false;
    // For an empty or blank line this is npos, the loop does not run and the word is empty.
    std::size_t i = line.find_first_not_of(' ');
    for (; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ' ' && !quoted) break;
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\\' && i + 1 < line.size()) {
            // The escaped character is taken as it stands, so \" does not end the quoted part.
            word += line[++i];
        } else {
            word += c;
        }
    }
    return word;
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    if (error) return false;
    return SaveFileAtomically(path, [&](File& file) { return file.Write(text); }) == 0;
}

}  // namespace

DataFolders CurrentDataFolders() {
    DataFolders folders;
    folders.home = DataHome();
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    folders.dirs = SplitFolders(dirs && *dirs ? dirs : "/usr/local/share:/usr/share");
    return folders;
}

std::string QuoteExecArgument(std::string_view program) {
    bool plain = !program.empty();
    for (char c : program) {
        // Any other byte, such as a space or part of a UTF-8 character, only causes quoting:
        // /usr/bin/vexo stays bare, while /opt/my app/vexo gets quotes.
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') ||
                          std::string_view("/._+-").find(c) != std::string_view::npos;
        plain = plain && safe;
    }
    if (plain) return std::string(program);
    std::string quoted = "\"";
    for (char c : program) {
        if (std::string_view("\"`$\\").find(c) != std::string_view::npos) quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

std::string RegistrationText(std::string_view file, const std::string& programPath) {
    std::string text(TemplateOf(file));
    const std::string exec = ExecFor(file, programPath);
    // Searched on after each replacement: a program path may hold the placeholder itself.
    for (std::size_t at = 0; (at = text.find(kExecPlaceholder, at)) != std::string::npos;
         at += exec.size())
        text.replace(at, kExecPlaceholder.size(), exec);
    return WithMarker(file, std::move(text));
}

std::string ExecProgram(std::string_view file, std::string_view text) {
    // Matching at the start of a line keeps TryExec= from being taken for Exec=.
    std::size_t at = text.starts_with("Exec=") ? 0 : text.find("\nExec=");
    if (at == std::string_view::npos) return {};
    at = text.find('=', at) + 1;
    std::string_view value = text.substr(at, text.find('\n', at) - at);
    if (value.ends_with('\r')) value.remove_suffix(1);
    if (file == kBusService) return FirstWord(value);
    // Undoes ExecFor in reverse order: string escapes first, then the quoting, and the doubled
    // percent signs last.
    std::string program = FirstWord(UnescapeString(value));
    // The step past the kept sign stops it from pairing with the next one: "%%%%" becomes "%%",
    // not "%".
    for (std::size_t percent = 0; (percent = program.find("%%", percent)) != std::string::npos;)
        program.erase(percent++, 1);
    return program;
}

bool CanRun(const std::string& program) {
    if (program.empty()) return false;
    auto runnable = [](const std::string& path) {
        return IsRegularFile(path) && ::access(path.c_str(), X_OK) == 0;
    };
    // A name with a slash is tested as given; only a bare name is looked up in PATH.
    if (program.find('/') != std::string::npos) return runnable(program);
    const char* path = std::getenv("PATH");
    // The default folders serve only when PATH is unset; an empty PATH gives no folders, and so
    // false.
    for (const std::string& folder : SplitFolders(path ? path : "/usr/local/bin:/usr/bin:/bin"))
        if (runnable(folder + "/" + program)) return true;
    return false;
}

bool IsRegistered(const DataFolders& folders) {
    for (std::string_view file : kFiles) {
        const CopyState state = StateOf(folders, file);
        if (state == CopyState::Missing || state == CopyState::Broken) return false;
    }
    return true;
}

bool WriteRegistration(const DataFolders& folders, const std::string& programPath) {
    if (folders.home.empty()) return false;
    // A line break in the path would end the Exec line early and turn the rest into a line of its
    // own.
    if (programPath.find_first_of("\r\n") != std::string::npos) return false;
    bool wrote = false;
    for (std::string_view file : kFiles) {
        const CopyState state = StateOf(folders, file);
        if (state == CopyState::Works || state == CopyState::UsersOwn) continue;
        // WriteFile stands left of the || so that it runs for each file in need; with wrote first,
        // one success would skip the remaining files.
        wrote = WriteFile(folders.home + "/" + std::string(file),
                          RegistrationText(file, programPath)) ||
                wrote;
    }
    if (wrote) UpdateDesktopCaches(folders.home);
    // Judged from the files on disk again, so one failed write gives false even if others
    // succeeded, and true needs no write when all was in order.
    return IsRegistered(folders);
}

}  // namespace vexo
