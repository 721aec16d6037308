// What never changes with the interface's language, through the built binary:
// the graph and combined files it writes, the exported pictures, the JSON
// report and the exit statuses are the same bytes under a Japanese, an English
// and the "C" locale; only the messages change.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app_cli/program_run.h"
#include "tests/platform/temp_directory.h"

#ifdef VEXOWIN_BINARY
namespace vexo {
namespace {

using testing::ReadBytes;
using testing::TempDirectory;

// The binary in `dir` under `locale` (LANG; LC_ALL and LC_MESSAGES unset),
// with `arguments` as testing::Words reads them.
testing::ProgramOutput RunUnder(const std::string& locale, const std::filesystem::path& dir,
                                const std::string& arguments) {
    testing::ProgramRun run;
    run.arguments = testing::Words(arguments);
    run.environment = {{"XDG_CONFIG_HOME", (dir / "config").string()},
                       {"XDG_STATE_HOME", (dir / "state").string()},
                       {"LANG", locale}};
    return testing::RunInFolder(VEXOWIN_BINARY, std::move(run), dir.string());
}

// One folder per language, each with the examples.
class LanguageFiles : public ::testing::Test {
  protected:
    std::filesystem::path Folder(const std::string& locale) {
        const std::filesystem::path folder = root / locale;
        std::filesystem::create_directories(folder / "config");
        for (const auto& file : std::filesystem::directory_iterator(VEXO_EXAMPLES))
            std::filesystem::copy_file(file.path(), folder / file.path().filename());
        return folder;
    }
    TempDirectory root;
};

TEST_F(LanguageFiles, TheFilesWrittenAreTheSameBytesInEveryLanguage) {
    const std::vector<std::string> locales = {"ja_JP.UTF-8", "en_US.UTF-8", "C"};
    const struct {
        const char* arguments;
        const char* output;
    } commands[] = {
        {"--convert graph.vxp cubic.vxp", "graph.vxp"},
        {"--convert japanese-copy.vxp japanese.vxp", "japanese-copy.vxp"},
        {"--convert combined.vxa two.vxa", "combined.vxa"},
        {"--export picture.svg annotations.vxp", "picture.svg"},
        {"--export picture.png --dpi 72 two.vxa", "picture.png"},
        {"--report --json cubic.vxp", "out"},
    };
    // One folder for all: the files name their data files by their paths.
    const std::filesystem::path folder = Folder("run");
    for (const auto& command : commands) {
        SCOPED_TRACE(command.arguments);
        std::string japanese;
        for (std::size_t i = 0; i < locales.size(); ++i) {
            const testing::ProgramOutput run = RunUnder(locales[i], folder, command.arguments);
            ASSERT_EQ(run.status, 0) << locales[i] << ": " << run.err;
            const std::string bytes = ReadBytes(folder / command.output);
            std::filesystem::remove(folder / command.output);
            ASSERT_FALSE(bytes.empty());
            if (i == 0)
                japanese = bytes;
            else
                EXPECT_TRUE(bytes == japanese) << locales[i] << " wrote other bytes";
        }
    }
}

TEST_F(LanguageFiles, AFailureEndsWithTheSameStatusInItsOwnLanguage) {
    const struct {
        const char* locale;
        const char* message;
    } languages[] = {
        {"ja_JP.UTF-8", "エラー: %1/missing.vxp が見つかりません。"},
        {"en_US.UTF-8", "Error: %1/missing.vxp not found."},
        {"C", "Error: %1/missing.vxp not found."},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.locale);
        const std::filesystem::path folder = Folder(language.locale);
        const testing::ProgramOutput missing =
            RunUnder(language.locale, folder, "--convert copy.vxp missing.vxp");
        EXPECT_EQ(missing.status, 1);
        std::string message = language.message;
        message.replace(message.find("%1"), 2, folder.string());
        EXPECT_NE(missing.err.find(message), std::string::npos) << missing.err;
        EXPECT_FALSE(std::filesystem::exists(folder / "copy.vxp"));
        EXPECT_EQ(RunUnder(language.locale, folder, "--dpi=0 --export x.png cubic.vxp").status, 2);
    }
}

}  // namespace
}  // namespace vexo
#endif
