// Tests of reading the raw text of one field of a data file.
#include "data/field_text.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/data/temp_file.h"

namespace vexo {
namespace {

std::string Fixture(const char* name) {
    return std::string(VEXO_FIXTURES) + "/data/" + name;
}

TEST(ReadFieldText, FieldsOfALine) {
    // field_text.dat: "run 1 ,2.5,<TAB>abc  de" then "  7 8".
    struct Case {
        int line, field;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {0, 0, "run"},
        {0, 1, "1"},
        {0, 2, ""},  // a comma after spaces ends one more,
                     // empty field
        {0, 3, "2.5"},
        {0, 4, ""},  // between the comma and the TAB
        {0, 5, "abc"},
        {0, 6, "de"},
        {0, 7, std::nullopt},
        {0, -1, "run 1 ,2.5,\tabc  de"},
        {1, 0, "7"},
        {1, 1, "8"},
        {1, -1, "  7 8"},
        {2, 0, std::nullopt},
        {-1, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadFieldText(Fixture("field_text.dat"), c.line, c.field), c.text)
            << c.line << " " << c.field;
    }
}

TEST(ReadFieldText, LineEndsAreNotPartOfTheText) {
    testing::TempFile file("1 2\n3 4\n");
    EXPECT_EQ(ReadFieldText(file.path(), 0, 1), "2");
    EXPECT_EQ(ReadFieldText(file.path(), 1, -1), "3 4");
}

TEST(ReadFieldText, NoFile) {
    EXPECT_EQ(ReadFieldText("/nonexistent/x.dat", 0, 0), std::nullopt);
    EXPECT_EQ(ReadFieldText(VEXO_FIXTURES, 0, 0), std::nullopt);
}

TEST(ReadFieldText, LongLinesCountAsSeveral) {
    std::string longLine(1500, 'a');
    testing::TempFile file(longLine + "\r\nlast\r\n");
    EXPECT_EQ(ReadFieldText(file.path(), 0, 0)->size(), 1023u);
    EXPECT_EQ(ReadFieldText(file.path(), 1, 0), std::string(477, 'a'));
    EXPECT_EQ(ReadFieldText(file.path(), 2, 0), "last");
}

}  // namespace
}  // namespace vexo
