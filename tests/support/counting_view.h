// A graph set's view for the tests of models and commands: one graph on screen
// (unless severalShown), no selection, the comment text kept as the tool bar
// keeps it, and the repaints and picture invalidations counted.
#pragma once

#include <string>
#include <vector>

#include "graphset/graph_set.h"

namespace vexo::test {

class CountingView : public GraphSetView {
  public:
    int repaints = 0;
    int invalidations = 0;
    bool severalShown = false;
    std::string comment;

    void SetGraphList(const std::vector<std::string>&, int) override {}
    void SetWindowTitle(const std::string&) override {}
    std::string CommentText() const override { return comment; }
    void SetCommentText(const std::string& text) override { comment = text; }
    bool ShowsSeveralGraphs() const override { return severalShown; }
    bool HasSelection() const override { return false; }
    void ClearSelection() override {}
    void InvalidatePictures() override { ++invalidations; }
    void Repaint() override { ++repaints; }
};

}  // namespace vexo::test
