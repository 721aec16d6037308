/* Calls every export of libvexoext.so from C through its header: proves the C interface. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "ext/vexoext.h"

/* Exercises the library with a plain main and no test framework: Check reports a false condition
   on stderr and counts it, and main turns the count into the exit status. The callbacks
   ShowMessage, RunPeakDialog, AddLine and Write record what the library sends in file-level
   buffers, which CheckExternalAnalyses reads back. Its calls share one block and must keep their
   order, from initializing through loading, saving and fitting to the listing. The buffers and
   counters are not reset, so it is written to run once. */
static int failures = 0;

/* Carries on after a failure, so one run reports every broken export. */
static void Check(int condition, const char* what) {
    if (!condition) {
        fprintf(stderr, "failed: %s\n", what);
        ++failures;
    }
}

/* A host in C: counts messages, answers "SET_GAUSS" by setting two peaks. */
static int messageCount = 0;
static char lastMessage[64];

static void ShowMessage(void* context, const char* caption, const char* text, int style) {
    (void)context, (void)caption, (void)style;
    ++messageCount;
    /* Copies at most 63 bytes; the last byte of the static buffer stays zero and terminates the
       text. */
    strncpy(lastMessage, text, sizeof lastMessage - 1);
}

static int RunPeakDialog(void* context, VexoExtPeakSettings* settings) {
    (void)context;
    settings->peakCount = 2;
    /* The first index is the peak, counted from 0, so this changes the second peak only. */
    settings->initialValues[1][VEXOEXT_PEAK_POSITION] = 7.0;
    return VEXOEXT_DIALOG_OK;
}

static char listed[3][32];
static int listedCount = 0;

static void AddLine(void* context, const char* line) {
    (void)context;
    /* Counting goes on past the three slots, so a surplus line fails the listedCount == 3 check
       without overrunning the array. */
    if (listedCount < 3) strncpy(listed[listedCount], line, sizeof listed[0] - 1);
    ++listedCount;
}

static char written[256];
static size_t writtenSize = 0;

static int Write(void* context, const char* bytes, size_t size) {
    (void)context;
    /* Using >= keeps one byte free, so the static buffer stays zero-terminated. Returning 0
       reports that the bytes were not taken. */
    if (writtenSize + size >= sizeof written) return 0;
    memcpy(written + writtenSize, bytes, size);
    writtenSize += size;
    return 1;
}

