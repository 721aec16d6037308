// The dialog "READ_DATA" (caption "値を読む"): stepping through an entry's
// points in the order of their X with a cross-hair on the graph, and the mean
// Y over a marked range.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/bound_dialog.h"

namespace vexo {

// One point as the dialog walks them: its values, its number in file order
// and its place on the page (page units).
struct ReadPoint {
    double x = 0;
    double y = 0;
    int number = 0;
    int pageX = 0;
    int pageY = 0;
};

class ReadDataDialog final : public BoundDialog {
  public:
    static constexpr int kAverageField = 784;
    static constexpr int kXField = 787;
    static constexpr int kYField = 788;
    static constexpr int kNumberField = 789;
    static constexpr int kBackTen = 780;  // "<<"
    static constexpr int kBackOne = 781;  // "<"
    static constexpr int kNextOne = 782;  // ">"
    static constexpr int kNextTen = 783;  // ">>"
    static constexpr int kMark = 785;     // "&Mark"
    static constexpr int kAverage = 786;  // "&Average"

    // `points` sorted by X, not empty; the dialog starts at the middle one
    // (or the next with a valid X). `toggleCrossHair` draws (or, drawn
    // twice, removes) the cross-hair through a page point; it is called for
    // every move, never for the opening point (the opener draws that).
    ReadDataDialog(std::vector<ReadPoint> points, std::function<void(int, int)> toggleCrossHair);
    const char* TemplateName() const override { return "READ_DATA"; }

    const std::string* Label(int control) const override;
    bool Enabled(int control) const override;
    bool Press(int control) override;

    // Moves `count` points forward (negative: back), wrapping at both ends,
    // then on one point at a time in the same direction past points whose X
    // is invalid; the cross-hair follows.
    void Move(int count);
    // Remembers the current point and enables "&Average".
    void SetMark();
    // The mean Y of the valid points from the mark to the current point, both
    // included (in sorted order), into control 784; empty when there is none.
    void ShowAverage();

    const ReadPoint& Current() const { return points_[current_]; }
    std::size_t CurrentIndex() const { return current_; }
    const std::string& AverageText() const { return average_; }

  private:
    void ShowCurrent();

    std::vector<ReadPoint> points_;
    std::function<void(int, int)> toggleCrossHair_;
    std::size_t current_ = 0;
    std::optional<std::size_t> mark_;
    std::string number_, xText_, yText_, average_;
};

// "%6.4e" of a value.
std::string ReadValueText(double value);

}  // namespace vexo
