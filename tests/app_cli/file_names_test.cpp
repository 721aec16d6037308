// File names on the program's command line, through the built binary: a name
// in the locale's encoding (UTF-8) and one made of code page 932 bytes both
// open the file, in the display-less commands and in the windowed start.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/platform/temp_directory.h"

#ifdef VEXOWIN_BINARY
namespace vexo {
namespace {

using testing::ReadBytes;
using testing::TempDirectory;

const std::string kUtf8Name = "日本語グラフ.vxp";
const std::string kCp932Name = "\x93\xFA\x96\x7B\x8C\xEA\x83\x4F\x83\x89\x83\x74.vxp";

// Runs the binary with `environment` and `arguments` (each quoted for the
// shell) and returns its exit status; standard error goes to `errors`.
int RunProgram(const std::string& environment, const std::vector<std::string>& arguments,
               const std::string& errors) {
    // A start that shows a message box instead of the graph never ends by itself.
    std::string command =
        "QT_QPA_PLATFORM=offscreen " + environment + " timeout 30 '" + VEXOWIN_BINARY + "'";
    for (const std::string& argument : arguments) command += " '" + argument + "'";
    command += " >/dev/null 2>'" + errors + "'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
        const std::string environment = "XDG_CONFIG_HOME='" + dir / "config" + "' XDG_DATA_HOME='" +
                                        dir / "data" + "' VEXOWIN_GRAB='" + picture + "'";
        EXPECT_EQ(RunProgram(environment, arguments, dir / "err"), 0) << ReadBytes(dir / "err");
        return QImage(QString::fromStdString(picture));
    }
    TempDirectory dir;
};

TEST_F(FileNames, TheDisplayLessCommandsOpenUtf8AndCodePage932Names) {
    for (const std::string& name : {kUtf8Name, kCp932Name}) {
        EXPECT_EQ(RunProgram("", {"--report", dir / name}, dir / "err"), 0)
            << ReadBytes(dir / "err");
        EXPECT_EQ(ReadBytes(dir / "err").find("エラー"), std::string::npos);
    }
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
