/* Public C interface of libknotwork.so: an interpolating cubic spline through n knots with a
 * choice of end conditions, its value, derivatives and integral. Includable from C and C++.
 *
 * The library keeps no state: the caller owns the knots x, y and the coefficient arrays c1,
 * c2, c3 (n doubles each) and passes them to every call, so calls on different arrays may run
 * at the same time. On the interval k from x[k] to x[k+1] (k = 0 ... n-2), with u = t - x[k],
 *     S(t) = y[k] + c1[k] u + c2[k] u^2 + c3[k] u^3,
 * so c1[k] is the slope and 2 c2[k] the second derivative at x[k]. Element n-1 of the
 * coefficient arrays is working storage (c2[n-1] holds half the second derivative at the last
 * knot, which SPLINEINTEG reads). The knots may run increasing or decreasing. */
#ifndef KNOTWORK_H
#define KNOTWORK_H

#if defined(KNOTWORK_BUILDING)
#define KNOTWORK_API __attribute__((visibility("default")))
#else
#define KNOTWORK_API
#endif

/* The exports never throw; C++ callers may rely on that. */
#ifdef __cplusplus
#define KNOTWORK_NOEXCEPT noexcept
#else
#define KNOTWORK_NOEXCEPT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* End conditions of SPLINE, one for each end, each with a value. */
#define KNOTWORK_END_SLOPE_ESTIMATED 0   /* slope of the cubic through the four nearest knots */
#define KNOTWORK_END_SLOPE 1             /* value: the first derivative at that end */
#define KNOTWORK_END_SECOND_DERIVATIVE 2 /* value: the second derivative (0: natural spline) */
#define KNOTWORK_END_PERIODIC 3          /* given as the start condition, it sets both ends */

/* Builds the spline through (x[k], y[k]), k = 0 ... n-1, and fills c1, c2, c3. Values are read
 * only under conditions 1 and 2. Condition 0 needs n >= 4; condition 3 is given at the start
 * (the end condition is then not read) and needs y[0] == y[n-1], which the caller provides.
 * Returns 1 on success; 0, with the coefficients undefined, when n < 2, a condition code is
 * not 0 ... 3 (or 3 at the end only), an interval is 0, two neighbouring intervals are equal
 * with opposite signs, the four-knot slope estimate meets a zero determinant, a pivot of the
 * elimination is 0, the periodic solution cannot be formed, or a coefficient comes out not
 * finite (a knot or value that is not finite, an overflow). */
KNOTWORK_API int SPLINE(const double* x, const double* y, double* c1, double* c2, double* c3, int n,
                        int startCondition, int endCondition, double startValue,
                        double endValue) KNOTWORK_NOEXCEPT;

/* S(t). The interval is the first k with x[k] <= t < x[k+1] (x[k] >= t > x[k+1] for
 * decreasing knots); a t outside the knots uses the polynomial of the nearer end interval, so
 * the last knot itself gives y[n-1] up to rounding. Not a number when n < 2 or an array is
 * null. The same holds for SPLINEDX and SPLINEDDX. */
KNOTWORK_API double SPLINEX(const double* x, const double* y, const double* c1, const double* c2,
                            const double* c3, int n, double t) KNOTWORK_NOEXCEPT;

/* S'(t) = c1[k] + u (2 c2[k] + 3 c3[k] u). */
KNOTWORK_API double SPLINEDX(const double* x, const double* y, const double* c1, const double* c2,
                             const double* c3, int n, double t) KNOTWORK_NOEXCEPT;

/* S''(t) = 2 c2[k] + 6 c3[k] u. */
KNOTWORK_API double SPLINEDDX(const double* x, const double* y, const double* c1, const double* c2,
                              const double* c3, int n, double t) KNOTWORK_NOEXCEPT;

/* The integral of S from a to b (negative when a > b; 0 when a == b), with a and b located
 * in their intervals as for SPLINEX. Not a number when n < 2 or an array is null. */
KNOTWORK_API double SPLINEINTEG(const double* x, const double* y, const double* c1,
                                const double* c2, const double* c3, int n, double a,
                                double b) KNOTWORK_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
