// Any byte string as an expression, evaluated over small arrays of a graph with
// one data entry so that data references « #DDCC » read a real file.
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "expr/expression.h"

namespace {

// A small data file in the temporary directory, written once per run.
std::string WriteDataFile() {
    const char* directory = std::getenv("TMPDIR");
    std::string path =
        std::string(directory != nullptr ? directory : "/tmp") + "/fuzz_expression_XXXXXX";
    int fd = mkstemp(path.data());
    if (fd < 0) std::abort();
    static constexpr char kData[] = "# x y z\r\n1 2 3\r\n4 = 6\r\n7 8 9\r\n-1e302 1 2\r\n";
    if (write(fd, kData, sizeof kData - 1) != static_cast<ssize_t>(sizeof kData - 1)) std::abort();
    close(fd);
    return path;
}

vexo::Graph& FuzzGraph() {
    static vexo::Graph graph = [] {
        vexo::Graph g;
        auto entry = std::make_unique<vexo::DataEntry>();
        entry->fileName.assign(WriteDataFile());
        g.entries.push_back(std::move(entry));
        return g;
    }();
    return graph;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 400) return 0;  // callers' texts are at most 199 bytes; leave room beyond
    vexo::Graph& graph = FuzzGraph();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    // The first byte picks the element count, 1 to 4.
    int count = size > 0 ? 1 + data[0] % 4 : 1;
    std::array<double, 4> xs{0.5, -1e301, 0, 1e300};
    std::array<double, 4> ys{2, 0, -3, -1e302};
    std::array<double, 4> result{};
    vexo::SetUserConstants({1, 2, 3, 0, -1, 1e-300, 1e300, 0.5, 7});
    bool ok = vexo::EvaluateExpression(nullptr, &graph, count, xs.data(), ys.data(), result.data(),
                                       text, false, 0);
    if (!ok && vexo::LastExpressionError().empty()) std::abort();
    return 0;
}
