// The evaluator behind the data reader: value transformations through
// LoadDataPoints and GetDataExtent, and when their errors reach the user.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/data_points.h"
#include "expr/expression.h"
#include "expr/value_transformer.h"
#include "platform/scripted_services.h"

namespace vexo {
namespace {

const std::string kColumns = VEXO_FIXTURES "/expr/columns.dat";  // x 1 … 7, y 10 … 70

class Transformations : public ::testing::Test {
  protected:
    // The transformer must be in place before the tests load points, since LoadDataPoints and
    // GetDataExtent reach the evaluator through it.
    void SetUp() override {
        InstallExpressionTransformer();
        auto e = std::make_unique<DataEntry>();
        e->fileName.assign(kColumns);
        graph.entries.push_back(std::move(e));
    }
    DataEntry& entry() { return graph.entry(0); }
    Graph graph;
    ScriptedServices services;
};

// With just the Y transformation on, x comes back as read from the file.
TEST_F(Transformations, YTransformationDoublesTheLoadedValues) {
    entry().yTransformOn = 1;
    entry().yTransform.assign("y*2");
    std::optional<DataPoints> points = LoadDataPoints(graph, 0, READ_XY, services);
    ASSERT_TRUE(points.has_value());
    EXPECT_EQ(points->x, (std::vector<double>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(points->y, (std::vector<double>{20, 40, 60, 80, 100, 120, 140}));
    EXPECT_TRUE(services.messages.empty());
}

// The constant a is 10, so x becomes 11 to 17. For the first point Y is 10 - 1 + 100/100 = 10. Had
// the transformed x been used it would be 0, and had the assignment to y leaked through it would
// be 11.
TEST_F(Transformations, BothReadTheRawValuesAndTheGraphConstants) {
    graph.constants = {10, 0, 0, 0, 0, 0, 0, 0, 0};
    entry().xTransformOn = 1;
    entry().xTransform.assign("y=x+a");  // an assignment must not reach the Y transformation
    entry().yTransformOn = 1;
    entry().yTransform.assign("y-x+#0003/100");
    std::optional<DataPoints> points = LoadDataPoints(graph, 0, READ_XY, services);
    ASSERT_TRUE(points.has_value());
    EXPECT_EQ(points->x, (std::vector<double>{11, 12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(points->y, (std::vector<double>{10, 20, 30, 40, 50, 60, 70}));
    EXPECT_EQ(entry().pointCount, 7);
}

// The pending flag allows one message. The first failure shows it and clears the flag, so the
// second load fails in silence and a repeated redraw does not repeat the message.
TEST_F(Transformations, ErrorIsShownOnceWhileRecomputeIsPending) {
    entry().yTransformOn = 1;
    entry().yTransform.assign("y*");
    entry().recomputePending = 1;
    EXPECT_FALSE(LoadDataPoints(graph, 0, READ_XY, services).has_value());
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].caption, "Math trans error");
    EXPECT_EQ(services.messages[0].text, "Syntax error");
    EXPECT_EQ(entry().recomputePending, 0);
    EXPECT_FALSE(LoadDataPoints(graph, 0, READ_XY, services).has_value());
    EXPECT_EQ(services.messages.size(), 1u);
}

// Negation swaps the ends: the largest x, 7, gives the minimum -7.
TEST_F(Transformations, ExtentIsTakenAfterTransformationWithoutMessages) {
    entry().xTransformOn = 1;
    entry().xTransform.assign("-x");
    DataExtent extent = GetDataExtent(services, graph, 0);
    EXPECT_EQ(extent.xMin, -7);
    EXPECT_EQ(extent.xMax, -1);
    EXPECT_EQ(extent.yMin, 10);
    EXPECT_EQ(extent.yMax, 70);

    // The name q is undefined, so the load fails and the x range falls back to 0 to 1. No message
    // appears even though the pending flag is set.
    entry().xTransform.assign("q");
    entry().recomputePending = 1;
    extent = GetDataExtent(services, graph, 0);
    EXPECT_EQ(extent.xMin, 0);
    EXPECT_EQ(extent.xMax, 1);
    EXPECT_TRUE(services.messages.empty());
}

}  // namespace
}  // namespace vexo
