// The axis dialog and its two sub-dialogs as models: fields, conversions, the
// same-as coupling, the next-axis order, the three endings, the label font,
// and what follows the dialog (recomputation, pictures, linked graphs).
#include "dialogs/axis_dialog.h"

#include <gtest/gtest.h>

#include "dialogs/axis_tick_dialogs.h"
#include "graphset/graph_set.h"
#include "platform/scripted_services.h"
#include "render/painting.h"
#include "tests/platform/temp_directory.h"
#include "tests/support/counting_view.h"

namespace vexo {
namespace {

// Drops the cached pictures as the shell's view does, so that a paint renders the body again.
class AxisView final : public test::CountingView {
  public:
    void InvalidatePictures() override {
        CountingView::InvalidatePictures();
        // The qualification is needed: inside this method the bare name would find the method
        // itself and recurse without end.
        vexo::InvalidatePictures();
    }
};

template <typename Model>
Model& As(DialogModel& model) {
    return dynamic_cast<Model&>(model);
}

// Starts each test with one graph holding one data entry, and with a set that owns the graphs, so
// the steps after the dialog can be followed through to the entry, the picture cache and the view.
class AxisDialogTest : public ::testing::Test {
  protected:
    AxisDialogTest() : set(services, view, dir / "vexowin") {
        set.AddGraph();
        MarkPicturesValid();
        Graph& graph = *set.Current();
        // From here the graph counts as unchanged, the entry needs no recomputation and the
        // pictures are valid, so a flag that differs later was altered by the test itself or by
        // the dialog.
        graph.unchanged = 1;
        NewDataEntry(graph, services, "a.dat", 0, -1, 0, 0);
        graph.entry(0).recomputePending = 0;
        // Taken last, so repaints caused by the setup are left out; tests compare with this number
        // plus one.
        repaintsBefore = view.repaints;
    }
    Graph& graph() { return *set.Current(); }
    // Queues one script for the next dialog.
    void Then(std::function<DialogEnding(DialogModel&)> script) {
        // Scripts are used in the order dialogs appear. A sub-dialog opened from within a script
        // takes the next one in the queue.
        services.dialogScripts.push_back(std::move(script));
    }

