// The external functions the expression evaluator calls by name ("dif", "integ", "theta",
// "delta", "erfc", "gamma"), applied over whole arrays of values.
#include <cmath>
#include <cstddef>

#include "ext/erfc_gamma.h"
#include "ext/vexoext.h"

namespace {

constexpr double kMissing = VEXOEXT_MISSING_VALUE;
// "delta" marks zeros: values whose magnitude is at most the system's zero limit 1e-300.
constexpr double kDeltaThreshold = 1e-300;
// Above 10 erfc is below 2e-45, far under the approximation's error: it is 0.
constexpr double kErfcUpperLimit = 10.0;
// "gamma" is offered for 0 < v < 57 (Gamma(57) is about 7e74).
constexpr double kGammaUpperLimit = 57.0;

constexpr const char* kNames[VEXOEXT_FUNCTION_COUNT] = {"dif",   "integ", "theta",
                                                        "delta", "erfc",  "gamma"};

bool IsValid(double v) {
    return v > VEXOEXT_INVALID_LIMIT;
}

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        if (LowerAscii(*a) != LowerAscii(*b)) return false;
    }
    return *a == *b;
}

// Differences of neighbours. The previous argument is kept aside so that the result may be
// the argument array itself.
void Dif(const double* v, double* r, int count) {
    double previous = v[0];
    r[0] = kMissing;
    for (int i = 1; i < count; ++i) {
        double current = v[i];
        r[i] = (IsValid(current) && IsValid(previous)) ? current - previous : kMissing;
        previous = current;
    }
}

void Integ(const double* v, double* r, int count) {
    double sum = 0.0;
    for (int i = 0; i < count; ++i) {
        if (IsValid(v[i])) sum += v[i];
        r[i] = sum;
    }
}

double Theta(double v) {
    return v < 0.0 ? 0.0 : 1.0;
}

double Delta(double v) {
    return std::fabs(v) > kDeltaThreshold ? 0.0 : 1.0;
}

double Erfc(double v) {
    if (v < 0.0) return kMissing;
    if (v == 0.0) return 1.0;
    if (v > kErfcUpperLimit) return 0.0;
    return vexo::ext::ErfcApproximation(v);
}

double Gamma(double v) {
    if (v <= 0.0 || v >= kGammaUpperLimit) return kMissing;
    return vexo::ext::GammaApproximation(v);
}

// Applies an element function to every element; invalid elements give the missing value.
template <typename Function>
void EachElement(Function f, const double* v, double* r, int count) {
    for (int i = 0; i < count; ++i) r[i] = IsValid(v[i]) ? f(v[i]) : kMissing;
}

}  // namespace

extern "C" VEXOEXT_API int EXTERNALFUNCTIONNUMBER(const char* name) noexcept {
    if (name == nullptr) return -1;
    for (int number = 0; number < VEXOEXT_FUNCTION_COUNT; ++number) {
        if (EqualIgnoringCase(name, kNames[number])) return number;
    }
    return -1;
}

extern "C" VEXOEXT_API int EXTERNALFUNCTIONSET(int number, const double* argument,
                                               const double* /*second*/, const double* /*third*/,
                                               double* result, int count) noexcept {
    if (number < 0 || number >= VEXOEXT_FUNCTION_COUNT) return -1;
    if (count <= 0) return 0;
    if (argument == nullptr || result == nullptr) return -1;
    switch (number) {
        case VEXOEXT_FUNCTION_DIF:
            Dif(argument, result, count);
            break;
        case VEXOEXT_FUNCTION_INTEG:
            Integ(argument, result, count);
            break;
        case VEXOEXT_FUNCTION_THETA:
            EachElement(Theta, argument, result, count);
            break;
        case VEXOEXT_FUNCTION_DELTA:
            EachElement(Delta, argument, result, count);
            break;
        case VEXOEXT_FUNCTION_ERFC:
            EachElement(Erfc, argument, result, count);
            break;
        case VEXOEXT_FUNCTION_GAMMA:
            EachElement(Gamma, argument, result, count);
            break;
    }
    return 0;
}
