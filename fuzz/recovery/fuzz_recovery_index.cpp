// Reads arbitrary bytes as a recovery index: nothing may crash, and an index
// that is taken must come back the same when written and read again.
#include <cstdint>
#include <string_view>

#include "recovery/recovery_index.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<vexo::RecoveryIndex> index = vexo::ParseRecoveryIndex(bytes);
    if (index && vexo::ParseRecoveryIndex(vexo::FormatRecoveryIndex(*index)) != index)
        __builtin_trap();
    return 0;
}
