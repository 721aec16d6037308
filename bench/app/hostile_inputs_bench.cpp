// The whole program on inputs whose work grows with junk rather than with
// data: GRA files of huge rectangles (one colour; two colours; circles and
// triangles) and of many megabytes, one GRA file
// placed by fifty arrows, a data file of 100 MB of blank lines, and 80 000
// tiny data blocks nobody reads. Each is one run of the vexowin binary; the
// target is that every one ends (done or failed clearly) within 5 s.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

#ifdef VEXOWIN_BINARY
namespace {

namespace fs = std::filesystem;

std::string Example(const char* name) {
    return std::string(VEXO_EXAMPLES) + "/" + name;
}

const fs::path& Folder() {
    static const fs::path folder = [] {
        const fs::path made = fs::temp_directory_path() / "vexo_bench_hostile";
        fs::create_directories(made);
        // The data file the annotations example reads beside its figures.
        fs::copy_file(Example("cubic.dat"), made / "cubic.dat",
                      fs::copy_options::overwrite_existing);
        return made;
    }();
    return folder;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A GRA file of `bytes` bytes of the command `line`, repeated.
void WriteGra(const fs::path& path, const std::string& line, std::size_t bytes) {
    std::string text = "%Plotek GRA file 1.0\r\nbench\r\nA 0,0,20,0,0\r\nO 0,4\r\n";
    while (text.size() < bytes) text += line + "\r\n";
    WriteAll(path, text);
}

// The annotations example with its arrows replaced by `arrows` placements of `gra`.
fs::path GraphPlacing(const std::string& name, const std::string& gra, int arrows) {
    std::string graph = ReadAll(Example("annotations.vxp"));
    const std::size_t from = graph.find("[ARROW]\r\n");
    const std::size_t to = graph.find("[DOT]\r\n");
    std::string section = "[ARROW]\r\n" + std::to_string(arrows) + "\r\n";
    for (int i = 0; i < arrows; ++i) {
        section += std::to_string(10 + 2 * i) + " 8 0 0 0 0 40 10000 0 10 300 1 16777215 " + gra +
                   "\r\n\r\n";
    }
    graph.replace(from, to - from, section);
    const fs::path path = Folder() / name;
    WriteAll(path, graph);
    return path;
}

// The cubic example reading `data` as its data file.
fs::path GraphReading(const std::string& name, const std::string& data, const std::string& tail) {
    std::string graph = ReadAll(Example("cubic.vxp"));
    const std::string entry = "[cubic.dat]\r\ncubic.dat\r\n";
    graph.replace(graph.find(entry), entry.size(), "[" + data + "]\r\n" + data + "\r\n");
    const fs::path path = Folder() / name;
    WriteAll(path, graph + tail);
    return path;
}

int RunVexowin(std::vector<std::string> args) {
    args.insert(args.begin(), VEXOWIN_BINARY);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // The program's report and messages are not the benchmark's output.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, VEXOWIN_BINARY, &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Run(benchmark::State& state, const std::vector<std::string>& args) {
    for (auto _ : state) state.counters["status"] = RunVexowin(args);
}

void BM_GraOfHugeRectangles(benchmark::State& state) {
    WriteGra(Folder() / "rects.gra", "B 0,-2147483648,-2147483648,2147483647,2147483647,1", 265000);
    const fs::path graph = GraphPlacing("rects.vxp", "rects.gra", 1);
    Run(state, {"--export", Folder() / "rects.png", graph});
}
BENCHMARK(BM_GraOfHugeRectangles)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The same junk in two colours, so that no shape repeats the one before, and
// as filled circles and triangles of the same size.
void BM_GraOfHugeShapesInTwoColours(benchmark::State& state) {
    const std::string max = "2147483647", min = "-2147483648";
    const std::string shapes[] = {
        "B 0," + min + "," + min + "," + max + "," + max + ",1",
        "C 0,0,0," + max + ",1",
        "D 3,1," + min + "," + min + "," + max + "," + min + ",0," + max,
    };
    const std::string& shape = shapes[state.range(0)];
    WriteGra(Folder() / "shapes.gra", "O 0,1\r\n" + shape + "\r\nO 0,2\r\n" + shape, 265000);
    const fs::path graph = GraphPlacing("shapes.vxp", "shapes.gra", 1);
    Run(state, {"--export", Folder() / "shapes.png", graph});
}
BENCHMARK(BM_GraOfHugeShapesInTwoColours)
    ->ArgName("rectangle_circle_triangle")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

void BM_GraOf64Megabytes(benchmark::State& state) {
    WriteGra(Folder() / "big.gra", "L 0,100,100,200,200", 64 << 20);
    const fs::path graph = GraphPlacing("big.vxp", "big.gra", 1);
    Run(state, {"--export", Folder() / "big.png", graph});
}
BENCHMARK(BM_GraOf64Megabytes)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_OneGraPlacedByFiftyArrows(benchmark::State& state) {
    WriteGra(Folder() / "fifty.gra", "L 0,100,100,200,200", 3 << 20);
    const fs::path graph = GraphPlacing("fifty.vxp", "fifty.gra", 50);
    Run(state, {"--export", Folder() / "fifty.png", graph});
}
BENCHMARK(BM_OneGraPlacedByFiftyArrows)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

const fs::path& BlankLinesGraph() {
    static const fs::path graph = [] {
        WriteAll(Folder() / "blank.dat", std::string(100 << 20, '\n'));
        return GraphReading("blank.vxp", "blank.dat", "");
    }();
    return graph;
}

void BM_BlankDataFileReport(benchmark::State& state) {
    Run(state, {"--report", BlankLinesGraph()});
}
BENCHMARK(BM_BlankDataFileReport)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_BlankDataFileExport(benchmark::State& state) {
    Run(state, {"--export", Folder() / "blank.png", BlankLinesGraph()});
}
BENCHMARK(BM_BlankDataFileExport)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_EightyThousandUnreadDataBlocks(benchmark::State& state) {
    std::string blocks = "[DATA]\r\n[cubic.dat] 2020-1-2 3:04:06\r\n" +
                         ReadAll(Example("cubic.dat")) + "[End of Data]\r\n\r\n";
    for (int i = 0; i < 80000; ++i)
        blocks += "[junk" + std::to_string(i) + ".dat]\r\n1 2\r\n[End of Data]\r\n\r\n";
    const fs::path graph = GraphReading("blocks.vxp", "cubic.dat", blocks);
    Run(state, {"--report", graph});
}
BENCHMARK(BM_EightyThousandUnreadDataBlocks)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
#endif

BENCHMARK_MAIN();
