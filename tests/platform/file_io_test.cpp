// Open modes and their locks, error codes, line writing and atomic saving.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_io.h"
#include "temp_directory.h"
#include "tests/support/decimal_comma_locale.h"

namespace vexo {
namespace {

using testing::ReadBytes;
using testing::TempDirectory;
using testing::WriteBytes;

// Drives the file layer on a real file system, with temporary directories for the files. Calls
// answer with DOS-style codes, 0 for success, mapped from errno and the kind of operation. After
// opening, locking and line writing, where a fault may surface as late as Close, come atomic
// saves, in which a failed save must leave the old bytes and no extra entry. The last tests cover
// the notes by which leftovers of dead saves are found, and name lookup regardless of case.
// EntriesIn counts directory entries, so a stray temporary file shows up as one too many.
std::size_t EntriesIn(const std::string& dir) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

// The operation matters as much as the errno: ENOENT is 2 for an open but 3 for a create, because
// a create that finds no file is normal and only a missing directory makes it fail. EACCES
// likewise splits into 5 for an open and 82 for a create.
TEST(DosErrorFromErrno, MapsErrnoByOperation) {
    const struct {
        int error;
        FileOperation operation;
        int code;
    } cases[] = {
        {ENOENT, FileOperation::Open, 2},       {ENOENT, FileOperation::Create, 3},
        {ENOTDIR, FileOperation::Open, 3},      {EROFS, FileOperation::Create, 19},
        {EROFS, FileOperation::Write, 19},      {EIO, FileOperation::Write, 29},
        {ENOSPC, FileOperation::Write, 29},     {EFBIG, FileOperation::Write, 29},
        {EIO, FileOperation::Read, 30},         {EIO, FileOperation::Open, 30},
        {EBUSY, FileOperation::Open, 32},       {ETXTBSY, FileOperation::Create, 32},
        {EWOULDBLOCK, FileOperation::Open, 32}, {EACCES, FileOperation::Create, 82},
        {ENOSPC, FileOperation::Create, 82},    {EISDIR, FileOperation::Create, 256},
        {EISDIR, FileOperation::Open, 256},     {ENXIO, FileOperation::Open, 256},
        {ENXIO, FileOperation::Create, 256},    {EACCES, FileOperation::Open, 5},
        {EMFILE, FileOperation::Open, 4},       {EINVAL, FileOperation::Open, 31},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DosErrorFromErrno(c.error, c.operation), c.code)
            << c.error << " op " << static_cast<int>(c.operation);
}

TEST(OpenFile, TellsAMissingFileFromAMissingDirectory) {
    TempDirectory dir;
    File file;
    EXPECT_EQ(OpenFile(dir / "none.dat", FileMode::Read, file), 2);
    // The system reports ENOENT here just as for the missing file above, so errno alone cannot
    // tell 2 from 3; the directory has to be looked at as well.
    EXPECT_EQ(OpenFile(dir / "nodir/none.dat", FileMode::Read, file), 3);
    EXPECT_EQ(OpenFile(dir / "nodir/new.dat", FileMode::Create, file), 3);
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(DeleteFile(dir / "none.dat"), 2);
    EXPECT_EQ(DeleteFile(dir / "nodir/none.dat"), 3);
}

TEST(OpenFile, RefusesWhatIsNotARegularFileWithoutWaiting) {
    TempDirectory dir;
    const std::string fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A reader on the FIFO, so that opening it for writing would not fail by itself.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    // A blocking open of the FIFO for reading would wait for a writer and hang the test. The
    // directory and /dev/null can be opened for reading without an error, so their refusal has to
    // come from a check of the file type.
    for (const std::string& path : {dir.path(), fifo, std::string("/dev/null")}) {
        File file;
        EXPECT_EQ(OpenFile(path, FileMode::Read, file), dos_error::kNotRegularFile) << path;
        EXPECT_EQ(OpenFile(path, FileMode::Create, file), dos_error::kNotRegularFile) << path;
        EXPECT_FALSE(file.IsOpen());
    }
    ::close(reader);
}

TEST(ReadWholeFile, ReadsUpToTheLimitAndRefusesMore) {
    TempDirectory dir;
    WriteBytes(dir / "f", "12345");
    // Old text in the output string shows that a call replaces it and does not append.
    std::string bytes = "stale";
    EXPECT_EQ(ReadWholeFile(dir / "f", 5, bytes), 0);
    EXPECT_EQ(bytes, "12345");
    // Five bytes against a limit of four count as a read fault, and the output is emptied: the
    // caller never gets the first four bytes as if they were the file.
    EXPECT_EQ(ReadWholeFile(dir / "f", 4, bytes), 30);
    EXPECT_EQ(bytes, "");
    EXPECT_EQ(ReadWholeFile(dir / "none", 5, bytes), 2);
    const std::string fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(ReadWholeFile(fifo, 5, bytes), dos_error::kNotRegularFile);
}

TEST(OpenFile, ReadsWhatWasCreated) {
    TempDirectory dir;
    const std::string path = dir / "run1.dat";
    // Longer than the new contents, so that a create which did not truncate would leave a visible
    // tail.
    WriteBytes(path, "old contents that are longer");
    File out;
    ASSERT_EQ(OpenFile(path, FileMode::Create, out), 0);
    ASSERT_TRUE(out.Write("1 2\r\n"));
    EXPECT_EQ(out.Close(), 0);
    EXPECT_EQ(ReadBytes(path), "1 2\r\n");  // emptied before writing

    File in;
    ASSERT_EQ(OpenFile(path, FileMode::Read, in), 0);
    char buffer[16];
    EXPECT_EQ(in.Read(buffer, sizeof buffer), 5);
    // At the end of the file Read gives 0, which is no error.
    EXPECT_EQ(in.Read(buffer, sizeof buffer), 0);
    EXPECT_TRUE(FileExists(path));
    // A directory exists but does not count as a file.
    EXPECT_FALSE(FileExists(dir.path()));
}

TEST(OpenFile, LocksConflictAsSharingViolations) {
    TempDirectory dir;
    const std::string path = dir / "shared.vxp";
    WriteBytes(path, "keep me");
    // All these handles live in one process, so a lock must belong to the open file. Locks owned
    // by the process would never conflict here.
    File reader1, reader2, writer;
    ASSERT_EQ(OpenFile(path, FileMode::Read, reader1), 0);
    EXPECT_EQ(OpenFile(path, FileMode::Read, reader2), 0);  // readers share
    // Create has to get its lock before it truncates; opening with truncation at once would empty
    // the file even though the call is refused.
    EXPECT_EQ(OpenFile(path, FileMode::Create, writer), 32);
    EXPECT_EQ(ReadBytes(path), "keep me");  // a refused create empties nothing
    EXPECT_EQ(DeleteFile(path), 32);
    reader1.Close();
    reader2.Close();

    // Works only after both readers are closed. From here the writer's lock shuts out readers and
    // other writers alike.
    ASSERT_EQ(OpenFile(path, FileMode::Create, writer), 0);
    File late;
    EXPECT_EQ(OpenFile(path, FileMode::Read, late), 32);
    EXPECT_EQ(OpenFile(path, FileMode::Create, late), 32);
    writer.Close();
    EXPECT_EQ(DeleteFile(path), 0);
    EXPECT_FALSE(FileExists(path));
}

TEST(WriteLine, WritesALongTitleLineWholeWithCrLf) {
    TempDirectory dir;
    const std::string path = dir / "title.vxp";
    const std::string title(511, 'T');
    File file;
    ASSERT_EQ(OpenFile(path, FileMode::Create, file), 0);
    // The count includes the line end: "1500 2000 " is 10 characters, the 511 letters with their
    // two quotes are 513, and CR LF adds 2, so 525 in all.
    EXPECT_EQ(WriteLine(file, "%d %d \"%s\"", 1500, 2000, title.c_str()), 10 + 513 + 2);
    const std::string huge(100000, 'x');
    // Far longer than any usual fixed line buffer: 100000 characters and CR LF must come out
    // uncut.
    EXPECT_EQ(WriteLine(file, "%s", huge.c_str()), 100002);
    EXPECT_EQ(WriteLine(file, "[EOF]"), 7);
    ASSERT_EQ(file.Close(), 0);
    EXPECT_EQ(ReadBytes(path), "1500 2000 \"" + title + "\"\r\n" + huge + "\r\n[EOF]\r\n");
}

using test::DecimalCommaLocale;

TEST(WriteLine, FormatsNumbersAlikeUnderADecimalCommaLocale) {
    DecimalCommaLocale locale;
    if (!locale.active()) GTEST_SKIP() << "no locale with a decimal comma";
    char check[16];
    std::snprintf(check, sizeof check, "%g", 1.5);
    ASSERT_STREQ(check, "1,5");  // the locale really is in force

    TempDirectory dir;
    File file;
    ASSERT_EQ(OpenFile(dir / "n.vxp", FileMode::Create, file), 0);
    WriteLine(file, "%g %f %.3e %d", 1.5, -0.25, 12345.678, 7);
    ASSERT_EQ(file.Close(), 0);
    // The decimal points must survive the locale, or a file written under it would hold different
    // text from one written elsewhere. 12345.678 with three decimals rounds to 1.235e+04.
    EXPECT_EQ(ReadBytes(dir / "n.vxp"), "1.5 -0.250000 1.235e+04 7\r\n");
}

TEST(WriteLine, ReportsAWriteFaultAndStaysFailed) {
    int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (fd < 0) GTEST_SKIP() << "no /dev/full";
    // Adopt takes the descriptor directly, since OpenFile refuses anything that is not a regular
    // file. Each write to /dev/full fails with ENOSPC, which maps to 29.
    File file = File::Adopt(fd);
    const std::string big(70000, 'x');  // more than the buffer: written at once
    EXPECT_EQ(WriteLine(file, "%s", big.c_str()), -1);
    EXPECT_EQ(file.ErrorCode(), 29);
    // This line would fit into the buffer, yet it fails too: after one fault the file takes
    // nothing more, so a caller may write many lines and look at the error once.
    EXPECT_EQ(WriteLine(file, "short"), -1);
    EXPECT_EQ(file.Close(), 29);
}

TEST(WriteLine, ABufferedLineThatFailsShowsAtClose) {
    int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (fd < 0) GTEST_SKIP() << "no /dev/full";
    File file = File::Adopt(fd);
    // The digit and CR LF make 3 bytes that are only buffered, so the line counts as written. The
    // device refuses them when Close flushes, which is why a caller must check the result of Close
    // as well.
    EXPECT_EQ(WriteLine(file, "%d", 1), 3);
    EXPECT_EQ(file.Close(), 29);
}

TEST(CreateTempFile, MakesNewNamesWithThePrefix) {
    TempDirectory dir;
    File a, b;
    std::string pathA, pathB;
    ASSERT_EQ(CreateTempFile(dir.path(), "Vexo", ".DAT", a, pathA), 0);
    ASSERT_EQ(CreateTempFile(dir.path(), "Vexo", ".DAT", b, pathB), 0);
    // Prefix, ending and directory are the same, so the part between them has to differ.
    EXPECT_NE(pathA, pathB);
    // The 1 skips the slash between the directory and the name.
    const std::string title = pathA.substr(dir.path().size() + 1);
    EXPECT_EQ(title.substr(0, 4), "Vexo");
    EXPECT_EQ(title.substr(title.size() - 4), ".DAT");
    EXPECT_TRUE(a.Write("x"));
    EXPECT_EQ(a.Close(), 0);
    EXPECT_EQ(ReadBytes(pathA), "x");
    File c;
    std::string pathC;
    // A missing directory gives 3, as it does for a create with OpenFile.
    EXPECT_EQ(CreateTempFile(dir / "missing", "Vexo", "", c, pathC), 3);
}

// Starts each test with a directory whose only entry is the target, so a count of 1 after a save
// proves that no temporary file was left behind.
class SaveFileAtomicallyTest : public ::testing::Test {
  protected:
    void SetUp() override { WriteBytes(target, "old graph\r\n"); }
    // Must stay above target: members are initialised in the order of their declaration, and
    // target is built from dir.
    TempDirectory dir;
    const std::string target = dir / "graph.vxp";
};

TEST_F(SaveFileAtomicallyTest, ReplacesTheFileAndLeavesNothingElse) {
    ::chmod(target.c_str(), 0640);
    // The writer's result decides whether the save goes through. WriteLine gives -1 on a fault,
    // which would convert to true, hence the comparison with 0.
    EXPECT_EQ(SaveFileAtomically(target, [](File& f) { return WriteLine(f, "new graph") > 0; }), 0);
    EXPECT_EQ(ReadBytes(target), "new graph\r\n");
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
    struct stat st {};
    ::stat(target.c_str(), &st);
    // The new contents arrive in a new file, which would have its own mode unless the old one were
    // carried over.
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // the old file's permissions stay
}

TEST_F(SaveFileAtomicallyTest, CreatesANewFile) {
    const std::string fresh = dir / "fresh.vxp";
    EXPECT_EQ(SaveFileAtomically(fresh, [](File& f) { return f.Write("a\r\n"); }), 0);
    EXPECT_EQ(ReadBytes(fresh), "a\r\n");
}

TEST_F(SaveFileAtomicallyTest, KeepsTheOldFileWhenTheWriterGivesUp) {
    // A writer that returns false ends the save with -1. That is no DOS code, so the caller can
    // tell its own refusal from a fault of the disk.
    EXPECT_EQ(SaveFileAtomically(target,
                                 [](File& f) {
                                     WriteLine(f, "half");
                                     return false;
                                 }),
              -1);
    EXPECT_EQ(ReadBytes(target), "old graph\r\n");
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

// A disk that fills up while saving: the file-size limit makes writes fail.
TEST_F(SaveFileAtomicallyTest, KeepsTheOldFileOnAWriteFault) {
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // By default SIGXFSZ ends the process. When it is ignored, a write past the limit fails with
    // EFBIG, which maps to 29.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered; the hard one stays, so that the old value can be set again
    // without privileges.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const std::string line(1000, 'd');
    int code = SaveFileAtomically(target, [&](File& f) {
        // 200 lines of 1002 bytes make 200400 bytes, far past the limit of 4096. The writer
        // ignores the failed lines and returns true, so the 29 must come from the error the File
        // itself keeps.
        for (int i = 0; i < 200; ++i) WriteLine(f, "%s", line.c_str());
        return true;
    });
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(code, 29);
    EXPECT_EQ(ReadBytes(target), "old graph\r\n");
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST_F(SaveFileAtomicallyTest, RefusesAFileOpenWithALock) {
    File reader;
    ASSERT_EQ(OpenFile(target, FileMode::Read, reader), 0);
    // The reader's lock is on the old file, and putting a new file in its place would pass it by,
    // so the save has to test that lock itself.
    EXPECT_EQ(SaveFileAtomically(target, [](File& f) { return f.Write("new"); }), 32);
    EXPECT_EQ(ReadBytes(target), "old graph\r\n");
}

TEST_F(SaveFileAtomicallyTest, SavesThroughASymbolicLink) {
    const std::string link = dir / "link.vxp";
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    // A rename onto the link would replace the link and leave the old graph untouched. The link is
    // resolved first, and the file it leads to is replaced.
    EXPECT_EQ(SaveFileAtomically(link, [](File& f) { return f.Write("via link"); }), 0);
    EXPECT_EQ(ReadBytes(target), "via link");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
}

// A target that is not a regular file once its links are followed, or a link
// that leads nowhere, is refused: nothing is renamed over it, nothing stays.
TEST_F(SaveFileAtomicallyTest, RefusesWhatIsNotARegularFileAndRenamesNothing) {
    namespace fs = std::filesystem;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    // Making a device node takes privileges, so the device cases run only where this succeeds.
    const bool device = ::mknod((dir / "null").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
    const std::vector<std::pair<std::string, std::string>> links = {{"to-fifo", "fifo"},
                                                                    {"to-folder", "folder"},
                                                                    {"dangling", "missing.vxp"},
                                                                    {"to-dangling", "dangling"},
                                                                    {"to-null", "null"}};
    for (const auto& [link, to] : links) ASSERT_EQ(::symlink(to.c_str(), (dir / link).c_str()), 0);
    std::vector<std::string> cases = {"fifo",      "folder",   "to-fifo",
                                      "to-folder", "dangling", "to-dangling"};
    // Without the device, to-null would lead nowhere and call for the other code, so both names
    // are added together or not at all.
    if (device) cases.insert(cases.end(), {"null", "to-null"});
    for (const std::string& name : cases) {
        // Looks at the entry itself without following it, so a link replaced by a regular file
        // would show as a changed type.
        const fs::file_status before = fs::symlink_status(dir / name);
        // A link that leads nowhere cannot be created; anything else is no regular file.
        const int code = name.find("dangling") != std::string::npos ? dos_error::kCannotCreate
                                                                    : dos_error::kNotRegularFile;
        EXPECT_EQ(SaveFileAtomically(dir / name, [](File& f) { return f.Write("x"); }), code)
            << name;
        EXPECT_EQ(fs::symlink_status(dir / name).type(), before.type()) << name;
    }
    // Saving through the dangling link must not create the file it names.
    EXPECT_FALSE(fs::exists(dir / "missing.vxp"));
    // graph.vxp, the FIFO, the folder, five links and the device when made
    EXPECT_EQ(EntriesIn(dir.path()), device ? 9u : 8u);
}

// In a sticky folder everyone may write, a link is followed only when it is
// the caller's or the folder owner's, as the kernel's protected_symlinks has it.
TEST_F(SaveFileAtomicallyTest, FollowsAnotherUsersLinkInASharedFolderOnlyAsTheKernelWould) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs links of other users (root)";
    const std::string shared = dir / "shared";
    ASSERT_EQ(::mkdir(shared.c_str(), 0777), 0);
    // The umask may have taken bits from the mode given to mkdir; chmod sets them exactly, along
    // with the sticky bit.
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    constexpr uid_t kOther = 54321;
    struct Case {
        uid_t folderOwner;
        uid_t linkOwner;
        bool followed;
    };
    // The caller is user 0. Only the first link belongs neither to the caller nor to the folder's
    // owner, and it alone is refused; the third passes because the folder's owner made it, the
    // fourth because the caller did.
    for (const Case& c : {Case{0, kOther, false}, Case{0, 0, true}, Case{kOther, kOther, true},
                          Case{kOther, 0, true}}) {
        WriteBytes(target, "old graph\r\n");
        const std::string link = shared + "/link.vxp";
        // Removes the link of the previous round, not the target behind it. In the first round
        // there is nothing to remove, which is no error.
        std::filesystem::remove(link);
        ASSERT_EQ(::chown(shared.c_str(), c.folderOwner, 0), 0);
        ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
        ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, 0), 0);
        const int code = SaveFileAtomically(link, [](File& f) { return f.Write("new"); });
        EXPECT_EQ(code, c.followed ? 0 : 82) << c.folderOwner << " " << c.linkOwner;
        EXPECT_EQ(ReadBytes(target), c.followed ? "new" : "old graph\r\n");
        EXPECT_TRUE(std::filesystem::is_symlink(link));
        // The refused save and the completed ones alike leave just the link: the new file belongs
        // beside the target, not beside the link.
        EXPECT_EQ(EntriesIn(shared), 1u);
    }
    // A folder that only looks shared (not sticky) follows every link.
    ASSERT_EQ(::chmod(shared.c_str(), 0777), 0);
    ASSERT_EQ(::lchown((shared + "/link.vxp").c_str(), kOther, 0), 0);
    EXPECT_EQ(SaveFileAtomically(shared + "/link.vxp", [](File& f) { return f.Write("n"); }), 0);
}

// A folder without write permission bits takes no new file, whoever saves
// (the super-user included), as a read-only file is not replaced.
TEST_F(SaveFileAtomicallyTest, RefusesAFolderWithoutWritePermission) {
    const std::string folder = dir / "read-only";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    WriteBytes(folder + "/old.vxp", "old");
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    // Replacing old.vxp needs the folder's permission as much as creating new.vxp does, because
    // both put a new entry into it.
    for (const char* name : {"/new.vxp", "/old.vxp"}) {
        EXPECT_EQ(SaveFileAtomically(folder + name, [](File& f) { return f.Write("x"); }), 82)
            << name;
    }
    EXPECT_EQ(ReadBytes(folder + "/old.vxp"), "old");
    EXPECT_EQ(EntriesIn(folder), 1u);
    ::chmod(folder.c_str(), 0755);
}

// Links are followed relative to where they are, also through ".." and
// from a relative target.
TEST_F(SaveFileAtomicallyTest, SavesThroughRelativeLinksAndFolders) {
    namespace fs = std::filesystem;
    fs::create_directories(dir / "a/b");
    // Counted from a/b, where the link lies, the two steps up lead to dir.
    ASSERT_EQ(::symlink("../../graph.vxp", (dir / "a/b/up.vxp").c_str()), 0);
    ASSERT_EQ(::symlink("a/b", (dir / "ab").c_str()), 0);
    // Shortening ab/../../graph.vxp as text would end above dir, since ab is itself a link.
    // Followed properly, ab leads to a/b, and two steps up from there is dir.
    EXPECT_EQ(SaveFileAtomically(dir / "ab/up.vxp", [](File& f) { return f.Write("up"); }), 0);
    EXPECT_EQ(ReadBytes(target), "up");
    const fs::path cwd = fs::current_path();
    fs::current_path(dir / "a");
    // From a, the path goes to a/b, up to dir, through ab to a/b/up.vxp, and by that link to
    // graph.vxp.
    EXPECT_EQ(SaveFileAtomically("b/../../ab/./up.vxp", [](File& f) { return f.Write("rel"); }), 0);
    EXPECT_EQ(SaveFileAtomically("b/new.vxp", [](File& f) { return f.Write("new"); }), 0);
    // The current directory belongs to the whole process, so it is put back before anything else
    // runs.
    fs::current_path(cwd);
    EXPECT_EQ(ReadBytes(target), "rel");
    EXPECT_EQ(ReadBytes(dir / "a/b/new.vxp"), "new");
    ASSERT_EQ(::symlink("loop", (dir / "loop").c_str()), 0);
    // A link to itself must end in an error and not in endless following.
    EXPECT_EQ(SaveFileAtomically(dir / "loop", [](File& f) { return f.Write("x"); }), 3);
}

// A save notes its new file while it runs, and only then.
TEST_F(SaveFileAtomicallyTest, NotesItsNewFileWhileItRuns) {
    const std::string notes = dir / "notes";
    std::filesystem::create_directory(notes);
    NoteSavesIn(notes);
    std::string noted;
    EXPECT_EQ(
        SaveFileAtomically(target,
                           [&](File& f) {
                               // The writer runs while the new file exists and its note is in
                               // place, so this is the moment to read the note.
                               for (const auto& e : std::filesystem::directory_iterator(notes))
                                   noted = ReadBytes(e.path());
                               return f.Write("new");
                           }),
        0);
    // The folder for notes outlives a single save, so it is reset here; later saves would
    // otherwise go on writing notes into a directory that is gone.
    NoteSavesIn("");
    // Searching backwards from position 0 matches only at the start, which makes this a test for a
    // prefix. The new file lies beside the target, and a rename works only within one file system.
    EXPECT_EQ(noted.rfind(dir / ".graph.vxp.", 0), 0u) << noted;
    // The prefix is followed by eight characters that vary from save to save.
    EXPECT_EQ(noted.size(), (dir / ".graph.vxp.").size() + 8);
    EXPECT_TRUE(std::filesystem::is_empty(notes));
    // Held by a process that lives, a note and its file stay.
    WriteBytes(dir / ".graph.vxp.held0000", "");
    File held;
    std::string heldNote;
    ASSERT_EQ(CreateTempFile(notes, "save-", "", held, heldNote), 0);
    held.Write(dir / ".graph.vxp.held0000");
    // Flush puts the path on disk while the note stays open. Closing it would make the save look
    // finished with, and the file could then be removed.
    ASSERT_EQ(held.Flush(), 0);
    EXPECT_EQ(RemoveLeftoverSaves(notes), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / ".graph.vxp.held0000"));
}

// Of a save whose process is gone, only a file of the caller's with the name
// of a save's new file and no other link goes, and the note with it.
TEST(RemoveLeftoverSaves, RemovesOnlyANewFileOfASaveThatIsGone) {
    TempDirectory dir;
    std::filesystem::create_directory(dir / "notes");
    struct Case {
        std::string noted;  // the file the note names
        bool removed;
    };
    // Only this entry meets every condition. The names ending in linked12, folder12 and symlink1
    // have the right form too, and are kept for what they are: a file with a second hard link, a
    // directory and a symbolic link.
    WriteBytes(dir / ".g.vxp.abcd1234", "left");
    WriteBytes(dir / ".g.vxp.linked12", "left");
    ::link((dir / ".g.vxp.linked12").c_str(), (dir / "other-name").c_str());
    WriteBytes(dir / "g.vxp", "the target");
    WriteBytes(dir / ".g.vxp.ABCD1234", "another form");
    std::filesystem::create_directory(dir / ".g.vxp.folder12");
    std::filesystem::create_symlink(dir / "g.vxp", dir / ".g.vxp.symlink1");
    for (const Case& c :
         {Case{dir / ".g.vxp.abcd1234", true}, Case{dir / ".g.vxp.linked12", false},
          Case{dir / "g.vxp", false}, Case{dir / ".g.vxp.ABCD1234", false},
          Case{dir / ".g.vxp.folder12", false}, Case{dir / ".g.vxp.symlink1", false},
          Case{"relative/.g.vxp.abcd1234", false},
          // The target's name, then a NUL and a new file's name after it.
          Case{dir / "g.vxp" + std::string(1, '\0') + "/.g.vxp.abcd1235", false}}) {
        // In the case with the NUL, a check of the whole string sees a fitting name at its end,
        // while a system call stops at the NUL and would delete g.vxp.
        File note;
        std::string notePath;
        ASSERT_EQ(CreateTempFile(dir / "notes", "save-", "", note, notePath), 0);
        note.Write(c.noted);
        // Closing the note lets go of it, so it counts as left by a save that is gone.
        ASSERT_EQ(note.Close(), 0);
        EXPECT_EQ(RemoveLeftoverSaves(dir / "notes"), c.removed ? 1 : 0) << c.noted;
        // The note goes even when the file it names is kept; otherwise each later sweep would meet
        // it again.
        EXPECT_TRUE(std::filesystem::is_empty(dir / "notes")) << c.noted;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / ".g.vxp.abcd1234"));
    for (const char* kept :
         {".g.vxp.linked12", "g.vxp", ".g.vxp.ABCD1234", ".g.vxp.folder12", ".g.vxp.symlink1"})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(dir / kept))) << kept;
}

