/* Public C interface of libvexoext.so: the linear solver used by every least-squares fit and the
 * external functions that the expression evaluator offers by name. Includable from C and C++. */
#ifndef VEXOEXT_H
#define VEXOEXT_H

#include "ext/vexoext_export.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Values at or below VEXOEXT_INVALID_LIMIT are invalid; a value v is valid exactly when
 * v > VEXOEXT_INVALID_LIMIT (so a NaN is invalid too). Results without a value are
 * VEXOEXT_MISSING_VALUE. The data reader marks masked points with -1e302. */
#define VEXOEXT_INVALID_LIMIT (-1e300)
#define VEXOEXT_MISSING_VALUE (-1e301)

/* Largest system GAUSSJORDAN solves. */
#define VEXOEXT_MAX_UNKNOWNS 19

/* Numbers of the external functions, as EXTERNALFUNCTIONNUMBER returns them. */
#define VEXOEXT_FUNCTION_DIF 0
#define VEXOEXT_FUNCTION_INTEG 1
#define VEXOEXT_FUNCTION_THETA 2
#define VEXOEXT_FUNCTION_DELTA 3
#define VEXOEXT_FUNCTION_ERFC 4
#define VEXOEXT_FUNCTION_GAMMA 5
#define VEXOEXT_FUNCTION_COUNT 6

/* Solves A x = b for n unknowns, 1 <= n <= 19, by Gauss-Jordan elimination with partial
 * pivoting. `a` holds n * n doubles row by row, `b` and `x` n doubles each; all are the
 * caller's. A and b are left unchanged; x may not overlap them. Returns 1 when solved (every
 * x_j finite), 0 otherwise: n outside 1 ... 19, a null pointer, a pivot of magnitude below
 * 1e-100 (a singular or nearly singular matrix) or a non-finite solution. On 0, x is
 * unspecified. */
VEXOEXT_API int GAUSSJORDAN(int n, const double* a, const double* b, double* x) VEXOEXT_NOEXCEPT;

/* The number (VEXOEXT_FUNCTION_*) of the external function called `name`, a zero-terminated
 * ASCII text compared without regard to case ("dif", "integ", "theta", "delta", "erfc",
 * "gamma"); -1 for any other name or a null pointer. */
VEXOEXT_API int EXTERNALFUNCTIONNUMBER(const char* name) VEXOEXT_NOEXCEPT;

/* Applies external function `number` to the `count` doubles of `argument` and writes `count`
 * doubles to `result`, one for each element ("missing" is VEXOEXT_MISSING_VALUE):
 *   0 dif    r[0] missing; r[i] = v[i] - v[i-1] when both are valid, else missing
 *   1 integ  running sum r[i] = r[i-1] + v[i], invalid elements adding 0 (r[0] = v[0] or 0)
 *   2 theta  0 for v < 0, else 1
 *   3 delta  1 for |v| <= 1e-300 (a zero), else 0
 *   4 erfc   complementary error function for v >= 0 (0 above 10, absolute error below
 *            3e-7); missing for v < 0
 *   5 gamma  gamma function for 0 < v < 57 (relative error below 4e-7); missing elsewhere
 * theta, delta, erfc and gamma give missing for an invalid v. The expression evaluator hands
 * its operand array as both argument and result, with no second and third array.
 * `second` and `third` are read by none of these functions and may be null. `result` may be
 * `argument` itself (evaluation in place); otherwise the arrays may not overlap. Returns 0
 * after filling the results (nothing is written when count <= 0); -1, writing nothing, for an
 * unknown number or a null argument or result with count > 0. */
VEXOEXT_API int EXTERNALFUNCTIONSET(int number, const double* argument, const double* second,
                                    const double* third, double* result,
                                    int count) VEXOEXT_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
