// Which data file the built program reads for a graph, and which name a
// conversion writes, started in a folder that holds decoys of the data files'
// names (and with decoys in the temporary directory): the path cases, and
// every shipped example opened from a folder of decoys.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/app_cli/program_run.h"
#include "tests/platform/temp_directory.h"
#include "tests/support/path_cases.h"

#ifdef VEXOWIN_BINARY
namespace vexo {
namespace {

using testing::ProgramEnd;
using testing::ProgramRun;
using testing::ReadBytes;
using testing::TempDirectory;
namespace fs = std::filesystem;

// Runs the program in `folder` with `arguments`, its temporary directory
// `folder`/tmp; standard output and error go to files in `folder`/run.
ProgramEnd RunIn(const std::string& folder, std::vector<std::string> arguments) {
    const std::string run = folder + "/run";
    fs::create_directories(run);
    fs::permissions(run, fs::perms::owner_all);  // as a runtime folder must be
    fs::create_directories(folder + "/tmp");
    ProgramRun program;
    program.arguments = std::move(arguments);
    program.directory = folder;
    program.environment = {
        {"TMPDIR", folder + "/tmp"}, {"XDG_RUNTIME_DIR", run}, {"XDG_CONFIG_HOME", run}};
    program.outputFile = run + "/out";
    program.errorFile = run + "/err";
    return testing::RunProgram(VEXOWIN_BINARY, program);
}

// The text of the JSON string or number that follows `key` in `json`.
std::string JsonValue(const std::string& json, const std::string& key) {
    std::size_t at = json.find("\"" + key + "\": ");
    if (at == std::string::npos) return {};
    at += key.size() + 4;
    if (json[at] == '"') return json.substr(at + 1, json.find('"', at + 1) - at - 1);
    return json.substr(at, json.find_first_of(",}]", at) - at);
}

TEST(DataPathsCli, EachGraphReadsTheFileItNamesAndConvertsItsName) {
    for (std::size_t i = 0; i < test::PathCases("").size(); ++i) {
        TempDirectory root;
        const test::PathCase c = test::PathCases(root.path())[i];
        SCOPED_TRACE(c.what);
        test::LayOutPathCases(root.path(), root / "tmp");

        const ProgramEnd report = RunIn(root.path(), {"--report", "--json", c.graph});
        ASSERT_TRUE(report.status) << ReadBytes(root / "run/err");
        const std::string json = ReadBytes(root / "run/out");
        const std::string entry = json.substr(json.find("\"entries\""));
        const std::string file = JsonValue(entry, "file");
        if (c.withData) {
            EXPECT_EQ(file.rfind(root / "tmp/vexowin-", 0), 0u) << file;
            EXPECT_EQ(fs::path(file).filename(), "decay.dat");
        } else {
            EXPECT_EQ(file, root / c.read);
        }
        if (c.level > 0) {
            EXPECT_EQ(*report.status, 0) << ReadBytes(root / "run/err");
            EXPECT_EQ(std::stod(JsonValue(entry, "a0")), c.level) << json;
        } else {
            EXPECT_EQ(JsonValue(entry, "points"), "0");
            EXPECT_NE(ReadBytes(root / "run/err").find(c.reported), std::string::npos);
        }

        const ProgramEnd convert = RunIn(root.path(), {"--convert", root / "out.vxp", c.graph});
        ASSERT_TRUE(convert.status) << ReadBytes(root / "run/err");
        EXPECT_EQ(test::SavedEntryName(root / "out.vxp"), c.saved);
        if (c.withData)
            EXPECT_EQ(test::SavedBlockLevel(root / "out.vxp"), test::kBlockLevel);
        else
            EXPECT_EQ(ReadBytes(root / "out.vxp").find("[DATA]"), std::string::npos);
    }
}

// Every shipped example, opened from a folder that holds files of the names
// its data files have (and with such files in the temporary directory), reads
// its own data: the report is the one made in the examples' own folder.
TEST(DataPathsCli, EveryExampleShowsItsOwnDataFromAnyCurrentFolder) {
    TempDirectory root;
    fs::copy(VEXO_EXAMPLES, root / "examples");
    for (const std::string& folder : {root.path(), root / "tmp"}) {
        fs::create_directories(folder);
        for (const auto& item : fs::directory_iterator(VEXO_EXAMPLES)) {
            const std::string extension = item.path().extension();
            if (extension == ".vxp" || extension == ".vxa") continue;
            test::WriteLevelFile(folder + "/" + item.path().filename().string(), 77);
        }
    }
    for (const auto& item : fs::directory_iterator(root / "examples")) {
        const std::string extension = item.path().extension();
        if (extension != ".vxp" && extension != ".vxa") continue;
        const std::string name = item.path().filename();
        SCOPED_TRACE(name);
        ASSERT_TRUE(RunIn(root / "examples", {"--report", "--json", name}).status);
        const std::string own = ReadBytes(root / "examples/run/out");
        ASSERT_TRUE(RunIn(root.path(), {"--report", "--json", "examples/" + name}).status);
        EXPECT_EQ(ReadBytes(root / "run/out"), own);
        EXPECT_EQ(ReadBytes(root / "run/err"), ReadBytes(root / "examples/run/err"));
    }
}

}  // namespace
}  // namespace vexo
#endif
