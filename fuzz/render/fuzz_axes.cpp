// Fuzzes the axis drawing: four Axis records and the graph's frame settings
// taken from raw bytes, drawn onto a recording surface once as they stand and
// once after the per-render correction. Must never hang, crash or overflow.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "document/graph_model.h"
#include "platform/scripted_services.h"
#include "render/axis_drawing.h"
#include "render/axis_scaling.h"
#include "surface/recording_surface.h"

namespace {

// Copies the next sizeof(T) bytes (zero-padded at the end of the input) into `value`.
template <class T>
void Take(const std::uint8_t*& data, std::size_t& size, T& value) {
    std::uint8_t bytes[sizeof(T)] = {};
    std::size_t n = size < sizeof(T) ? size : sizeof(T);
    std::memcpy(bytes, data, n);
    data += n;
    size -= n;
    std::memcpy(&value, bytes, sizeof(T));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto graph = vexo::CreateGraph("fuzz.vxp");
    if (!graph) return 0;
    Take(data, size, graph->frameLeft);
    Take(data, size, graph->frameTop);
    Take(data, size, graph->frameWidth);
    Take(data, size, graph->frameHeight);
    Take(data, size, graph->magnification);
    Take(data, size, graph->frameType);
    Take(data, size, graph->sharedZero);
    Take(data, size, graph->frameLine);
    for (vexo::Axis& axis : graph->axes) {
        if (size == 0) break;
        Take(data, size, axis);
        // A record's texts always end in a NUL (every writer assigns them so).
        axis.labelFont.lfFaceName.bytes.back() = '\0';
    }
    vexo::RecordingSurface raw;
    vexo::DrawAxes(*graph, raw, true);
    vexo::ScriptedServices services;
    vexo::PrepareAxes(*graph, &services);
    vexo::RecordingSurface prepared;
    vexo::DrawAxes(*graph, prepared, true);
    return 0;
}