static void CheckExternalAnalyses(void) {
    VexoExtHost host = {NULL, ShowMessage, RunPeakDialog};
    VexoExtList list = {NULL, AddLine};
    VexoExtWriter writer = {NULL, Write};
    /* Starts empty; INITEXTERNALANALYZE receives its address and fills in bytes. */
    VexoExtBlock block = {NULL, 0};
    char name[VEXOEXT_NAME_SIZE] = "";
    char menu[VEXOEXT_MENU_TEXT_SIZE] = "";
    int showResults = 0, drawCurves = 0;
    double x[101], y[101], at[1] = {5.0}, value[1] = {0.0};
    double peaks[2 * VEXOEXT_PEAK_PARAMETERS] = {0.0};
    int i;

    /* && evaluates left to right, so the call is made before the count and text it changes are
       read. */
    Check(EXTERNALANALYZEABOUT(NULL, &host, 1) == VEXOEXT_ABOUT_RESULT && messageCount == 1 &&
              strcmp(lastMessage, "VexoWin Extension DLL ver.2.01") == 0,
          "EXTERNALANALYZEABOUT");
    Check(REGISTEREXTERNALANALYZE(0, name, menu) == VEXOEXT_ANALYSIS_COUNT &&
              strcmp(name, "GAUSS_F") == 0 && strcmp(menu, "&Gaussian fitting") == 0,
          "REGISTEREXTERNALANALYZE");
    Check(INITEXTERNALANALYZE(&host, "GAUSS_F", &block, &showResults, 0, &drawCurves) == 0 &&
              block.bytes != NULL && showResults == 1 && drawCurves == 1,
          "INITEXTERNALANALYZE with the dialog");
    Check(LOADEXTERNALANALYZE(&host, "1 2 1 5.2 1 1.1", 1, "GAUSS_F", block) == 1 &&
              LOADEXTERNALANALYZE(&host, "0.1", 0, "GAUSS_F", block) == 1,
          "LOADEXTERNALANALYZE");
    /* The writtenSize > 0 test matters because strncmp over zero bytes reports a match. */
    Check(SAVEEXTERNALANALYZE(NULL, &writer, "GAUSS_F", block) == 1 && writtenSize > 0 &&
              strncmp(written, "2\r\n0.100000\r\n1 2 1 5.2 1 1.1\r\n", writtenSize) == 0,
          "SAVEEXTERNALANALYZE");
    /* A Gaussian of intensity 2 at 5 with FWHM 1. */
    for (i = 0; i < 101; ++i) {
        /* Half a width from the centre, at x = 5.5, c is sqrt(log 2), so y = 2 * exp(-log 2) = 1,
           half the top. */
        double c = (i * 0.1 - 5.0) * 2.0 * sqrt(log(2.0));
        x[i] = i * 0.1;
        y[i] = 2.0 * exp(-c * c);
    }
    /* The loaded line holds 5.2 and 1.1 while the data have position 5 and width 1, so the exact
       values checked below can only come from a fit. */
    Check(SETEXTERNALANALYZEFIRST("GAUSS_F", block, 101, x, y) == 2, "SETEXTERNALANALYZEFIRST");
    Check(SETEXTERNALANALYZESECOND("GAUSS_F", block, 1, 1, at, value, 101, x, y) == 1 &&
              fabs(value[0] - 2.0) < 1e-9,
          "SETEXTERNALANALYZESECOND");
    /* The uneven spacing around the equals signs is part of the expected text, which is compared
       byte for byte. */
    Check(ENDEXTERNALANALYZE(&list, "GAUSS_F", block) == 0 && listedCount == 3 &&
              strcmp(listed[0], "1:Int= 2") == 0 && strcmp(listed[1], "1:Pos = 5") == 0 &&
              strcmp(listed[2], "1:Width=1") == 0,
          "ENDEXTERNALANALYZE");
    /* One peak is returned although there is room for two; peaks[3] still being 0 shows that the
       next entry was left alone. */
    Check(EXTERNALANALYZEPEAKS("GAUSS_F", &block, peaks, 2 * VEXOEXT_PEAK_PARAMETERS) == 1 &&
              fabs(peaks[VEXOEXT_PEAK_INTENSITY] - 2.0) < 1e-9 &&
              fabs(peaks[VEXOEXT_PEAK_POSITION] - 5.0) < 1e-9 &&
              fabs(peaks[VEXOEXT_PEAK_WIDTH] - 1.0) < 1e-9 && peaks[3] == 0.0 &&
              EXTERNALANALYZEPEAKS("OTHER", &block, peaks, 3) == 0,
          "EXTERNALANALYZEPEAKS");
    /* The caller releases the block, after the last call that uses it. */
    free(block.bytes);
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
    /* The size has to be refused before the matrix is read: a holds 4 elements, not 400. */
    Check(GAUSSJORDAN(20, a, b, x) == 0, "GAUSSJORDAN refuses 20 unknowns");
    Check(EXTERNALFUNCTIONNUMBER("Gamma") == VEXOEXT_FUNCTION_GAMMA, "EXTERNALFUNCTIONNUMBER");
    Check(EXTERNALFUNCTIONNUMBER("beta") == -1, "EXTERNALFUNCTIONNUMBER unknown");
    Check(EXTERNALFUNCTIONSET(VEXOEXT_FUNCTION_DIF, v, NULL, NULL, r, 3) == 0 &&
              r[0] == VEXOEXT_MISSING_VALUE && r[1] == 3.0 && r[2] == 5.0,
          "EXTERNALFUNCTIONSET dif");
    /* Written as a negated > so that NaN, for which every ordering comparison is false, would
       count as invalid too. */
    Check(!(r[0] > VEXOEXT_INVALID_LIMIT), "missing value is invalid");
    Check(EXTERNALFUNCTIONSET(VEXOEXT_FUNCTION_GAMMA, g, NULL, NULL, gr, 1) == 0 &&
              fabs(gr[0] - 24.0) < 1e-5,
          "EXTERNALFUNCTIONSET gamma");
    Check(EXTERNALFUNCTIONSET(VEXOEXT_FUNCTION_COUNT, v, NULL, NULL, r, 3) == -1,
          "EXTERNALFUNCTIONSET unknown");
    CheckExternalAnalyses();
    /* Returns 1 and not the count, since an exit status may be cut to 8 bits and 256 would then
       look like success. */
    return failures == 0 ? 0 : 1;
}
