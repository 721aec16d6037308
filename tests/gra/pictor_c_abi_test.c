/* The C interface of libpictor.so compiled as C: the header, the rectangle type and the calls
 * that need no C++ object. Exits non-zero on the first failure. */
#include <stdio.h>

#include "gra/pictor.h"

static int failures = 0;

static void check(int condition, const char* what) {
    if (!condition) {
        fprintf(stderr, "failed: %s\n", what);
        ++failures;
    }
}

int main(void) {
    PictorRect rect = {1, 2, 3, 4};
    check(GETPICTORVERSIONNUMBER(NULL, 0) == PICTOR_VERSION, "version");
    check(PICTOR_VERSION == 0x3002, "version value");
    check(GRA2WINDOWSDC(NULL, NULL, "missing.gra", 1, &rect, 0, 0, 10000) == -1, "no surface");
    check(rect.left == PICTOR_EMPTY_LOW && rect.top == PICTOR_EMPTY_LOW &&
              rect.right == PICTOR_EMPTY_HIGH && rect.bottom == PICTOR_EMPTY_HIGH,
          "empty rectangle");
    check(SETGRAFILEFONT(NULL) == 0, "no owner");
    check(sizeof(PictorRect) == 16, "rectangle layout");
    return failures == 0 ? 0 : 1;
}
