// The vexowin binary against hostile inputs and faults of the process: files
// that are FIFOs, an unusable temporary directory, a file-size limit, an
// address-space limit, read-only targets and signals. Each run must end (no
// hang), by an exit and never a signal, with a message for what failed, and
// write nothing where it must not.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "tests/app_cli/program_run.h"
#include "tests/platform/temp_directory.h"

#ifdef VEXOWIN_BINARY
namespace vexo {
namespace {

using testing::ProgramEnd;
using testing::ProgramRun;
using testing::ReadBytes;
using testing::TempDirectory;
using testing::WriteBytes;
namespace fs = std::filesystem;

std::string Example(const char* name) {
    return std::string(VEXO_EXAMPLES) + "/" + name;
}

ProgramEnd RunVexowin(const ProgramRun& run) {
    return testing::RunProgram(VEXOWIN_BINARY, run);
}

// `text` with its first `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The cubic example in `dir`, its X-axis title showing the data file's date.
void WriteCubicWithDateTitle(const TempDirectory& dir) {
    const std::string graph = ReadBytes(Example("cubic.vxp"));
    WriteBytes(dir / "cubic.vxp",
               Replaced(graph, "0 11500 0 1\r\nx\r\n", "0 11500 0 1\r\n%01D\r\n"));
}

TEST(HostileFiles, AFifoIsRefusedWithTheFileMessageAndNeverWaitedOn) {
    struct Case {
        const char* fifo;  // the file that is a FIFO, in the test's folder
        const char* graph;
        int status;
        const char* message;  // a part of standard error
    };
    for (const Case& c : {
             Case{"cubic.dat", "cubic.vxp", 1, "エラー: cubic.dat が見つかりません。"},
             Case{"in.vxp", "in.vxp", 1, "in.vxp が見つかりません。"},
             Case{"figure.gra", "annotations.vxp", 0, ""},
             Case{"config/vexowin/pictor.ini", "annotations.vxp", 0, ""},
         }) {
        TempDirectory dir;
        WriteCubicWithDateTitle(dir);
        for (const char* name : {"cubic.dat", "annotations.vxp", "figure.gra"})
            fs::copy_file(Example(name), dir / name);
        fs::create_directories(dir / "config/vexowin");
        fs::remove(dir / c.fifo);
        ASSERT_EQ(::mkfifo((dir / c.fifo).c_str(), 0600), 0);
        ProgramRun run;
        run.arguments = {"--export", dir / "out.png", dir / c.graph};
        run.environment = {{"XDG_CONFIG_HOME", dir / "config"}};
        run.errorFile = dir / "err";
        run.deadline = std::chrono::seconds(10);
        const ProgramEnd end = RunVexowin(run);
        EXPECT_FALSE(end.hung) << c.fifo;
        if (end.hung) continue;
        EXPECT_EQ(end.status, c.status) << c.fifo << ": " << ReadBytes(dir / "err");
        EXPECT_NE(ReadBytes(dir / "err").find(c.message), std::string::npos)
            << c.fifo << ": " << ReadBytes(dir / "err");
    }
}

}  // namespace
}  // namespace vexo
#endif
