// Data references « #DDCC » read columns of the graph's data files.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "expr/expression.h"

namespace vexo {
namespace {

constexpr double M = MISSING_VALUE;
const std::string kColumns = VEXO_FIXTURES "/expr/columns.dat";  // 7 points, 3 columns
const std::string kPairs = VEXO_FIXTURES "/expr/pairs.dat";      // 2 points, 2 columns

// Entry 0 is columns.dat and entry 1 is pairs.dat, so a test writes them as data numbers 01 and
// 02. The stale count of 123 differs from both files, which lets the tests tell the values read
// from what the entry has stored.
class DataReferences : public ::testing::Test {
  protected:
    void SetUp() override {
        AddEntry(kColumns);
        AddEntry(kPairs);
    }
    // The returned reference stays good when later calls grow the list, because the list holds
    // pointers and the entries themselves do not move.
    DataEntry& AddEntry(const std::string& file) {
        auto entry = std::make_unique<DataEntry>();
        entry->fileName.assign(file);
        entry->pointCount = 123;  // what the last read of the entry left
        entry->firstPoint = 0;
        entry->lastPoint = 122;
        graph.entries.push_back(std::move(entry));
        return *graph.entries.back();
    }
    // Evaluates over `count` elements with `current` as the current entry.
    std::vector<double> Eval(const char* text, int count, int current = 0) {
        std::vector<double> xs(static_cast<std::size_t>(count), 0.0), ys = xs, result = xs;
        ok = EvaluateExpression(nullptr, &graph, count, xs.data(), ys.data(), result.data(), text,
                                false, current);
        return result;
    }
    Graph graph;
    bool ok = false;
};

// The file has 7 points and 10 elements are asked for, so elements 7 to 9 come out missing.
TEST_F(DataReferences, ColumnFillsTheValuesReadAndMissingBeyond) {
    std::vector<double> r = Eval("#0102", 10);
    ASSERT_TRUE(ok) << LastExpressionError();
    EXPECT_EQ(r, (std::vector<double>{10, 20, 30, 40, 50, 60, 70, M, M, M}));
}

TEST_F(DataReferences, EntryKeepsItsStoredPointCount) {
    Eval("#0103", 10);
    ASSERT_TRUE(ok);
    EXPECT_EQ(graph.entry(0).pointCount, 123);
    EXPECT_EQ(graph.entry(0).lastPoint, 122);
}

// With current entry 1, "#0001" is column 1 of pairs.dat, whose 2 points leave the third element
// missing. With current entry 0, column 3 of columns.dat gives 100, 200, 300 before the doubling.
TEST_F(DataReferences, DataNumberZeroIsTheCurrentEntry) {
    EXPECT_EQ(Eval("#0001", 3, 1), (std::vector<double>{0.5, 2.5, M}));
    ASSERT_TRUE(ok);
    EXPECT_EQ(Eval("#0003*2", 3, 0), (std::vector<double>{200, 400, 600}));
    ASSERT_TRUE(ok);
}

// The first element is 10/1 + 1.5 = 11.5 and the second 20/2 + 3.5 = 13.5. The third has no
// partner in pairs.dat, and one missing operand makes the sum missing.
TEST_F(DataReferences, ReferencesCombineWithOtherOperands) {
    EXPECT_EQ(Eval("#0102/#0101+#0202", 3), (std::vector<double>{11.5, 13.5, M}));
    ASSERT_TRUE(ok) << LastExpressionError();
}

TEST_F(DataReferences, ColumnWithoutNumbersGivesMissingValues) {
    // Column 41 exists as a reference but holds nothing in the file.
    EXPECT_EQ(Eval("#0141", 2), (std::vector<double>{M, M}));
    // An empty column is a success with missing values, unlike the column numbers 00 and 42 below,
    // which are errors.
    EXPECT_TRUE(ok);
}

TEST_F(DataReferences, BadReferencesFailWithFileNotFound) {
    AddEntry(VEXO_FIXTURES "/expr/no-such-file.dat");
    // The list covers column numbers out of range, an unreadable file, an entry that does not
    // exist, non-digits, and too few or too many digits. In the last text the first operand is
    // good, and the second must still fail the whole expression.
    for (const char* text : {"#0100", "#0142", "#0301", "#9901", "#0a01", "#01x1", "#010", "#01011",
                             "#", "#0101+#0301"}) {
        Eval(text, 2);
        EXPECT_FALSE(ok) << text;
        EXPECT_EQ(LastExpressionError(), "file not found") << text;
    }
    // The current entry must exist too.
    Eval("#0001", 2, 5);
    // Three entries exist by now, so current index 5 is past the end.
    EXPECT_FALSE(ok);
    EXPECT_EQ(LastExpressionError(), "file not found");
}

TEST(DataReferencesWithoutGraph, FailWithFileNotFound) {
    double x = 0, y = 0, r = 0;
    EXPECT_FALSE(EvaluateExpression(nullptr, nullptr, 1, &x, &y, &r, "#0101", false, 0));
    EXPECT_EQ(LastExpressionError(), "file not found");
}

}  // namespace
}  // namespace vexo
