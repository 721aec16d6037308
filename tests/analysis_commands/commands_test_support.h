// Shared pieces of the analysis command tests: a graph with data files, the repaint the
// commands call, and dialog scripts that edit a model.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/command_hooks.h"
#include "analysis/curve_sampler.h"
#include "document/graph_model.h"
#include "expr/value_transformer.h"
#include "platform/scripted_services.h"
#include "tests/analysis/analysis_test_support.h"
#include "tests/data/temp_file.h"

namespace vexo::testing {

// A script that edits the dialog's model as `Model` and ends it with `ending`.
template <typename Model>
std::function<DialogEnding(DialogModel&)> Edit(std::function<void(Model&)> edit,
                                               DialogEnding ending) {
    return [edit, ending](DialogModel& model) {
        auto* typed = dynamic_cast<Model*>(&model);
        EXPECT_NE(typed, nullptr) << model.TemplateName();
        if (typed != nullptr && edit) edit(*typed);
        return ending;
    };
}

// A dialog answered without touching it.
inline std::function<DialogEnding(DialogModel&)> End(DialogEnding ending) {
    return [ending](DialogModel&) { return ending; };
}

// A graph on data files the fixture writes; the hooks count what the commands ask for and
// repaint as the renderer would (computing every visible derived entry's curves).
class CommandFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        InstallExpressionTransformer();
        InstallCurveSampler();
        graph = CreateGraph("g.vxp");
        graph->axes[kAxisX].from = 0;
        graph->axes[kAxisX].to = 10;
        graph->axes[kAxisY].from = -10;
        graph->axes[kAxisY].to = 10;
        graph->unchanged = 1;
        hooks.repaint = [this](Graph& g) {
            ++repaints;
            RenderAllCurves(g, services);
        };
        hooks.markModified = [this](Graph&) { ++modified; };
    }

    // Appends an entry on a new data file of the points (x[i], y[i]).
    int AddEntry(const std::vector<double>& x, const std::vector<double>& y) {
        files.push_back(std::make_unique<TempFile>(PointLines(x, y)));
        int index = AttachDataFile(*graph, services, -1, files.back()->path(), 0, 1, 0, -1, 0, 0);
        EXPECT_GE(index, 0);
        return index;
    }

    ScriptedServices services;
    std::unique_ptr<Graph> graph;
    AnalysisCommandHooks hooks;
    int repaints = 0;
    int modified = 0;
    std::vector<std::unique_ptr<TempFile>> files;
};

}  // namespace vexo::testing
