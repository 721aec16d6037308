// The directory dialog: listing a directory and moving through the tree.
#include "dialogs/directory_dialog.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <optional>

#include "analysis/dialog_run.h"
#include "files/file_probe.h"
#include "platform/common_dialogs.h"
#include "platform/file_paths.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;

// Shows one directory at a time and lets the user walk up and down the tree. `path` holds the
// place in record form, ending in a separator, and is turned into native form only to read the
// disk. A press on the directory list goes to Open, which changes `path` and calls List to rebuild
// both lists. ChooseDirectory runs the dialog and copies its path out.
std::string CurrentDirectory() {
    char buffer[PATH_MAX];
    if (!::getcwd(buffer, sizeof buffer)) return "/";
    return RecordPath(buffer).value_or("/");
}

// The native form of a record directory, without a trailing separator except for the root.
std::string NativeDirectory(std::string_view recordPath) {
    std::string native = NativePath(recordPath);
    while (native.size() > 1 && native.back() == '/') native.pop_back();
    return native;
}

}  // namespace

DirectoryDialog::DirectoryDialog(std::string_view title, std::string_view start)
    : path(WithSeparator(start.empty() ? CurrentDirectory() : std::string(start))) {
    caption.assign(title);
    List();
}

void DirectoryDialog::List() {
    directories.clear();
    files.clear();
    // An index into the old list means nothing once the list is rebuilt.
    selected = -1;
    const std::string native = NativeDirectory(path);
    if (native != "/") directories.emplace_back("[..]");
    std::vector<std::string> subdirectories;
    std::error_code error;
    // The error_code overloads keep an unreadable directory from throwing: the loop ends and the
    // lists hold whatever was read so far.
    for (fs::directory_iterator it(native, error), end; !error && it != end; it.increment(error)) {
        std::optional<std::string> name = RecordPath(it->path().filename().string());
        if (!name) continue;  // a name the records cannot hold cannot be chosen either
        std::error_code ignored;
        // Symbolic links are followed, so a link to a directory is listed among the directories.
        if (it->is_directory(ignored))
            subdirectories.push_back(*name);
        else if (it->is_regular_file(ignored))
            files.push_back(*name);
    }
    // Sorting the bare names puts "a" before "a-b"; with the brackets already on, '-' would sort
    // before ']' and swap them.
    std::sort(subdirectories.begin(), subdirectories.end());
    std::sort(files.begin(), files.end());
    for (const std::string& name : subdirectories) directories.push_back("[" + name + "]");
}

bool DirectoryDialog::Open(int index) {
    // This also turns away -1, the state with nothing selected.
    if (index < 0 || index >= static_cast<int>(directories.size())) return false;
    const std::string& item = directories[static_cast<std::size_t>(index)];
    const std::string name = item.substr(1, item.size() - 2);
    if (name == "..") {
        // The trailing separator has to go first: parent_path of "/home/u/" is "/home/u", while
        // that of "/home/u" is "/home".
        const std::string parent = fs::path(NativeDirectory(path)).parent_path().string();
        path = WithSeparator(RecordPath(parent.empty() ? "/" : parent).value_or("/"));
    } else {
        path = WithSeparator(path + name);
    }
    List();
    return true;
}

const std::string* DirectoryDialog::Label(int control) const {
    return control == kDirectoryPath ? &path : nullptr;
}

const std::vector<std::string>* DirectoryDialog::Lines(int control) const {
    if (control == kDirectoryList) return &directories;
    if (control == kDirectoryFiles) return &files;
    return nullptr;
}

int* DirectoryDialog::Choice(int control) {
    return control == kDirectoryList ? &selected : nullptr;
}

bool DirectoryDialog::Press(int control) {
    if (control != kDirectoryList) return false;
    Open(selected);
    return true;
}

int ChooseDirectory(Services& services, std::string& path, std::string_view title) {
    DirectoryDialog dialog(title, path);
    const DialogEnding ending = RunModelDialog(services, dialog, [&] {
        if (dialog.path.size() <= kMaxRecordPath) path = dialog.path;
    });
    // A path longer than kMaxRecordPath is not copied, so the comparison fails and even OK gives
    // 0.
    return ending == DialogEnding::Ok && path == dialog.path ? 1 : 0;
}

}  // namespace vexo
