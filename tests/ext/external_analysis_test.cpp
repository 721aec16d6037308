// The external analyses through the library's C interface: registration, the settings block
// and its dialog, Gaussian and Lorentzian fits of synthetic peaks, curves, results and the
// graph-file lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "ext/vexoext.h"

namespace {

// About 0.8326. It links the FWHM of a Gaussian to the w in exp(-((x-p)/w)^2).
const double kSqrtLn2 = std::sqrt(std::log(2.0));

// A host that records messages and answers the dialog with a script.
struct TestHost {
    struct Message {
        std::string caption, text;
        int style;
    };
    std::vector<Message> messages;
    // Plays the user: it may edit the settings, and its return value is the way the dialog ended.
    std::function<int(VexoExtPeakSettings&)> dialog;
    int dialogsShown = 0;
    // The table holds the address of this host as its context, so a host must be used where it was
    // made. A copy would still report to the original.
    VexoExtHost table{this, &ShowMessage, &RunDialog};

    // The C interface takes plain function pointers, so the callbacks are static and find their
    // host through the context.
    static void ShowMessage(void* context, const char* caption, const char* text, int style) {
        static_cast<TestHost*>(context)->messages.push_back({caption, text, style});
    }
    // The call is counted before the script runs, and a host without a script answers Cancel.
    static int RunDialog(void* context, VexoExtPeakSettings* settings) {
        auto* host = static_cast<TestHost*>(context);
        ++host->dialogsShown;
        return host->dialog ? host->dialog(*settings) : VEXOEXT_DIALOG_CANCEL;
    }
};

// A settings block made by the library and freed at the end.
struct Block {
    // Starting with null bytes is what makes INITEXTERNALANALYZE allocate a block. From then on
    // this struct owns the memory.
    VexoExtBlock handle{nullptr, 0};
    Block() = default;
    // Copying is ruled out because two owners would free the same bytes.
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    // Freeing null does nothing, so a block that was never initialised may also go out of scope.
    ~Block() { std::free(handle.bytes); }
};

// By default no dialog is shown and the block gets its default settings. The two output flags are
// dropped here, and the test that cares about them calls the library itself.
int Init(Block& block, const char* name, const VexoExtHost* window = nullptr, int noDialog = 1) {
    int showResults = 0, drawCurves = 0;
    return INITEXTERNALANALYZE(window, name, &block.handle, &showResults, noDialog, &drawCurves);
}

// Collects the pieces the library writes into one string. The lambda captures nothing, so that it
// converts to a C function pointer, and the string travels through the context. Its return value
// of 1 tells the library that the write succeeded.
std::string Save(const char* name, VexoExtBlock block) {
    std::string text;
    VexoExtWriter writer{&text, [](void* context, const char* bytes, std::size_t size) {
                             static_cast<std::string*>(context)->append(bytes, size);
                             return 1;
                         }};
    EXPECT_EQ(SAVEEXTERNALANALYZE(nullptr, &writer, name, block), 1);
    return text;
}

// Gathers the result lines in the order the library emits them. The strings are copied, so they
// remain after the call returns.
std::vector<std::string> Results(const char* name, VexoExtBlock block) {
    std::vector<std::string> lines;
    VexoExtList list{&lines, [](void* context, const char* line) {
                         static_cast<std::vector<std::string>*>(context)->push_back(line);
                     }};
    EXPECT_EQ(ENDEXTERNALANALYZE(&list, name, block), 0);
    return lines;
}

// Settings through the dialog: every field given, OK.
void Configure(Block& block, const char* name, const VexoExtPeakSettings& wanted) {
    // The library calls the script before Init returns, so a local host and a capture by reference
    // are enough.
    TestHost host;
    host.dialog = [&](VexoExtPeakSettings& settings) {
        settings = wanted;
        return VEXOEXT_DIALOG_OK;
    };
    // A failed assertion ends just this helper. The calling test runs on with whatever the block
    // then holds.
    ASSERT_EQ(Init(block, name, &host.table, 0), 0);
}

struct Peak {
    // The order intensity, position, width is also the order of the parameter columns in the
    // settings and in the results.
    double intensity, position, fwhm;
};

// Makes settings with all three parameters of the given peaks free and the peaks as starting
// values. The list must fit the fixed arrays of the settings, since its length sets the loop;
// slots behind it stay zero.
VexoExtPeakSettings SettingsFor(const std::vector<Peak>& peaks, double tolerance = 0.1) {
    VexoExtPeakSettings settings{};
    settings.peakCount = static_cast<int>(peaks.size());
    for (std::size_t i = 0; i < peaks.size(); ++i) {
        settings.freeFlags[i][0] = settings.freeFlags[i][1] = settings.freeFlags[i][2] = 1;
        settings.initialValues[i][0] = peaks[i].intensity;
        settings.initialValues[i][1] = peaks[i].position;
        settings.initialValues[i][2] = peaks[i].fwhm;
    }
    settings.tolerance = tolerance;
    return settings;
}

// The value of a peak of the given FWHM, by the analyses' own definitions of the width.
double PeakAt(bool gaussian, const Peak& peak, double x) {
    if (gaussian) {
        // At half the FWHM from the position, c equals the square root of ln 2, and exp(-ln 2) is
        // one half.
        double w = peak.fwhm / (2 * kSqrtLn2);
        double c = (x - peak.position) / w;
        return peak.intensity * std::exp(-c * c);
    }
    // Here w is half the FWHM, so at that distance c is 1 and the value is intensity / 2.
    double w = peak.fwhm * 0.5;
    double c = (x - peak.position) / w;
    return peak.intensity / (1 + c * c);
}

struct Points {
    std::vector<double> x, y;
};

// Samples the sum of the peaks at n evenly spaced points with both ends included. From 0 to 10
// with 201 points the step is 10/200 = 0.05. At least two points are needed, because the step
// divides by n - 1.
Points Synthetic(bool gaussian, const std::vector<Peak>& peaks, double from, double to, int n) {
    Points points;
    for (int i = 0; i < n; ++i) {
        double x = from + (to - from) * i / (n - 1);
        double y = 0;
        for (const Peak& peak : peaks) y += PeakAt(gaussian, peak, x);
        points.x.push_back(x);
        points.y.push_back(y);
    }
    return points;
}

// The fitted (intensity, position, FWHM) of every peak, read back from the result lines.
std::vector<Peak> FittedPeaks(const char* name, VexoExtBlock block) {
    std::vector<std::string> lines = Results(name, block);
    std::vector<Peak> peaks;
    // Three lines make one peak, and the condition stops before an incomplete group. A peak lost
    // that way shows up when the caller compares the number of peaks.
    for (std::size_t i = 0; i + 2 < lines.size(); i += 3) {
        Peak peak{};
        // The peak number is skipped with %*d and is not counted by sscanf, so a full match
        // returns 1.
        EXPECT_EQ(std::sscanf(lines[i].c_str(), "%*d:Int= %lf", &peak.intensity), 1);
        EXPECT_EQ(std::sscanf(lines[i + 1].c_str(), "%*d:Pos = %lf", &peak.position), 1);
        EXPECT_EQ(std::sscanf(lines[i + 2].c_str(), "%*d:Width=%lf", &peak.fwhm), 1);
        peaks.push_back(peak);
    }
    return peaks;
}

// The return value is the number of analyses, 2, whatever the index. The buffers therefore have to
// be checked to learn whether an index exists: -1 and 5 leave them as they were.
TEST(ExternalAnalysisRegistration, NamesMenuTextsAndCount) {
    char name[VEXOEXT_NAME_SIZE] = "xxxxxxx";
    char menu[VEXOEXT_MENU_TEXT_SIZE] = "unchanged";
    EXPECT_EQ(REGISTEREXTERNALANALYZE(-1, name, menu), 2);
    EXPECT_EQ(REGISTEREXTERNALANALYZE(5, name, menu), 2);
    EXPECT_STREQ(name, "xxxxxxx");
    EXPECT_STREQ(menu, "unchanged");
    EXPECT_EQ(REGISTEREXTERNALANALYZE(0, name, menu), 2);
    EXPECT_STREQ(name, "GAUSS_F");
    EXPECT_STREQ(menu, "&Gaussian fitting");
    EXPECT_EQ(REGISTEREXTERNALANALYZE(1, name, menu), 2);
    EXPECT_STREQ(name, "LOREN_F");
    EXPECT_STREQ(menu, "&Lorenzian fitting");
    // Null buffers are accepted, so a caller can ask for the count alone.
    EXPECT_EQ(REGISTEREXTERNALANALYZE(0, nullptr, nullptr), 2);
}

// The last argument decides whether the message is shown, and the version number is returned
// either way. Asking for the message without a host is also accepted.
TEST(ExternalAnalysisRegistration, AboutReportsTheVersion) {
    TestHost host;
    EXPECT_EQ(EXTERNALANALYZEABOUT(nullptr, &host.table, 0), 258);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(EXTERNALANALYZEABOUT(nullptr, &host.table, 1), 258);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].caption, "About");
    EXPECT_EQ(host.messages[0].text, "VexoWin Extension DLL ver.2.01");
    EXPECT_EQ(EXTERNALANALYZEABOUT(nullptr, nullptr, 1), 258);
}

