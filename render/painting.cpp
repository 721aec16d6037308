// Painting, printing and the picture of all graphs: mappings, scrolling, the
// picture cache and the render of one graph with its annotations.
#include "render/painting.h"

#include <algorithm>
#include <cstdint>

#include "render/annotations.h"
#include "render/axis_scaling.h"
#include "surface/surface.h"

namespace vexo {
namespace {

// One flag for all graphs, not one per graph: clearing it makes PaintGraphs record anew each graph
// it shows. It starts false, so the first paint records.
bool pictureCacheValid = false;

constexpr int kGridStep = 1000;  // 10 mm
constexpr int kGridDash = 5000;  // every 50 mm dashed
constexpr int kGridExtent = 30000;

// The grid is XORed so that drawing it again takes it away. XOR with black
// changes no pixel, so the pen is white: on the white page that draws black,
// and it shows on any background colour. The gaps of the dashed and dotted
// pens stay transparent; an opaque background would fill them before the XOR.
constexpr SurfaceColour kGridXorColour = 0xFFFFFF;

void DrawGridOverlay(Surface& surface) {
    const RasterOp previousOp = surface.SetRasterOp(RasterOp::XorPen);
    const BackgroundMode previousMode = surface.SetBackgroundMode(BackgroundMode::Transparent);
    const SurfacePen previousPen = surface.Pen();
    // Starts one step in, so no line falls on the page's edges at 0. v = 5000 and 10000 are
    // dashed, 1000 … 4000 dotted.
    for (int v = kGridStep; v <= kGridExtent; v += kGridStep) {
        const PenStyle style = v % kGridDash == 0 ? PenStyle::Dash : PenStyle::Dot;
        surface.SelectPen({style, 0, kGridXorColour});
        surface.MoveTo(0, v);
        surface.LineTo(kGridExtent, v);
        surface.MoveTo(v, 0);
        surface.LineTo(v, kGridExtent);
    }
    surface.SelectPen(previousPen);
    surface.SetBackgroundMode(previousMode);
    surface.SetRasterOp(previousOp);
}

// Draws in units of 0.1 mm, hence the window extents divided by 10 and the millimetres times 10.
// The viewport is fixed at 150, so the paper keeps its size whatever printSize is. The mapping is
// left changed, and the caller must set its own afterwards.
void DrawPreviewPaper(Surface& surface, const ScreenScale& scale, const DisplaySettings& settings) {
    surface.SetWindowExt(scale.ex / 10, scale.ey / 10);
    surface.SetViewportExt(150, 150);
    const int w = 10 * settings.paperWidth;
    const int h = 10 * settings.paperHeight;
    // The shadow lies 5 mm to the right and below, and is filled first so that the white sheet
    // covers all but its edge.
    surface.FillSolidRect({50, 50, w + 50, h + 50}, 0x000000);  // the paper's shadow
    surface.FillSolidRect({0, 0, w, h}, 0xFFFFFF);
}

bool IsShown(int index, int current, const DisplaySettings& settings) {
    return index == current || settings.showAll || settings.preview;
}

// The scroll offsets and the caller's clip keep their defaults here; PaintGraphs and
// RenderPrintPage fill in what they need.
BodyRenderOptions OptionsFor(const RenderSettings& render, bool metafileMode) {
    BodyRenderOptions options;
    options.clipping = render.clipping;
    options.metafileMode = metafileMode;
    options.curves = render.curves;
    options.subscript = render.subscript;
    return options;
}

}  // namespace

ScreenScale GetScreenScale(SurfaceSize screenDpi, int screenSize) {
    ScreenScale scale;
    // At least 1, because the extents below divide by it.
    scale.rx = std::max(1, screenDpi.cx * screenSize / 100);
    scale.ry = std::max(1, screenDpi.cy * screenSize / 100);
    // At 96 dpi and 100 % this is 1080000 / 96 = 11250; over the normal view's 300 pixel viewport
    // that is 37.5 page units to a pixel, or 3600 to 96 pixels.
    scale.ex = 1080000 / scale.rx;
    scale.ey = 1080000 / scale.ry;
    return scale;
}

void SetScreenMapping(Surface& surface, SurfaceSize screenDpi, const DisplaySettings& settings,
                      const ScrollState& scroll, bool interaction) {
    const ScreenScale scale = GetScreenScale(screenDpi, settings.screenSize);
    surface.SetWindowOrg(0, 0);
    // Set before the grid or the paper is drawn, so that both move with the scrolled page.
    surface.SetViewportOrg(-scroll.x, -scroll.y);
    if (!settings.preview) {
        surface.SetWindowExt(scale.ex, scale.ey);
        surface.SetViewportExt(300, 300);
        // Needs the extents set just above, since the grid is drawn in page units. Interaction
        // skips it because a second XOR pass would erase the grid on screen.
        if (!interaction && settings.grid) DrawGridOverlay(surface);
        return;
    }
    // Must come before the extents below, which replace the paper's own mapping.
    if (!interaction && settings.PaperKnown()) DrawPreviewPaper(surface, scale, settings);
    // p = 100 gives 150, half the normal view's 300; p = 200 gives 300, the normal scale.
    const int v = 3 * settings.printSize / 2;
    surface.SetWindowExt(scale.ex, scale.ey);
    surface.SetViewportExt(v, v);
}

void UpdateScrollRanges(ScrollState& scroll, DisplaySettings& settings, SurfaceSize screenDpi,
                        int clientWidth, int clientHeight) {
    const ScreenScale scale = GetScreenScale(screenDpi, settings.screenSize);
    std::int64_t width = 32000;
    std::int64_t height = 32000;
    if (settings.preview) {
        // Written back to the settings, so the caller sees the limited value too.
        settings.printSize = std::clamp(settings.printSize, 50, 300);
        const int p = settings.printSize;
        width = settings.PaperKnown() ? std::int64_t{settings.paperWidth + 10} * p : 320 * p;
        height = settings.PaperKnown() ? std::int64_t{settings.paperHeight + 10} * p : 320 * p;
    }
    // Page units to pixels at 3600 units per logical inch: 32000 units at 96 dpi give 853. The
    // product is formed in 64 bits before the division.
    const auto pixelsX = static_cast<int>(scale.rx * width / 3600);
    const auto pixelsY = static_cast<int>(scale.ry * height / 3600);
    scroll.maxY = std::max(0, pixelsY - clientHeight);
    scroll.maxX = std::max(0, pixelsX - clientWidth);
    // Comes after the new maxima. When the client area is larger than the image the maximum is 0,
    // which pulls the offset back to 0.
    scroll.x = std::clamp(scroll.x, 0, scroll.maxX);
    scroll.y = std::clamp(scroll.y, 0, scroll.maxY);
}

int ScrollImage(ScrollState& scroll, ScrollBar bar, ScrollRequest request, int thumb,
                int clientHeight) {
    const bool horizontal = bar == ScrollBar::Horizontal;
    // A reference, so the addition at the end changes the scroll state itself.
    int& offset = horizontal ? scroll.x : scroll.y;
    const int maximum = horizontal ? scroll.maxX : scroll.maxY;
    const int page = std::max(clientHeight, 40);
    int step = 0;
    switch (request) {
        case ScrollRequest::LineUp:
            step = horizontal ? -50 : -40;
            break;
        case ScrollRequest::LineDown:
            step = horizontal ? 50 : 40;
            break;
        case ScrollRequest::PageUp:
            step = horizontal ? -50 : -page;
            break;
        case ScrollRequest::PageDown:
            step = horizontal ? 50 : page;
            break;
        case ScrollRequest::ThumbPosition:
        case ScrollRequest::ThumbTrack:
            // The thumb is an absolute position; it is turned into a step like the other requests.
            step = thumb - offset;
            break;
        case ScrollRequest::Top:
            step = horizontal ? 0 : -offset;
            break;
        case ScrollRequest::Bottom:
            step = horizontal ? 0 : maximum - offset;
            break;
        case ScrollRequest::EndScroll:
            break;
    }
    // Cuts the step at both ends: offset 30 with a step of −40 gives −30, and offset 980 of 1000
    // with a step of 40 gives 20. The inner max keeps the bounds in order if the offset is already
    // past its maximum.
    step = std::clamp(step, -offset, std::max(0, maximum - offset));
    offset += step;
    return step;
}

bool PictureCacheValid() {
    return pictureCacheValid;
}
void InvalidatePictures() {
    pictureCacheValid = false;
}
void MarkPicturesValid() {
    pictureCacheValid = true;
}

void RenderGraph(Graph& graph, Services& services, Surface& surface,
                 const BodyRenderOptions& options) {
    RenderGraphBody(graph, services, surface, options);
    DrawAnnotations(graph, surface, options.subscript);
}

void PaintGraphs(std::span<const std::unique_ptr<Graph>> graphs, int current, Services& services,
                 Surface& screen, const DisplaySettings& settings, const ScrollState& scroll,
                 PictureRecorder& recorder, const RenderSettings& render) {
    for (int i = 0; i < static_cast<int>(graphs.size()); ++i) {
        if (!IsShown(i, current, settings)) continue;
        Graph& graph = *graphs[static_cast<std::size_t>(i)];
        if (!PictureCacheValid() || !graph.picture) {
            graph.picture.reset();
            BodyRenderOptions options = OptionsFor(render, true);
            options.scrollX = scroll.x;
            options.scrollY = scroll.y;
            // Only the body is recorded. The annotations are drawn at each paint, so a change to
            // them shows without a new recording.
            graph.picture = recorder.Record(
                [&](Surface& picture) { RenderGraphBody(graph, services, picture, options); });
        }
        // If the recorder returned no picture, the body is left out this time and the next paint
        // tries again, as the graph still has none.
        if (graph.picture) recorder.Replay(*graph.picture, screen);
        DrawAnnotations(graph, screen, render.subscript);
    }
    MarkPicturesValid();
}

PrintMapping GetPrintMapping(int paperWidth, int paperHeight, SurfaceSize printerDpi,
                             int printSize) {
    double bx = paperWidth * printerDpi.cx / 25.4;
    double by = paperHeight * printerDpi.cy / 25.4;
    PrintMapping mapping;
    // Taken before the print size is applied: that scales the graphs, while the printable area
    // stays the whole page.
    mapping.clip = {0, 0, static_cast<int>(bx), static_cast<int>(by)};
    bx = bx * printSize / 100;
    by = by * printSize / 100;
    int w = paperWidth;
    int h = paperHeight;
    // All four values are halved together, so the scale stays the same: 400 × 300 mm at 254 dpi
    // starts at 4000 × 3000 pixels and ends as 200 × 150 mm on 2000 × 1500.
    while (bx > 32000 || by > 32000 || w > 320 || h > 320) {
        bx /= 2;
        by /= 2;
        w /= 2;
        h /= 2;
    }
    mapping.windowExt = {100 * w, 100 * h};
    mapping.viewportExt = {static_cast<int>(bx), static_cast<int>(by)};
    return mapping;
}

void RenderPrintPage(std::span<const std::unique_ptr<Graph>> graphs, Services& services,
                     Surface& printer, const PrintMapping& mapping, const RenderSettings& render) {
    printer.SaveState();
    printer.SetWindowOrg(0, 0);
    printer.SetWindowExt(mapping.windowExt.cx, mapping.windowExt.cy);
    printer.SetViewportExt(mapping.viewportExt.cx, mapping.viewportExt.cy);
    printer.SelectClipRect(mapping.clip);
    BodyRenderOptions options = OptionsFor(render, false);
    // In device mode each body selects its own frame region; this is the clip it puts back, so the
    // annotations and the next graph are again cut at the page.
    options.callerClip = mapping.clip;
    for (const auto& graph : graphs) RenderGraph(*graph, services, printer, options);
    printer.RestoreState();
}

Box PictureBounds(std::span<const std::unique_ptr<Graph>> graphs) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Lets the first extent replace the zeros; otherwise the origin would count as part of the
    // union. With no graphs the result is −1000 … 1000 both ways.
    bool first = true;
    for (const auto& graph : graphs) {
        const Box e = GetGraphExtent(*graph);
        x1 = first ? e.x1 : std::min<int>(x1, e.x1);
        y1 = first ? e.y1 : std::min<int>(y1, e.y1);
        x2 = first ? e.x2 : std::max<int>(x2, e.x2);
        y2 = first ? e.y2 : std::max<int>(y2, e.y2);
        first = false;
    }
    // The margin is added in int and limited afterwards, so x2 = 32500 ends at 32767 instead of
    // wrapping to a negative value.
    auto clamp16 = [](int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); };
    return {clamp16(x1 - 1000), clamp16(y1 - 1000), clamp16(x2 + 1000), clamp16(y2 + 1000)};
}

void RenderAllGraphs(std::span<const std::unique_ptr<Graph>> graphs, Services& services,
                     Surface& surface, const Box& bounds, const RenderSettings& render) {
    surface.SetWindowOrg(bounds.x1, bounds.y1);
    surface.SetWindowExt(bounds.x2 - bounds.x1, bounds.y2 - bounds.y1);
    const BodyRenderOptions options = OptionsFor(render, true);
    for (const auto& graph : graphs) RenderGraph(*graph, services, surface, options);
}

}  // namespace vexo
