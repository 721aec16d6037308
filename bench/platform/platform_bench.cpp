// Speed of the text conversions every drawn text and file name goes through,
// and of writing a data file line by line.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/encoding.h"
#include "platform/file_io.h"

namespace {

// A title-like text: ASCII, half-width katakana and double-byte characters.
std::string SampleCp932(std::size_t repeats) {
    std::string text;
    for (std::size_t i = 0; i < repeats; ++i)
        text += "Temperature \xB1\xB2 \x89\xB7\x93\x78 [K] \x81\x60 ";  // 温度, ～
    return text;
}

void BM_Cp932ToUtf8(benchmark::State& state) {
    const std::string text = SampleCp932(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(vexo::Cp932ToUtf8(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Cp932ToUtf8)->Arg(1)->Arg(16)->Arg(1024);

void BM_Utf8ToCp932(benchmark::State& state) {
    const std::string text =
        vexo::Cp932ToUtf8(SampleCp932(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(vexo::Utf8ToCp932(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Utf8ToCp932)->Arg(1)->Arg(16)->Arg(1024);

// 32000 lines of two numbers, as a saved data file.
void BM_WriteLine32000(benchmark::State& state) {
    std::string dir = "/tmp";
    if (const char* t = std::getenv("TMPDIR")) dir = t;
    for (auto _ : state) {
        vexo::File file;
        std::string path;
        vexo::CreateTempFile(dir, "Vexo", ".DAT", file, path);
        for (int i = 0; i < 32000; ++i) vexo::WriteLine(file, "%g\t%g", i * 0.5, i * 1.25e-3);
        file.Close();
        ::unlink(path.c_str());
    }
}
BENCHMARK(BM_WriteLine32000)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