    testing::TempDirectory dir;
    ScriptedServices services;
    AxisView view;
    // Has to stay below the directory, the services and the view, since it is constructed from
    // them.
    GraphSet set;
    int repaintsBefore = 0;
};

TEST_F(AxisDialogTest, FillsTheFieldsCaptionAndLabelsOfTheAxis) {
    Axis& x = graph().axes[kAxisX];
    x.from = 0.5;
    x.to = 1e6;
    x.increment = 2.5e-7;
    x.division = 4;
    x.scaleType = 3;
    x.draw = 0;
    x.autoStep = 0;
    graph().axes[kAxisY].sameAs = 0;
    AxisDialog dialog(services, graph(), set.axisLinks, kAxisX);
    // Expected texts are written as raw CP932 bytes, the encoding the model uses, with the
    // readable form beside them.
    EXPECT_EQ(dialog.caption, "X\x8e\xb2");                                      // "X軸"
    EXPECT_EQ(*dialog.Label(kAxisSameAs), "U\x8e\xb2\x82\xe0\x93\xaf\x82\xb6");  // "U軸も同じ"
    EXPECT_EQ(*dialog.Label(kAxisNext), "&Y\x8e\xb2\x82\xcc\x90\xdd\x92\xe8");   // "&Y軸の設定"
    EXPECT_EQ(*dialog.Text(kAxisFrom), "0.5");
    // Numbers come out in the short general form, so 1e6 turns into an exponent and 0.5 does not.
    EXPECT_EQ(*dialog.Text(kAxisTo), "1e+06");
    EXPECT_EQ(*dialog.Text(kAxisIncrement), "2.5e-07");
    EXPECT_EQ(*dialog.Text(kAxisDivision), "4");
    // The radio buttons share one field, and each carries the value it stands for. A button is on
    // when the two are equal, so 3 here means the plain logarithmic one.
    EXPECT_EQ(*dialog.Radio(kAxisLogPlain)->field, 3);
    EXPECT_EQ(dialog.Radio(kAxisLogPlain)->value, 3);
    EXPECT_EQ(dialog.Radio(kAxisLinear)->value, 0);
    // An identifier without a radio button gives an empty result, which callers can test before
    // following the pointer.
    EXPECT_FALSE(dialog.Radio(522).has_value());
    EXPECT_FALSE(*dialog.Check(kAxisDraw));
    EXPECT_FALSE(*dialog.Check(kAxisAutoStep));
    EXPECT_TRUE(*dialog.Check(kAxisSameAs));
    EXPECT_TRUE(dialog.Enabled(kAxisSameAs));
}

TEST_F(AxisDialogTest, UAndRShowTheCouplingDisabled) {
    graph().axes[kAxisX].sameAs = 0;
    graph().axes[kAxisY].sameAs = 0;
    AxisDialog u(services, graph(), set.axisLinks, kAxisU);
    EXPECT_EQ(u.caption, "U\x8e\xb2");
    // The coupling belongs to X and Y. U and R show their partner's box for information, but it
    // cannot be changed from their side.
    EXPECT_EQ(*u.Label(kAxisSameAs), "X\x8e\xb2\x82\xe0\x93\xaf\x82\xb6");  // "X軸も同じ"
    EXPECT_FALSE(u.Enabled(kAxisSameAs));
    AxisDialog r(services, graph(), set.axisLinks, kAxisR);
    EXPECT_EQ(*r.Label(kAxisSameAs), "Y\x8e\xb2\x82\xe0\x93\xaf\x82\xb6");  // "Y軸も同じ"
    EXPECT_FALSE(r.Enabled(kAxisSameAs));
    // R is the last stop, so its button leads back to X.
    EXPECT_EQ(*r.Label(kAxisNext), "&X\x8e\xb2\x82\xcc\x90\xdd\x92\xe8");
}

TEST_F(AxisDialogTest, TargetAndNextAxisFollowTheSameAsFlags) {
    // A coupled axis has no settings of its own to open: with X coupled, U opens X and the button
    // goes from Y straight to R. With both coupled only X and Y take turns.
    const struct {
        Flag xSame, ySame;
        int opensU, opensR;
        std::vector<int> order;  // next-axis steps from X
    } cases[] = {
        {0, 0, kAxisU, kAxisR, {kAxisY, kAxisU, kAxisR, kAxisX}},
        {1, 0, kAxisX, kAxisR, {kAxisY, kAxisR, kAxisX}},
        {0, 1, kAxisU, kAxisY, {kAxisY, kAxisU, kAxisX}},
        {1, 1, kAxisX, kAxisY, {kAxisY, kAxisX}},
    };
    for (const auto& c : cases) {
        graph().axes[kAxisX].sameAs = c.xSame;
        graph().axes[kAxisY].sameAs = c.ySame;
        EXPECT_EQ(AxisDialogTarget(graph(), kAxisU), c.opensU);
        EXPECT_EQ(AxisDialogTarget(graph(), kAxisR), c.opensR);
        EXPECT_EQ(AxisDialogTarget(graph(), kAxisX), kAxisX);
        std::vector<int> order;
        int axis = kAxisX;
        // Follows the button until it returns to X; this ends only because each combination of
        // flags forms a ring through X.
        do {
            axis = NextAxisOf(graph(), axis);
            order.push_back(axis);
        } while (axis != kAxisX);
        EXPECT_EQ(order, c.order) << c.xSame << c.ySame;
    }
}

TEST_F(AxisDialogTest, UAxisCommandOpensXAndTheButtonGoesXYR) {
    graph().axes[kAxisX].sameAs = 1;
    graph().axes[kAxisY].sameAs = 0;
    std::vector<int> shown;
    Then([&](DialogModel& model) {
        auto& dialog = As<AxisDialog>(model);
        // Three presses complete the ring X, Y, R and back to X; the axis is noted before each
        // press and once after the last.
        for (int i = 0; i < 3; ++i) {
            shown.push_back(dialog.CurrentAxis());
            dialog.Press(kAxisNext);
        }
        shown.push_back(dialog.CurrentAxis());
        return DialogEnding::Cancel;
    });
    EXPECT_EQ(OpenAxisDialog(set, services, view, kAxisU), 0);
    EXPECT_EQ(shown, (std::vector<int>{kAxisX, kAxisY, kAxisR, kAxisX}));
    // One dialog serves all the axes: the button refills it and does not open another.
    EXPECT_EQ(services.dialogsShown, std::vector<std::string>{"SET_SCALE"});
}

TEST_F(AxisDialogTest, NextAxisStoresTheAxisLeftEvenWhenThenCancelled) {
    Then([](DialogModel& model) {
        auto& dialog = As<AxisDialog>(model);
        dialog.SetText(kAxisFrom, "-5");
        dialog.SetText(kAxisTo, "abc");  // not a number: 0
        *dialog.Radio(kAxisInverse)->field = dialog.Radio(kAxisInverse)->value;
        // The press writes the fields to X and then loads Y, so what was typed for X is in the
        // graph before the dialog ends.
        dialog.Press(kAxisNext);
        EXPECT_EQ(dialog.CurrentAxis(), kAxisY);
        EXPECT_EQ(*dialog.Text(kAxisFrom), "0");  // Y's own values
        // Typed for Y but never stored, because Cancel follows without another press.
        dialog.SetText(kAxisFrom, "77");
        return DialogEnding::Cancel;
    });
    // The result is that of Cancel, 0, although X has changed; the result alone does not tell a
    // caller whether the graph was touched.
    EXPECT_EQ(OpenAxisDialog(set, services, view, kAxisX), 0);
    EXPECT_EQ(graph().axes[kAxisX].from, -5);
    EXPECT_EQ(graph().axes[kAxisX].to, 0);
    EXPECT_EQ(graph().axes[kAxisX].scaleType, 2);
    EXPECT_EQ(graph().axes[kAxisY].from, 0);  // the cancelled axis stays
    // The button counts as a change: the steps after the dialog run.
    EXPECT_EQ(graph().unchanged, 0);
    EXPECT_EQ(graph().entry(0).recomputePending, 1);
    EXPECT_EQ(view.repaints, repaintsBefore + 1);
}

TEST_F(AxisDialogTest, ThreeEndings) {
    // Ok stores and sets off the later steps. Close stores the 10 but returns 0 and leaves the
    // graph marked unchanged, with no recomputation. Cancel keeps the 100.
    const struct {
        DialogEnding ending;
        int result;
        double storedTo;
        Flag unchanged;
    } cases[] = {
        {DialogEnding::Ok, 1, 10, 0},
        {DialogEnding::Close, 0, 10, 1},  // stored, but nothing follows
        {DialogEnding::Cancel, 0, 100, 1},
    };
    for (const auto& c : cases) {
        // The Ok and Close cases leave 10 behind and Ok clears the mark, so all three values are
        // put back before each pass.
        graph().axes[kAxisX].to = 100;
        graph().unchanged = 1;
        graph().entry(0).recomputePending = 0;
        Then([&](DialogModel& model) {
            As<AxisDialog>(model).SetText(kAxisTo, "10");
            return c.ending;
        });
        EXPECT_EQ(OpenAxisDialog(set, services, view, kAxisX), c.result);
        EXPECT_EQ(graph().axes[kAxisX].to, c.storedTo);
        EXPECT_EQ(graph().unchanged, c.unchanged);
        EXPECT_EQ(graph().entry(0).recomputePending, c.unchanged == 0 ? 1 : 0);
    }
}

TEST_F(AxisDialogTest, StoresDivisionAndFlagsWithClamping) {
    Then([](DialogModel& model) {
        auto& dialog = As<AxisDialog>(model);
        // The division is kept in 16 bits and stops at 32767 without wrapping round.
        dialog.SetText(kAxisDivision, "70000");
        // Too large for a double: it is stored as the largest finite value, so no infinity reaches
        // the scale.
        dialog.SetText(kAxisIncrement, "1e999");
        *dialog.Check(kAxisDraw) = false;
        *dialog.Check(kAxisAutoStep) = false;
        *dialog.Check(kAxisSameAs) = false;
        *dialog.Check(kAxisLink) = true;
        return DialogEnding::Ok;
    });
    EXPECT_EQ(OpenAxisDialog(set, services, view, kAxisX), 1);
    const Axis& x = graph().axes[kAxisX];
    EXPECT_EQ(x.division, 32767);
    EXPECT_EQ(x.increment, std::numeric_limits<double>::max());
    EXPECT_EQ(x.draw, 0);
    EXPECT_EQ(x.autoStep, 0);
    EXPECT_EQ(x.sameAs, 0);
    // Links are not kept in the axis but in the graph set, one flag per axis with X first, because
    // they concern all its graphs.
    EXPECT_EQ(set.axisLinks, (std::array<Flag, 4>{1, 0, 0, 0}));
}

TEST_F(AxisDialogTest, OkDeletesTheCachedPictureAndRepaints) {
    // The content does not matter: a picture that exists is enough to see it deleted.
    struct Picture : CachedPicture {};
    graph().picture = std::make_unique<Picture>();
    Then([](DialogModel&) { return DialogEnding::Ok; });
    OpenAxisDialog(set, services, view, kAxisY);
    EXPECT_EQ(graph().picture, nullptr);
    EXPECT_EQ(view.repaints, repaintsBefore + 1);
    EXPECT_TRUE(PictureCacheValid());  // a single graph: the others need no new picture
}

TEST_F(AxisDialogTest, DialogThatCannotBeShownIsReported) {
    Then([](DialogModel&) { return DialogEnding::Failed; });
    // The result is the same as for Cancel; the message and the unchanged mark below show that the
    // failure was reported and nothing else followed.
    EXPECT_EQ(OpenAxisDialog(set, services, view, kAxisX), 0);
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].caption, "System Error");
    EXPECT_EQ(services.messages[0].text, "Unable to display dialog");
    EXPECT_EQ(graph().unchanged, 1);
}

