// vexounrg: removes the desktop registration vexowin wrote for this user (the
// desktop entry, the MIME package, the D-Bus service, the icon and the
// thumbnailer), before the program is taken off the machine. A file of one
// of those names that vexowin did not write stays. It always ends with 0:
// what is already gone is passed over.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "unreg/registration_files.h"

namespace {

using vexo::registration::kMarker;
using vexo::registration::kMarkerReach;

enum class Found { Missing, Ours, Foreign };

// Only a regular file (not a link) carrying the marker is the program's.
Found Examine(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return Found::Missing;
    if (!S_ISREG(info.st_mode)) return Found::Foreign;
    std::ifstream in(path, std::ios::binary);
    std::string start(kMarkerReach, '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    start.resize(static_cast<std::size_t>(in.gcount()));
    return start.find(kMarker) != std::string::npos ? Found::Ours : Found::Foreign;
}

// The lines in the user's language: Japanese under a ja_* locale (the first
// of LC_ALL, LC_MESSAGES and LANG that is set), English otherwise.
struct Texts {
    const char* title;
    const char* removed;
    const char* kept;
};
constexpr Texts kJapanese{"VexoUnreg: VexoWin の登録情報を削除します",
                          "削除しました: ", "VexoWin が書いたものではないので残します: "};
constexpr Texts kEnglish{"VexoUnreg: removing the registration of VexoWin",
                         "Removed: ", "Kept, not written by VexoWin: "};

const Texts& UserTexts() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        return std::string_view(value).starts_with("ja") ? kJapanese : kEnglish;
    }
    return kEnglish;
}

}  // namespace

int main() {
    const Texts& texts = UserTexts();
    std::cout << texts.title << std::endl;
    const std::string dataHome = vexo::registration::DataHome();
    if (dataHome.empty()) return 0;
    bool removed = false;
    for (std::string_view file : vexo::registration::kFiles) {
        const std::string path = dataHome + "/" + std::string(file);
        switch (Examine(path)) {
            case Found::Missing:
                break;
            case Found::Ours:
                if (std::remove(path.c_str()) == 0) {
                    std::cout << texts.removed << path << '\n';
                    removed = true;
                }
                break;
            case Found::Foreign:
                std::cout << texts.kept << path << '\n';
                break;
        }
    }
    if (removed) vexo::registration::UpdateDesktopCaches(dataHome);
    return 0;
}
