// The GRA player: plays the commands of a GRA file onto a drawing surface at an
// anchor and a scale, and reports the rectangle the drawing covered.
#pragma once

#include <string>

#include "gra/font_mapping.h"
#include "surface/surface_types.h"

namespace vexo {

class GraProgram;
class LineReader;
class Surface;
class TextMeasurer;

// The rectangle of a drawing that covered nothing.
constexpr SurfaceRect kEmptyGraRect{30000, 30000, -30000, -30000};

// Every logical coordinate and length the player computes is clamped to
// ±kGraCoordinateLimit, so that huge parameters neither overflow nor reach the
// backend as coordinates no device can draw.
constexpr int kGraCoordinateLimit = 1000000;

struct GraPlayOptions {
    SurfacePoint anchor;    // logical point of the GRA origin
    int scale = 10000;      // GRA length g is drawn as g·scale/10000 logical units
    bool clipping = false;  // clip to the page and to the V commands' rectangles
};

// Plays the GRA lines of `reader` (positioned at the file's start) onto
// `surface`, measuring texts with `reference`. The first line must contain
// "Plotek GRA file" and the second is skipped. F commands change the heights,
// weights, italic flags and directions of `fonts` in place. `covered` receives
// the covered rectangle (kEmptyGraRect when nothing was covered or the header
// is missing). The surface's state is restored afterwards. What cannot show
// is left undrawn (gra/gra_draw_filter.h); a source that can be read twice is
// first looked through for the last fill that hides everything before it.
// Returns 0 when the file was played, −1 when the header is missing.
int PlayGra(LineReader& reader, Surface& surface, const TextMeasurer& reference, FontMapping& fonts,
            const GraPlayOptions& options, SurfaceRect& covered);

// Plays the commands of a file parsed before (its header was checked then).
// Returns 0.
int PlayGraProgram(const GraProgram& program, Surface& surface, const TextMeasurer& reference,
                   FontMapping& fonts, const GraPlayOptions& options, SurfaceRect& covered);

// PlayGra on the file at the native path `path`; −1 (and kEmptyGraRect) when
// it is not a regular file that can be opened for reading. A file of up to
// kGraProgramFileLimit bytes is parsed once and kept in the library's cache
// until it changes; a larger one is read as it is played.
int PlayGraFile(const std::string& path, Surface& surface, const TextMeasurer& reference,
                FontMapping& fonts, const GraPlayOptions& options, SurfaceRect& covered);

}  // namespace vexo