TEST_F(AxisDialogTest, LabelFontAndColourAreStoredWithTheFields) {
    FontChoice font;
    font.lfHeight = -30;
    font.lfWeight = 700;
    font.lfFaceName = "Arial";
    // Cancel comes first on purpose: the second font request then shows what the axis offers after
    // a cancelled choice, which must still be the original font.
    for (DialogEnding ending : {DialogEnding::Cancel, DialogEnding::Ok}) {
        // The press uses up one queued answer, so each pass needs its own.
        services.QueueFont(font, 0x0000FF);
        Then([&](DialogModel& model) {
            auto& dialog = As<AxisDialog>(model);
            dialog.Press(kAxisFont);
            EXPECT_EQ(dialog.labelFont.lfFaceName, "Arial");
            EXPECT_EQ(dialog.labelColor, 0x0000FFu);
            return ending;
        });
        OpenAxisDialog(set, services, view, kAxisX);
    }
    ASSERT_EQ(services.fontRequests.size(), 2u);
    EXPECT_EQ(services.fontRequests[0].font.lfFaceName, "Times New Roman");
    EXPECT_EQ(services.fontRequests[1].font.lfFaceName, "Times New Roman");  // Cancel kept none
    const Axis& x = graph().axes[kAxisX];
    EXPECT_EQ(x.labelFont.lfFaceName, "Arial");
    EXPECT_EQ(x.labelFont.lfHeight, -30);
    EXPECT_EQ(x.labelFont.lfWeight, 700);
    EXPECT_EQ(x.labelColor, 0x0000FFu);
}

