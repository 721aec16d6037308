// Tests of the point loader: transformations through the installed evaluator,
// masks, the extent and the limitation to the axis ranges.
#include "data/data_points.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/data_hooks.h"
#include "platform/scripted_services.h"
#include "tests/data/temp_file.h"

namespace vexo {
namespace {

using testing::TempFile;
using Values = std::vector<double>;

// An evaluator for a few fixed expressions; "fail" fails as a syntax error.
struct FakeEvaluator {
    // Holds the array handed over by the last setUserConstants call. Only the "y-a" branch reads
    // it, through constants[0], so a test can tell from a result whether the graph's constants
    // arrived before the evaluation.
    std::array<double, kConstantCount> constants{};
    // Expressions in the order of the evaluate calls, one entry per call and not per point. A
    // failing expression is listed too, because it is recorded before the loop.
    std::vector<std::string> evaluated;

    // Both callbacks capture this, so the evaluator has to outlive the installed transformer. The
    // fixture keeps that rule by uninstalling in TearDown, while its members still exist.
    ValueTransformer Transformer() {
        ValueTransformer t;
        t.setUserConstants = [this](const std::array<double, kConstantCount>& c) { constants = c; };
        t.evaluate = [this](Services& services, Graph&, int, std::string_view expression,
                            bool report, int count, const double* x, const double* y,
                            double* result) {
            evaluated.emplace_back(expression);
            for (int i = 0; i < count; ++i) {
                if (expression == "x*2")
                    result[i] = x[i] * 2;
                else if (expression == "x+y")
                    result[i] = x[i] + y[i];
                else if (expression == "y-a")
                    result[i] = y[i] - constants[0];
                else {
                    // The caller decides through report whether a failure is shown; the return
                    // value is false either way. The failure arises at the first point, so with a
                    // count of 0 even an unknown expression would succeed.
                    if (report) ShowError(services, "Math trans error", "Syntax error");
                    return false;
                }
            }
            return true;
        };
        return t;
    }
};

// Gives each test a graph whose entry 0 reads a four-line file, with scripted services that
// collect the messages. No evaluator is installed here; tests that need one install it themselves.
class DataPointsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        graph = CreateGraph("");
        // The "=" in the third line makes that Y a MISSING_VALUE, so each test built on this file
        // also meets a point with a valid X and an invalid Y.
        file = std::make_unique<TempFile>("1 10\r\n2 20\r\n3 =\r\n4 40\r\n");
        AttachDataFile(*graph, services, -1, file->path(), 0, 1, 0, -1, 0, 0);
    }
    // The installed transformer outlasts a single test and points into this fixture's evaluator.
    // Replacing it with an empty one avoids a dangling pointer and lets the test without an
    // evaluator start from a clean state.
    void TearDown() override { InstallValueTransformer({}); }
    DataEntry& entry() { return graph->entry(0); }

    std::unique_ptr<Graph> graph;
    // Held for the whole test because the file is deleted along with this object, while the loads
    // open it by its path.
    std::unique_ptr<TempFile> file;
    ScriptedServices services;
    FakeEvaluator evaluator;
};

TEST_F(DataPointsTest, PlainLoad) {
    std::optional<DataPoints> p = LoadDataPoints(*graph, 0, READ_XY, services);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, (Values{1, 2, 3, 4}));
    EXPECT_EQ(p->y, (Values{10, 20, MISSING_VALUE, 40}));
    EXPECT_TRUE(entry().values.empty());  // the arrays went to the caller
    EXPECT_EQ(entry().pointCount, 4);
}

