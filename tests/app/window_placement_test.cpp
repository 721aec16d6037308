// The window placement keys: reading the special values and writing them back.
#include "app/window_placement.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/profile.h"

namespace vexo {
namespace {

// Writes a small settings file, reads it through ReadWindowPlacement and checks what
// StoreWindowPlacement leaves in it. The tests that touch the disk share this one file, so each
// removes or rewrites it before reading and none depends on their order.
constexpr std::string_view kFile = "placement_test.ini";

void WriteKeys(const char* x, const char* y, const char* w, const char* h) {
    // The stream is a temporary: it closes at the end of the statement, so the keys are on disk
    // before the caller reads them. Truncation drops the keys of the previous case.
    std::ofstream(ProfilePath(kFile), std::ios::binary | std::ios::trunc)
        << "[Window]\r\nXPos=" << x << "\r\nYPos=" << y << "\r\nXSize=" << w << "\r\nYSize=" << h
        << "\r\n";
}

TEST(WindowPlacement, MissingFileLetsThePlatformChoose) {
    std::remove(ProfilePath(kFile).c_str());
    WindowPlacement p = ReadWindowPlacement(kFile);
    EXPECT_EQ(p.state, WindowState::Normal);
    EXPECT_TRUE(PlatformChooses(p.x) && PlatformChooses(p.y));
    EXPECT_TRUE(PlatformChooses(p.width) && PlatformChooses(p.height));
}

TEST(WindowPlacement, SpecialSizesGiveTheStateAndDefaultPosition) {
    struct Case {
        const char* width;
        const char* height;
        WindowState state;
    };
    // Only a matching pair is special: 32767 twice is maximised, 0 twice is minimised. The mixed
    // pair 32767 and 0 stays Normal and keeps its stored position 10, 20.
    for (const Case& c :
         {Case{"32767", "32767", WindowState::Maximised}, Case{"0", "0", WindowState::Minimised},
          Case{"32767", "0", WindowState::Normal}}) {
        WriteKeys("10", "20", c.width, c.height);
        WindowPlacement p = ReadWindowPlacement(kFile);
        EXPECT_EQ(p.state, c.state) << c.width << " " << c.height;
        if (c.state != WindowState::Normal) {
            EXPECT_TRUE(PlatformChooses(p.x) && PlatformChooses(p.y));
            EXPECT_TRUE(PlatformChooses(p.width) && PlatformChooses(p.height));
        } else {
            EXPECT_EQ(p.x, 10);
            EXPECT_EQ(p.y, 20);
        }
    }
}

TEST(WindowPlacement, RoundTripsEachState) {
    for (WindowState state :
         {WindowState::Normal, WindowState::Maximised, WindowState::Minimised}) {
        WindowPlacement stored{35, 47, 640, 480, state};
        ASSERT_TRUE(StoreWindowPlacement(stored, kFile));
        WindowPlacement read = ReadWindowPlacement(kFile);
        EXPECT_EQ(read.state, state);
        // Only Normal can compare equal as a whole: the other states are stored as special sizes,
        // which replace 640 and 480.
        if (state == WindowState::Normal) EXPECT_EQ(read, stored);
    }
    // Closing maximised writes both sizes as 32767 and keeps the other keys.
    WriteProfileString("UserInfo", "Glid", "200", kFile);
    ASSERT_TRUE(StoreWindowPlacement({5, 6, 700, 500, WindowState::Maximised}, kFile));
    EXPECT_EQ(GetProfileString("Window", "XSize", "", kFile), "32767");
    EXPECT_EQ(GetProfileString("Window", "YSize", "", kFile), "32767");
    // The position is still written when maximised, although reading that state back leaves the
    // position to the platform.
    EXPECT_EQ(GetProfileString("Window", "XPos", "", kFile), "5");
    EXPECT_EQ(GetProfileString("UserInfo", "Glid", "", kFile), "200");
}

TEST(WindowPlacement, TheSettingsFileNameIsLowerCase) {
    EXPECT_EQ(kSettingsFile, "vexowin.ini");
    EXPECT_EQ(ProfilePath("VEXOWIN.ini"), ProfilePath(kSettingsFile));
}

}  // namespace
}  // namespace vexo