TEST_F(AxisDialogTest, LinkedXAxesCopyRangeStepAndTypeButNotStyles) {
    set.AddGraph();  // graph 1 becomes current
    // The names run against the index: the older graph, which receives the values, is called
    // second, and the current one, whose dialog opens, is called first.
    Graph& second = set.At(0);
    Graph& first = set.At(1);
    ASSERT_EQ(&first, set.Current());
    second.axes[kAxisX].majorTicks.length = 999;
    second.axes[kAxisX].labelColor = 0x123456;
    second.axes[kAxisY].from = -7;
    second.unchanged = 1;
    second.entry(0).recomputePending = 0;
    // Only X is linked; the Y values set in both graphs must therefore stay different.
    set.axisLinks = {1, 0, 0, 0};
    // Marked valid just before the dialog, so the invalid cache found at the end results from the
    // linked graph's change.
    MarkPicturesValid();
    Then([](DialogModel& model) {
        auto& dialog = As<AxisDialog>(model);
        dialog.SetText(kAxisFrom, "0");
        dialog.SetText(kAxisTo, "10");
        dialog.SetText(kAxisIncrement, "2");
        dialog.SetText(kAxisDivision, "5");
        *dialog.Radio(kAxisLog)->field = 1;
        *dialog.Check(kAxisAutoStep) = false;
        dialog.labelColor = 0xFF;
        return DialogEnding::Ok;
    });
    // Styles of the current graph's X that must not travel.
    first.axes[kAxisX].majorTicks.length = 111;
    // Set after the script is queued but before the dialog opens, so the dialog already works with
    // these values.
    first.axes[kAxisY].from = 42;
    int modified = 0;
    // The callback runs once for the whole action, although two graphs have changed.
    EXPECT_EQ(OpenAxisDialog(set, services, view, kAxisX, [&] { ++modified; }), 1);
    EXPECT_EQ(modified, 1);
    const Axis& x = second.axes[kAxisX];
    EXPECT_EQ(x.from, 0);
    EXPECT_EQ(x.to, 10);
    EXPECT_EQ(x.increment, 2);
    EXPECT_EQ(x.division, 5);
    EXPECT_EQ(x.scaleType, 1);
    EXPECT_EQ(x.autoStep, 0);
    // 999 survives against the current graph's 111, and the label colour against 0xFF: range, step
    // and type travel, the look of the axis does not.
    EXPECT_EQ(x.majorTicks.length, 999);
    EXPECT_EQ(x.labelColor, 0x123456u);
    EXPECT_EQ(second.axes[kAxisY].from, -7);  // Y is not linked
    // The linked graph goes through the same later steps as the current one: it is marked as
    // changed and its entry waits for recomputation.
    EXPECT_EQ(second.unchanged, 0);
    EXPECT_EQ(second.entry(0).recomputePending, 1);
    EXPECT_FALSE(PictureCacheValid());
}

