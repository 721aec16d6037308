// The frame dialog: its fields, the limits of the frame and storing it.
#include "dialogs/frame_dialog.h"

#include <algorithm>

#include "analysis/dialog_run.h"
#include "graphset/graph_set.h"
#include "platform/common_dialogs.h"
#include "platform/millimetre_text.h"

namespace vexo {

// Edits one graph's frame through a dialog model. The constructor copies the graph's values into
// text, colour and type fields, the form works on those through the pointers that Text and Radio
// hand out, and Store writes them back. Until Store runs the graph keeps its old frame, so Cancel
// has nothing to undo. Store passes each position and size through ClampFrameSpan, and Number
// tells the form the same limits in millimetres beforehand.
void ClampFrameSpan(int& position, int& size) {
    position = std::clamp(position, kFrameMinimum, kFrameMaximum);
    size = std::clamp(size, kFrameMinimum, kFrameMaximum);
    // Over the limit the larger value is above 16000, so taking 1000 off can never bring it under
    // kFrameMinimum. 28000 and 20000 end as 16000 and 16000; 20500 and 12000 end as 19500 and
    // 12000, below the limit because the steps are whole.
    while (position + size > kFrameSumLimit) {
        if (position > size)
            position -= 1000;
        else
            size -= 1000;
    }
}

FrameDialog::FrameDialog(Services& services, Graph& graph) : services_(services), graph_(graph) {
    caption = "\x98g\x82\xcc\x90\xdd\x92\xe8";  // "枠の設定"
    Fill();
}

void FrameDialog::Fill() {
    left = MillimetreText(graph_.frameLeft);
    top = MillimetreText(graph_.frameTop);
    width = MillimetreText(graph_.frameWidth);
    height = MillimetreText(graph_.frameHeight);
    lineWidth = MillimetreText(graph_.frameLine.width);
    lineColour = graph_.frameLine.color;
    background = graph_.frameBkColor;
    frameType = graph_.frameType;
}

void FrameDialog::Store() {
    int x = ReadMillimetreText(left), w = ReadMillimetreText(width);
    int y = ReadMillimetreText(top), h = ReadMillimetreText(height);
    ClampFrameSpan(x, w);
    ClampFrameSpan(y, h);
    // After clamping no value exceeds 28000, so the casts to 16 bits lose nothing.
    SetFrame(graph_, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
             static_cast<std::int16_t>(w), static_cast<std::int16_t>(h));
    graph_.frameLine.width = ReadMillimetreText(lineWidth);
    graph_.frameLine.color = lineColour;
    graph_.frameBkColor = background;
    graph_.frameType = static_cast<std::int16_t>(std::clamp(frameType, 0, 3));
}

std::string* FrameDialog::Text(int control) {
    switch (control) {
        case kFrameLeft:
            return &left;
        case kFrameTop:
            return &top;
        case kFrameWidth:
            return &width;
        case kFrameHeight:
            return &height;
        case kFrameLineWidth:
            return &lineWidth;
        default:
            return nullptr;
    }
}

std::optional<RadioBinding> FrameDialog::Radio(int control) {
    if (control < kFrameGrid || control > kFrameAxes) return std::nullopt;
    // All four radios share frameType, and the type is the distance from the first control: 508
    // gives 2. The four control numbers must therefore stay consecutive and in type order.
    return RadioBinding{&frameType, control - kFrameGrid};
}

bool FrameDialog::Press(int control) {
    if (control == kFrameLineColour) {
        lineColour = ChooseColour(services_, lineColour);
        return true;
    }
    if (control == kFrameBackground) {
        background = ChooseColour(services_, background);
        return true;
    }
    return false;
}

int OpenFrameDialog(Services& services, GraphSetView& view, Graph& graph) {
    FrameDialog dialog(services, graph);
    const DialogEnding ending = RunModelDialog(services, dialog, [&dialog] { dialog.Store(); });
    if (ending != DialogEnding::Ok) return 0;
    graph.unchanged = 0;
    // The cached pictures go stale before the repaint, which could otherwise draw the old frame
    // from them.
    view.InvalidatePictures();
    view.Repaint();
    return 1;
}

namespace {

// The largest size (mm) that keeps a frame starting at `position` (a
// millimetre text) within the page edge at 320 mm, and within 280 mm.
double LargestSpanMm(const std::string& position) {
    // The margin is clamped as Store would clamp it, so the limit fits the value that will be
    // stored.
    const int start =
        std::clamp(static_cast<int>(ReadMillimetreText(position)), kFrameMinimum, kFrameMaximum);
    // One millimetre is 100 page units. A margin of 100 mm leaves 32000 - 10000 = 22000, so 220
    // mm; one of 10 mm would leave 310 mm and is held to 280.
    return std::min(kFrameMaximum, kFrameSumLimit - start) / 100.0;
}

}  // namespace

// The limits storing would clamp to, told before anything is clamped: each
// margin 10 … 280 mm, and a width or height that ends at the page edge.
std::optional<NumberField> FrameDialog::Number(int control) const {
    constexpr double kLow = kFrameMinimum / 100.0, kHigh = kFrameMaximum / 100.0;
    switch (control) {
        case kFrameLeft:
            return NumberField{"Left margin", MillimetreRange(kLow, kHigh)};
        case kFrameTop:
            return NumberField{"Top margin", MillimetreRange(kLow, kHigh)};
        case kFrameWidth:
            return NumberField{"Width", MillimetreRange(kLow, LargestSpanMm(left))};
        case kFrameHeight:
            return NumberField{"Height", MillimetreRange(kLow, LargestSpanMm(top))};
        case kFrameLineWidth:
            return NumberField{"線幅", MillimetreRange(0, kMaxLineWidthMm)};
        default:
            return std::nullopt;
    }
}

}  // namespace vexo
