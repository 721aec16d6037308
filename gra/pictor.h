/* Public C interface of libpictor.so: plays a GRA drawing file onto a drawing surface at a
 * place and scale, owns the mapping of the file's six font slots to fonts (kept in the
 * profile file Pictor.ini of the configuration folder), and answers a version query.
 * Includable from C and C++.
 *
 * Handles. What the interface calls a device context is a `vexo::Surface*` (surface/surface.h)
 * passed as an opaque pointer; the library draws only through its virtual calls and keeps no
 * reference to it after a call returns. What it calls an owner window is a `vexo::Services*`
 * (platform/services.h): the library shows its dialog and its messages through it. Both are
 * C++ objects made by the program; C callers can only pass them on. A null handle is allowed
 * wherever it is noted below.
 *
 * Texts. File names and face names are code page 932 bytes, as the graph records hold them
 * ("\" and "/" both separate directories); the library converts them to native paths itself.
 *
 * Errors. No export lets an exception escape; failures are return codes. The library keeps its
 * font slots in static data and is meant for the program's one drawing thread. */
#ifndef PICTOR_H
#define PICTOR_H

#include <stdint.h>

#if defined(PICTOR_BUILDING)
#define PICTOR_API __attribute__((visibility("default")))
#else
#define PICTOR_API
#endif

#ifdef __cplusplus
#define PICTOR_NOEXCEPT noexcept
#else
#define PICTOR_NOEXCEPT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* A rectangle in the surface's logical units (page units of 0.01 mm for the program). */
typedef struct PictorRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
} PictorRect;

/* The rectangle GRA2WINDOWSDC reports when nothing was covered. */
#define PICTOR_EMPTY_LOW 30000
#define PICTOR_EMPTY_HIGH (-30000)

/* The value GETPICTORVERSIONNUMBER returns. */
#define PICTOR_VERSION 12290 /* 0x3002 */

/* Plays the GRA file `fileName` onto `deviceContext` (a vexo::Surface*, not null) with the GRA
 * point (0, 0) at the logical point (x0, y0) and every GRA length g drawn as g*scale/10000
 * logical units (scale 10000 is 1:1). Texts are measured on `referenceContext` (a
 * vexo::Surface*; null: on the device context). With `noClip` zero the drawing is clipped to
 * the page and to the clip rectangles of the file's V commands; the program passes 1. The
 * surface's state is as before when the call returns. `covered` (may be null) receives the
 * rectangle the drawing covered, or (30000, 30000, -30000, -30000) when it covered nothing
 * or the file was not played. Returns 0 when the file was played, -1 when it cannot be opened
 * (a missing file, a directory, a device) or does not start with a GRA header line.
 * A file of up to 16 MB is parsed once and its parse kept (64 MB of them in all, the least
 * recently played let go first) until its size or modification time changes; larger files are
 * read as they play. What cannot show on the device is not drawn: shapes wholly outside its
 * visible area, a shape again in the same pen and brush, and, in copy mode, everything under a
 * later opaque shape over the whole visible area. */
PICTOR_API int GRA2WINDOWSDC(void* deviceContext, void* referenceContext, const char* fileName,
                             int noClip, PictorRect* covered, int x0, int y0,
                             int scale) PICTOR_NOEXCEPT;

/* Runs the font-mapping dialog "FONT_MAPPING" through `owner` (a vexo::Services*): the view
 * binds the model of gra/font_mapping_dialog.h. On OK the new mapping is kept and written to
 * Pictor.ini and 1 is returned; the close box keeps it until the process ends and returns 0;
 * Cancel changes nothing and returns 0. A dialog that cannot be shown reports "Unable to
 * display dialog" through `owner` and returns 0; a null owner returns 0 at once. */
PICTOR_API int SETGRAFILEFONT(void* owner) PICTOR_NOEXCEPT;

/* Returns PICTOR_VERSION. With `show` non-zero and `window` (a vexo::Services*) not null it
 * first shows the library's about box through it. */
PICTOR_API int GETPICTORVERSIONNUMBER(void* window, int show) PICTOR_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif
