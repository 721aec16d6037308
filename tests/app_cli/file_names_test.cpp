// File names on the program's command line, through the built binary: a name
// in the locale's encoding (UTF-8) and one made of code page 932 bytes both
// open the file, in the display-less commands and in the windowed start.
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_paths.h"
#include "tests/app_cli/program_run.h"
#include "tests/platform/temp_directory.h"

#ifdef VEXOWIN_BINARY
namespace vexo {
namespace {

using testing::ReadBytes;
using testing::TempDirectory;

const std::string kUtf8Name = "日本語グラフ.vxp";
const std::string kCp932Name = "\x93\xFA\x96\x7B\x8C\xEA\x83\x4F\x83\x89\x83\x74.vxp";

using Environment = std::vector<std::pair<std::string, std::string>>;

// Runs the binary with `environment` and `arguments` and returns its exit
// status (-1 for a signal or a hang: a start that shows a message box instead
// of the graph never ends by itself); standard error goes to `errors`.
int RunBinary(Environment environment, std::vector<std::string> arguments,
              const std::string& errors) {
    testing::ProgramRun run;
    run.environment = std::move(environment);
    run.arguments = std::move(arguments);
    run.errorFile = errors;
    return testing::RunProgram(VEXOWIN_BINARY, run).status.value_or(-1);
}

class FileNames : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"cubic.dat", "cubic.vxp"})
            std::filesystem::copy_file(std::string(VEXO_EXAMPLES) + "/" + name, dir / name);
        std::filesystem::rename(dir / "cubic.vxp", dir / kUtf8Name);
        std::filesystem::create_directory(dir / "config");
    }
    // The picture of the main window the program saves once it has painted.
    QImage WindowWith(const std::vector<std::string>& arguments, const std::string& picture) {
        const Environment environment = {{"XDG_CONFIG_HOME", dir / "config"},
                                         {"XDG_STATE_HOME", dir / "state"},
                                         {"XDG_DATA_HOME", dir / "data"},
                                         {"VEXOWIN_GRAB", picture}};
        EXPECT_EQ(RunBinary(environment, arguments, dir / "err"), 0) << ReadBytes(dir / "err");
        return QImage(QString::fromStdString(picture));
    }
    TempDirectory dir;
};

TEST_F(FileNames, TheDisplayLessCommandsOpenUtf8AndCodePage932Names) {
    for (const std::string& name : {kUtf8Name, kCp932Name}) {
        EXPECT_EQ(RunBinary({}, {"--report", dir / name}, dir / "err"), 0)
            << ReadBytes(dir / "err");
        EXPECT_EQ(ReadBytes(dir / "err").find("エラー"), std::string::npos);
    }
}

// Names of files written, given in code page 932 bytes, are decoded as the
// names of files read are: the conversion, the export and the thumbnail are
// written under the UTF-8 name, and the same argument opens them again.
TEST_F(FileNames, CodePage932OutputNamesAreWrittenInUtf8AndOpenAgain) {
    const std::string cp932Out = "\x8F\x6F\x97\xCD";  // 出力
    const std::string utf8Out = "出力";
    EXPECT_EQ(RunBinary({}, {"--convert", dir / cp932Out + ".vxp", dir / kUtf8Name}, dir / "err"),
              0)
        << ReadBytes(dir / "err");
    EXPECT_TRUE(std::filesystem::exists(dir / utf8Out + ".vxp"));
    EXPECT_FALSE(std::filesystem::exists(dir / cp932Out + ".vxp"));
    EXPECT_EQ(RunBinary({}, {"--report", dir / cp932Out + ".vxp"}, dir / "err"), 0)
        << ReadBytes(dir / "err");

    const std::vector<std::vector<std::string>> exports = {
        {"--export", dir / cp932Out + ".png", dir / cp932Out + ".vxp"},
        {"--export", dir / cp932Out + "-thumb.png", "--thumbnail", "64", dir / kCp932Name}};
    for (const std::vector<std::string>& arguments : exports) {
        EXPECT_EQ(RunBinary({}, arguments, dir / "err"), 0) << ReadBytes(dir / "err");
        const std::string written = OutputPathOfArgument(arguments[1]);
        EXPECT_EQ(written.rfind(dir / utf8Out, 0), 0u);
        EXPECT_FALSE(QImage(QString::fromStdString(written)).isNull()) << written;
        EXPECT_FALSE(std::filesystem::exists(arguments[1]));
    }
}

// A graph whose name on disk is code page 932 bytes (copied from an old
// share, with no UTF-8 name beside it) opens by the same bytes.
TEST_F(FileNames, AFileNamedInCodePage932OnDiskOpens) {
    std::filesystem::rename(dir / kUtf8Name, dir / kCp932Name);
    ASSERT_FALSE(std::filesystem::exists(dir / kUtf8Name));
    EXPECT_EQ(RunBinary({}, {"--report", dir / kCp932Name}, dir / "err"), 0)
        << ReadBytes(dir / "err");
    EXPECT_EQ(ReadBytes(dir / "err").find("エラー"), std::string::npos);
    EXPECT_EQ(RunBinary({}, {"--convert", dir / "copy.vxp", dir / kCp932Name}, dir / "err"), 0);
    EXPECT_EQ(ReadBytes(dir / "copy.vxp").find(" VexoWin ver. 1.5  VXP file"), 0u);
}

TEST_F(FileNames, TheWindowedStartOpensUtf8AndCodePage932Names) {
    const QImage empty = WindowWith({}, dir / "empty.png");
    ASSERT_FALSE(empty.isNull());
    for (const std::string& name : {kUtf8Name, kCp932Name}) {
        const QImage opened = WindowWith({dir / name}, dir / "opened.png");
        ASSERT_FALSE(opened.isNull());
        EXPECT_NE(opened, empty) << "the graph was not opened";
    }
}

}  // namespace
}  // namespace vexo
#endif
