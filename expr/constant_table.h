// The evaluator's program-wide constants a … i, n1 … n5 and pi with their used flags.
#pragma once

#include <array>
#include <string_view>

namespace vexo::expr {

constexpr int kNamedConstantCount = 15;  // a … i, n1 … n5, pi
constexpr int kUserConstantCount = 9;    // a … i: reloaded from the graph
constexpr int kPiIndex = 14;

struct ConstantTable {
    std::array<double, kNamedConstantCount> values{
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3.141592653589793};
    std::array<bool, kNamedConstantCount> used{};
};

// The one table of the program.
ConstantTable& Constants();

// Index 0 … 14 of the constant called `name` (without regard to case), or -1.
int FindConstant(std::string_view name);

}  // namespace vexo::expr
