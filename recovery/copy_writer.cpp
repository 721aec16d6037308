// The thread that saves recovery copies.
#include "recovery/copy_writer.h"

#include "files/combined_file.h"
#include "platform/file_io.h"

namespace vexo {

// Saves a recovery copy and then its index on a background thread, one job at a time. A failed
// copy returns its code before the index is touched. After Start, the owner polls TakeOutcome or
// blocks in Wait.
int WriteCopy(const CopyJob& job) {
    const Graph* const graphs[] = {job.graph.get()};
    const int copied = SaveFileAtomically(job.copyPath, [&](File& file) {
        return WriteCombinedFile(file, graphs, job.axisLinks, true) == 1;
    });
    if (copied != 0) return copied;
    return SaveFileAtomically(job.indexPath,
                              [&job](File& file) { return file.Write(job.indexBytes); });
}

CopyWriter::~CopyWriter() {
    if (thread_.joinable()) thread_.join();
}

// The previous outcome must be taken first: assigning over a joinable thread terminates the
// program.
void CopyWriter::Start(CopyJob job) {
    key_ = job.key;
    done_ = false;
    thread_ = std::thread([this, job = std::move(job)] {
        code_ = WriteCopy(job);
        done_ = true;
    });
}

std::optional<CopyOutcome> CopyWriter::TakeOutcome() {
    if (!thread_.joinable() || !done_) return std::nullopt;
    return Wait();
}

std::optional<CopyOutcome> CopyWriter::Wait() {
    if (!thread_.joinable()) return std::nullopt;
    // Joining makes code_ final and the thread unjoinable, so each outcome is returned once.
    thread_.join();
    return CopyOutcome{key_, code_};
}

}  // namespace vexo
