// A complete small graph — two entries, error bars, a fit curve from a provider
// double, axis titles with sub- and superscripts and Greek, a legend — drawn
// onto the recording surface and compared with the transcript kept in the
// fixtures, so that any change to what is drawn shows as a diff.
// VEXO_UPDATE_FIXTURES=1 writes the transcript anew.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/scripted_services.h"
#include "render/graph_body.h"
#include "render/text_layout.h"
#include "surface/recording_surface.h"

namespace vexo {
namespace {

const std::string kDir = std::string(VEXO_FIXTURES) + "/render/";

// The fit of y = 2.5·x² over the X range, as the analysis would hand it back.
class QuadraticFit : public CurveProvider {
  public:
    std::vector<CurveBlock> ComputeCurves(Graph&, int, std::vector<double>&, std::vector<double>&,
                                          Services&) override {
        constexpr int kPoints = 11;
        CurveBlock block(2 * kPoints);
        for (int i = 0; i < kPoints; ++i) {
            const double x = 0.6 * i;
            block[static_cast<std::size_t>(i)] = x;
            block[static_cast<std::size_t>(kPoints + i)] = 2.5 * x * x;
        }
        return {block};
    }
};

std::unique_ptr<Graph> SmallGraph() {
    auto graph = CreateGraph("C:\\GRAPHS\\small.vxp");
    graph->scaleSet = 1;
    graph->axes[kAxisX].from = 0;
    graph->axes[kAxisX].to = 6;
    graph->axes[kAxisY].from = 0;
    graph->axes[kAxisY].to = 100;
    auto add = [&](const std::string& name) -> DataEntry& {
        auto& e = graph->entries.emplace_back(std::make_unique<DataEntry>());
        InitDataEntry(*e, 0, kDir + name, 0, 0);
        return *e;
    };
    DataEntry& a = add("small_a.dat");
    a.yErrorBar = 1;
    a.plotType = 2;
    a.lineType = kLineSolid;
    a.markerColor = 0x0000FF;
    DataEntry& b = add("small_b.dat");
    b.kind = Kind::Polynomial;
    b.degree = 2;
    b.plotType = 5;
    b.markerBrush.style = 1;
    b.curveLineType = kLineDashed;
    b.curveLine = {20, 0xFF0000, 400};
    graph->titles[0].text.assign("Time t_0@ (s^-1@)");
    graph->titles[1].text.assign("%Ga%A-intensity I^2@ / \x89\xB7\x93\x78");  // 温度
    PrepareTitle(*graph, 2);
    graph->titles[2].x = 600;
    graph->titles[2].y = 600;
    graph->titles[2].text.assign("%01E%01N\\n%02E%02N");
    return graph;
}

TEST(BodyTranscriptTest, SmallGraphMatchesTheKeptTranscript) {
    auto graph = SmallGraph();
    ScriptedServices services;
    RecordingSurface surface;
    QuadraticFit fit;
    BodyRenderOptions options;
    options.curves = &fit;
    RenderGraphBody(*graph, services, surface, options);
    for (int i = 0; i < 3; ++i)
        LayoutText(*graph, surface, graph->titles[static_cast<std::size_t>(i)], false, true);
    const std::string transcript = surface.Transcript();
    const std::string path = kDir + "small_graph_body.txt";
    if (const char* update = std::getenv("VEXO_UPDATE_FIXTURES"); update && *update == '1') {
        std::ofstream(path, std::ios::binary) << transcript;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(transcript, kept.str());
    EXPECT_TRUE(services.messages.empty());
}

}  // namespace
}  // namespace vexo
