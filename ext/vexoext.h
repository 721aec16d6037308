/* Public C interface of libvexoext.so: the linear solver used by every least-squares fit, the
 * external functions that the expression evaluator offers by name, and the external analyses
 * (peak fits) that the program lists in its analysis menu. Includable from C and C++. */
#ifndef VEXOEXT_H
#define VEXOEXT_H

#include <stddef.h>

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

/* ---- External analyses ---------------------------------------------------------------------
 *
 * Named analyses the program runs without knowing them: index 0 "GAUSS_F" ("&Gaussian
 * fitting", peaks A exp(-((x - P)/w)^2)) and 1 "LOREN_F" ("&Lorenzian fitting", peaks
 * A / (1 + ((x - P)/w)^2)), each of 1 to 6 peaks fitted by the Levenberg-Marquardt method.
 * Names are compared case-sensitively; every export treats any other name (or a null one) as
 * unknown. Texts are zero-terminated; those the library hands out are ASCII (valid UTF-8).
 * The library keeps working state in library-wide variables: calls must not overlap. No
 * export lets an exception escape; the host's callbacks must not throw either. The library
 * keeps no pointer handed to it after a call returns. */

/* EXTERNALANALYZEABOUT's result: low byte the interface version, high byte the minor version. */
#define VEXOEXT_INTERFACE_VERSION 2
#define VEXOEXT_ABOUT_RESULT 258
#define VEXOEXT_ANALYSIS_COUNT 2
/* Buffer sizes of REGISTEREXTERNALANALYZE, terminator included. */
#define VEXOEXT_NAME_SIZE 8
#define VEXOEXT_MENU_TEXT_SIZE 20
#define VEXOEXT_MAX_PEAKS 6
/* Parameters of one peak, in this order everywhere. */
#define VEXOEXT_PEAK_INTENSITY 0
#define VEXOEXT_PEAK_POSITION 1
#define VEXOEXT_PEAK_WIDTH 2
#define VEXOEXT_PEAK_PARAMETERS 3

/* Styles of a message box (flags). */
#define VEXOEXT_MESSAGE_PLAIN 0
#define VEXOEXT_MESSAGE_ERROR_ICON 1
#define VEXOEXT_MESSAGE_SYSTEM_MODAL 2

/* Endings of a dialog the host runs: OK stores, the close box stores but reports Cancel,
 * Cancel stores nothing; FAILED: the dialog could not be shown. */
#define VEXOEXT_DIALOG_OK 1
#define VEXOEXT_DIALOG_CLOSE 0
#define VEXOEXT_DIALOG_CANCEL 2
#define VEXOEXT_DIALOG_FAILED (-1)

/* The fields of the dialog "SET_GAUSS" (caption "Fitting Cond."): the settings of a peak fit
 * as the user edits them. Widths are full widths at half maximum (FWHM). */
typedef struct VexoExtPeakSettings {
    int peakCount;                                                    /* 1 ... 6 */
    int freeFlags[VEXOEXT_MAX_PEAKS][VEXOEXT_PEAK_PARAMETERS];        /* 1 = fitted */
    double initialValues[VEXOEXT_MAX_PEAKS][VEXOEXT_PEAK_PARAMETERS]; /* width as FWHM */
    double tolerance;                                                 /* percent */
} VexoExtPeakSettings;

/* What the "window" arguments point to: the host's services, as a table of callbacks that the
 * host owns. A null window, or a null callback, is a host without that service: no message is
 * shown, and a dialog cannot be shown (INITEXTERNALANALYZE then returns -1).
 *   showMessage    shows a message box with one OK button; `style` is VEXOEXT_MESSAGE_* flags.
 *   runPeakDialog  runs the dialog "SET_GAUSS" modally on `settings` (filled by the library
 *                  from the settings block) and returns its ending (VEXOEXT_DIALOG_*); on OK
 *                  and CLOSE the library takes the edited settings back into the block. */
typedef struct VexoExtHost {
    void* context;
    void (*showMessage)(void* context, const char* caption, const char* text, int style);
    int (*runPeakDialog)(void* context, VexoExtPeakSettings* settings);
} VexoExtHost;

/* The results list of ENDEXTERNALANALYZE: addLine appends one line to the host's list. */
typedef struct VexoExtList {
    void* context;
    void (*addLine)(void* context, const char* line);
} VexoExtList;

/* The open graph file of SAVEEXTERNALANALYZE: write appends `size` bytes and returns 0 when
 * they could not be written. */
typedef struct VexoExtWriter {
    void* context;
    int (*write)(void* context, const char* bytes, size_t size);
} VexoExtWriter;

/* A settings block: `size` bytes at `bytes`, whose layout belongs to the library; a null
 * `bytes` is an empty handle. INITEXTERNALANALYZE makes a block for an empty handle with
 * calloc; from then on the caller (the data entry) owns it and releases it with free(). The
 * caller may instead keep the bytes in storage of its own and hand out a handle to them: the
 * library reads and writes exactly `size` bytes in place and never frees a block. A block
 * smaller than the library's layout is refused by every export. */
typedef struct VexoExtBlock {
    void* bytes;
    size_t size;
} VexoExtBlock;

/* The library's version. With `show` set and a window, first shows "VexoWin Extension DLL
 * ver.2.01" (caption "About"). `instance` is not used. Returns VEXOEXT_ABOUT_RESULT (258). */
VEXOEXT_API int EXTERNALANALYZEABOUT(void* instance, const VexoExtHost* window,
                                     int show) VEXOEXT_NOEXCEPT;

