// Freeing a graph releases everything it owns, the analysis blocks of its
// entries included: counted by replacing the global allocator in this program.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "document/graph_model.h"
#include "platform/scripted_services.h"

namespace {
// Number of heap blocks allocated and not yet freed. The replaced operators below keep it: the
// array, nothrow and sized forms end in the same malloc or free and change it by one, so a test
// can compare the count before a graph is created with the count after it is freed.
std::atomic<long> liveBlocks{0};
}

void* operator new(std::size_t size) {
    // malloc(0) may return null, which would be taken for a failed allocation, so an empty request
    // asks for one byte.
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    ++liveBlocks;
    return p;
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    void* p = std::malloc(size ? size : 1);
    if (p) ++liveBlocks;
    return p;
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* p) noexcept {
    // Deleting null is legal, and null was not counted on allocation, so the count must stay as it
    // is.
    if (!p) return;
    --liveBlocks;
    std::free(p);
}
void operator delete[](void* p) noexcept {
    operator delete(p);
}
void operator delete(void* p, std::size_t) noexcept {
    operator delete(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    operator delete(p);
}

namespace vexo {
namespace {

TEST(FreeGraph, ReleasesEntriesAndTheirAnalysisBlocks) {
    ScriptedServices services;
    // Reserved before the count is read, so that recording a message would not grow this vector in
    // between.
    services.messages.reserve(4);
    long before = liveBlocks.load();
    auto graph = CreateGraph("g.vxp");
    for (int i = 0; i < 3; ++i) NewDataEntry(*graph, services, "d.dat", 5, -1, 0, 0);
    graph->entry(0).analysisBlock = GeneralFitBlock{};
    graph->entry(1).analysisBlock = ExternalBlock{std::vector<std::uint8_t>(4096, 7)};
    graph->entry(2).values.assign(2048, 1.0);
    graph->masks.push_back(Mask{});
    EXPECT_GT(liveBlocks.load(), before);
    FreeGraph(graph);
    EXPECT_EQ(liveBlocks.load(), before);
}

}  // namespace
}  // namespace vexo
