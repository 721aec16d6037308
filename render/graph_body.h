// Rendering the body of one graph: frame background, axes, and for each shown
// data entry its analysis curves, error bars, line or area, bars and markers.
// Lengths are page units of 0.01 mm; values are doubles.
#pragma once

#include <optional>

#include "document/graph_model.h"
#include "render/curve_provider.h"
#include "render/text_layout.h"
#include "surface/surface_types.h"

namespace vexo {

class Services;
class Surface;

// How a body is rendered.
struct BodyRenderOptions {
    // The program option `Clipping`: outside metafile mode, error bars and
    // markers are cut at the frame too (lines and curves always are).
    bool clipping = false;
    // Metafile mode (the cached picture, the clipboard picture): no frame
    // region is made or selected. Device mode (printing) clips to the frame
    // region, made from the clip box less the scroll offsets (device pixels),
    // and puts the caller's clip region back afterwards.
    bool metafileMode = true;
    int scrollX = 0;
    int scrollY = 0;
    std::optional<SurfaceRect> callerClip;  // device units; none = no clipping
    // Computes the curves of derived entries; none: derived entries draw their
    // points but no curve, and keep their recomputePending flag.
    CurveProvider* curves = nullptr;
    SubscriptSetting subscript;
};

// Draws the graph's body onto `surface`: corrects and, when asked, scales the
// axes (PrepareAxes), fills a non-white frame background, draws the axes with
// their labels and then every visible data entry in order (DrawDataEntry).
// The drawn extent starts as the frame box. Data files are read afresh;
// `services` owns the messages of transformations and analyses. Texts are
// measured on the surface's reference measurer.
void RenderGraphBody(Graph& graph, Services& services, Surface& surface,
                     const BodyRenderOptions& options);

// Draws one data entry as RenderGraphBody does (the axes must be prepared);
// `frameRegion` is the frame region in device units (device mode only). An
// entry whose file cannot be read is skipped without a message.
void DrawDataEntry(Graph& graph, Services& services, Surface& surface, int entryIndex,
                   const BodyRenderOptions& options, const std::optional<SurfaceRect>& frameRegion);

}  // namespace vexo