TEST(ExternalAnalysisInit, UnknownNameTouchesNothing) {
    VexoExtBlock handle{nullptr, 0};
    int showResults = 7, drawCurves = 7;
    // Names are compared whole and with case: lower case, an extra letter, an empty name and null
    // are all unknown.
    for (const char* name : {"gauss_f", "GAUSS_FX", "", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(INITEXTERNALANALYZE(nullptr, name, &handle, &showResults, 1, &drawCurves), -1);
    }
    EXPECT_EQ(handle.bytes, nullptr);
    EXPECT_EQ(showResults, 7);
    EXPECT_EQ(drawCurves, 7);
}

TEST(ExternalAnalysisInit, MakesADefaultBlockAndSetsTheFlags) {
    Block block;
    int showResults = 0, drawCurves = 0;
    EXPECT_EQ(INITEXTERNALANALYZE(nullptr, "GAUSS_F", &block.handle, &showResults, 1, &drawCurves),
              0);
    EXPECT_EQ(showResults, 1);
    EXPECT_EQ(drawCurves, 1);
    ASSERT_NE(block.handle.bytes, nullptr);
    // The first line counts the lines that follow: one for the tolerance and one for each peak, so
    // the default single peak gives 2. A peak line holds three pairs of free flag and starting
    // value, for intensity, position and width.
    EXPECT_EQ(Save("GAUSS_F", block.handle), "2\r\n0.100000\r\n1 1 1 1 1 1\r\n");
    // A block that is there is kept as it is.
    void* bytes = block.handle.bytes;
    // Even the name of the other analysis does not replace an existing block; the same address
    // comes back.
    EXPECT_EQ(Init(block, "LOREN_F"), 0);
    EXPECT_EQ(block.handle.bytes, bytes);
}

// Each entry point has its own answer to a block of 16 bytes: -1 from init and fit, 0 from the
// curve and load calls, a saved count of 0, and no result lines.
TEST(ExternalAnalysisInit, RefusesABlockThatIsTooSmall) {
    unsigned char small[16] = {};
    // A plain handle is used in place of Block, whose destructor would pass this stack array to
    // free.
    VexoExtBlock handle{small, sizeof small};
    EXPECT_EQ(INITEXTERNALANALYZE(nullptr, "GAUSS_F", &handle, nullptr, 1, nullptr), -1);
    double x[1] = {0}, y[1] = {0};
    EXPECT_EQ(SETEXTERNALANALYZEFIRST("GAUSS_F", handle, 1, x, y), -1);
    EXPECT_EQ(SETEXTERNALANALYZESECOND("GAUSS_F", handle, 0, 1, x, y, 0, nullptr, nullptr), 0);
    EXPECT_EQ(Save("GAUSS_F", handle), "0\r\n");
    EXPECT_EQ(LOADEXTERNALANALYZE(nullptr, "1 2 1 3 1 4", 1, "GAUSS_F", handle), 0);
    EXPECT_TRUE(Results("GAUSS_F", handle).empty());
}

struct DialogCase {
    const char* what;
    // The code the scripted dialog returns, followed by what INITEXTERNALANALYZE must return and
    // whether the edits must be in the block afterwards.
    int ending;
    int expectedResult;
    bool stores;
};

class ExternalAnalysisDialog : public ::testing::TestWithParam<DialogCase> {};

TEST_P(ExternalAnalysisDialog, EndingsStoreAndReport) {
    const DialogCase& c = GetParam();
    Block block;
    ASSERT_EQ(Init(block, "GAUSS_F"), 0);
    TestHost host;
    VexoExtPeakSettings shown{};
    host.dialog = [&](VexoExtPeakSettings& settings) {
        // Taken before the edits, so it holds what the library offered to the user.
        shown = settings;
        // Raises the count to two, moves the second peak to 42 and holds its width. If stored,
        // that peak reads "1 1 1 42 0 1", where the last pair is flag 0 and width 1.
        settings.peakCount = 2;
        settings.initialValues[1][1] = 42;
        settings.freeFlags[1][2] = 0;
        return c.ending;
    };
    EXPECT_EQ(Init(block, "GAUSS_F", &host.table, 0), c.expectedResult);
    EXPECT_EQ(host.dialogsShown, 1);
    EXPECT_EQ(shown.peakCount, 1);
    EXPECT_EQ(shown.initialValues[0][2], 1.0);
    EXPECT_EQ(shown.tolerance, 0.1);
    // After Cancel the saved text is still the default, although the script changed the settings
    // it was given. The edits must therefore reach the block at the ending and not while the
    // dialog is open.
    EXPECT_EQ(Save("GAUSS_F", block.handle),
              c.stores ? "3\r\n0.100000\r\n1 1 1 1 1 1\r\n1 1 1 42 0 1\r\n"
                       : "2\r\n0.100000\r\n1 1 1 1 1 1\r\n");
    EXPECT_TRUE(host.messages.empty());
}

// Close stores the edits like OK but returns -1 like Cancel, so a caller cannot take -1 to mean
// that the settings are unchanged.
INSTANTIATE_TEST_SUITE_P(Endings, ExternalAnalysisDialog,
                         ::testing::Values(DialogCase{"Ok", VEXOEXT_DIALOG_OK, 0, true},
                                           DialogCase{"Close", VEXOEXT_DIALOG_CLOSE, -1, true},
                                           DialogCase{"Cancel", VEXOEXT_DIALOG_CANCEL, -1, false}),
                         [](const auto& param) { return std::string(param.param.what); });

// A dialog that cannot be shown is the one ending that produces a message here; the return value
// alone would look like a cancelled dialog.
TEST(ExternalAnalysisDialogFailure, ReportsUnableToDisplay) {
    Block block;
    TestHost host;
    host.dialog = [](VexoExtPeakSettings&) { return VEXOEXT_DIALOG_FAILED; };
    EXPECT_EQ(Init(block, "GAUSS_F", &host.table, 0), -1);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].caption, "System Error");
    EXPECT_EQ(host.messages[0].text, "Unable to display dialog");
    EXPECT_EQ(host.messages[0].style, VEXOEXT_MESSAGE_ERROR_ICON | VEXOEXT_MESSAGE_SYSTEM_MODAL);
    // Without a window no dialog can be shown, and nothing is said.
    EXPECT_EQ(Init(block, "GAUSS_F", nullptr, 0), -1);
}