TEST_F(AxisDialogTest, UnlinkedGraphsStayAsTheyWereWhilePicturesAreValid) {
    set.AddGraph();
    Graph& other = set.At(0);
    other.unchanged = 1;
    other.entry(0).recomputePending = 0;
    MarkPicturesValid();
    Then([](DialogModel& model) {
        As<AxisDialog>(model).SetText(kAxisTo, "10");
        return DialogEnding::Ok;
    });
    // No link is set here, so the other graph keeps its original 100 and the shared pictures stay
    // valid.
    OpenAxisDialog(set, services, view, kAxisX);
    EXPECT_EQ(other.axes[kAxisX].to, 100);
    EXPECT_EQ(other.unchanged, 1);
    EXPECT_EQ(other.entry(0).recomputePending, 0);
    EXPECT_TRUE(PictureCacheValid());
}

// --- "SetScaleSub1" -------------------------------------------------------------

TEST_F(AxisDialogTest, TickMarksShowAndReadMillimetres) {
    Axis& x = graph().axes[kAxisX];
    // Lengths and widths are kept in hundredths of a millimetre: 1234 is shown as "12.34", 1230 as
    // "12.3" and 10000 as "100".
    x.majorTicks.length = 1234;
    x.minorTicks.line.width = 1230;
    x.rangeEnd = 10000;
    x.crossing = -1;
    TickMarksDialog dialog(services);
    dialog.Fill(x);
    EXPECT_EQ(dialog.caption, "\x96\xda\x90\xb7\x90\xfc\x82\xcc\x90\xdd\x92\xe8");
    EXPECT_EQ(*dialog.Text(kMajorLength), "12.34");
    EXPECT_EQ(*dialog.Text(kMinorWidth), "12.3");
    EXPECT_EQ(*dialog.Text(kMajorPitch), "3");
    EXPECT_EQ(*dialog.Text(kRangeEnd), "100");
    // The list is shifted by one against the stored number: the automatic choice -1 is row 0, and
    // row 3 chosen below is stored as 2.
    EXPECT_EQ(*dialog.Choice(kCrossing), 0);
    EXPECT_EQ(dialog.ChoiceItems(kCrossing).size(), 21u);
    EXPECT_EQ(dialog.ChoiceItems(kCrossing)[0], "\x82\xa8\x82\xdc\x82\xa9\x82\xb9");
    EXPECT_EQ(dialog.ChoiceItems(kMajorLineType).size(), 6u);

    dialog.SetText(kMajorLength, "1.5");
    // Negative lengths are allowed and keep their sign: -0.25 becomes -25.
    dialog.SetText(kMinorLength, "-0.25");
    dialog.SetText(kMajorWidth, "400");
    dialog.SetText(kRangeStart, "12.5");
    *dialog.Choice(kCrossing) = 3;
    *dialog.Choice(kMinorLineType) = 4;
    *dialog.Check(kMajorOutside) = true;
    *dialog.Check(kLineLimited) = true;
    dialog.Store(x);
    EXPECT_EQ(x.majorTicks.length, 150);
    EXPECT_EQ(x.minorTicks.length, -25);
    // 400 would be 40000 hundredths and is held at 32767.
    EXPECT_EQ(x.majorTicks.line.width, 32767);
    EXPECT_EQ(x.rangeStart, 1250);
    EXPECT_EQ(x.crossing, 2);
    EXPECT_EQ(x.minorTicks.lineType, 4);
    EXPECT_EQ(x.majorTicks.outside, 1);
    EXPECT_EQ(x.lineLimited, 1);
}