TEST_F(DataPointsTest, NothingReadFails) {
    entry().fileName.assign("/nonexistent.dat");
    EXPECT_FALSE(LoadDataPoints(*graph, 0, READ_XY, services));
    // Index 3 has no entry in this graph. That gives the same empty result as an unreadable file,
    // and neither case shows a message.
    EXPECT_FALSE(LoadDataPoints(*graph, 3, READ_XY, services));
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(DataPointsTest, TransformationsUseTheRawValues) {
    InstallValueTransformer(evaluator.Transformer());
    // The value is set on the graph, not on the evaluator. The check of evaluator.constants[0]
    // below proves that the loader passes it on.
    graph->constants[0] = 5;
    entry().xTransformOn = 1;
    entry().xTransform.assign("x*2");
    entry().yTransformOn = 1;
    entry().yTransform.assign("x+y");  // x is the raw X, not the doubled one
    std::optional<DataPoints> p = LoadDataPoints(*graph, 0, READ_XY, services);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, (Values{2, 4, 6, 8}));
    // The first Y is 1 + 10 = 11; with the doubled X it would be 12. The evaluator also runs on
    // the missing point, but 3 is far too small to change -1e301, so the sum still equals
    // MISSING_VALUE.
    EXPECT_EQ(p->y, (Values{11, 22, 3 + MISSING_VALUE, 44}));
    // One call per coordinate, X before Y. Since X is transformed first, its raw values have to be
    // kept for the Y expression.
    EXPECT_EQ(evaluator.evaluated, (std::vector<std::string>{"x*2", "x+y"}));
    EXPECT_EQ(evaluator.constants[0], 5);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(DataPointsTest, OnlyTheSwitchedOnTransformationRuns) {
    InstallValueTransformer(evaluator.Transformer());
    graph->constants[0] = 1;
    // The switch for X stays off, so this expression must not be evaluated. If it were, the whole
    // load would fail and ASSERT_TRUE would catch it.
    entry().xTransform.assign("fail");
    entry().yTransformOn = 1;
    entry().yTransform.assign("y-a");
    std::optional<DataPoints> p = LoadDataPoints(*graph, 0, READ_XY, services);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, (Values{1, 2, 3, 4}));
    // 10 - 1 = 9, which needs the graph constant set above; with the evaluator's initial zeros the
    // result would be 10.
    EXPECT_EQ(p->y[0], 9);
}

// recomputePending works as the permission to report. The first load finds it set, shows the
// message and clears it. Later loads still fail, but silently, until the flag is set again.
TEST_F(DataPointsTest, TransformationErrorReportedOncePerChange) {
    InstallValueTransformer(evaluator.Transformer());
    entry().yTransformOn = 1;
    entry().yTransform.assign("fail");
    EXPECT_FALSE(LoadDataPoints(*graph, 0, READ_XY, services));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].caption, "Math trans error");
    EXPECT_EQ(services.messages[0].text, "Syntax error");
    EXPECT_EQ(entry().recomputePending, 0);
    EXPECT_FALSE(LoadDataPoints(*graph, 0, READ_XY, services));
    EXPECT_EQ(services.messages.size(), 1u);  // silent until the settings change again
    // Stands in for a change of the settings, which allows one more message.
    entry().recomputePending = 1;
    EXPECT_FALSE(LoadDataPoints(*graph, 0, READ_XY, services));
    EXPECT_EQ(services.messages.size(), 2u);
}

// Relies on no transformer being installed. The message then comes from the loader itself, and
// recomputePending is cleared just as after an evaluator error.
TEST_F(DataPointsTest, TransformationWithoutEvaluatorFailsWithAMessage) {
    entry().xTransformOn = 1;
    EXPECT_FALSE(LoadDataPoints(*graph, 0, READ_XY, services));
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].caption, "エラー");
    EXPECT_EQ(services.messages[0].text, "値変換の評価器が組み込まれていません");
    EXPECT_EQ(services.messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(entry().recomputePending, 0);
}

