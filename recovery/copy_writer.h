// Writes one recovery copy at a time on a thread of its own, so that reading
// the data files and the disk (and its sync) never hold up the window. The
// graph's records are copied on the caller's thread before; the thread writes
// them with the data files' blocks as they are on disk then.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "document/graph_model.h"

namespace vexo {

struct CopyJob {
    std::uint64_t key = 0;  // the graph
    std::string copyPath;   // native paths
    std::string indexPath;
    std::unique_ptr<Graph> graph;  // the records as they were when the copy was taken
    std::array<Flag, 4> axisLinks{};
    std::string indexBytes;
};

struct CopyOutcome {
    std::uint64_t key = 0;
    int code = 0;  // 0, or the DOS code of the failed save
};

class CopyWriter {
  public:
    CopyWriter() = default;
    ~CopyWriter();  // waits for the copy being written
    CopyWriter(const CopyWriter&) = delete;
    CopyWriter& operator=(const CopyWriter&) = delete;

    // Whether a copy is being written (or its outcome not yet taken).
    bool Busy() const { return thread_.joinable(); }
    // The graph whose copy is in hand; meaningful while Busy.
    std::uint64_t KeyInHand() const { return key_; }
    // Starts writing `job`: the graph as a combined file with its data blocks
    // through an atomic save, then its index (so an index never names a copy
    // that is not whole). Not while Busy.
    void Start(CopyJob job);
    // The outcome once the copy is written; none while it is still going.
    std::optional<CopyOutcome> TakeOutcome();
    // Waits for the copy in hand and gives its outcome.
    std::optional<CopyOutcome> Wait();

  private:
    std::thread thread_;
    std::atomic<bool> done_{false};
    std::uint64_t key_ = 0;
    int code_ = 0;
};

// Saves `job` as Start does, on the calling thread: 0 or the DOS code.
int WriteCopy(const CopyJob& job);

}  // namespace vexo
