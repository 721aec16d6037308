// vexounrg: removes the desktop registration vexowin wrote for this user (the
// desktop entry, the MIME package, the D-Bus service, the icon and the
// thumbnailer), before the program is taken off the machine. A file of one
// of those names that vexowin did not write stays. It always ends with 0:
// what is already gone is passed over.
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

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

}  // namespace

int main() {
    std::cout << "VexoUnreg: VexoWin の登録情報を削除します" << std::endl;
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
                    std::cout << "削除しました: " << path << '\n';
                    removed = true;
                }
                break;
            case Found::Foreign:
                std::cout << "VexoWin が書いたものではないので残します: " << path << '\n';
                break;
        }
    }
    if (removed) vexo::registration::UpdateDesktopCaches(dataHome);
    return 0;
}
