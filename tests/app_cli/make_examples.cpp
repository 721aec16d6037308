// Writes the example graph files of examples/ with the graph-file writer:
// a cubic fit, an exponential fit with error bars, a logarithmic X axis, a
// Japanese title with markup, and two graphs in one combined file. Run once
// with the examples folder as its argument; the outputs are committed.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/graph_model.h"
#include "files/combined_file.h"
#include "files/graph_file.h"
#include "platform/file_io.h"
#include "platform/scripted_services.h"

namespace vexo {
namespace {

constexpr Colour kRed = 0x0000CC;
constexpr Colour kBlue = 0xCC3300;
constexpr Colour kGreen = 0x228800;

// A graph whose frame leaves room above it for a title of one and a half
// times the text height with superscripts: 25 mm from the page's top edge.
std::unique_ptr<Graph> NewExampleGraph(const char* fileName) {
    auto graph = CreateGraph(fileName);
    graph->frameTop = 2500;
    return graph;
}

void SetRange(Axis& axis, double from, double to, double increment) {
    axis.from = from;
    axis.to = to;
    axis.increment = increment;
    axis.autoStep = 0;
}

void SetText(Graph& graph, int index, const char* text, int x, int y) {
    if (!graph.titles[static_cast<std::size_t>(index)].inUse) PrepareTitle(graph, index);
    Title& title = graph.titles[static_cast<std::size_t>(index)];
    title.text.assign(text);
    if (index == 1) {
        title.x = -1500;  // the Y-axis title clear of the tick labels, centred
        title.y = 6500;
    } else if (x != 0 || y != 0) {
        title.x = static_cast<std::int16_t>(x);
        title.y = static_cast<std::int16_t>(y);
    }
}

DataEntry& Attach(Graph& graph, Services& services, const char* file, Flag yErrorBar) {
    const int index = AttachDataFile(graph, services, -1, file, 0, 1, 0, -1, 0, yErrorBar);
    return graph.entry(index);
}

void Markers(DataEntry& entry, int plotType, Colour colour) {
    entry.plotType = static_cast<std::int16_t>(plotType);
    entry.markerSize = 200;
    entry.markerColor = colour;
    entry.markerBrush.color = colour;
}

void Curve(DataEntry& entry, Kind kind, int degree, double from, double to, Colour colour) {
    entry.kind = kind;
    entry.degree = static_cast<std::int16_t>(degree);
    entry.curveFrom = from;
    entry.curveTo = to;
    entry.curvePoints = 200;
    entry.curveLine = {30, colour, 300};
    entry.curveLineType = kLineSolid;
}

std::unique_ptr<Graph> CubicGraph(Services& services) {
    auto graph = NewExampleGraph("cubic.vxp");
    SetRange(graph->axes[kAxisX], 0, 10, 2);
    SetRange(graph->axes[kAxisY], -50, 300, 50);
    Markers(Attach(*graph, services, "cubic.dat", 0), 2, kBlue);
    Curve(graph->entry(0), Kind::Polynomial, 3, 0, 10, kRed);
    SetText(*graph, 0, "x", 0, 0);
    SetText(*graph, 1, "y", 0, 0);
    // 三次多項式の当てはめ y = a_0 + a_1 x + a_2 x^2 + a_3 x^3
    SetText(*graph, 2,
            "\x8e\x4f\x8e\x9f\x91\xbd\x8d\x80\x8e\xae\x82\xcc\x93\x96\x82\xc4\x82\xcd\x82\xdf"
            "  y = a_0@ + a_1@x + a_2@x^2@ + a_3@x^3",
            500, -900);
    return graph;
}

std::unique_ptr<Graph> DecayGraph(Services& services) {
    auto graph = NewExampleGraph("decay.vxp");
    SetRange(graph->axes[kAxisX], 0, 30, 5);
    SetRange(graph->axes[kAxisY], 0, 140, 20);
    DataEntry& entry = Attach(*graph, services, "decay.dat", 1);
    Markers(entry, 1, kBlue);
    entry.line = {20, kBlue, 300};
    Curve(entry, Kind::Exponential, 1, 0, 30, kRed);
    // 時間 t [s], 計数
    SetText(*graph, 0, "\x8e\x9e\x8a\xd4 t [s]", 0, 0);
    SetText(*graph, 1, "\x8c\x76\x90\x94", 0, 0);
    // 指数減衰と誤差棒  ln y = a + b t
    SetText(*graph, 2,
            "\x8e\x77\x90\x94\x8c\xb8\x90\x8a\x82\xc6\x8c\xeb\x8d\xb7\x96\x5f"
            "  ln y = a + b t",
            500, -900);
    return graph;
}

std::unique_ptr<Graph> ResponseGraph(Services& services) {
    auto graph = NewExampleGraph("response.vxp");
    Axis& x = graph->axes[kAxisX];
    SetRange(x, 1, 1e6, 1);
    x.scaleType = 1;  // log10 with exponent labels
    SetRange(graph->axes[kAxisY], -70, 10, 10);
    DataEntry& entry = Attach(*graph, services, "response.dat", 0);
    Markers(entry, 0, kGreen);
    entry.lineType = kLineSolid;
    entry.line = {40, kGreen, 300};
    // 周波数 f [Hz], 利得 [dB]
    SetText(*graph, 0, "\x8e\xfc\x94\x67\x90\x94 f [Hz]", 0, 0);
    SetText(*graph, 1, "\x97\x98\x93\xbe [dB]", 0, 0);
    // 周波数応答
    SetText(*graph, 2, "\x8e\xfc\x94\x67\x90\x94\x89\x9e\x93\x9a", 500, -900);
    return graph;
}

std::unique_ptr<Graph> JapaneseGraph(Services& services) {
    auto graph = NewExampleGraph("japanese.vxp");
    SetRange(graph->axes[kAxisX], 0, 10, 2);
    SetRange(graph->axes[kAxisY], 0, 60, 10);
    DataEntry& entry = Attach(*graph, services, "peaks.dat", 0);
    Markers(entry, 0, kBlue);
    entry.lineType = kLineSolid;
    entry.line = {30, kBlue, 300};
    // 位置 x [mm], 強度 I [%Gm%AA] (μA)
    SetText(*graph, 0, "\x88\xca\x92\x75 x [mm]", 0, 0);
    SetText(*graph, 1, "\x8b\xad\x93\x78 I [%Gm%AA]", 0, 0);
    // ガウス型ピークの測定 (title, 150 %)
    SetText(*graph, 2,
            "%S150\x83\x4b\x83\x45\x83\x58\x8c\x5e\x83\x73\x81\x5b\x83\x4e\x82\xcc\x91\xaa\x92\xe8",
            500, -1100);
    // I(x) = I_0 exp(-(x - x_0)^2 / 2σ^2), 波長 λ = 532 nm, H_2O, 10^-3 mol/L
    SetText(*graph, 3, "I(x) = I_0@ exp(-(x - x_0@)^2@ / 2%Gs%A^2@)", 1200, 1100);
    SetText(*graph, 4, "\x94\x67\x92\xb7 %Gl%A = 532 nm,  H_2@O,  10^-3@ mol/L", 1200, 1900);
    return graph;
}

bool Write(const std::string& path, const std::function<bool(File&)>& write) {
    const int code = SaveFileAtomically(path, write);
    if (code != 0) std::fprintf(stderr, "%s: error %d\n", path.c_str(), code);
    return code == 0;
}

bool WriteSingle(const std::string& path, const Graph& graph) {
    return Write(path, [&](File& file) { return WriteGraphFile(graph, file, false) == 1; });
}

}  // namespace
}  // namespace vexo

int main(int argc, char** argv) {
    using namespace vexo;
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_examples EXAMPLES_DIRECTORY\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    ScriptedServices services;
    auto cubic = CubicGraph(services);
    auto decay = DecayGraph(services);
    bool ok = WriteSingle(dir + "cubic.vxp", *cubic) && WriteSingle(dir + "decay.vxp", *decay) &&
              WriteSingle(dir + "response.vxp", *ResponseGraph(services)) &&
              WriteSingle(dir + "japanese.vxp", *JapaneseGraph(services));
    // Two graphs on one page: the decay below the cubic; 二つのグラフ in the comment.
    decay->frameTop = 17000;
    cubic->comment.assign("\x93\xf1\x82\xc2\x82\xcc\x83\x4f\x83\x89\x83\x74");
    const std::vector<const Graph*> both = {cubic.get(), decay.get()};
    ok = ok && Write(dir + "two.vxa", [&](File& file) {
             return WriteCombinedFile(file, both, {0, 0, 0, 0}, false) == 1;
         });
    return ok ? 0 : 1;
}
