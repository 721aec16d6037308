// Bad input to the body: infinite and tiny values, every plot and line type on
// every scale type, huge marker sizes and magnifications, texts full of markup
// with field codes naming a directory. Nothing may hang, crash or overflow
// (the sanitizer build checks the last).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>

#include "platform/scripted_services.h"
#include "render/graph_body.h"
#include "render/text_layout.h"
#include "surface/recording_surface.h"

namespace vexo {
namespace {

// For each scale type from 0 to 4 a new graph gets entries that all read one file of extreme
// numbers, plus a title full of markup, and is drawn onto a recording surface. No output is
// compared: a pass means that drawing and text layout return and that something was recorded.
constexpr double kInf = std::numeric_limits<double>::infinity();

class FixedCurve : public CurveProvider {
  public:
    std::vector<CurveBlock> ComputeCurves(Graph&, int, std::vector<double>&, std::vector<double>&,
                                          Services&) override {
        // A block holds its x values in the first half and its y values in the second, so these
        // are four extreme points, a block without points and a single value with no partner.
        return {CurveBlock{kInf, -kInf, 0, 1e-320, 1, 0, -1e301, 5}, CurveBlock{}, CurveBlock{1}};
    }
};

TEST(BodyRobustnessTest, OddValuesAndSettingsOnEveryScaleType) {
    // mkdtemp writes the final name into this array, so it must be writable and is copied only
    // after the call succeeds.
    char pattern[] = "/tmp/vexo_body_bad_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    const std::string path = dir + "/bad.dat";
    std::ofstream(path, std::ios::binary)
        << "1e999 1e999 1e999 -1e999 0\n-1e999 5 = x 0\n1e-320 -1e-320 0 0 0\n0 0 0 0 0\n"
           "nan inf 1 2 3\n3 3 1e308 -1e308 1\n-5 -5 -5 -5 -5\n";
    ScriptedServices services;
    FixedCurve curves;
    for (int scale = 0; scale <= 4; ++scale) {
        auto graph = CreateGraph(dir);  // the graph file is a directory
        graph->magnification = scale == 4 ? 32767 : 100;
        for (Axis& a : graph->axes) {
            a.scaleType = static_cast<std::int16_t>(scale);
            a.from = scale == 2 ? -1 : 0;
            a.to = 10;
        }
        // Odd scale types keep the ends set above; the others leave the range open to scaling from
        // the bad data.
        graph->scaleSet = scale % 2;
        for (int type = 0; type <= 28; ++type) {
            auto& e = graph->entries.emplace_back(std::make_unique<DataEntry>());
            InitDataEntry(*e, 0, path, 1, 1);
            e->plotType = static_cast<std::int16_t>(type);
            e->lineType = static_cast<std::int16_t>(type % 7);
            e->curveLineType = static_cast<std::int16_t>((type + 3) % 7);
            e->markerSize = type % 2 ? 32767 : -32768;
            // Reaches 28000 at type 28, still within 16 bits.
            e->line.width = static_cast<std::int16_t>(type * 1000);
            e->line.pitch = static_cast<std::int16_t>(type % 3 == 0 ? 0 : 1);
            e->barBase = type % 2 ? 1e-320 : -kInf;
            e->kind = type % 3 == 0 ? Kind::Polynomial : Kind::Plain;
            e->xOnU = static_cast<Flag>(type % 2);
            if (graph->entryCount() == kMaxEntries) break;
        }
        PrepareTitle(*graph, 2);
        std::string text;
        while (text.size() < 600) text += "%01C0101%01D%N%02E^_%G\xB4%A\\n%S900%W999%Y+99";
        graph->titles[2].text.assign(text);
        RecordingSurface surface;
        BodyRenderOptions options;
        options.curves = &curves;
        options.metafileMode = scale % 2 == 0;
        options.clipping = true;
        RenderGraphBody(*graph, services, surface, options);
        LayoutText(*graph, surface, graph->titles[2], false, true);
        EXPECT_GT(surface.Size(), 0u);
    }
    // EXPECT does not leave the test, so the directory is removed even after a failed check.
    std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
}  // namespace vexo
