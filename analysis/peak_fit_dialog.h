// "SET_GAUSS" ("Fitting Cond."): the settings of a peak fit of the extension library, edited
// in two pages of three peaks.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ext/vexoext.h"
#include "platform/dialog_model.h"
#include "platform/dialog_numbers.h"

namespace vexo {

struct PeakFitDialog : DialogModel {
    static constexpr const char* kCaption = "Fitting Cond.";
    static constexpr const char* kValueHeading = "初期値";  // heads the value column
    // Labels of the three check boxes of a row, in parameter order.
    static constexpr const char* kParameterLabels[3] = {"強度", "ピーク位置", "半値幅"};
    static constexpr int kPeaksPerPage = 3;
    static constexpr int kFirstCheckBox = 2001;     // 2001 … 2009: row · 3 + parameter
    static constexpr int kFirstValueEdit = 2011;    // 2011 … 2019
    static constexpr int kFirstPageButton = 2021;   // "1～3"
    static constexpr int kSecondPageButton = 2022;  // "4～6"
    static constexpr std::size_t kNumberLength = 18;

    // What the dialog stores into: every peak's settings (widths as FWHM).
    VexoExtPeakSettings settings = {};
    int page = 0;  // 0: peaks 1 … 3, 1: peaks 4 … 6
    // The visible page: check boxes 2001 … 2009 and edits 2011 … 2019 ("%g"), by row and
    // parameter (intensity, position, width).
    std::array<std::array<bool, 3>, kPeaksPerPage> free{};
    std::array<std::array<std::string, 3>, kPeaksPerPage> values;
    std::vector<std::string> peakCounts;  // combo 2023 "数": "1" … "6"
    int peakCountIndex = 0;               // the number of peaks − 1
    std::string tolerance;                // edit 2024 "精度(&L)", "%g"

    const char* TemplateName() const override { return "SET_GAUSS"; }

    // The dialog on `settings`, page 1 ("1～3") shown.
    static PeakFitDialog From(const VexoExtPeakSettings& settings);
    // The ranges of the value edits and of the tolerance (what Store clamps
    // it to), nullopt for other controls.
    static std::optional<NumberField> Number(int control);

    // Whether page button 2021 or 2022 is enabled: the button of the visible page is not.
    bool PageButtonEnabled(int control) const;
    // Page button 2021 or 2022: stores the visible page and shows the other one. A disabled
    // button does nothing.
    void PressPageButton(int control);
    // OK and the close box: stores the visible page, the number of peaks and the tolerance
    // (clamped to 0.01 … 10) into `settings`.
    void Store();

  private:
    void ShowPage(int newPage);
};

}  // namespace vexo
