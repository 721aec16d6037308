// The analysis report: the results listed as the results dialog lists them,
// and the JSON document with full-precision numbers under any locale.
#include "app/report.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <locale>
#include <sstream>

#include "app/command_session.h"
#include "ext/vexoext_block.h"
#include "files/graph_file.h"
#include "platform/file_io.h"
#include "platform/scripted_services.h"
#include "tests/platform/temp_directory.h"

namespace vexo {
namespace {

std::string Example(const char* name) {
    return std::string(VEXO_EXAMPLES) + "/" + name;
}

// Splits at each newline and drops the newline itself. The newline that ends the text adds no
// extra element, so "a\n\n" gives "a" and "": a blank last line of a report counts as one empty
// string.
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
    // The entry is filled by hand and no fit is run, so the expected strings depend on the
    // formatting alone.
    entry.kind = Kind::Exponential;
    entry.degree = 1;
    entry.resultValid = 1;
    // Slots 0 and 1 are listed as a and b. Slot 10 is the bare "0.25" line and slot 11 is |r|; the
    // unused slots between them produce no lines.
    entry.coefficients = {2.5, -0.125, 0, 0, 0, 0, 0, 0, 0, 0, 0.25, 0.5};
    EXPECT_EQ(ResultLines(*graph, 0),
              (std::vector<std::string>{"ln y=a + b x", "a=2.5", "b=-0.125", "0.25", "|r|=0.5"}));
    // The coefficients stay in place, so the empty list comes from the flag alone.
    entry.resultValid = 0;
    EXPECT_TRUE(ResultLines(*graph, 0).empty());
}

// Number punctuation that would spoil JSON if it reached the output: 0.5 becomes 0,5 and the
// integer 1234567 becomes 1.234.567, as the grouping "\3" repeats for groups of three. The
// std::locale that receives an instance deletes it, so it is created with new and never freed
// here.
struct CommaNumbers final : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// Parses a JSON report and returns graphs[0].entries[0]. The parse check is an EXPECT because the
// fatal ASSERT macros work only in functions returning void. Failure output is cut to 400
// characters to keep long curves out of the log.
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
    // Exact equality is intended: a double survives the trip through text only when enough digits
    // are written, so a report rounded to six digits would fail here.
    EXPECT_EQ(entry["coefficients"].toObject()["a3"].toDouble(), fitted.coefficients[3]);
    EXPECT_EQ(entry["r"].toDouble(), fitted.coefficients[11]);
    const QJsonArray curve = entry["curve"].toArray();
    ASSERT_GT(curve.size(), 2);
    // The curve's first and last x are the limits of the cubic example's fit curve, 0 and 10.
    EXPECT_DOUBLE_EQ(curve[0].toArray()[0].toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(curve[curve.size() - 1].toArray()[0].toDouble(), 10.0);
    // The well-conditioned form evaluates to the drawn curve.
    const double centre = entry["centre"].toDouble(), scale = entry["scale"].toDouble();
    const QJsonArray scaled = entry["scaledCoefficients"].toArray();
    ASSERT_EQ(scaled.size(), 4);
    ASSERT_GT(scale, 0);
    for (const QJsonValue& point : curve) {
        const double x = point.toArray()[0].toDouble(), t = (x - centre) / scale;
        double y = 0;
        // Horner's scheme from the highest power down. With four coefficients this is ((c3 t + c2)
        // t + c1) t + c0, so the array must be ordered by rising power.
        for (qsizetype k = scaled.size() - 1; k >= 0; --k) y = y * t + scaled[k].toDouble();
        // The tolerance is absolute near zero and relative for large values: at y = 300 it allows
        // about 3e-10.
        EXPECT_NEAR(y, point.toArray()[1].toDouble(), 1e-12 * (1 + std::fabs(y))) << x;
    }

    // A stream that writes decimal commas and groups thousands writes the same document.
    comma.imbue(std::locale(std::locale::classic(), new CommaNumbers));
    WriteReport(session.set, session.services, session.curves, comma, true);
    EXPECT_EQ(comma.str(), c.str());
    // The C locale is separate from the stream's and affects printf and strtod. Where the German
    // locale is not installed, setlocale returns null and this part is skipped.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        std::ostringstream german;
        WriteReport(session.set, session.services, session.curves, german, true);
        // The setting is process-wide, so it is put back before the comparison; otherwise PeakData
        // in a later test would print decimal commas.
        std::setlocale(LC_NUMERIC, "C");
        EXPECT_EQ(german.str(), c.str());
    }
}

// The synthetic peak: intensity 2.5 at 4.2 with FWHM 1.3, plus a small deterministic ripple so
// that the fitted values are no round numbers.
constexpr double kIntensity = 2.5, kPosition = 4.2, kFwhm = 1.3;

std::string PeakData() {
    std::string text;
    // exp(-c²) falls to one half at c = sqrt(ln 2), so the full width at half maximum is 2 w
    // sqrt(ln 2). Solved for w, a width of 1.3 gives about 0.781.
    const double w = kFwhm / (2 * std::sqrt(std::log(2.0)));
    for (int i = 0; i <= 100; ++i) {
        const double x = i * 0.1, c = (x - kPosition) / w;
        char line[64];
        std::snprintf(line, sizeof line, "%.6f %.9f\r\n", x,
                      kIntensity * std::exp(-c * c) + 0.002 * std::sin(i * 12.9898));
        text += line;
    }
    return text;
}

