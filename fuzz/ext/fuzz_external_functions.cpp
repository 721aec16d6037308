// Fuzzes EXTERNALFUNCTIONNUMBER with arbitrary names and EXTERNALFUNCTIONSET with arbitrary
// numbers and arrays of raw doubles, in place and into a separate result.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ext/vexoext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    std::size_t nameLength = data[0] % 16;
    if (nameLength > size - 2) nameLength = size - 2;
    std::string name(reinterpret_cast<const char*>(data + 2), nameLength);
    (void)EXTERNALFUNCTIONNUMBER(name.c_str());

    int number = data[1] % 10 - 2;  // -2 ... 7
    std::size_t at = 2 + nameLength;
    std::vector<double> v((size - at) / sizeof(double));
    if (!v.empty()) std::memcpy(v.data(), data + at, v.size() * sizeof(double));
    int count = static_cast<int>(v.size());
    std::vector<double> r(v.size(), 0.0);
    (void)EXTERNALFUNCTIONSET(number, v.data(), nullptr, nullptr, r.data(), count);
    (void)EXTERNALFUNCTIONSET(number, v.data(), nullptr, nullptr, v.data(), count);
    return 0;
}