TEST(ExternalAnalysisDialogStore, ClampsToleranceAndPeakCount) {
    struct Case {
        double tolerance;
        int peaks;
        const char* saved;
    };
    // The tolerance is kept between 0.01 and 10, and a value that is not a number becomes 0.01.
    // The peak count is kept between 1 and 6. The saved first line is one more than the count: 0
    // peaks becomes 1 and saves 2, and 9 becomes 6 and saves 7.
    for (const Case& c : {Case{50, 1, "2\r\n10.000000\r\n"}, Case{-3, 0, "2\r\n0.010000\r\n"},
                          Case{NAN, 9, "7\r\n0.010000\r\n"}, Case{2.5, 6, "7\r\n2.500000\r\n"}}) {
        Block block;
        VexoExtPeakSettings wanted = SettingsFor({{1, 1, 1}});
        // Both fields are overwritten after SettingsFor, because that helper takes the count from
        // the list and could not ask for 0 or 9 peaks here.
        wanted.tolerance = c.tolerance;
        wanted.peakCount = c.peaks;
        Configure(block, "LOREN_F", wanted);
        // Searching backwards from position 0 can match only at the start, so this checks the
        // first two lines and ignores the peak lines.
        EXPECT_EQ(Save("LOREN_F", block.handle).rfind(c.saved, 0), 0u) << c.tolerance;
    }
}