TEST_F(DataPointsTest, MasksRemovePointsStrictlyInside) {
    // Adds entry 1 on the same file. Mask targets count from 1, with 0 for every entry: target 1
    // means entry 0 and target 2 means this one.
    NewDataEntry(*graph, services, file->path(), 0, -1, 0, 0);
    // The first mask's edges pass through (2, 20) and (4, 40): they stay.
    graph->masks.push_back({1, 2, 4, 20, 40});
    graph->masks.push_back({2, 0, 10, 0, 100});    // targets the other entry only
    graph->masks.push_back({0, 0.5, 1.5, 5, 15});  // every entry: removes (1, 10)
    std::optional<DataPoints> p = LoadDataPoints(*graph, 0, READ_XY, services);
    ASSERT_TRUE(p);
    // A removed point gets MASKED_VALUE in both coordinates and keeps its place, so the arrays
    // stay at four elements. The points at X = 2 and 4 also show that the mask for the other entry
    // was not applied here.
    EXPECT_EQ(p->x, (Values{MASKED_VALUE, 2, 3, 4}));
    EXPECT_EQ(p->y, (Values{MASKED_VALUE, 20, MISSING_VALUE, 40}));
    // Now 2 and 4 lie strictly between 1.5 and 4.5, and 20 and 40 between 15 and 45, so both
    // points go. The third point keeps its X of 3, because its missing Y of -1e301 lies inside no
    // mask.
    graph->masks[0] = {1, 1.5, 4.5, 15, 45};
    p = LoadDataPoints(*graph, 0, READ_XY, services);
    EXPECT_EQ(p->x, (Values{MASKED_VALUE, MASKED_VALUE, 3, MASKED_VALUE}));
    std::optional<DataPoints> other = LoadDataPoints(*graph, 1, READ_XY, services);
    // The mask with target 2 spans 0 to 10 and 0 to 100 and so covers the three complete points of
    // entry 1. The point with the missing Y stays here as well.
    EXPECT_EQ(other->x, (Values{MASKED_VALUE, MASKED_VALUE, 3, MASKED_VALUE}));
}

TEST_F(DataPointsTest, ColumnModeIsNoPointMode) {
    EXPECT_FALSE(LoadDataPoints(*graph, 0, READ_COLUMN, services));
}

TEST_F(DataPointsTest, ExtentOfValidValuesAfterTransformation) {
    DataExtent e = GetDataExtent(services, *graph, 0);
    EXPECT_EQ(e.xMin, 1);
    EXPECT_EQ(e.xMax, 4);
    // The missing Y is left out; otherwise the minimum would be -1e301. Each coordinate is judged
    // by its own values.
    EXPECT_EQ(e.yMin, 10);
    EXPECT_EQ(e.yMax, 40);
    graph->masks.push_back({0, 0, 100, 0, 100});  // masks do not apply
    InstallValueTransformer(evaluator.Transformer());
    entry().xTransformOn = 1;
    entry().xTransform.assign("x*2");
    e = GetDataExtent(services, *graph, 0);
    // The transformed range is 1 * 2 = 2 to 4 * 2 = 8. Had the mask applied, the points at X = 2,
    // 4 and 8 would have been removed.
    EXPECT_EQ(e.xMin, 2);
    EXPECT_EQ(e.xMax, 8);
    EXPECT_EQ(e.yMax, 40);
}

// When the values cannot be loaded, the extent stays at 0 to 1 on both axes, so a caller still
// gets a usable range. X falls back too, although only the Y expression fails.
TEST_F(DataPointsTest, ExtentKeepsStartValuesOnFailure) {
    InstallValueTransformer(evaluator.Transformer());
    entry().yTransformOn = 1;
    entry().yTransform.assign("fail");
    DataExtent e = GetDataExtent(services, *graph, 0);
    EXPECT_EQ(e.xMin, 0);
    EXPECT_EQ(e.xMax, 1);
    EXPECT_EQ(e.yMin, 0);
    EXPECT_EQ(e.yMax, 1);
    EXPECT_TRUE(services.messages.empty());  // never a message
    // The extent query leaves the flag set, so it does not use up the one message that the next
    // LoadDataPoints call may show.
    EXPECT_EQ(entry().recomputePending, 1);
    entry().fileName.assign("/nonexistent.dat");
    e = GetDataExtent(services, *graph, 0);
    EXPECT_EQ(e.xMax, 1);
}