/* For index 0 or 1 copies the analysis's name into `name` (VEXOEXT_NAME_SIZE bytes) and its
 * menu text into `menuText` (VEXOEXT_MENU_TEXT_SIZE bytes); null buffers are skipped. Any
 * other index (-1 to ask for the count) leaves both untouched. Returns 2, the number of
 * analyses. */
VEXOEXT_API int REGISTEREXTERNALANALYZE(int index, char* name, char* menuText) VEXOEXT_NOEXCEPT;

/* Prepares analysis `name` on the entry's block `*block`. Unknown name: -1, nothing touched.
 * Otherwise sets *showResults and *drawCurves (each when not null) to 1; makes a block with
 * the defaults (1 peak, every parameter free with initial value 1, tolerance 0.1 %) when the
 * handle is empty (-1 when it cannot be allocated); with `noDialog` set returns 0. Otherwise
 * shows "SET_GAUSS" through the window: OK stores and returns 0; the close box stores and
 * returns -1; Cancel returns -1; a dialog that cannot be shown reports "Unable to display
 * dialog" (caption "System Error") and returns -1. A block that is too small: -1. */
VEXOEXT_API int INITEXTERNALANALYZE(const VexoExtHost* window, const char* name,
                                    VexoExtBlock* block, int* showResults, int noDialog,
                                    int* drawCurves) VEXOEXT_NOEXCEPT;

/* Fits the block's peaks to the points (x[i], y[i]), i < count, whose values are both valid,
 * from the initial values, the free parameters only, until a step lowers chi^2 by less than
 * the tolerance (percent) or 100 steps have passed. On convergence stores the fitted values
 * in the block and returns peaks + 1 (the number of curves); -1 when the fit fails or the
 * block is refused; 0 for an unknown name. The arrays are the caller's and only read. */
VEXOEXT_API int SETEXTERNALANALYZEFIRST(const char* name, VexoExtBlock block, int count,
                                        const double* x, const double* y) VEXOEXT_NOEXCEPT;

/* Fills ordinates[i], i < sampleCount, with curve `curve` at abscissae[i] from the fitted
 * values: peak `curve` alone for curve < peaks, the sum of every peak for curve == peaks
 * (values that are no number are VEXOEXT_MISSING_VALUE). Returns 1; 0 for a curve outside
 * 0 ... peaks, an unknown name, a refused block or null arrays. count, x and y are unused. */
VEXOEXT_API int SETEXTERNALANALYZESECOND(const char* name, VexoExtBlock block, int curve,
                                         int sampleCount, const double* abscissae,
                                         double* ordinates, int count, const double* x,
                                         const double* y) VEXOEXT_NOEXCEPT;

/* Appends three lines per peak i (from 1) to `list`: "%1d:Int= %g", "%1d:Pos = %g" and
 * "%1d:Width=%g" with the fitted intensity, position and width (FWHM). Nothing for an unknown
 * name, a refused block or a null list. Returns 0. */
VEXOEXT_API int ENDEXTERNALANALYZE(const VexoExtList* list, const char* name,
                                   VexoExtBlock block) VEXOEXT_NOEXCEPT;

/* The fitted values ENDEXTERNALANALYZE lists, at full precision: for each peak i from 0,
 * values[3 i + VEXOEXT_PEAK_INTENSITY], [3 i + VEXOEXT_PEAK_POSITION] and
 * [3 i + VEXOEXT_PEAK_WIDTH] receive its fitted intensity, position and width as FWHM (the
 * numbers the result lines print with "%g"). `capacity` is the number of doubles at `values`
 * (the caller's): only the peaks that fit whole are written, so a null `values` with capacity
 * 0 asks for the count alone. Returns the number of fitted peaks, 1 ... 6; 0, writing nothing,
 * for an unknown name, a null or refused block, or a block without a fit (every fitted value
 * 0, as in a new block). The host keeps whether the last fit succeeded: after a failed fit the
 * block still holds the values of the fit before. */
VEXOEXT_API int EXTERNALANALYZEPEAKS(const char* name, const VexoExtBlock* block, double* values,
                                     int capacity) VEXOEXT_NOEXCEPT;

/* Writes the block's settings as graph-file lines ending in CR LF: the count of lines that
 * follow (peaks + 1), the tolerance ("%lf"), then per peak "%d %g %d %g %d %g" (free flag and
 * initial value of intensity, position and width as FWHM). An unknown name or a refused block
 * writes the single line "0". Numbers never depend on the locale. `window` is not used.
 * Returns 1; 0 when `file` is null or a write failed. */
VEXOEXT_API int SAVEEXTERNALANALYZE(const VexoExtHost* window, const VexoExtWriter* file,
                                    const char* name, VexoExtBlock block) VEXOEXT_NOEXCEPT;

/* Takes back line `index` of those SAVEEXTERNALANALYZE wrote after the count: index 0 sets the
 * tolerance (a decimal number, 0 when there is none); index k of 1 ... 6 sets the number of
 * peaks to k and reads "%d %lf %d %lf %d %lf" into peak k - 1 (the fields after the first
 * that does not convert keep their values; a free flag is 1 unless it reads 0). Fitted values
 * are not touched. Returns 1; 0, changing nothing, for an unknown name, a refused block, a
 * null line or an index outside 0 ... 6. `window` is not used. */
VEXOEXT_API int LOADEXTERNALANALYZE(const VexoExtHost* window, const char* line, int index,
                                    const char* name, VexoExtBlock block) VEXOEXT_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