struct FitCase {
    const char* what;
    bool gaussian;
    std::vector<Peak> truth;
    // Starting values near the truth. The peaks are in the same order as in truth, because the
    // test compares them by index.
    std::vector<Peak> start;
    double from, to;
};

class ExternalAnalysisFit : public ::testing::TestWithParam<FitCase> {};

// Fits exact synthetic data from displaced starting values and reads the answer back through the
// result lines, so the fit, the width conversion and the printing are checked together.
TEST_P(ExternalAnalysisFit, RecoversPositionIntensityAndWidth) {
    const FitCase& c = GetParam();
    const char* name = c.gaussian ? "GAUSS_F" : "LOREN_F";
    Block block;
    Configure(block, name, SettingsFor(c.start, 0.001 * 100));
    Points points = Synthetic(c.gaussian, c.truth, c.from, c.to, 201);
    int peaks = static_cast<int>(c.truth.size());
    // A successful fit returns the number of curves to draw: one for each peak and one for their
    // sum.
    ASSERT_EQ(SETEXTERNALANALYZEFIRST(name, block.handle, 201, points.x.data(), points.y.data()),
              peaks + 1);
    std::vector<Peak> fitted = FittedPeaks(name, block.handle);
    ASSERT_EQ(fitted.size(), c.truth.size());
    // Rounding to six digits can shift a value by up to 5e-6 of its size, so the relative
    // tolerance of 1e-5 leaves room for that. The position uses its absolute value because one
    // case lies at -2, and a negative tolerance would make the check fail.
    for (std::size_t i = 0; i < fitted.size(); ++i) {
        // The result lines carry six significant digits.
        EXPECT_NEAR(fitted[i].intensity, c.truth[i].intensity, 1e-5 * c.truth[i].intensity);
        EXPECT_NEAR(fitted[i].position, c.truth[i].position, 1e-5 * std::fabs(c.truth[i].position));
        EXPECT_NEAR(fitted[i].fwhm, c.truth[i].fwhm, 1e-5 * c.truth[i].fwhm);
    }
}

// The cases cover both models with single peaks and with overlapping ones, where the parameters of
// neighbouring peaks influence each other.
INSTANTIATE_TEST_SUITE_P(
    Peaks, ExternalAnalysisFit,
    ::testing::Values(FitCase{"OneGaussian", true, {{2, 5, 1}}, {{1.8, 5.2, 1.2}}, 0, 10},
                      FitCase{"OneLorentzian", false, {{3, -2, 0.5}}, {{2.5, -1.8, 0.7}}, -6, 2},
                      FitCase{"TwoGaussians",
                              true,
                              {{2, 3, 1}, {1, 6, 2}},
                              {{1.5, 3.3, 1.3}, {1.2, 5.6, 1.5}},
                              0,
                              10},
                      FitCase{"ThreeLorentzians",
                              false,
                              {{1, 2, 0.8}, {2, 5, 1}, {0.5, 8, 0.6}},
                              {{0.8, 2.2, 1}, {1.8, 4.8, 1.2}, {0.6, 8.1, 0.5}},
                              0,
                              10}),
    [](const auto& param) { return std::string(param.param.what); });

// The text matches only if the fit is good to six significant digits: 1.9999999 prints as 2, but
// 1.9999 would print as it is.
TEST(ExternalAnalysisFitEdges, TheSpecifiedGaussianShowsItsValuesExactly) {
    Block block;
    Configure(block, "GAUSS_F", SettingsFor({{1.9, 5.1, 1.1}}));
    Points points = Synthetic(true, {{2, 5, 1}}, 0, 10, 101);
    ASSERT_EQ(
        SETEXTERNALANALYZEFIRST("GAUSS_F", block.handle, 101, points.x.data(), points.y.data()), 2);
    EXPECT_EQ(Results("GAUSS_F", block.handle),
              (std::vector<std::string>{"1:Int= 2", "1:Pos = 5", "1:Width=1"}));
}

