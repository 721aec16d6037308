// The desktop registration that the program writes for its user and the
// remover deletes: the files under the user's data folder, the line that
// marks each one as written by the program, and the tools that rebuild the
// desktop's caches after a change. Shared by the program and vexounrg as
// source; nothing here links anything of the system.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

extern char** environ;

namespace vexo::registration {

// The registered files, relative to the data folder.
inline constexpr std::string_view kDesktopEntry = "applications/vexowin.desktop";
inline constexpr std::string_view kMimePackage = "mime/packages/vexowin.xml";
inline constexpr std::string_view kBusService = "dbus-1/services/org.vexowin.VexoWin.service";
inline constexpr std::string_view kIcon = "icons/hicolor/scalable/apps/vexowin.svg";
inline constexpr std::string_view kThumbnailer = "thumbnailers/vexowin.thumbnailer";
inline constexpr std::array<std::string_view, 5> kFiles = {kDesktopEntry, kMimePackage, kBusService,
                                                           kIcon, kThumbnailer};

// Every registered file holds this text in a comment near its start; a file
// of the same name without it is the user's own and stays.
inline constexpr std::string_view kMarker =
    "Written by vexowin for this user; vexounrg removes it.";
// How far into a file the marker is looked for.
inline constexpr std::size_t kMarkerReach = 512;

// $XDG_DATA_HOME when set to an absolute path, else $HOME/.local/share;
// empty when neither is known.
inline std::string DataHome() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return data;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/share";
    return {};
}

// Runs `tool` (looked up in PATH) on `folder`, its output discarded, and
// waits for it. False when it is not installed or failed.
inline bool RunCacheTool(const char* tool, const std::string& folder) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string toolName(tool);
    std::string argument(folder);
    char* argv[] = {toolName.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, tool, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Rebuilds what the desktop derives from the registered MIME package and
// desktop entry, where the tools are installed.
inline void UpdateDesktopCaches(const std::string& dataHome) {
    RunCacheTool("update-mime-database", dataHome + "/mime");
    RunCacheTool("update-desktop-database", dataHome + "/applications");
}

}  // namespace vexo::registration
