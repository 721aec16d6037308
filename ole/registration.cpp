// Writing the desktop registration for this user.
#include "ole/registration.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "ole/registration_texts.h"
#include "platform/file_io.h"
#include "unreg/registration_files.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;
using namespace registration;

// Finds out whether the desktop files that announce the program are installed, and writes the
// absent ones into the user's data folder. CurrentDataFolders reads the folders from the
// environment, and IsRegistered looks for each file in any of them. WriteRegistration builds each
// absent file from its template through RegistrationText, which puts in the quoted program path
// and a marker comment, then checks the folders again for its result.
constexpr std::string_view kExecPlaceholder = "@VEXOWIN_EXEC@";

std::vector<std::string> SplitFolders(const char* list) {
    std::vector<std::string> folders;
    std::string_view rest = list ? list : "";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        // Empty and relative entries are dropped: "/a::b:/c" gives "/a" and "/c".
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
    return kThumbnailerText;
}

// Desktop entries and thumbnailers read Exec as a string value (backslashes
// doubled) with field codes ("%%" for a percent sign); the D-Bus service
// file reads it as it stands.
std::string ExecFor(std::string_view file, const std::string& programPath) {
    // For a path "/a$b" quoting gives "/a\$b" in double quotes. The bus service file takes that as
    // it is, while the loop below doubles the backslash for the others, whose readers undo one
    // more level.
    const std::string quoted = QuoteExecArgument(programPath);
    if (file == kBusService) return quoted;
    std::string escaped;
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
        // Without a newline, npos + 1 wraps to 0 and the marker goes to the front.
        const std::size_t lineEnd = text.find('\n') + 1;
        return text.insert(lineEnd, "<!-- " + std::string(kMarker) + " -->\n");
    }
    return "# " + std::string(kMarker) + "\n" + text;
}

bool PresentIn(const std::string& folder, std::string_view file) {
    struct stat info {};
    const std::string path = folder + "/" + std::string(file);
    // Follows symbolic links, so a link to a regular file counts and a folder of that name does
    // not.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool Present(const DataFolders& folders, std::string_view file) {
    if (!folders.home.empty() && PresentIn(folders.home, file)) return true;
    for (const std::string& folder : folders.dirs)
        if (PresentIn(folder, file)) return true;
    return false;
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
    // An empty variable is treated like an unset one and gives the two standard folders.
    folders.dirs = SplitFolders(dirs && *dirs ? dirs : "/usr/local/share:/usr/share");
    return folders;
}

std::string QuoteExecArgument(std::string_view program) {
    // An empty program is not plain: it becomes a pair of quotes, so that the argument does not
    // vanish from the command line.
    bool plain = !program.empty();
    for (char c : program) {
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
    // Escaped for the file's own format before it goes in, because the same path is spelled
    // differently in the bus service file.
    const std::string exec = ExecFor(file, programPath);
    for (std::size_t at; (at = text.find(kExecPlaceholder)) != std::string::npos;)
        text.replace(at, kExecPlaceholder.size(), exec);
    return WithMarker(file, std::move(text));
}

bool IsRegistered(const DataFolders& folders) {
    // The files need not share a folder: some may be the system's and others the user's.
    for (std::string_view file : kFiles)
        if (!Present(folders, file)) return false;
    return true;
}

bool WriteRegistration(const DataFolders& folders, const std::string& programPath) {
    if (folders.home.empty()) return false;
    // A line break in the path would end the Exec line early and turn the rest into a line of its
    // own.
    if (programPath.find_first_of("\r\n") != std::string::npos) return false;
    bool wrote = false;
    for (std::string_view file : kFiles) {
        // A file found in any folder is left as it is, even if it names another program path.
        if (Present(folders, file)) continue;
        // WriteFile stands left of the "or" so that it runs for every absent file; the other way
        // round, the first success would skip the rest.
        wrote = WriteFile(folders.home + "/" + std::string(file),
                          RegistrationText(file, programPath)) ||
                wrote;
    }
    if (wrote) UpdateDesktopCaches(folders.home);
    // Looks at the folders again, so one failed write gives false even though the caches were
    // updated for the files that were written.
    return IsRegistered(folders);
}

}  // namespace vexo