// The noise comes from a sine of the index, so it is the same on each run. The bounds are wider
// than for exact data: the intensity may be off by 0.05 in 10, which is half a percent.
TEST(ExternalAnalysisFitEdges, NoisyPeakConvergesNearTheTruth) {
    Block block;
    Configure(block, "LOREN_F", SettingsFor({{8, 4, 3}}));
    Points points = Synthetic(false, {{10, 5, 2}}, 0, 10, 201);
    // Deterministic noise of ±0.05.
    for (std::size_t i = 0; i < points.y.size(); ++i)
        points.y[i] += 0.05 * std::sin(static_cast<double>(i) * 12.9898);
    ASSERT_EQ(
        SETEXTERNALANALYZEFIRST("LOREN_F", block.handle, 201, points.x.data(), points.y.data()), 2);
    std::vector<Peak> fitted = FittedPeaks("LOREN_F", block.handle);
    ASSERT_EQ(fitted.size(), 1u);
    EXPECT_NEAR(fitted[0].intensity, 10, 0.05);
    EXPECT_NEAR(fitted[0].position, 5, 0.01);
    EXPECT_NEAR(fitted[0].fwhm, 2, 0.02);
}

// With all three flags at 0 the fit has nothing to vary and reports failure, although the data and
// starting values are usable.
TEST(ExternalAnalysisFitEdges, EveryParameterFixedFails) {
    Block block;
    VexoExtPeakSettings settings = SettingsFor({{1.9, 5.1, 1.1}});
    settings.freeFlags[0][0] = settings.freeFlags[0][1] = settings.freeFlags[0][2] = 0;
    Configure(block, "GAUSS_F", settings);
    Points points = Synthetic(true, {{2, 5, 1}}, 0, 10, 51);
    EXPECT_EQ(
        SETEXTERNALANALYZEFIRST("GAUSS_F", block.handle, 51, points.x.data(), points.y.data()), -1);
}

TEST(ExternalAnalysisFitEdges, InvalidPointsAreLeftOutAndNoPointFails) {
    Block block;
    Configure(block, "LOREN_F", SettingsFor({{1.9, 5.1, 1.1}}));
    Points points = Synthetic(false, {{2, 5, 1}}, 0, 10, 101);
    // Every x is masked, so no point is left to fit although 101 are passed. The call must fail
    // just as it does for a count of 0.
    std::vector<double> none(101, -1e302);
    EXPECT_EQ(SETEXTERNALANALYZEFIRST("LOREN_F", block.handle, 101, none.data(), points.y.data()),
              -1);
    EXPECT_EQ(SETEXTERNALANALYZEFIRST("LOREN_F", block.handle, 0, nullptr, nullptr), -1);
    // Spoilt points among good ones do not disturb the fit.
    for (std::size_t i = 0; i < 101; i += 10) points.y[i] = i % 20 == 0 ? -1e301 : NAN;
    // The loop spoils 11 of the 101 points, by turns with a masked value and with NaN. Index 50,
    // the top of the peak at x = 5, is among them, and the other 90 points still give the exact
    // answer.
    ASSERT_EQ(
        SETEXTERNALANALYZEFIRST("LOREN_F", block.handle, 101, points.x.data(), points.y.data()), 2);
    EXPECT_EQ(Results("LOREN_F", block.handle),
              (std::vector<std::string>{"1:Int= 2", "1:Pos = 5", "1:Width=1"}));
    // An unknown name returns 0 and not -1, so a caller can tell "not this analysis" from a failed
    // fit.
    EXPECT_EQ(SETEXTERNALANALYZEFIRST("OTHER", block.handle, 101, points.x.data(), points.y.data()),
              0);
}

TEST(ExternalAnalysisFitEdges, HeldParametersKeepTheirInitialValues) {
    Block block;
    VexoExtPeakSettings settings = SettingsFor({{1.9, 5, 1.1}});
    settings.freeFlags[0][1] = 0;  // the position is held at the true value
    Configure(block, "GAUSS_F", settings);
    Points points = Synthetic(true, {{2, 5, 1}}, 0, 10, 101);
    ASSERT_EQ(
        SETEXTERNALANALYZEFIRST("GAUSS_F", block.handle, 101, points.x.data(), points.y.data()), 2);
    EXPECT_EQ(Results("GAUSS_F", block.handle)[1], "1:Pos = 5");
}