TEST(FindFileNoCase, FindsANameWrittenInAnotherCase) {
    TempDirectory dir;
    std::filesystem::create_directory(dir / "Sub");
    WriteBytes(dir / "Sub/Run1.DAT", "");
    WriteBytes(dir / "exact.dat", "");
    // Needs a file system that tells upper from lower case, or this would overwrite exact.dat.
    WriteBytes(dir / "EXACT.DAT", "");
    EXPECT_EQ(FindFileNoCase(dir / "Sub", "run1.dat"), "Run1.DAT");
    // An exact match comes first, although EXACT.DAT is earlier in byte order.
    EXPECT_EQ(FindFileNoCase(dir.path(), "exact.dat"), "exact.dat");
    EXPECT_EQ(FindFileNoCase(dir.path(), "Exact.Dat"), "EXACT.DAT");  // first in byte order
    EXPECT_EQ(FindFileNoCase(dir.path(), "none.dat"), std::nullopt);
    // Directories are matched without regard to case as well, one component after another: SUB
    // becomes Sub, then RUN1.dat becomes Run1.DAT.
    EXPECT_EQ(ResolvePathNoCase(dir / "SUB/RUN1.dat"), dir / "Sub/Run1.DAT");
    EXPECT_EQ(ResolvePathNoCase(dir / "SUB/none.dat"), std::nullopt);
}

}  // namespace
}  // namespace vexo
