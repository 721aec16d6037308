// The recovery folder: where it lies, making it, refusing one that cannot
// hold copies, the names in it, and which copies a start may offer.
#include "recovery/recovery_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/platform/temp_directory.h"
#include "tests/support/environment_override.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;

// A writer that cannot be running: no process has an id that large.
constexpr ProcessIdentity kEnded{999999999, 12345};

TEST(RecoveryFolderTest, LiesUnderTheStateHome) {
    {
        // HOME is set as well, to show that the state home goes first. Its trailing slash must not
        // be doubled in the path.
        test::EnvironmentOverride env{{"XDG_STATE_HOME", "/srv/state/"}, {"HOME", "/home/u"}};
        EXPECT_EQ(RecoveryFolderPath(), "/srv/state/vexowin/recovery");
    }
    {
        // A relative state home is not one: the default under the home folder.
        test::EnvironmentOverride env{{"XDG_STATE_HOME", "state"}, {"HOME", "/home/u"}};
        EXPECT_EQ(RecoveryFolderPath(), "/home/u/.local/state/vexowin/recovery");
    }
}

TEST(RecoveryFolderTest, IsMadePrivateWithItsParents) {
    testing::TempDirectory dir;
    const std::string folder = dir / "state/vexowin/recovery";
    // An empty string means the folder is ready; otherwise the result is the line to show the
    // user. None of the three parent folders exists yet, so all have to be made on the way.
    EXPECT_EQ(PrepareRecoveryFolder(folder), "");
    struct stat st {};
    ASSERT_EQ(::stat(folder.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // Only the owner may enter, since the copies hold the user's graphs and data. The mask leaves
    // just the permission bits of the mode.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(PrepareRecoveryFolder(folder), "") << "an existing folder is taken as it is";
}

// Three different obstacles, each with its own text: the path itself is a file, a parent of it is
// a file, and a folder without write permission.
TEST(RecoveryFolderTest, AFolderThatCannotHoldCopiesGivesOneLineSayingWhy) {
    testing::TempDirectory dir;
    testing::WriteBytes(dir / "file", "not a folder");
    EXPECT_EQ(PrepareRecoveryFolder(dir / "file"), "復元先がファイルです");
    EXPECT_EQ(PrepareRecoveryFolder(dir / "file/recovery"), "復元先を作れません");
    const std::string locked = dir / "locked";
    // Mode 0500 lets the owner list and enter the folder but not create anything in it.
    fs::create_directory(locked);
    ::chmod(locked.c_str(), 0500);
    EXPECT_EQ(PrepareRecoveryFolder(locked), "復元先に書けません");
    // Finding out that the folder cannot be written must not leave a trial file behind.
    EXPECT_TRUE(fs::is_empty(locked));
}

// The form is two numbers for the writer, a serial and an extension. The scan deletes leftovers,
// so a parser that took anything looser could cost the user a file that is not a recovery copy.
TEST(RecoveryFolderTest, NamesAreTakenApartOnlyInTheirOwnForm) {
    const std::optional<CopyFileName> index = ParseCopyFileName("4321-987654-3.idx");
    ASSERT_TRUE(index.has_value());
    EXPECT_EQ(index->kind, CopyFileName::Kind::Index);
    EXPECT_EQ(index->writer, (ProcessIdentity{4321, 987654}));
    EXPECT_EQ(index->serial, 3);
    EXPECT_EQ(index->base, "4321-987654-3");
    EXPECT_EQ(ParseCopyFileName("4321-987654-3.vxa")->kind, CopyFileName::Kind::Copy);
    // A leading dot and a further ending of eight characters mark a file whose writing was not
    // finished. The base still names the copy it was meant for.
    const std::optional<CopyFileName> leftover = ParseCopyFileName(".4321-987654-3.vxa.ab12cd34");
    ASSERT_TRUE(leftover.has_value());
    EXPECT_EQ(leftover->kind, CopyFileName::Kind::Leftover);
    EXPECT_EQ(leftover->base, "4321-987654-3");
    EXPECT_EQ(CopyBaseName({4321, 987654}, 3), "4321-987654-3");

    // Each name misses the form in some point: an unknown extension, a missing number, writer
    // number 0, a negative number, text after the extension, a dot without the extra ending, that
    // ending in capitals or too short, a path, or a letter before the number.
    for (const char* other :
         {"", "notes.txt", "4321-987654-3.vxp", "4321-987654.idx", "0-1-2.idx", "-1-2-3.idx",
          "4321-987654-3.idx.bak", ".4321-987654-3.vxa", ".4321-987654-3.vxa.ABCDEFGH",
          ".4321-987654-3.vxa.abc", "../4321-987654-3.idx", "a4321-1-2.vxa"})
        EXPECT_FALSE(ParseCopyFileName(other).has_value()) << other;
}

// Fills a folder with copies of ended and running writers and looks at what a scan offers, deletes
// or leaves. Each test has its own folder, so the expected names are complete.
class OrphanScanTest : public ::testing::Test {
  protected:
    // A copy with its index written by `writer`.
    void WriteCopy(const ProcessIdentity& writer, int serial, std::int64_t time = 100) {
        RecoveryIndex index;
        index.writer = writer;
        index.time = time;
        index.fileName = "/data/run" + std::to_string(serial) + ".vxp";
        // Both files share this base name, and the writer inside the index is the one in the name;
        // an index where the two differ counts as damaged.
        const std::string base = dir / CopyBaseName(writer, serial);
        testing::WriteBytes(base + ".vxa", " VexoWin ver. 1.1  VXA file\r\n");
        testing::WriteBytes(base + ".idx", FormatRecoveryIndex(index));
    }
    std::vector<std::string> Offered() {
        std::vector<std::string> names;
        // The reference to the member keeps the whole scan result alive through the loop. It ends
        // with the loop and lets the copies go, so a later call can find them again.
        for (const OrphanCopy& copy : FindOrphanCopies(dir.path()).copies)
            names.push_back(fs::path(copy.CopyPath()).filename());
        return names;
    }

    testing::TempDirectory dir;
};

TEST_F(OrphanScanTest, OnlyCopiesOfEndedWritersAreOfferedOldestFirst) {
    // The higher serial gets the earlier time, so the expected order can only come from the time
    // in the index, not from the names.
    WriteCopy(kEnded, 1, 200);
    WriteCopy(kEnded, 2, 100);
    WriteCopy(CurrentProcess(), 1);  // a running process's own copy
    EXPECT_EQ(Offered(),
              (std::vector<std::string>{"999999999-12345-2.vxa", "999999999-12345-1.vxa"}));
    // The running writer's copy is not merely left out of the list; its files must stay as well.
    EXPECT_TRUE(fs::exists(dir / CopyBaseName(CurrentProcess(), 1) + ".idx"));
}

TEST_F(OrphanScanTest, ACopyHeldByOneStartIsNotOfferedToAnother) {
    WriteCopy(kEnded, 1);
    // The copies are held for as long as this object keeps them, which is what hides them from the
    // scan in Offered().
    OrphanScan first = FindOrphanCopies(dir.path());
    ASSERT_EQ(first.copies.size(), 1u);
    EXPECT_TRUE(Offered().empty()) << "a second instance starting now passes it over";
    first.copies.clear();  // the first lets it go ("後で")
    EXPECT_EQ(Offered().size(), 1u);
}

TEST_F(OrphanScanTest, WhatEndedWritersLeftUnfinishedIsDeletedAndNothingElse) {
    const std::string ended = CopyBaseName(kEnded, 4);
    const std::string running = CopyBaseName(CurrentProcess(), 4);
    // The same kinds of file for an ended and a running writer, plus two foreign names. The last
    // has the dot and the ending of a leftover but no writer numbers.
    for (const std::string& name :
         {"." + ended + ".vxa.ab12cd34", "." + ended + ".idx.0000zzzz", ended + ".vxa",
          "." + running + ".vxa.ab12cd34", running + ".vxa", std::string("notes.txt"),
          std::string(".hidden.vxa.ab12cd34")})
        testing::WriteBytes(dir / name, "x");
    // The scan deletes as it goes, so everything below is checked after this one call.
    const OrphanScan scan = FindOrphanCopies(dir.path());
    EXPECT_TRUE(scan.copies.empty());
    EXPECT_FALSE(fs::exists(dir / ("." + ended + ".vxa.ab12cd34")));
    EXPECT_FALSE(fs::exists(dir / ("." + ended + ".idx.0000zzzz")));
    EXPECT_FALSE(fs::exists(dir / (ended + ".vxa"))) << "a copy whose index never came";
    // A running writer's copy without an index may simply be waiting for it, so it must not be
    // treated like the ended writer's.
    for (const std::string& kept : {"." + running + ".vxa.ab12cd34", running + ".vxa",
                                    std::string("notes.txt"), std::string(".hidden.vxa.ab12cd34")})
        EXPECT_TRUE(fs::exists(dir / kept)) << kept;
}

TEST_F(OrphanScanTest, DamagedAndHostileIndexesAreReportedAndLeftAlone) {
    const std::string damaged = dir / CopyBaseName(kEnded, 1);
    testing::WriteBytes(damaged + ".vxa", "copy");
    // The right first line, then a cut in the middle of the writer line.
    testing::WriteBytes(damaged + ".idx", " VexoWin recovery copy 1\r\nwriter 9");
    // An index that claims another writer than its name says.
    RecoveryIndex index;
    // Whole and well formed, but the writer {1, 1} does not match kEnded in the file name.
    // Believing it would let a made-up index point a restore at any file.
    index.writer = {1, 1};
    index.fileName = "/etc/passwd";
    const std::string lying = dir / CopyBaseName(kEnded, 2);
    testing::WriteBytes(lying + ".vxa", "copy");
    testing::WriteBytes(lying + ".idx", FormatRecoveryIndex(index));
    // An index that is a link to a file elsewhere.
    testing::WriteBytes(dir / "elsewhere", "x");
    // Following the link would make the scan read, and perhaps delete, something outside its
    // folder.
    fs::create_symlink(dir / "elsewhere", dir / CopyBaseName(kEnded, 3) + ".idx");

    const OrphanScan scan = FindOrphanCopies(dir.path());
    EXPECT_TRUE(scan.copies.empty());
    EXPECT_EQ(scan.damaged.size(), 2u);
    // A damaged index may still stand beside a usable copy, so neither file of the pair is
    // deleted, and the target of the link stays too.
    for (const std::string& kept :
         {damaged + ".idx", damaged + ".vxa", lying + ".idx", lying + ".vxa", dir / "elsewhere"})
        EXPECT_TRUE(fs::exists(kept)) << kept;
}

TEST_F(OrphanScanTest, ARemovedCopyTakesItsIndexAlong) {
    WriteCopy(kEnded, 1);
    OrphanScan scan = FindOrphanCopies(dir.path());
    ASSERT_EQ(scan.copies.size(), 1u);
    scan.copies.front().Remove();
    // An empty folder also shows that holding the copy left no further file behind.
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
}  // namespace vexo
