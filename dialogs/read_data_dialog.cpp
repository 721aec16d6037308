// The value-reading dialog's steps, mark and average.
#include "dialogs/read_data_dialog.h"

#include <algorithm>
#include <cstdio>

#include "data/data_values.h"

namespace vexo {

// Steps through a list of read points, shows the current one's number, X and Y as text, and
// averages Y between a marked point and the current one. Press turns each button into Move,
// SetMark or ShowAverage, which work on the shared index current_ and refresh the texts that Label
// hands out. Values are written with four decimals and an exponent, so 12345.678 reads
// "1.2346e+04".
std::string ReadValueText(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%6.4e", value);
    return text;
}

ReadDataDialog::ReadDataDialog(std::vector<ReadPoint> points,
                               std::function<void(int, int)> toggleCrossHair)
    : points_(std::move(points)), toggleCrossHair_(std::move(toggleCrossHair)) {
    caption = "\x92l\x82\xf0\x93\xc7\x82\xde";  // "値を読む"
    // Five points start at index 2, and the search then tries 3, 4, 0 and 1. If no X is valid, it
    // ends back at 2. An empty list never enters the loop.
    current_ = points_.size() / 2;
    // The middle point may lie outside the axes: the first valid one after it.
    for (std::size_t tries = 0; tries < points_.size() && !IsValidValue(Current().x); ++tries)
        current_ = (current_ + 1) % points_.size();
    ShowCurrent();
}

const std::string* ReadDataDialog::Label(int control) const {
    switch (control) {
        case kNumberField:
            return &number_;
        case kXField:
            return &xText_;
        case kYField:
            return &yText_;
        case kAverageField:
            return &average_;
        default:
            return nullptr;
    }
}

bool ReadDataDialog::Enabled(int control) const {
    // The average needs a marked point as its other end.
    return control != kAverage || mark_.has_value();
}

bool ReadDataDialog::Press(int control) {
    switch (control) {
        case kBackTen:
            Move(-10);
            return true;
        case kBackOne:
            Move(-1);
            return true;
        case kNextOne:
            Move(1);
            return true;
        case kNextTen:
            Move(10);
            return true;
        case kMark:
            SetMark();
            return true;
        case kAverage:
            ShowAverage();
            return true;
        default:
            return false;
    }
}

void ReadDataDialog::Move(int count) {
    const auto n = static_cast<long>(points_.size());
    if (n == 0) return;
    // The remainder of a negative number is negative in C++, hence the second step. With 5 points,
    // ten back from index 2 is -8, whose remainder -3 plus 5 gives 2.
    auto wrap = [n](long i) { return static_cast<std::size_t>(((i % n) + n) % n); };
    std::size_t next = wrap(static_cast<long>(current_) + count);
    // Invalid points are skipped in the direction of the move, so a step back never ends up going
    // forward.
    const long direction = count < 0 ? -1 : 1;
    // At most one round: a list of invalid X alone leaves the step where it lands.
    for (long tries = 0; tries < n && !IsValidValue(points_[next].x); ++tries)
        next = wrap(static_cast<long>(next) + direction);
    // Leaves before the cross hair is touched when the step comes round to the same point.
    if (next == current_) return;
    // Called once for the old point and once for the new, so current_ must change between the two
    // calls. The constructor makes no such call.
    if (toggleCrossHair_) toggleCrossHair_(Current().pageX, Current().pageY);
    current_ = next;
    if (toggleCrossHair_) toggleCrossHair_(Current().pageX, Current().pageY);
    ShowCurrent();
}

void ReadDataDialog::SetMark() {
    mark_ = current_;
}

void ReadDataDialog::ShowAverage() {
    if (!mark_) return;
    // The mark may lie on either side: mark 7 and current 4 average points 4 to 7, both ends
    // included.
    const std::size_t first = std::min(*mark_, current_);
    const std::size_t last = std::max(*mark_, current_);
    double sum = 0;
    int count = 0;
    for (std::size_t i = first; i <= last; ++i) {
        // Y values 2, invalid, 4 and 6 give 12 / 3, shown as "4.0000e+00".
        if (!IsValidValue(points_[i].x) || !IsValidValue(points_[i].y)) continue;
        sum += points_[i].y;
        ++count;
    }
    // Without a usable point the text is cleared, which also avoids dividing by zero.
    average_ = count > 0 ? ReadValueText(sum / count) : std::string();
}

void ReadDataDialog::ShowCurrent() {
    if (points_.empty()) return;
    number_ = std::to_string(Current().number);
    xText_ = ReadValueText(Current().x);
    yText_ = ReadValueText(Current().y);
}

}  // namespace vexo
