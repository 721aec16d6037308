// The analysis report: the results listed as the results dialog lists them,
// and the JSON document with full-precision numbers under any locale.
#include "app/report.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <clocale>
#include <locale>
#include <sstream>

#include "app/command_session.h"

namespace vexo {
namespace {

std::string Example(const char* name) {
    return std::string(VEXO_EXAMPLES) + "/" + name;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(Report, ListsTheFitAsTheResultsDialog) {
    std::ostringstream messages, out;
    CommandSession session(messages);
    ASSERT_TRUE(session.Open(Example("cubic.vxp")));
    WriteReport(session.set, session.services, session.curves, out, false);
    EXPECT_EQ(messages.str(), "");
    const std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 9u) << out.str();  // name, model, a0 … a3, σ, |r|, blank
    EXPECT_TRUE(lines[0].ends_with("/examples/cubic.dat")) << lines[0];
    EXPECT_EQ(lines[1], "y=Σan x^n");
    for (int k = 0; k < 4; ++k) EXPECT_EQ(lines[2 + k].rfind("a" + std::to_string(k) + "=", 0), 0u);
    EXPECT_EQ(lines[7].rfind("|r|=0.99", 0), 0u) << lines[7];
    EXPECT_EQ(lines[8], "");
}

TEST(Report, ResultLinesOfTheOtherModels) {
    auto graph = CreateGraph("g");
    graph->entries.push_back(std::make_unique<DataEntry>());
    DataEntry& entry = graph->entry(0);
    entry.kind = Kind::Exponential;
    entry.degree = 1;
    entry.resultValid = 1;
    entry.coefficients = {2.5, -0.125, 0, 0, 0, 0, 0, 0, 0, 0, 0.25, 0.5};
    EXPECT_EQ(ResultLines(*graph, 0),
              (std::vector<std::string>{"ln y=a + b x", "a=2.5", "b=-0.125", "0.25", "|r|=0.5"}));
    entry.resultValid = 0;
    EXPECT_TRUE(ResultLines(*graph, 0).empty());
}

struct CommaNumbers final : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

QJsonObject FirstEntry(const std::string& json) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json.substr(0, 400);
    return doc.object()["graphs"].toArray()[0].toObject()["entries"].toArray()[0].toObject();
}

TEST(Report, JsonHoldsEveryNumberAtFullPrecisionWhateverTheLocale) {
    std::ostringstream messages, c, comma;
    CommandSession session(messages);
    ASSERT_TRUE(session.Open(Example("cubic.vxp")));
    WriteReport(session.set, session.services, session.curves, c, true);
    const QJsonObject entry = FirstEntry(c.str());
    EXPECT_EQ(entry["kind"].toInt(), 2);
    EXPECT_EQ(entry["degree"].toInt(), 3);
    EXPECT_TRUE(entry["valid"].toBool());
    EXPECT_EQ(entry["points"].toInt(), 21);
    const DataEntry& fitted = session.set.At(0).entry(0);
    EXPECT_EQ(entry["coefficients"].toObject()["a3"].toDouble(), fitted.coefficients[3]);
    EXPECT_EQ(entry["r"].toDouble(), fitted.coefficients[11]);
    const QJsonArray curve = entry["curve"].toArray();
    ASSERT_GT(curve.size(), 2);
    EXPECT_DOUBLE_EQ(curve[0].toArray()[0].toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(curve[curve.size() - 1].toArray()[0].toDouble(), 10.0);

    // A stream that writes decimal commas and groups thousands writes the same document.
    comma.imbue(std::locale(std::locale::classic(), new CommaNumbers));
    WriteReport(session.set, session.services, session.curves, comma, true);
    EXPECT_EQ(comma.str(), c.str());
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        std::ostringstream german;
        WriteReport(session.set, session.services, session.curves, german, true);
        std::setlocale(LC_NUMERIC, "C");
        EXPECT_EQ(german.str(), c.str());
    }
}

}  // namespace
}  // namespace vexo
