// Speed of the data file reader on a 32000-line file of two columns, against
// a plain std::from_chars loop over the same bytes, and of the point loader.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "data/column_reader.h"
#include "data/data_points.h"
#include "platform/scripted_services.h"

namespace {

// A data file of 32000 lines "x y" with typical measurement values, about 1 MB.
class DataFile {
  public:
    // Builds the text in memory first and then writes it out, so that the file and bytes() are
    // identical and both readers work on the same input.
    DataFile() {
        // An empty TMPDIR is treated like an unset one.
        const char* dir = getenv("TMPDIR");
        path_ = std::string(dir && *dir ? dir : "/tmp") + "/vexo_bench_XXXXXX";
        // mkstemp replaces the X's in place, so path_ holds the real name afterwards. The
        // descriptor is closed at once, as the stream below opens the file by name.
        int fd = mkstemp(path_.data());
        if (fd >= 0) close(fd);
        char line[96];
        for (int i = 0; i < 32000; ++i) {
            double x = 0.0125 * i;
            double y = 1000.0 * std::sin(x) * std::exp(-x / 200.0) + 0.001 * (i % 7);
            // The result excludes the terminating zero, so append takes just the text of the line.
            int n = std::snprintf(line, sizeof line, "%.6f %.8e\r\n", x, y);
            bytes_.append(line, static_cast<std::size_t>(n));
        }
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before anyone reads it. Binary mode keeps the line ends as formatted.
        std::ofstream(path_, std::ios::binary) << bytes_;
    }
    ~DataFile() { unlink(path_.c_str()); }
    const std::string& path() const { return path_; }
    const std::string& bytes() const { return bytes_; }

  private:
    std::string path_;
    std::string bytes_;
};

// Written at the first call, shared by all benchmarks here and deleted at normal exit when the
// static object is destroyed.
const DataFile& File() {
    static DataFile file;
    return file;
}

void BM_ReadDataColumns(benchmark::State& state) {
    vexo::DataEntry entry;
    // The entry is prepared outside the loop, so only reading is timed.
    vexo::InitDataEntry(entry, 0, File().path(), 0, 0);
    for (auto _ : state) {
        auto first = vexo::ReadDataColumns(entry, vexo::READ_XY);
        benchmark::DoNotOptimize(first);
        // A failed or partial read would look fast; the line count turns it into an error instead.
        if (!first || first->size() != 32000) state.SkipWithError("short read");
    }
    // Counted in bytes of the file, as in the other benchmarks, so that their throughputs compare
    // directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * File().bytes().size()));
}
BENCHMARK(BM_ReadDataColumns)->Unit(benchmark::kMicrosecond);

// The floor: every number of the file converted, nothing else.
double FromCharsLoop(const std::string& bytes) {
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    double sum = 0;
    while (p < end) {
        while (p < end && (*p == ' ' || *p == '\r' || *p == '\n')) ++p;
        double value = 0;
        auto result = std::from_chars(p, end, value);
        // Also the normal way out: after the last number the skip above reaches the end, and
        // from_chars reports an error for the empty range.
        if (result.ec != std::errc()) break;
        sum += value;
        p = result.ptr;
    }
    // The sum exists so that the conversions have a result the caller can hand to DoNotOptimize.
    return sum;
}

void BM_FromCharsLoop(benchmark::State& state) {
    // Taking the bytes here creates the file before the timing starts.
    const std::string& bytes = File().bytes();
    for (auto _ : state) benchmark::DoNotOptimize(FromCharsLoop(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_FromCharsLoop)->Unit(benchmark::kMicrosecond);

void BM_LoadDataPoints(benchmark::State& state) {
    vexo::ScriptedServices services;
    auto graph = vexo::CreateGraph("");
    // The file is attached once, before the loop; each iteration measures loading alone.
    vexo::AttachDataFile(*graph, services, -1, File().path(), 0, 1, 0, -1, 0, 0);
    for (auto _ : state) {
        auto points = vexo::LoadDataPoints(*graph, 0, vexo::READ_XY, services);
        benchmark::DoNotOptimize(points);
        if (!points || points->x.size() != 32000) state.SkipWithError("short read");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * File().bytes().size()));
}
BENCHMARK(BM_LoadDataPoints)->Unit(benchmark::kMicrosecond);

// The three measured one right after the other in each iteration, so that the
// ratios hold on a machine whose load changes: reader / from_chars loop and
// LoadDataPoints / ReadDataColumns.
void BM_Ratios(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    vexo::ScriptedServices services;
    auto graph = vexo::CreateGraph("");
    vexo::AttachDataFile(*graph, services, -1, File().path(), 0, 1, 0, -1, 0, 0);
    // A copy of the entry that the graph got on attaching, so reader and loader work from the same
    // description of the file.
    vexo::DataEntry entry = graph->entry(0);
    Clock::duration reader{}, floor{}, load{};
    for (auto _ : state) {
        // Each reading ends one step and starts the next, leaving no gap between the three.
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(vexo::ReadDataColumns(entry, vexo::READ_XY));
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(FromCharsLoop(File().bytes()));
        auto t2 = Clock::now();
        benchmark::DoNotOptimize(vexo::LoadDataPoints(*graph, 0, vexo::READ_XY, services));
        auto t3 = Clock::now();
        reader += t1 - t0;
        floor += t2 - t1;
        load += t3 - t2;
    }
    // Ratios of summed times, so the clock's unit cancels out: 6 ms against 2 ms gives 3.
    state.counters["reader_per_from_chars"] =
        static_cast<double>(reader.count()) / static_cast<double>(floor.count());
    state.counters["load_per_reader"] =
        static_cast<double>(load.count()) / static_cast<double>(reader.count());
}
BENCHMARK(BM_Ratios)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