TEST_F(AxisDialogTest, TickColourButtonsUseTheColourChooser) {
    Axis& x = graph().axes[kAxisX];
    // With an empty queue the dialog counts as cancelled, so nothing is stored before the real run
    // below.
    ASSERT_EQ(OpenTickMarksDialog(services, x), 0);  // no script: cancelled
    Then([&](DialogModel& model) {
        auto& dialog = As<TickMarksDialog>(model);
        dialog.Press(kMinorColour);
        return DialogEnding::Ok;
    });
    services.QueueColour(0x00FF00);
    EXPECT_EQ(OpenTickMarksDialog(services, x), 1);
    EXPECT_EQ(x.minorTicks.line.color, 0x00FF00u);
    // Each button recolours its own tick marks; the major ones keep their 0.
    EXPECT_EQ(x.majorTicks.line.color, 0u);
}

TEST_F(AxisDialogTest, SubDialogStoresStayWhenTheAxisDialogIsCancelled) {
    Then([&](DialogModel& model) {
        auto& dialog = As<AxisDialog>(model);
        dialog.SetText(kAxisTo, "55");
        // Opens the sub-dialog during the press, so it is finished and stored before the next line
        // runs.
        dialog.Press(kAxisTickMarks);
        dialog.Press(kAxisTickLabels);
        return DialogEnding::Cancel;
    });
    Then([](DialogModel& model) {
        As<TickMarksDialog>(model).SetText(kMajorLength, "1.5");
        return DialogEnding::Close;  // the close box stores too
    });
    Then([](DialogModel& model) {
        As<TickLabelsDialog>(model).SetText(kLabelInterval, "3");
        return DialogEnding::Cancel;
    });
    OpenAxisDialog(set, services, view, kAxisX);
    EXPECT_EQ(services.dialogsShown,
              (std::vector<std::string>{"SET_SCALE", "SetScaleSub1", "SetScaleSub2"}));
    // The sub-dialog writes straight into the graph's axis, so cancelling the outer dialog does
    // not take its values back; the outer dialog's own 55 is lost.
    EXPECT_EQ(graph().axes[kAxisX].majorTicks.length, 150);
    EXPECT_EQ(graph().axes[kAxisX].labelInterval, 1);  // that one was cancelled
    EXPECT_EQ(graph().axes[kAxisX].to, 100);
}

