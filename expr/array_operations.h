// Element operations of the evaluator and the operand they work on: a whole
// array of `count` doubles, or one value standing for every element.
#pragma once

#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "data/data_values.h"

namespace vexo::expr {

constexpr double kInvalidLimit = INVALID_LIMIT;
constexpr double kMissingValue = MISSING_VALUE;

// A value is valid exactly when it is above the limit; a NaN is not.
inline bool Valid(double v) {
    return v > kInvalidLimit;
}

inline double Add(double a, double b) {
    return Valid(a) && Valid(b) ? a + b : kMissingValue;
}
inline double Subtract(double a, double b) {
    return Valid(a) && Valid(b) ? a - b : kMissingValue;
}
inline double Multiply(double a, double b) {
    return Valid(a) && Valid(b) ? a * b : kMissingValue;
}
inline double Divide(double a, double b) {
    return Valid(a) && Valid(b) && b != 0 ? a / b : kMissingValue;
}
// 0^0 is 1 and 0^v is 0; a square is formed by one multiplication, which is
// what the power function gives for it, at a fraction of the cost.
inline double Power(double a, double b) {
    if (!Valid(a) || !Valid(b)) return kMissingValue;
    if (b == 0) return 1;
    if (a == 0) return 0;
    if (b == 2) return a * a;
    return std::pow(a, b);
}
inline double Negate(double v) {
    return Valid(v) ? -v : kMissingValue;
}

enum class Builtin { Exp, Ln, Log, Sqrt, Sin, Cos, Tan, Asin, Acos, Atan, Sinh, Cosh, Tanh, Abs };

// The built-in function called `name` (without regard to case); false when none is.
bool FindBuiltin(std::string_view name, Builtin& function);

// Hands out the temporary arrays of one evaluation, each of `count` doubles.
// Released arrays are kept program-wide (a few, of the last count used) for
// the next request, so that evaluating again and again does not go back to
// the system for fresh memory every time.
class ArrayPool {
  public:
    explicit ArrayPool(int count);
    // An array of `count` doubles, or null when memory is exhausted.
    std::unique_ptr<double[]> Acquire();
    void Release(std::unique_ptr<double[]> array);
    int count() const { return count_; }

  private:
    int count_;
};

// An operand of count elements: `array` when the elements differ, else null
// with every element equal to `value`.
struct Operand {
    std::unique_ptr<double[]> array;
    double value = 0;

    bool uniform() const { return !array; }
    double first() const { return array ? array[0] : value; }
};

inline Operand Uniform(double value) {
    return Operand{nullptr, value};
}

// Gives `operand` an array of its own (filled with its value when it was
// uniform); false when memory is exhausted.
bool Materialize(ArrayPool& pool, Operand& operand);

// Copies `source` (count doubles) into a new array operand; false when memory is exhausted.
bool CopyOperand(ArrayPool& pool, const double* source, Operand& out);

// Combines left Op right element by element into `left`; `right` is released.
template <double (*Op)(double, double)>
void Combine(ArrayPool& pool, Operand& left, Operand& right) {
    const int n = pool.count();
    if (left.uniform() && right.uniform()) {
        left.value = Op(left.value, right.value);
    } else if (right.uniform()) {
        double* l = left.array.get();
        const double r = right.value;
        for (int i = 0; i < n; ++i) l[i] = Op(l[i], r);
    } else if (left.uniform()) {
        double* r = right.array.get();
        const double l = left.value;
        for (int i = 0; i < n; ++i) r[i] = Op(l, r[i]);
        left.array = std::move(right.array);
    } else {
        double* l = left.array.get();
        const double* r = right.array.get();
        for (int i = 0; i < n; ++i) l[i] = Op(l[i], r[i]);
        pool.Release(std::move(right.array));
    }
}

// Applies Op to every element of `operand` in place.
template <double (*Op)(double)>
void Apply(ArrayPool& pool, Operand& operand) {
    if (operand.uniform()) {
        operand.value = Op(operand.value);
        return;
    }
    double* a = operand.array.get();
    for (int i = 0, n = pool.count(); i < n; ++i) a[i] = Op(a[i]);
}

// Applies a built-in function to every element of `operand` in place;
// arguments outside its range give kMissingValue.
void ApplyBuiltin(ArrayPool& pool, Builtin function, Operand& operand);

}  // namespace vexo::expr
