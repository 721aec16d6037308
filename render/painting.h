// Putting graphs onto devices: the screen mapping with the preview paper and
// the grid overlay, scroll ranges and scrolling, the cached body pictures, the
// print mapping, the bounding box of the picture of all graphs, and the one
// function that renders a graph's body and annotations onto any surface.
// Page units are 0.01 mm; device units are pixels of the target.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "document/graph_model.h"
#include "render/graph_body.h"
#include "surface/surface_types.h"

namespace vexo {

class Services;
class Surface;

// The display settings painting reads (kept by the settings layer).
struct DisplaySettings {
    int screenSize = 100;        // s, percent (`ScreenSize`)
    int printSize = 100;         // p, percent, 50 … 300
    Colour background = kWhite;  // `BkColor`
    bool grid = false;           // `DrawGlid`: the 10 mm overlay
    bool clipping = false;       // `Clipping`, handed to the renderer
    bool preview = false;        // "Preview(&V)"
    bool showAll = true;         // "グラフの全表示"
    int paperWidth = 0;          // printable area, mm; 0 while unknown
    int paperHeight = 0;
    bool PaperKnown() const { return paperWidth > 0; }
};

// Scroll offsets of the image window and their maxima, device pixels.
struct ScrollState {
    int x = 0;
    int y = 0;
    int maxX = 0;
    int maxY = 0;
};

// --- The screen --------------------------------------------------------------

// The effective resolution rx, ry (the screen's dots per inch times s/100,
// at least 1) and the window extents ex = 1080000/rx, ey = 1080000/ry.
struct ScreenScale {
    int rx = 1;
    int ry = 1;
    int ex = 1;
    int ey = 1;
};
ScreenScale GetScreenScale(SurfaceSize screenDpi, int screenSize);

// Prepares a screen surface: viewport origin (−sx, −sy) and the anisotropic
// mapping of the normal view (3600 page units to a logical inch at s = 100)
// or of the preview (half that scale at p = 100, growing with p). Without
// `interaction` it also draws the preview's paper and shadow (when the paper
// size is known) or, in the normal view with the grid on, the 10 mm XOR grid
// over the first 300 mm of the page.
void SetScreenMapping(Surface& surface, SurfaceSize screenDpi, const DisplaySettings& settings,
                      const ScrollState& scroll, bool interaction);

// Recomputes the scroll maxima for a client area (pixels) and limits the
// offsets to them; clamps settings.printSize into 50 … 300 in the preview.
void UpdateScrollRanges(ScrollState& scroll, DisplaySettings& settings, SurfaceSize screenDpi,
                        int clientWidth, int clientHeight);

enum class ScrollBar { Horizontal, Vertical };
// The platform's scroll requests, in their numbers.
enum class ScrollRequest {
    LineUp = 0,  // line left
    LineDown = 1,
    PageUp = 2,  // page left
    PageDown = 3,
    ThumbPosition = 4,
    ThumbTrack = 5,
    Top = 6,
    Bottom = 7,
    EndScroll = 8,
};

// Applies one scroll request: the step in pixels (0: nothing to do) by which
// the offset has changed; the caller scrolls the window contents by −step
// and sets the bar's position to the new offset.
int ScrollImage(ScrollState& scroll, ScrollBar bar, ScrollRequest request, int thumb,
                int clientHeight);

// --- Cached pictures ---------------------------------------------------------

// Whether the graphs' cached pictures may be replayed. Set at the end of
// every paint; InvalidatePictures clears it, so that the next paint renders
// every graph it shows again.
bool PictureCacheValid();
void InvalidatePictures();
void MarkPicturesValid();

// Records a graph body once and replays it (QPicture in the shell, a
// recording surface in tests).
class PictureRecorder {
  public:
    virtual ~PictureRecorder() = default;
    // A new picture holding what `draw` draws onto the surface it is handed
    // (page units, identity mapping, measured on the reference measurer).
    virtual std::unique_ptr<CachedPicture> Record(
        const std::function<void(Surface& picture)>& draw) = 0;
    // Plays `picture` onto `target` under the target's current mapping.
    virtual void Replay(const CachedPicture& picture, Surface& target) = 0;
};

// How a page of graphs is rendered: clipping flag, analyses, subscripts.
struct RenderSettings {
    bool clipping = false;
    CurveProvider* curves = nullptr;
    SubscriptSetting subscript;
};

// Renders one graph onto `surface` in the order of every output: the body
// (frame, axes, data, analysis curves) with `options`, then the annotations
// (DrawAnnotations: arrows, rectangles and figures, then dots, then texts).
// The shared path of
// the screen, the cached picture, the printer, exported files and the report.
void RenderGraph(Graph& graph, Services& services, Surface& surface,
                 const BodyRenderOptions& options);

// The paint of the image window, after SetScreenMapping: every shown graph
// (the current one, or all with show-all or the preview) replays its cached
// picture while PictureCacheValid holds and it has one, else renders its body
// into a new picture kept in the graph and replays that; then draws its
// annotations live on `screen`. Marks the pictures valid at the end.
void PaintGraphs(std::span<const std::unique_ptr<Graph>> graphs, int current, Services& services,
                 Surface& screen, const DisplaySettings& settings, const ScrollState& scroll,
                 PictureRecorder& recorder, const RenderSettings& render);

// --- Printing and the picture of all graphs -----------------------------------

// The printer page: the clip rectangle (device pixels) and the mapping of
// 100·W × 100·H page units onto bx × by pixels after the halving that keeps
// every extent within 32000 (W, H in mm, halved together with bx, by).
struct PrintMapping {
    SurfaceRect clip;
    SurfaceSize windowExt;
    SurfaceSize viewportExt;
};
PrintMapping GetPrintMapping(int paperWidth, int paperHeight, SurfaceSize printerDpi,
                             int printSize);

// Renders every graph in order onto a device surface (printer, PDF) at
// `mapping`, clipped to its printable area, in device mode.
void RenderPrintPage(std::span<const std::unique_ptr<Graph>> graphs, Services& services,
                     Surface& printer, const PrintMapping& mapping, const RenderSettings& render);

// The box of the picture of all graphs: the union of every graph's drawn
// extent widened by its annotations' recorded boxes (GetGraphExtent), then by
// 1000 page units on every side. Valid once each graph has been rendered.
Box PictureBounds(std::span<const std::unique_ptr<Graph>> graphs);

// Renders every graph, shown or not, into `surface` in metafile mode with
// the window origin at `bounds`' corner and its size as the window extent;
// the caller sets the viewport extent of the device.
void RenderAllGraphs(std::span<const std::unique_ptr<Graph>> graphs, Services& services,
                     Surface& surface, const Box& bounds, const RenderSettings& render);

}  // namespace vexo
