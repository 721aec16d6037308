// Reading and writing the window placement keys.
#include "app/window_placement.h"

#include <string>

#include "platform/profile.h"

namespace vexo {
namespace {

// Keeps the window state in the two size keys instead of a key of its own: storing encodes it
// there, reading decodes it.
constexpr std::string_view kSection = "Window";

}  // namespace

WindowPlacement ReadWindowPlacement(std::string_view fileName) {
    WindowPlacement p;
    p.x = GetProfileInt(kSection, "XPos", kPlatformChooses, fileName);
    p.y = GetProfileInt(kSection, "YPos", kPlatformChooses, fileName);
    p.width = GetProfileInt(kSection, "XSize", kPlatformChooses, fileName);
    p.height = GetProfileInt(kSection, "YSize", kPlatformChooses, fileName);
    // Both sizes must carry the marker; a width of 0 with a height of 400 stays Normal.
    if (p.width == kMaximisedSize && p.height == kMaximisedSize)
        p.state = WindowState::Maximised;
    else if (p.width == 0 && p.height == 0)
        p.state = WindowState::Minimised;
    // Drops the stored position too, so a window maximised at (40, 30) reads back with 0x8000 in
    // all four.
    if (p.state != WindowState::Normal) p.x = p.y = p.width = p.height = kPlatformChooses;
    return p;
}

bool StoreWindowPlacement(const WindowPlacement& p, std::string_view fileName) {
    int width = p.width, height = p.height;
    if (p.state == WindowState::Maximised) width = height = kMaximisedSize;
    if (p.state == WindowState::Minimised) width = height = 0;
    bool ok = WriteProfileString(kSection, "XPos", std::to_string(p.x), fileName);
    // The call stands before "&& ok" so that a failed earlier write doesn't skip this one.
    ok = WriteProfileString(kSection, "YPos", std::to_string(p.y), fileName) && ok;
    ok = WriteProfileString(kSection, "XSize", std::to_string(width), fileName) && ok;
    ok = WriteProfileString(kSection, "YSize", std::to_string(height), fileName) && ok;
    return ok;
}

}  // namespace vexo
