// Fuzzes the graph body: frame, axes and two data entries with their fields
// taken from raw bytes, each entry's data file and a text written from the
// rest, rendered onto a recording surface with a curve provider that returns
// bytes as a curve. Must never hang, crash or read outside a text.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "document/graph_model.h"
#include "platform/scripted_services.h"
#include "render/graph_body.h"
#include "render/text_layout.h"
#include "surface/recording_surface.h"

namespace {

// A cursor over the fuzz bytes: each take moves `data` forward and shrinks `size`, so the order of
// calls decides which bytes reach which field. Moving or adding a take shifts everything after it
// and changes what a saved input means. An exhausted input gives zeros and empty texts rather than
// a failure.
struct Input {
    const std::uint8_t* data;
    std::size_t size;

    // The next sizeof(T) bytes, zero-padded at the end of the input.
    template <class T>
    void Take(T& value) {
        // The local buffer lets a value of any alignment be filled from a short tail: with 3 bytes
        // left, the fourth byte of a 4-byte field stays zero.
        std::uint8_t bytes[sizeof(T)] = {};
        const std::size_t n = size < sizeof(T) ? size : sizeof(T);
        std::memcpy(bytes, data, n);
        data += n;
        size -= n;
        std::memcpy(&value, bytes, sizeof(T));
    }
    // Up to `limit` bytes, as a text.
    std::string Bytes(std::size_t limit) {
        // A two-byte length comes first, then is cut to `limit` and to what is left after it:
        // length 1000, limit 600 and 50 bytes left give 50, so `size` cannot wrap below zero.
        std::uint16_t length = 0;
        Take(length);
        const std::size_t n = std::min<std::size_t>({length, limit, size});
        std::string s(reinterpret_cast<const char*>(data), n);
        data += n;
        size -= n;
        return s;
    }
};

// Answers every request with one block holding the same values, whatever graph or entry is asked
// for, so the renderer meets curve numbers no real calculation would produce.
class BytesCurve : public vexo::CurveProvider {
  public:
    explicit BytesCurve(std::vector<double> values) : values_(std::move(values)) {}
    std::vector<vexo::CurveBlock> ComputeCurves(vexo::Graph&, int, std::vector<double>&,
                                                std::vector<double>&, vexo::Services&) override {
        return {values_};
    }

  private:
    std::vector<double> values_;
};

// Made once per process and shared by all inputs. When no folder can be made, the entry files go
// straight into /tmp.
const std::string& Directory() {
    static const std::string dir = [] {
        char pattern[] = "/tmp/fuzz_render_body_XXXXXX";
        const char* made = mkdtemp(pattern);
        return std::string(made ? made : "/tmp");
    }();
    return dir;
}

void TakeEntry(Input& in, vexo::DataEntry& e, int index) {
    in.Take(e.xColumn);
    in.Take(e.yColumn);
    in.Take(e.xErrorBar);
    in.Take(e.yErrorBar);
    in.Take(e.xOnU);
    in.Take(e.yOnR);
    in.Take(e.outsideRange);
    in.Take(e.line);
    in.Take(e.lineType);
    in.Take(e.plotType);
    in.Take(e.markerSize);
    in.Take(e.markerColor);
    in.Take(e.markerBrush.style);
    in.Take(e.markerBrush.hatch);
    in.Take(e.barBase);
    in.Take(e.curveLine);
    in.Take(e.curveLineType);
    std::uint8_t kind = 0;
    in.Take(kind);
    // Kind 13 picks index 5, while 11 would pick index 3 and is turned into 0.
    e.kind = vexo::kKindsByIndex[kind % 8 == 3 ? 0 : kind % 8];  // no drawn functions: no sampler
    const std::string path = Directory() + "/entry" + std::to_string(index) + ".dat";
    // Opening with "wb" drops the previous input's contents, and closing flushes the file before
    // the renderer reads it by name. If opening fails, no bytes are taken, so the later fields
    // start earlier in the input.
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        const std::string contents = in.Bytes(2048);
        std::fwrite(contents.data(), 1, contents.size(), f);
        std::fclose(f);
    }
    e.fileName.assign(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{data, size};
    auto graph = vexo::CreateGraph("fuzz.vxp");
    if (!graph) return 0;
    in.Take(graph->frameLeft);
    in.Take(graph->frameTop);
    in.Take(graph->frameWidth);
    in.Take(graph->frameHeight);
    in.Take(graph->magnification);
    in.Take(graph->frameBkColor);
    in.Take(graph->scaleSet);
    for (vexo::Axis& axis : graph->axes) {
        in.Take(axis.from);
        in.Take(axis.to);
        in.Take(axis.scaleType);
    }
    for (int i = 0; i < 2; ++i) {
        auto& e = graph->entries.emplace_back(std::make_unique<vexo::DataEntry>());
        // Initialised first, so that fields TakeEntry does not fill hold defined values.
        vexo::InitDataEntry(*e, 0, "", 0, 0);
        TakeEntry(in, *e, i);
    }
    std::uint8_t flags = 0;
    in.Take(flags);
    // The count is fixed before the loop consumes anything: 20 bytes left give two doubles and
    // leave 4 bytes for the title, while the cap of 64 keeps long inputs from spending everything
    // on the curve.
    std::vector<double> curve(std::min<std::size_t>(64, in.size / sizeof(double)));
    for (double& v : curve) in.Take(v);
    BytesCurve provider(curve);
    vexo::BodyRenderOptions options;
    options.metafileMode = (flags & 1) != 0;
    options.clipping = (flags & 2) != 0;
    // The options hold only a pointer, so `provider` must outlive the rendering; without bit 4 the
    // body is drawn with no provider at all.
    options.curves = (flags & 4) ? &provider : nullptr;
    vexo::Title& title = graph->titles[2];
    // Preparing comes before the takes, so the height, escapement and text from the input are the
    // ones laid out.
    vexo::PrepareTitle(*graph, 2);
    in.Take(title.latinFont.lfHeight);
    in.Take(title.latinFont.lfEscapement);
    title.text.assign(in.Bytes(600));
    vexo::ScriptedServices services;
    vexo::RecordingSurface surface;
    vexo::RenderGraphBody(*graph, services, surface, options);
    vexo::LayoutText(*graph, surface, title, false, true);
    return 0;
}
