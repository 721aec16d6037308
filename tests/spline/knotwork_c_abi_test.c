/* Calls every export of libknotwork.so from C through its header: proves the C interface. */
#include <math.h>
#include <stdio.h>

#include "spline/knotwork.h"

/* Builds a natural spline through three points in plain C, then compares its value, slope,
   curvature and integral with exact results. Check prints and counts each mismatch without
   stopping, and main turns the count into the exit status. */
static int failures = 0;

static void Check(int condition, const char* what) {
    if (!condition) {
        fprintf(stderr, "failed: %s\n", what);
        ++failures;
    }
}

int main(void) {
    const double x[3] = {0.0, 1.0, 2.0};
    const double y[3] = {0.0, 1.0, 0.0};
    const double bad[3] = {0.0, 1.0, 0.0};
    double c1[3], c2[3], c3[3];

    Check(SPLINE(x, y, c1, c2, c3, 3, KNOTWORK_END_SECOND_DERIVATIVE,
                 KNOTWORK_END_SECOND_DERIVATIVE, 0.0, 0.0) == 1,
          "SPLINE builds");
    Check(fabs(SPLINEX(x, y, c1, c2, c3, 3, 0.5) - 0.6875) < 1e-15, "SPLINEX");
    Check(fabs(SPLINEDX(x, y, c1, c2, c3, 3, 0.5) - 1.125) < 1e-15, "SPLINEDX");
    /* The expected curvature is -1.5, hence the plus sign. */
    Check(fabs(SPLINEDDX(x, y, c1, c2, c3, 3, 0.5) + 1.5) < 1e-15, "SPLINEDDX");
    Check(fabs(SPLINEINTEG(x, y, c1, c2, c3, 3, 0.0, 2.0) - 1.25) < 1e-15, "SPLINEINTEG");
    /* Steps of +1 and -1 add up to zero. This build comes last because it is given the same
       coefficient arrays. */
    Check(SPLINE(bad, y, c1, c2, c3, 3, KNOTWORK_END_SECOND_DERIVATIVE,
                 KNOTWORK_END_SECOND_DERIVATIVE, 0.0, 0.0) == 0,
          "SPLINE refuses equal and opposite intervals");
    return failures == 0 ? 0 : 1;
}
