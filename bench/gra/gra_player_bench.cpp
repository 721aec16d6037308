// One play of a GRA figure onto a surface that draws nothing, so that only the
// player counts: the example figure and 3 MB of lines, each read and parsed for
// the play or played from the parse the library keeps; and 265 KB of huge
// filled rectangles in two colours, where the look ahead leaves all but the
// last undrawn.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/line_reader.h"
#include "gra/font_mapping.h"
#include "gra/gra_player.h"
#include "surface/surface.h"

namespace vexo {
namespace {

namespace fs = std::filesystem;

// Written once, dated a minute back so that the library keeps its parse.
std::string Settled(const std::string& name, const std::string& bytes) {
    const fs::path folder = fs::temp_directory_path() / "vexo_bench_gra";
    fs::create_directories(folder);
    const std::string path = (folder / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    timespec old[2] = {{::time(nullptr) - 60, 0}, {::time(nullptr) - 60, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), old, 0);
    return path;
}

std::string Repeated(const std::string& lines, std::size_t bytes) {
    std::string text = "%Plotek GRA file 1.0\r\nbench\r\nA 0,0,20,0,0\r\n";
    while (text.size() < bytes) text += lines;
    return text;
}

const std::string& Figure() {
    static const std::string path = [] {
        std::ifstream in(std::string(VEXO_EXAMPLES) + "/figure.gra", std::ios::binary);
        return Settled("figure.gra", std::string(std::istreambuf_iterator<char>(in), {}));
    }();
    return path;
}

const std::string& Lines() {
    static const std::string path =
        Settled("lines.gra", Repeated("L 0,100,100,200,200\r\nL 0,200,200,100,300\r\n", 3 << 20));
    return path;
}

const std::string& HugeRectangles() {
    static const std::string path = Settled(
        "rects.gra", Repeated("O 0,1\r\nB 0,-2147483648,-2147483648,2147483647,2147483647,1\r\n"
                              "O 0,2\r\nB 0,-2147483648,-2147483648,2147483647,2147483647,1\r\n",
                              265000));
    return path;
}

void Play(benchmark::State& state, const std::string& path, bool kept) {
    NullSurface surface;
    FontMapping fonts = DefaultFontMapping();
    SurfaceRect covered;
    for (auto _ : state) {
        int result = 0;
        if (kept) {
            result = PlayGraFile(path, surface, DefaultTextMeasurer(), fonts, {}, covered);
        } else {
            LineReader reader(LineReader::OpenForReading(path.c_str()));
            result = PlayGra(reader, surface, DefaultTextMeasurer(), fonts, {}, covered);
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(fs::file_size(path)));
}

void BM_FigureParsed(benchmark::State& state) {
    Play(state, Figure(), false);
}
BENCHMARK(BM_FigureParsed);

void BM_FigureKept(benchmark::State& state) {
    Play(state, Figure(), true);
}
BENCHMARK(BM_FigureKept);

void BM_ThreeMegabytesOfLinesParsed(benchmark::State& state) {
    Play(state, Lines(), false);
}
BENCHMARK(BM_ThreeMegabytesOfLinesParsed)->Unit(benchmark::kMillisecond);

void BM_ThreeMegabytesOfLinesKept(benchmark::State& state) {
    Play(state, Lines(), true);
}
BENCHMARK(BM_ThreeMegabytesOfLinesKept)->Unit(benchmark::kMillisecond);

void BM_HugeRectanglesKept(benchmark::State& state) {
    Play(state, HugeRectangles(), true);
}
BENCHMARK(BM_HugeRectanglesKept)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexo

BENCHMARK_MAIN();