// A graph file with one entry fitted by a Gaussian peak, from initial values near the truth.
void WritePeakGraph(const vexo::testing::TempDirectory& dir) {
    // A failed ASSERT in this helper leaves only the helper, and the calling test carries on with
    // whatever files were written.
    vexo::testing::WriteBytes(dir / "peak.dat", PeakData());
    ScriptedServices services;
    auto graph = CreateGraph("peak.vxp");
    const std::string data = dir / "peak.dat";
    DataEntry& entry = graph->entry(AttachDataFile(*graph, services, -1, data, 0, 1, 0, -1, 0, 0));
    entry.kind = Kind::ExternalDrawn;
    entry.analysisName.assign("GAUSS_F");
    entry.curveFrom = 0;
    entry.curveTo = 10;
    entry.curvePoints = 101;
    auto& block = entry.analysisBlock.emplace<ExternalBlock>();
    // The block is initialised before the starting values are loaded into it. The success codes
    // differ: 0 here and from SaveFileAtomically, 1 from the load and from WriteGraphFile.
    ASSERT_EQ(InitExternalAnalysis(nullptr, "GAUSS_F", block.bytes, nullptr, 1, nullptr), 0);
    ASSERT_EQ(LOADEXTERNALANALYZE(nullptr, "1 2.2 1 4 1 1.5", 1, "GAUSS_F",
                                  ExternalBlockHandle(block.bytes)),
              1);
    ASSERT_EQ(
        SaveFileAtomically(dir / "peak.vxp",
                           [&](File& file) { return WriteGraphFile(*graph, file, false) == 1; }),
        0);
}

TEST(Report, JsonListsEachPeakOfAPeakFitAtFullPrecision) {
    vexo::testing::TempDirectory dir;
    WritePeakGraph(dir);
    std::ostringstream messages, out;
    CommandSession session(messages);
    ASSERT_TRUE(session.Open(dir / "peak.vxp"));
    WriteReport(session.set, session.services, session.curves, out, true);
    EXPECT_EQ(messages.str(), "");
    const QJsonObject json = FirstEntry(out.str());
    EXPECT_EQ(json["kind"].toInt(), 256);
    ASSERT_TRUE(json["valid"].toBool()) << out.str().substr(0, 400);
    const QJsonArray peaks = json["peaks"].toArray();
    ASSERT_EQ(peaks.size(), 1) << out.str().substr(0, 400);

    DataEntry& entry = session.set.At(0).entry(0);
    const VexoExtBlock handle =
        ExternalBlockHandle(std::get<ExternalBlock>(entry.analysisBlock).bytes);
    double fitted[VEXOEXT_PEAK_PARAMETERS] = {};
    // Reads the peak straight from the session's own analysis block, giving the unrounded doubles
    // that the JSON numbers must equal exactly.
    ASSERT_EQ(EXTERNALANALYZEPEAKS("GAUSS_F", &handle, fitted, VEXOEXT_PEAK_PARAMETERS), 1);
    const QJsonObject peak = peaks[0].toObject();
    EXPECT_EQ(peak["intensity"].toDouble(), fitted[VEXOEXT_PEAK_INTENSITY]);
    EXPECT_EQ(peak["position"].toDouble(), fitted[VEXOEXT_PEAK_POSITION]);
    EXPECT_EQ(peak["fwhm"].toDouble(), fitted[VEXOEXT_PEAK_WIDTH]);
    // The tolerance leaves room for the ripple, whose amplitude is 0.002.
    EXPECT_NEAR(fitted[VEXOEXT_PEAK_INTENSITY], kIntensity, 0.01);
    EXPECT_NEAR(fitted[VEXOEXT_PEAK_POSITION], kPosition, 0.01);
    EXPECT_NEAR(fitted[VEXOEXT_PEAK_WIDTH], kFwhm, 0.01);
    // The ripple moves the fit off the truth: six digits would not give these numbers back.
    char rounded[32];
    std::snprintf(rounded, sizeof rounded, "%g", fitted[VEXOEXT_PEAK_INTENSITY]);
    // Guards the exact comparisons above: if the fitted intensity happened to be a six-digit
    // number, they would pass even for a rounded report.
    EXPECT_NE(std::strtod(rounded, nullptr), fitted[VEXOEXT_PEAK_INTENSITY]);
    EXPECT_FALSE(json.contains("coefficients"));

    // The text report keeps the library's result lines.
    std::ostringstream text;
    WriteReport(session.set, session.services, session.curves, text, false);
    const std::vector<std::string> lines = Lines(text.str());
    ASSERT_EQ(lines.size(), 6u) << text.str();  // name, model, three peak lines, blank
    const char* labels[] = {"1:Int= %g", "1:Pos = %g", "1:Width=%g"};
    // The labels must follow the order of the parameter indices, and there must be one for each
    // parameter. Text lines are compared after %g rounding, unlike the JSON values.
    for (int k = 0; k < VEXOEXT_PEAK_PARAMETERS; ++k) {
        char line[64];
        std::snprintf(line, sizeof line, labels[k], fitted[k]);
        EXPECT_EQ(lines[static_cast<std::size_t>(2 + k)], line);
    }
}

TEST(Report, JsonPeaksOfAFailedFitAreLeftOut) {
    vexo::testing::TempDirectory dir;
    WritePeakGraph(dir);
    // This must come after WritePeakGraph, which writes the full data itself, and before the
    // session opens the graph.
    vexo::testing::WriteBytes(dir / "peak.dat", "0 0\r\n");  // one point cannot be fitted
    std::ostringstream messages, out;
    CommandSession session(messages);
    // Opening still succeeds when the fit cannot be made; the failure shows in the entry's "valid"
    // value.
    ASSERT_TRUE(session.Open(dir / "peak.vxp"));
    WriteReport(session.set, session.services, session.curves, out, true);
    const QJsonObject json = FirstEntry(out.str());
    EXPECT_FALSE(json["valid"].toBool());
    EXPECT_FALSE(json.contains("peaks"));
}

}  // namespace
}  // namespace vexo