// The fallback works per coordinate: X has the values 1 and -2 and gets a real range, while Y has
// none and keeps 0 to 1.
TEST_F(DataPointsTest, ExtentOfACoordinateWithoutValidValues) {
    TempFile onlyMissing("1 =\r\n-2 =\r\n");
    entry().fileName.assign(onlyMissing.path());
    DataExtent e = GetDataExtent(services, *graph, 0);
    EXPECT_EQ(e.xMin, -2);
    EXPECT_EQ(e.xMax, 1);
    EXPECT_EQ(e.yMin, 0);
    EXPECT_EQ(e.yMax, 1);
}

struct LimitCase {
    const char* name;
    Values x, y;
    Values expectedX, expectedY;
    // Expected return value: the number of points still valid in both coordinates afterwards.
    int kept;
};

// Runs against the axis ranges of a new graph, which the cases take as 0 to 100. There is no
// tolerance: -1e-9 is already outside. A point that fails in one coordinate loses both, which
// keeps the pair consistent.
TEST(LimitToAxisRanges, BoundsIncludedOutsideLosesBoth) {
    const LimitCase cases[] = {
        {"on the bounds", {0, 100}, {0, 100}, {0, 100}, {0, 100}, 2},
        {"x just outside", {-1e-9, 50}, {50, 50}, {MISSING_VALUE, 50}, {MISSING_VALUE, 50}, 1},
        {"y just outside", {50}, {100.000001}, {MISSING_VALUE}, {MISSING_VALUE}, 0},
        {"invalid values", {MISSING_VALUE}, {50}, {MISSING_VALUE}, {MISSING_VALUE}, 0},
    };
    for (const LimitCase& c : cases) {
        auto graph = CreateGraph("");
        DataEntry entry;
        // The number of points comes from the entry and not from the vectors, so it has to be set
        // to match them.
        entry.pointCount = static_cast<std::int16_t>(c.x.size());
        graph->entries.push_back(std::make_unique<DataEntry>(entry));
        // Copies, because LimitToAxisRanges overwrites the arrays in place.
        Values x = c.x, y = c.y;
        EXPECT_EQ(LimitToAxisRanges(*graph, 0, x, y), c.kept) << c.name;
        EXPECT_EQ(x, c.expectedX) << c.name;
        EXPECT_EQ(y, c.expectedY) << c.name;
    }
}

TEST(LimitToAxisRanges, AxesOfTheEntryAndReciprocalScale) {
    auto graph = CreateGraph("");
    graph->axes[kAxisU].from = 10;  // reversed ranges are ordered first
    graph->axes[kAxisU].to = 5;
    graph->axes[kAxisR].scaleType = 2;  // stored range 0.1 … 1 in reciprocal units
    graph->axes[kAxisR].from = 0.1;
    // The bounds are reciprocals, so the allowed Y values run from 1 / 1 = 1 to 1 / 0.1 = 10.
    graph->axes[kAxisR].to = 1;
    DataEntry entry;
    // These switches move the entry to the U and R axes. With the default axes the range would be
    // 0 to 100 and the points with Y = 0 and X = 11 would stay.
    entry.xOnU = 1;
    entry.yOnR = 1;
    entry.pointCount = 4;  // the fifth value is not one of the entry's points
    graph->entries.push_back(std::make_unique<DataEntry>(entry));
    // Point by point: (5, 10) and (7, 1) lie on bounds and stay; (7, 0) fails because 0 is below
    // 1; (11, 0.5) fails in both coordinates. The pair of 99s lies beyond pointCount and must stay
    // untouched.
    Values x{5, 7, 7, 11, 99};
    Values y{10, 1, 0, 0.5, 99};
    EXPECT_EQ(LimitToAxisRanges(*graph, 0, x, y), 2);
    EXPECT_EQ(x, (Values{5, 7, MISSING_VALUE, MISSING_VALUE, 99}));
    EXPECT_EQ(y, (Values{10, 1, MISSING_VALUE, MISSING_VALUE, 99}));
}

}  // namespace
}  // namespace vexo
