/* Calls every export of libvexoext.so from C through its header: proves the C interface. */
#include <math.h>
#include <stdio.h>

#include "ext/vexoext.h"

static int failures = 0;

static void Check(int condition, const char* what) {
    if (!condition) {
        fprintf(stderr, "failed: %s\n", what);
        ++failures;
    }
}

int main(void) {
    const double a[4] = {0.0, 1.0, 1.0, 0.0};
    const double b[2] = {2.0, 3.0};
    double x[2] = {0.0, 0.0};
    const double v[3] = {1.0, 4.0, 9.0};
    double r[3] = {0.0, 0.0, 0.0};
    const double g[1] = {5.0};
    double gr[1] = {0.0};

    Check(GAUSSJORDAN(2, a, b, x) == 1 && x[0] == 3.0 && x[1] == 2.0, "GAUSSJORDAN solves");
    Check(GAUSSJORDAN(20, a, b, x) == 0, "GAUSSJORDAN refuses 20 unknowns");
    Check(EXTERNALFUNCTIONNUMBER("Gamma") == VEXOEXT_FUNCTION_GAMMA, "EXTERNALFUNCTIONNUMBER");
    Check(EXTERNALFUNCTIONNUMBER("beta") == -1, "EXTERNALFUNCTIONNUMBER unknown");
    Check(EXTERNALFUNCTIONSET(VEXOEXT_FUNCTION_DIF, v, NULL, NULL, r, 3) == 0 &&
              r[0] == VEXOEXT_MISSING_VALUE && r[1] == 3.0 && r[2] == 5.0,
          "EXTERNALFUNCTIONSET dif");
    Check(!(r[0] > VEXOEXT_INVALID_LIMIT), "missing value is invalid");
    Check(EXTERNALFUNCTIONSET(VEXOEXT_FUNCTION_GAMMA, g, NULL, NULL, gr, 1) == 0 &&
              fabs(gr[0] - 24.0) < 1e-5,
          "EXTERNALFUNCTIONSET gamma");
    Check(EXTERNALFUNCTIONSET(VEXOEXT_FUNCTION_COUNT, v, NULL, NULL, r, 3) == -1,
          "EXTERNALFUNCTIONSET unknown");
    return failures == 0 ? 0 : 1;
}