// The curves follow the fitted values; at half the FWHM from the position a peak is at half
// its intensity, which pins the width conversions of both models.
TEST(ExternalAnalysisCurves, PeaksSumAndHalfMaximum) {
    for (bool gaussian : {true, false}) {
        const char* name = gaussian ? "GAUSS_F" : "LOREN_F";
        std::vector<Peak> truth{{2, 3, 1.5}, {4, 7, 0.8}};
        Block block;
        Configure(block, name, SettingsFor({{2.1, 3.1, 1.4}, {3.9, 6.9, 0.9}}));
        Points points = Synthetic(gaussian, truth, 0, 10, 301);
        ASSERT_EQ(
            SETEXTERNALANALYZEFIRST(name, block.handle, 301, points.x.data(), points.y.data()), 3);
        // The points lie half a width to each side of the positions: 1.5/2 = 0.75 around 3 and
        // 0.8/2 = 0.4 around 7. The last one, 5, lies between the peaks, where both add to the
        // sum.
        std::vector<double> at{3 - 0.75, 3, 3 + 0.75, 7 - 0.4, 7 + 0.4, 5};
        std::vector<double> first(at.size()), second(at.size()), sum(at.size());
        // Curves 0 and 1 are the single peaks and curve 2, the index after the last peak, is their
        // sum.
        EXPECT_EQ(SETEXTERNALANALYZESECOND(name, block.handle, 0, 6, at.data(), first.data(), 0,
                                           nullptr, nullptr),
                  1);
        EXPECT_EQ(SETEXTERNALANALYZESECOND(name, block.handle, 1, 6, at.data(), second.data(), 0,
                                           nullptr, nullptr),
                  1);
        EXPECT_EQ(SETEXTERNALANALYZESECOND(name, block.handle, 2, 6, at.data(), sum.data(), 0,
                                           nullptr, nullptr),
                  1);
        // The first peak has intensity 2, so it is 1 at both half-width points, and the second
        // with intensity 4 is 2 there. A wrong width conversion in either model would move these
        // values.
        EXPECT_NEAR(first[0], 1.0, 1e-7);
        EXPECT_NEAR(first[1], 2.0, 1e-7);
        EXPECT_NEAR(first[2], 1.0, 1e-7);
        EXPECT_NEAR(second[3], 2.0, 1e-7);
        EXPECT_NEAR(second[4], 2.0, 1e-7);
        for (std::size_t i = 0; i < at.size(); ++i) {
            // The sum is compared almost to the last bit with the two curves from the library, and
            // below more loosely with the true peaks, where the error of the fit also counts.
            EXPECT_DOUBLE_EQ(sum[i], first[i] + second[i]);
            EXPECT_NEAR(sum[i],
                        PeakAt(gaussian, truth[0], at[i]) + PeakAt(gaussian, truth[1], at[i]),
                        1e-7);
        }
        // An index past the sum, a negative index and an unknown name all return 0 and must leave
        // the output alone.
        double untouched = 99;
        EXPECT_EQ(SETEXTERNALANALYZESECOND(name, block.handle, 3, 1, at.data(), &untouched, 0,
                                           nullptr, nullptr),
                  0);
        EXPECT_EQ(SETEXTERNALANALYZESECOND(name, block.handle, -1, 1, at.data(), &untouched, 0,
                                           nullptr, nullptr),
                  0);
        EXPECT_EQ(SETEXTERNALANALYZESECOND("NONE", block.handle, 0, 1, at.data(), &untouched, 0,
                                           nullptr, nullptr),
                  0);
        EXPECT_EQ(untouched, 99);
    }
}

TEST(ExternalAnalysisCurves, UnfittedBlockGivesNoNumbers) {
    Block block;
    ASSERT_EQ(Init(block, "GAUSS_F"), 0);
    // No fit yet: every fitted value is 0, so the width is 0 and the value at the
    // position is no number; it comes out as the missing value.
    double at[2] = {0, 1};
    double values[2] = {7, 7};
    // Index 1 is the sum curve, because the default block has one peak. Drawing before a fit is
    // accepted and returns 1.
    ASSERT_EQ(
        SETEXTERNALANALYZESECOND("GAUSS_F", block.handle, 1, 2, at, values, 0, nullptr, nullptr),
        1);
    EXPECT_EQ(values[0], VEXOEXT_MISSING_VALUE);
    // One unit away, the distance divided by the zero width is infinite and the exponential falls
    // to 0, so this element is an ordinary zero.
    EXPECT_EQ(values[1], 0.0);
}

