// For C++ callers of libvexoext.so: a settings block kept as a byte vector, handed to the
// library as a VexoExtBlock, and INITEXTERNALANALYZE on such a block.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "ext/vexoext.h"

namespace vexo {

// A handle to the bytes, valid while the vector is not resized; empty for an empty vector.
inline VexoExtBlock ExternalBlockHandle(std::vector<std::uint8_t>& bytes) {
    return {bytes.empty() ? nullptr : bytes.data(), bytes.size()};
}

// INITEXTERNALANALYZE on the block held in `bytes` (empty: none yet). A block the library
// makes is copied into `bytes` and released. Returns the library's result.
inline int InitExternalAnalysis(const VexoExtHost* window, const char* name,
                                std::vector<std::uint8_t>& bytes, int* showResults, int noDialog,
                                int* drawCurves) {
    VexoExtBlock handle = ExternalBlockHandle(bytes);
    int result = INITEXTERNALANALYZE(window, name, &handle, showResults, noDialog, drawCurves);
    if (handle.bytes != nullptr && handle.bytes != bytes.data()) {
        std::unique_ptr<void, decltype(&std::free)> made(handle.bytes, &std::free);
        const auto* first = static_cast<const std::uint8_t*>(handle.bytes);
        bytes.assign(first, first + handle.size);
    }
    return result;
}

}  // namespace vexo
