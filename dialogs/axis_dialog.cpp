// The axis dialog "SET_SCALE": filling, storing, the next-axis button, the
// label font, and the steps after the dialog (recomputation, pictures, links).
#include "dialogs/axis_dialog.h"

#include <algorithm>

#include "dialogs/axis_tick_dialogs.h"
#include "dialogs/record_font.h"
#include "graphset/graph_set.h"
#include "platform/dialog_numbers.h"
#include "platform/services.h"
#include "render/painting.h"

namespace vexo {
namespace {

// Captions "X軸", "Y軸", "U軸", "R軸" (code page 932).
constexpr std::array<const char*, 4> kAxisCaptions = {"X\x8e\xb2", "Y\x8e\xb2", "U\x8e\xb2",
                                                      "R\x8e\xb2"};
// The same-as check box: "U軸も同じ", "R軸も同じ" on X and Y, "X軸も同じ",
// "Y軸も同じ" on U and R.
constexpr std::array<const char*, 4> kSameAsLabels = {
    "U\x8e\xb2\x82\xe0\x93\xaf\x82\xb6", "R\x8e\xb2\x82\xe0\x93\xaf\x82\xb6",
    "X\x8e\xb2\x82\xe0\x93\xaf\x82\xb6", "Y\x8e\xb2\x82\xe0\x93\xaf\x82\xb6"};
// The next-axis button: "&X軸の設定", "&Y軸の設定", "&U軸の設定", "&R軸の設定".
constexpr std::array<const char*, 4> kNextAxisLabels = {
    "&X\x8e\xb2\x82\xcc\x90\xdd\x92\xe8", "&Y\x8e\xb2\x82\xcc\x90\xdd\x92\xe8",
    "&U\x8e\xb2\x82\xcc\x90\xdd\x92\xe8", "&R\x8e\xb2\x82\xcc\x90\xdd\x92\xe8"};

constexpr std::size_t Slot(int axis) {
    return static_cast<std::size_t>(axis);
}

// X to R are 0 … 3, so an index that passes this test is fit for Slot and for the four-element
// tables and arrays.
bool IsAxisIndex(int axis) {
    return axis >= kAxisX && axis <= kAxisR;
}

void MarkForRecomputation(Graph& graph) {
    for (auto& entry : graph.entries) entry->recomputePending = 1;
}

// The linked axes of every other graph follow the current graph's scaling.
void CopyLinkedScaling(const Axis& from, Axis& to) {
    to.from = from.from;
    to.to = from.to;
    to.increment = from.increment;
    to.division = from.division;
    to.scaleType = from.scaleType;
    to.autoStep = from.autoStep;
}

}  // namespace

// The set must have a current graph, because it is dereferenced without a test; OpenAxisDialog
// returns earlier when there is none. The current graph's axes must already hold their new values,
// since the linked ones are copied from them below.
void ApplyAxisChanges(GraphSet& set, GraphSetView& view,
                      const std::function<void()>& documentModified) {
    Graph& current = *set.Current();
    MarkForRecomputation(current);
    current.picture.reset();
    current.unchanged = 0;
    if (set.Count() > 1) {
        const bool anyLink = std::any_of(set.axisLinks.begin(), set.axisLinks.end(),
                                         [](Flag flag) { return flag != 0; });
        // This stands before the cache test so that one link flag is enough to send the other
        // graphs through the loop. If the cache was stale already, the loop also runs with no link
        // set: the other graphs are then marked but take no values.
        if (anyLink) InvalidatePictures();
        if (!PictureCacheValid()) {
            for (int g = 0; g < set.Count(); ++g) {
                Graph& other = set.At(g);
                if (&other == &current) continue;
                MarkForRecomputation(other);
                other.unchanged = 0;
                // Links work axis by axis. With the flags 1, 0, 0, 1 the other graphs take the X
                // and R scaling and keep their own Y and U.
                for (int a = kAxisX; a <= kAxisR; ++a)
                    if (set.axisLinks[Slot(a)] != 0)
                        CopyLinkedScaling(current.axes[Slot(a)], other.axes[Slot(a)]);
            }
        }
    }
    // Calling an empty std::function throws, hence the test.
    if (documentModified) documentModified();
    view.Repaint();
}

// The flag is read from X or Y; the sameAs of U and R has no say here. With X's flag set, index 2
// becomes 0, while index 3 depends on Y's flag alone.
int AxisDialogTarget(const Graph& graph, int axisIndex) {
    if (axisIndex == kAxisU && graph.axes[kAxisX].sameAs != 0) return kAxisX;
    if (axisIndex == kAxisR && graph.axes[kAxisY].sameAs != 0) return kAxisY;
    return axisIndex;
}

// The loop ends because X and Y are never skipped. With both flags set, a start from Y (1) passes
// over 2 and 3 and stops at 0; with X's flag alone it stops at 3.
int NextAxisOf(const Graph& graph, int axisIndex) {
    int next = axisIndex;
    do {
        next = (next + 1) % 4;
    } while ((next == kAxisU && graph.axes[kAxisX].sameAs != 0) ||
             (next == kAxisR && graph.axes[kAxisY].sameAs != 0));
    return next;
}

// An index outside 0 … 3 falls back to X, so that Fill can index the axes. Fill runs in the body,
// once axis_ and the references are set.
AxisDialog::AxisDialog(Services& services, Graph& graph, std::array<Flag, 4>& links, int axisIndex)
    : services_(services),
      graph_(graph),
      links_(links),
      axis_(IsAxisIndex(axisIndex) ? axisIndex : kAxisX) {
    Fill();
}

// Overwrites every field, so what the user has typed is lost unless Store ran first.
void AxisDialog::Fill() {
    const vexo::Axis& axis = graph_.axes[Slot(axis_)];
    caption = kAxisCaptions[Slot(axis_)];
    sameAsLabel = kSameAsLabels[Slot(axis_)];
    // The target is fixed here from the stored same-as flags. Ticking the check box later changes
    // neither the label nor the target until the next Fill, so the two stay in step.
    next_ = NextAxisOf(graph_, axis_);
    nextAxisLabel = kNextAxisLabels[Slot(next_)];
    from = FormatDialogNumber(axis.from);
    to = FormatDialogNumber(axis.to);
    increment = FormatDialogNumber(axis.increment);
    division = std::to_string(axis.division);
    // Keeps the value on one of the five radios: a stored 7 shows as 4, and storing then writes 4
    // back.
    scaleType = std::clamp<int>(axis.scaleType, 0, 4);
    draw = axis.draw != 0;
    autoStep = axis.autoStep != 0;
    sameAs = axis.sameAs != 0;
    link = links_[Slot(axis_)] != 0;
    labelFont = axis.labelFont;
    labelColor = axis.labelColor;
}

// Writes straight into the graph and keeps no old values to return to. On U and R the same-as box
// is disabled, but its field still passes through here and writes back what Fill read, as 0 or 1.
void AxisDialog::Store() {
    vexo::Axis& axis = graph_.axes[Slot(axis_)];
    axis.from = ReadDialogNumber(from);
    axis.to = ReadDialogNumber(to);
    axis.increment = ReadDialogNumber(increment);
    axis.division = ReadDialogInteger(division, true);
    axis.scaleType = static_cast<std::int16_t>(std::clamp(scaleType, 0, 4));
    axis.draw = draw ? 1 : 0;
    axis.autoStep = autoStep ? 1 : 0;
    axis.sameAs = sameAs ? 1 : 0;
    axis.labelFont = labelFont;
    axis.labelColor = labelColor;
    links_[Slot(axis_)] = link ? 1 : 0;
}

// The order matters: Store must still see the old axis_, and Fill the new one. Pressed on X, this
// stores X and shows Y; a later Cancel drops the edits to Y but leaves X stored, which
// axisChanged_ reports to OpenAxisDialog.
void AxisDialog::MoveToNextAxis() {
    Store();
    axisChanged_ = true;
    axis_ = next_;
    Fill();
}

// The colour returned goes into the dialog's field and reaches the axis through Store.
void AxisDialog::ChooseLabelFont() {
    labelColor = ChooseRecordFont(services_, labelFont, labelColor);
}

// Gives the field itself, not a copy, so a text written through the pointer is what Store reads. A
// control without a text gives null.
std::string* AxisDialog::Text(int control) {
    switch (control) {
        case kAxisFrom:
            return &from;
        case kAxisTo:
            return &to;
        case kAxisIncrement:
            return &increment;
        case kAxisDivision:
            return &division;
        default:
            return nullptr;
    }
}

const std::string* AxisDialog::Label(int control) const {
    switch (control) {
        case kAxisSameAs:
            return &sameAsLabel;
        case kAxisNext:
            return &nextAxisLabel;
        default:
            return nullptr;
    }
}

bool* AxisDialog::Check(int control) {
    switch (control) {
        case kAxisDraw:
            return &draw;
        case kAxisAutoStep:
            return &autoStep;
        case kAxisSameAs:
            return &sameAs;
        case kAxisLink:
            return &link;
        default:
            return nullptr;
    }
}

// Relies on the five radio ids being consecutive and in scale-type order: 519 gives 519 − 517 = 2.
std::optional<RadioBinding> AxisDialog::Radio(int control) {
    if (control < kAxisLinear || control > kAxisInversePlain) return std::nullopt;
    return RadioBinding{&scaleType, control - kAxisLinear};
}

// The answer depends on axis_, so it can change when the next-axis button is pressed.
bool AxisDialog::Enabled(int control) const {
    // The coupling is set on X and Y only; U and R show it disabled.
    if (control == kAxisSameAs) return axis_ == kAxisX || axis_ == kAxisY;
    return true;
}

bool AxisDialog::Press(int control) {
    switch (control) {
        case kAxisNext:
            MoveToNextAxis();
            return true;
        case kAxisTickMarks:
            // The sub-dialogs store into the graph directly, not into this dialog's fields. Store
            // writes none of the members they set, so a later OK here does not overwrite their
            // changes.
            OpenTickMarksDialog(services_, graph_.axes[Slot(axis_)]);
            return true;
        case kAxisTickLabels:
            // Takes the whole graph because one of its check boxes is a flag of the graph, not of
            // the axis.
            OpenTickLabelsDialog(services_, graph_, axis_);
            return true;
        case kAxisFont:
            ChooseLabelFont();
            return true;
        default:
            return false;
    }
}

int OpenAxisDialog(GraphSet& set, Services& services, GraphSetView& view, int axisIndex,
                   const std::function<void()>& documentModified) {
    Graph* graph = set.Current();
    if (graph == nullptr || !IsAxisIndex(axisIndex)) return 0;
    AxisDialog dialog(services, *graph, set.axisLinks, AxisDialogTarget(*graph, axisIndex));
    const DialogEnding ending = services.RunDialog(dialog);
    if (ending == DialogEnding::Failed) {
        ShowDialogFailure(services);
        return 0;
    }
    // Storing comes before ApplyAxisChanges, which copies the stored scaling to the linked graphs.
    if (DialogStores(ending)) dialog.Store();
    // AxisChanged counts even after Cancel, because the next-axis button has by then written at
    // least one axis.
    if (ending == DialogEnding::Ok || dialog.AxisChanged())
        ApplyAxisChanges(set, view, documentModified);
    return ending == DialogEnding::Ok ? 1 : 0;
}

// The range and step are finite and clear of the invalid values, so that no
// span or step of theirs overflows; the division stays a small count.
std::optional<NumberField> AxisDialog::Number(int control) const {
    // Each range concerns one field alone; From and To are not compared with each other here.
    switch (control) {
        case kAxisFrom:
            return NumberField{"From", DecimalRange(-kMaxDialogValue, kMaxDialogValue)};
        case kAxisTo:
            return NumberField{"To", DecimalRange(-kMaxDialogValue, kMaxDialogValue)};
        case kAxisIncrement:
            return NumberField{"Increment", DecimalRange(0, kMaxDialogValue)};
        case kAxisDivision:
            return NumberField{"Division", IntegerRange(0, 100)};
        default:
            return std::nullopt;
    }
}

}  // namespace vexo
