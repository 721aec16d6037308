// The built-in functions of the evaluator, element by element, and the
// temporary arrays they work in.
#include "expr/array_operations.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "expr/expression_lexer.h"

namespace vexo::expr {
namespace {

// Looks up a function name in a fixed table and applies the function found to an operand, either
// to its single value or to each array element. Names resolve to a Builtin through FindBuiltin,
// and ApplyBuiltin turns that Builtin into one instantiation of Apply. Array storage comes from
// ArrayPool, whose instances share one program-wide stock of spare arrays that all have the same
// length. Constructing a pool sets that length, so a pool must exist before Acquire, Materialize
// or CopyOperand can draw on the stock.
struct BuiltinName {
    std::string_view name;
    Builtin function;
};

// Names must be in lower case: NameIs folds only the name being looked up, so an entry "Exp" would
// never match.
constexpr std::array<BuiltinName, 14> kBuiltins = {{
    {"exp", Builtin::Exp},
    {"ln", Builtin::Ln},
    {"log", Builtin::Log},
    {"sqrt", Builtin::Sqrt},
    {"sin", Builtin::Sin},
    {"cos", Builtin::Cos},
    {"tan", Builtin::Tan},
    {"asin", Builtin::Asin},
    {"acos", Builtin::Acos},
    {"atan", Builtin::Atan},
    {"sinh", Builtin::Sinh},
    {"cosh", Builtin::Cosh},
    {"tanh", Builtin::Tanh},
    {"abs", Builtin::Abs},
}};

// Wraps a function that is defined for every valid argument.
template <double (*F)(double)>
double Everywhere(double v) {
    // Testing before the call keeps a missing value from becoming an ordinary number, such as its
    // sine.
    return Valid(v) ? F(v) : kMissingValue;
}

double Exp(double v) {
    // The bound keeps the result finite: exp(700) is about 1e304, while a double overflows just
    // below 710.
    return Valid(v) && v < 700 ? std::exp(v) : kMissingValue;
}
double Ln(double v) {
    // Zero, negative values and NaN all fail this one comparison, so std::log sees only positive
    // arguments.
    return v > 1e-300 ? std::log(v) : kMissingValue;
}
double Log(double v) {
    return v > 1e-300 ? std::log10(v) : kMissingValue;
}
double Sqrt(double v) {
    return v >= 0 ? std::sqrt(v) : kMissingValue;
}
double Sin(double v) {
    return std::sin(v);
}
double Cos(double v) {
    return std::cos(v);
}
double Tan(double v) {
    return std::tan(v);
}
double Asin(double v) {
    return std::asin(v);
}
double Acos(double v) {
    return std::acos(v);
}
double Atan(double v) {
    return std::atan(v);
}
double Sinh(double v) {
    return std::sinh(v);
}
double Cosh(double v) {
    return std::cosh(v);
}
double Tanh(double v) {
    return std::tanh(v);
}
double Abs(double v) {
    return std::fabs(v);
}

}  // namespace

bool FindBuiltin(std::string_view name, Builtin& function) {
    for (const BuiltinName& builtin : kBuiltins) {
        if (NameIs(name, builtin.name)) {
            function = builtin.function;
            return true;
        }
    }
    return false;
}

// The arrays kept between evaluations, all of `spareCount` doubles.
struct SpareArrays {
    static constexpr std::size_t kKept = 8;
    int spareCount = 0;
    std::vector<std::unique_ptr<double[]>> arrays;
};

SpareArrays& Spares() {
    static SpareArrays spares;
    return spares;
}

ArrayPool::ArrayPool(int count) : count_(count) {
    SpareArrays& spares = Spares();
    // A stock of 100-element arrays is useless to a pool of 250, so a change of count frees it.
    if (spares.spareCount != count) {
        spares.arrays.clear();
        spares.spareCount = count;
    }
}

std::unique_ptr<double[]> ArrayPool::Acquire() {
    SpareArrays& spares = Spares();
    // The count is compared again because a pool constructed later may have changed the stock's
    // length. Arrays come back with old or uninitialised contents, so the caller must fill every
    // element.
    if (spares.spareCount == count_ && !spares.arrays.empty()) {
        std::unique_ptr<double[]> array = std::move(spares.arrays.back());
        spares.arrays.pop_back();
        return array;
    }
    return std::unique_ptr<double[]>(new (std::nothrow) double[static_cast<std::size_t>(count_)]);
}

void ArrayPool::Release(std::unique_ptr<double[]> array) {
    SpareArrays& spares = Spares();
    if (!array || spares.spareCount != count_ || spares.arrays.size() >= SpareArrays::kKept) {
        return;  // freed here
    }
    // Room for kKept arrays is reserved once; a failed reservation only loses the reuse.
    try {
        spares.arrays.reserve(SpareArrays::kKept);
    } catch (const std::bad_alloc&) {
        return;
    }
    // Cannot reallocate: fewer than kKept arrays are held and room for kKept is reserved.
    spares.arrays.push_back(std::move(array));
}

bool Materialize(ArrayPool& pool, Operand& operand) {
    if (!operand.uniform()) return true;
    operand.array = pool.Acquire();
    // On failure the operand is still uniform and keeps its value.
    if (!operand.array) return false;
    std::fill_n(operand.array.get(), pool.count(), operand.value);
    return true;
}

bool CopyOperand(ArrayPool& pool, const double* source, Operand& out) {
    out.array = pool.Acquire();
    if (!out.array) return false;
    std::copy_n(source, pool.count(), out.array.get());
    return true;
}

void ApplyBuiltin(ArrayPool& pool, Builtin function, Operand& operand) {
    // The choice is made once per operand, not per element. A uniform 9 under Sqrt becomes 3 with
    // a single call and no array.
    switch (function) {
        case Builtin::Exp:
            return Apply<Exp>(pool, operand);
        case Builtin::Ln:
            return Apply<Ln>(pool, operand);
        case Builtin::Log:
            return Apply<Log>(pool, operand);
        case Builtin::Sqrt:
            return Apply<Sqrt>(pool, operand);
        case Builtin::Sin:
            return Apply<Everywhere<Sin>>(pool, operand);
        case Builtin::Cos:
            return Apply<Everywhere<Cos>>(pool, operand);
        case Builtin::Tan:
            return Apply<Everywhere<Tan>>(pool, operand);
        case Builtin::Asin:
            return Apply<Everywhere<Asin>>(pool, operand);
        case Builtin::Acos:
            return Apply<Everywhere<Acos>>(pool, operand);
        case Builtin::Atan:
            return Apply<Everywhere<Atan>>(pool, operand);
        case Builtin::Sinh:
            return Apply<Everywhere<Sinh>>(pool, operand);
        case Builtin::Cosh:
            return Apply<Everywhere<Cosh>>(pool, operand);
        case Builtin::Tanh:
            return Apply<Everywhere<Tanh>>(pool, operand);
        case Builtin::Abs:
            return Apply<Everywhere<Abs>>(pool, operand);
    }
}

}  // namespace vexo::expr
