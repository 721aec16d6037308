// The thread that saves recovery copies.
#include "recovery/copy_writer.h"

#include "platform/file_io.h"

namespace vexo {

int WriteCopy(const CopyJob& job) {
    const auto bytes = [](const std::string& text) {
        return [&text](File& file) { return file.Write(text); };
    };
    if (int code = SaveFileAtomically(job.copyPath, bytes(job.copyBytes))) return code;
    return SaveFileAtomically(job.indexPath, bytes(job.indexBytes));
}

CopyWriter::~CopyWriter() {
    if (thread_.joinable()) thread_.join();
}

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
    thread_.join();
    return CopyOutcome{key_, code_};
}

}  // namespace vexo
