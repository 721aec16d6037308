// The main window's placement in section "Window" of vexowin.ini: keys "XPos",
// "YPos", "XSize", "YSize" in pixels, 0x8000 where the platform chooses,
// both sizes 0x7FFF for a maximised window and both 0 for a minimised one.
#pragma once

#include <string_view>

namespace vexo {

enum class WindowState { Normal = 0, Maximised = 1, Minimised = 2 };

inline constexpr int kPlatformChooses = 0x8000;
inline constexpr int kMaximisedSize = 0x7FFF;
inline constexpr std::string_view kSettingsFile = "vexowin.ini";

struct WindowPlacement {
    int x = kPlatformChooses;
    int y = kPlatformChooses;
    int width = kPlatformChooses;
    int height = kPlatformChooses;
    WindowState state = WindowState::Normal;
    bool operator==(const WindowPlacement&) const = default;
};

// Whether a key's value leaves the choice to the platform (0x8000, read either as
// 32768 or as the 16-bit -32768).
constexpr bool PlatformChooses(int value) {
    return value == 0x8000 || value == -0x8000;
}

// Reads the four keys of `fileName` (a profile name; default vexowin.ini),
// 0x8000 where one is missing. For a maximised or minimised window the state
// says so and all four values are 0x8000.
WindowPlacement ReadWindowPlacement(std::string_view fileName = kSettingsFile);

// Writes the four keys: the position and size of a normal window as given, the
// sizes 0x7FFF (maximised) or 0 (minimised) otherwise, with the position given.
// False when the file could not be written.
bool StoreWindowPlacement(const WindowPlacement& placement,
                          std::string_view fileName = kSettingsFile);

}  // namespace vexo