// The fitted values at full precision are the numbers the result lines print.
TEST(ExternalAnalysisPeaks, FittedValuesAreThoseOfTheResultLines) {
    for (bool gaussian : {true, false}) {
        const char* name = gaussian ? "GAUSS_F" : "LOREN_F";
        std::vector<Peak> truth{{2, 3, 1.5}, {4, 7, 0.8}};
        Block block;
        Configure(block, name, SettingsFor({{2.1, 3.1, 1.4}, {3.9, 6.9, 0.9}}));
        Points points = Synthetic(gaussian, truth, 0, 10, 301);
        ASSERT_EQ(
            SETEXTERNALANALYZEFIRST(name, block.handle, 301, points.x.data(), points.y.data()), 3);
        // There is room for the largest number of peaks, three values each. Filling it with 99
        // makes any slot the call did not write easy to see.
        double values[VEXOEXT_MAX_PEAKS * VEXOEXT_PEAK_PARAMETERS];
        std::fill(std::begin(values), std::end(values), 99.0);
        ASSERT_EQ(
            EXTERNALANALYZEPEAKS(name, &block.handle, values, static_cast<int>(std::size(values))),
            2);
        std::vector<std::string> lines = Results(name, block.handle);
        ASSERT_EQ(lines.size(), 6u);
        const char* labels[] = {":Int= ", ":Pos = ", ":Width="};
        for (int peak = 0; peak < 2; ++peak) {
            for (int parameter = 0; parameter < VEXOEXT_PEAK_PARAMETERS; ++parameter) {
                // Values lie peak by peak, so the width of the second peak is at 1*3 + 2 = 5.
                const double value = values[peak * VEXOEXT_PEAK_PARAMETERS + parameter];
                char printed[64];
                // Printing with the format of the result lines and comparing the text shows that
                // both calls report the same number. The checks against the truth below then use
                // the full precision that the text drops.
                std::snprintf(printed, sizeof printed, "%d%s%g", peak + 1, labels[parameter],
                              value);
                EXPECT_EQ(lines[static_cast<std::size_t>(peak * 3 + parameter)], printed);
            }
            const Peak& t = truth[static_cast<std::size_t>(peak)];
            EXPECT_NEAR(values[peak * 3 + VEXOEXT_PEAK_INTENSITY], t.intensity, 1e-7);
            EXPECT_NEAR(values[peak * 3 + VEXOEXT_PEAK_POSITION], t.position, 1e-7);
            EXPECT_NEAR(values[peak * 3 + VEXOEXT_PEAK_WIDTH], t.fwhm, 1e-7);
        }
        // Two peaks take slots 0 to 5, so slot 6 is the first that must stay as it was.
        EXPECT_EQ(values[6], 99.0) << "nothing past the fitted peaks";

        // Only whole peaks are written; the count comes back whatever the room.
        double room[4] = {7, 7, 7, 7};
        // Four slots hold one peak of three values, and the fourth must stay at 7. The count is
        // still 2, so a caller can ask with no buffer first and then make one of the right size.
        EXPECT_EQ(EXTERNALANALYZEPEAKS(name, &block.handle, room, 4), 2);
        EXPECT_EQ(room[0], values[0]);
        EXPECT_EQ(room[2], values[2]);
        EXPECT_EQ(room[3], 7.0);
        EXPECT_EQ(EXTERNALANALYZEPEAKS(name, &block.handle, nullptr, 0), 2);
    }
}

TEST(ExternalAnalysisPeaks, NothingWithoutAFitOrForAnUnknownName) {
    Block block;
    ASSERT_EQ(Init(block, "GAUSS_F"), 0);
    double values[3] = {7, 7, 7};
    // A block with settings but no fit gives 0 peaks, although its settings name one.
    EXPECT_EQ(EXTERNALANALYZEPEAKS("GAUSS_F", &block.handle, values, 3), 0) << "not fitted";
    Points points = Synthetic(true, {{1.2, 0.8, 1.3}}, -3, 5, 81);
    // The fit starts from the default settings, where intensity, position and width are all 1,
    // close enough to 1.2, 0.8 and 1.3.
    ASSERT_EQ(
        SETEXTERNALANALYZEFIRST("GAUSS_F", block.handle, 81, points.x.data(), points.y.data()), 2);
    // The block is fitted by now, so a result of 0 can come only from the name.
    for (const char* name : {"OTHER", "gauss_f", "", static_cast<const char*>(nullptr)})
        EXPECT_EQ(EXTERNALANALYZEPEAKS(name, &block.handle, values, 3), 0)
            << (name ? name : "null");
    EXPECT_EQ(EXTERNALANALYZEPEAKS("GAUSS_F", nullptr, values, 3), 0);
    unsigned char small[16] = {};
    VexoExtBlock refused{small, sizeof small};
    EXPECT_EQ(EXTERNALANALYZEPEAKS("GAUSS_F", &refused, values, 3), 0);
    VexoExtBlock empty{nullptr, 0};
    EXPECT_EQ(EXTERNALANALYZEPEAKS("GAUSS_F", &empty, values, 3), 0);
    // None of the refused calls above has written to the buffer, so the values read next come from
    // the accepted call.
    EXPECT_EQ(values[0], 7.0);
    EXPECT_EQ(EXTERNALANALYZEPEAKS("GAUSS_F", &block.handle, values, 3), 1);
    EXPECT_NEAR(values[VEXOEXT_PEAK_WIDTH], 1.3, 1e-7);
}