// --- "SetScaleSub2" -------------------------------------------------------------

TEST_F(AxisDialogTest, TickLabelsShowTheFirstLabelFromOne) {
    Axis& y = graph().axes[kAxisY];
    // Stored from 0 and shown from 1, so 2 appears as "3".
    y.firstLabel = 2;
    y.labelCount = -1;
    y.intDigits = 3;
    y.labelShiftX = -25;
    // The shared zero belongs to the graph and not to an axis, which is why Fill() takes the graph
    // and an axis number.
    graph().sharedZero = 1;
    TickLabelsDialog dialog;
    dialog.Fill(graph(), kAxisY);
    EXPECT_EQ(*dialog.Text(kFirstLabel), "3");
    EXPECT_EQ(*dialog.Text(kLabelCount), "-1");
    EXPECT_EQ(*dialog.Text(kLabelShiftX), "-0.25");
    EXPECT_EQ(*dialog.Choice(kIntDigits), 3);
    EXPECT_TRUE(*dialog.Check(kSharedZero));
    EXPECT_EQ(dialog.ChoiceItems(kDecDigits).size(), 9u);
}

TEST_F(AxisDialogTest, TickLabelTextsReadAsTheDialogSays) {
    // A count that starts with a or A, even after a blank, and a negative one are stored as -1;
    // other unreadable text gives 0. An interval below 1 becomes 1. The first label loses one and
    // never falls below 0: "99999" is held at 32767 and stored as 32766, "-3" as 0.
    const struct {
        const char* count;
        const char* interval;
        const char* first;
        std::int16_t storedCount, storedInterval, storedFirst;
    } cases[] = {
        {"auto", "0", "0", -1, 1, 0}, {"All", "-4", "-3", -1, 1, 0},
        {"5", "2", "1", 5, 2, 0},     {"-7", "3", "4", -1, 3, 3},
        {"xyz", "x", "x", 0, 1, 0},   {"99999", "99999", "99999", 32767, 32767, 32766},
        {" a", "1", "2", -1, 1, 1},
    };
    for (const auto& c : cases) {
        Then([&](DialogModel& model) {
            auto& dialog = As<TickLabelsDialog>(model);
            dialog.SetText(kLabelCount, c.count);
            dialog.SetText(kLabelInterval, c.interval);
            dialog.SetText(kFirstLabel, c.first);
            *dialog.Choice(kDecDigits) = 12;  // out of the list: clamped
            *dialog.Check(kSharedZero) = true;
            return DialogEnding::Ok;
        });
        EXPECT_EQ(OpenTickLabelsDialog(services, graph(), kAxisX), 1);
        const Axis& x = graph().axes[kAxisX];
        EXPECT_EQ(x.labelCount, c.storedCount) << c.count;
        EXPECT_EQ(x.labelInterval, c.storedInterval) << c.interval;
        EXPECT_EQ(x.firstLabel, c.storedFirst) << c.first;
        // The list offers nine rows, 0 to 8, so row 12 is brought back to the last one.
        EXPECT_EQ(x.decDigits, 8);
        EXPECT_EQ(graph().sharedZero, 1);
    }
}

}  // namespace
}  // namespace vexo
