// The constant table and its names; n1 … n5 and pi keep their values for the
// life of the program, a … i are reloaded by SetUserConstants.
#include "expr/constant_table.h"

#include "expr/expression_lexer.h"

namespace vexo::expr {

ConstantTable& Constants() {
    static ConstantTable table;
    return table;
}

int FindConstant(std::string_view name) {
    static constexpr std::array<std::string_view, kNamedConstantCount> kNames = {
        "a", "b", "c", "d", "e", "f", "g", "h", "i", "n1", "n2", "n3", "n4", "n5", "pi"};
    for (int k = 0; k < kNamedConstantCount; ++k) {
        if (NameIs(name, kNames[static_cast<std::size_t>(k)])) return k;
    }
    return -1;
}

}  // namespace vexo::expr