TEST(ExternalAnalysisLines, ThreePeaksRoundTrip) {
    Block block;
    // The values are chosen for their printed form: 1e-7 and 1e6 are saved with an exponent, and
    // both a negative and a zero position occur. Two flags are cleared so that a mix of flags
    // makes the trip as well.
    VexoExtPeakSettings settings = SettingsFor({{2, 3.5, 1.25}, {1e-7, -4, 0.5}, {1e6, 0, 2}}, 0.5);
    settings.freeFlags[1][0] = 0;
    settings.freeFlags[2][2] = 0;
    Configure(block, "GAUSS_F", settings);
    std::string saved = Save("GAUSS_F", block.handle);
    EXPECT_EQ(saved,
              "4\r\n0.500000\r\n1 2 1 3.5 1 1.25\r\n0 1e-07 1 -4 1 0.5\r\n1 1e+06 1 0 0 2\r\n");

    Block loaded;
    ASSERT_EQ(Init(loaded, "GAUSS_F"), 0);
    std::vector<std::string> lines;
    // Skips the first line, which is the count and is not passed to the load call. For "4\r\n" the
    // search finds 1, so the first line to load starts at 3.
    std::size_t start = saved.find("\r\n") + 2;
    for (std::size_t end; (end = saved.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(saved.substr(start, end - start));
    ASSERT_EQ(lines.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(LOADEXTERNALANALYZE(nullptr, lines[static_cast<std::size_t>(i)].c_str(), i,
                                      "GAUSS_F", loaded.handle),
                  1);
    EXPECT_EQ(Save("GAUSS_F", loaded.handle), saved);
}

// The saved 0 tells a reader that no lines follow. Loading under an unknown name must leave the
// block at its defaults.
TEST(ExternalAnalysisLines, UnknownNameWritesZeroAndLoadsNothing) {
    Block block;
    ASSERT_EQ(Init(block, "GAUSS_F"), 0);
    EXPECT_EQ(Save("OTHER", block.handle), "0\r\n");
    EXPECT_EQ(LOADEXTERNALANALYZE(nullptr, "5", 0, "OTHER", block.handle), 0);
    EXPECT_EQ(Save("GAUSS_F", block.handle), "2\r\n0.100000\r\n1 1 1 1 1 1\r\n");
}

TEST(ExternalAnalysisLines, BadLinesChangeOnlyWhatConverts) {
    struct Case {
        const char* line;
        int index;
        int result;
        const char* saved;
    };
    // A peak line is read from left to right until a field does not convert, and the fields not
    // reached keep their values: "0 7 1 x 0 9" changes the first three. Any non-zero flag is
    // stored as 1, so 5 and -3 both save as 1. An integer that is too large stops the line at
    // once, while a real number that is too large becomes infinity. Index 2 adds a second peak,
    // and 7 and -1 are refused because peak lines run from 1 to 6.
    const Case cases[] = {
        {"garbage", 0, 1, "2\r\n0.000000\r\n1 1 1 1 1 1\r\n"},
        {"  2.5e-1xyz", 0, 1, "2\r\n0.250000\r\n1 1 1 1 1 1\r\n"},
        {"garbage", 1, 1, "2\r\n0.100000\r\n1 1 1 1 1 1\r\n"},
        {"0 7 1 x 0 9", 1, 1, "2\r\n0.100000\r\n0 7 1 1 1 1\r\n"},
        {"5 2 -3 4 1 1e999", 1, 1, "2\r\n0.100000\r\n1 2 1 4 1 inf\r\n"},
        {"99999999999 2", 1, 1, "2\r\n0.100000\r\n1 1 1 1 1 1\r\n"},
        {"1 2 1 3 1 4", 2, 1, "3\r\n0.100000\r\n1 1 1 1 1 1\r\n1 2 1 3 1 4\r\n"},
        {"1 2 1 3 1 4", 7, 0, "2\r\n0.100000\r\n1 1 1 1 1 1\r\n"},
        {"1 2 1 3 1 4", -1, 0, "2\r\n0.100000\r\n1 1 1 1 1 1\r\n"},
    };
    // Each case gets a new default block, so the saved text shows the effect of that one line.
    for (const Case& c : cases) {
        Block block;
        ASSERT_EQ(Init(block, "LOREN_F"), 0);
        EXPECT_EQ(LOADEXTERNALANALYZE(nullptr, c.line, c.index, "LOREN_F", block.handle), c.result)
            << c.line;
        EXPECT_EQ(Save("LOREN_F", block.handle), c.saved) << c.line << " @" << c.index;
    }
}

TEST(ExternalAnalysisLines, LongLineIsReadSafely) {
    Block block;
    ASSERT_EQ(Init(block, "GAUSS_F"), 0);
    // A number of 100000 digits overflows to infinity, and the fields behind it keep their default
    // of 1. The line is far longer than any a save produces, so its length must not be taken for
    // granted.
    std::string line = "1 " + std::string(100000, '7');
    EXPECT_EQ(LOADEXTERNALANALYZE(nullptr, line.c_str(), 1, "GAUSS_F", block.handle), 1);
    EXPECT_EQ(Save("GAUSS_F", block.handle), "2\r\n0.100000\r\n1 inf 1 1 1 1\r\n");
    EXPECT_EQ(LOADEXTERNALANALYZE(nullptr, nullptr, 1, "GAUSS_F", block.handle), 0);
}

TEST(ExternalAnalysisLines, FailedWriteIsReported) {
    Block block;
    ASSERT_EQ(Init(block, "GAUSS_F"), 0);
    // A writer that returns 0 stands for a failed write, such as a full disk. The save passes the
    // failure on as 0, and a null writer gets the same answer.
    VexoExtWriter failing{nullptr, [](void*, const char*, std::size_t) { return 0; }};
    EXPECT_EQ(SAVEEXTERNALANALYZE(nullptr, &failing, "GAUSS_F", block.handle), 0);
    EXPECT_EQ(SAVEEXTERNALANALYZE(nullptr, nullptr, "GAUSS_F", block.handle), 0);
}

}  // namespace
