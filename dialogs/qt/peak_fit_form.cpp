// The peak-fit settings form: the page buttons show the model's other page.
#include "dialogs/qt/peak_fit_form.h"

#include <QGridLayout>
#include <QVBoxLayout>
#include <array>

#include "dialogs/qt/field_binding.h"
#include "dialogs/qt/model_form.h"
#include "dialogs/qt/number_validator.h"

namespace vexo {
namespace {

// Shows the peak-fit settings as a grid of three peaks by three parameters, each a check box with
// a value edit, above the peak count, the tolerance and the page buttons. The same nine pairs of
// controls serve both pages: a page button makes the model change its page, and ShowPage then
// copies the model's free flags and values into the controls. The controls are bound to the model,
// and the number edits also join the form's check at OK.
constexpr int kPeakCountCombo = 2023;
constexpr int kToleranceEdit = 2024;
// Not a control number like the two above, but the greatest text length of the number edits,
// handed to AddEdit.
constexpr int kNumberEdit = 18;

class PeakFitForm final : public ModelForm {
  public:
    PeakFitForm(QWidget* parent, PeakFitDialog& model)
        : ModelForm(parent, PeakFitDialog::kCaption), model_(model) {
        auto* column = new QVBoxLayout(this);
        auto* grid = new QGridLayout;
        // The headings stand above the edits, in grid columns 1, 3 and 5. The even columns hold
        // the check boxes.
        for (int p = 0; p < 3; ++p)
            grid->addWidget(AddLabel(0, PeakFitDialog::kValueHeading), 0, 2 * p + 1);
        for (int row = 0; row < PeakFitDialog::kPeaksPerPage; ++row) {
            for (int p = 0; p < 3; ++p) {
                // Controls are numbered row by row: row 1 with parameter 2 gives n = 5, placed in
                // grid row 2 (row 0 holds the headings) with the check box in column 4 and the
                // edit in column 5.
                const int n = row * 3 + p;
                const auto r = static_cast<std::size_t>(row), q = static_cast<std::size_t>(p);
                checks_[static_cast<std::size_t>(n)] =
                    AddCheck(PeakFitDialog::kFirstCheckBox + n, PeakFitDialog::kParameterLabels[q]);
                BindCheck(*checks_[static_cast<std::size_t>(n)], model.free[r][q]);
                edits_[static_cast<std::size_t>(n)] =
                    AddEdit(PeakFitDialog::kFirstValueEdit + n, kNumberEdit);
                BindEdit(*edits_[static_cast<std::size_t>(n)], model.values[r][q]);
                // Number must know each of the nine value edits, since its result is dereferenced
                // at once.
                CheckNumberAtOk(*this, *edits_[static_cast<std::size_t>(n)],
                                *PeakFitDialog::Number(PeakFitDialog::kFirstValueEdit + n));
                grid->addWidget(checks_[static_cast<std::size_t>(n)], row + 1, 2 * p);
                grid->addWidget(edits_[static_cast<std::size_t>(n)], row + 1, 2 * p + 1);
            }
        }
        column->addLayout(grid);
        auto* settings = new QHBoxLayout;
        settings->addWidget(AddLabel(0, "数"));
        QComboBox* count = AddCombo(kPeakCountCombo);
        BindCombo(*count, model.peakCounts, model.peakCountIndex);
        settings->addWidget(count);
        QLineEdit* tolerance = AddEdit(kToleranceEdit, kNumberEdit);
        BindEdit(*tolerance, model.tolerance);
        CheckNumberAtOk(*this, *tolerance, *PeakFitDialog::Number(kToleranceEdit));
        QLabel* label = AddLabel(0, "精度(&L)");
        // Alt+L on the label moves the focus to the tolerance edit.
        label->setBuddy(tolerance);
        settings->addWidget(label);
        settings->addWidget(tolerance);
        column->addLayout(settings);
        auto* buttons = new QHBoxLayout;
        for (int control : {PeakFitDialog::kFirstPageButton, PeakFitDialog::kSecondPageButton}) {
            QPushButton* page =
                AddButton(control, control == PeakFitDialog::kFirstPageButton ? "1～3" : "4～6");
            // The first page's button must be added first, because ShowPage tells the two apart by
            // pages_.front().
            pages_.push_back(page);
            connect(page, &QPushButton::clicked, this, [this, control] {
                // The model has to change its page before ShowPage reads it, or the old values
                // would be shown again.
                model_.PressPageButton(control);
                ShowPage();
            });
            buttons->addWidget(page);
        }
        buttons->addStretch();
        buttons->addWidget(AddEndButton(kOkButton, "&OK", DialogEnding::Ok));
        buttons->addWidget(AddEndButton(kCancelButton, "Cancel", DialogEnding::Cancel));
        column->addLayout(buttons);
        // Must come last, as ShowPage uses the check boxes, the edits and the page buttons built
        // above.
        ShowPage();
    }

  private:
    // The controls of the visible page and the page buttons' states from the model.
    void ShowPage() {
        for (int row = 0; row < PeakFitDialog::kPeaksPerPage; ++row)
            for (int p = 0; p < 3; ++p) {
                // Same numbering as in the constructor, so each control gets the value of the
                // model element it was bound to.
                const auto n = static_cast<std::size_t>(row * 3 + p);
                const auto r = static_cast<std::size_t>(row), q = static_cast<std::size_t>(p);
                checks_[n]->setChecked(model_.free[r][q]);
                edits_[n]->setText(Utf8Text(model_.values[r][q]));
            }
        // The model decides which page button can be pressed, so this runs after each page change.
        for (QPushButton* page : pages_)
            page->setEnabled(model_.PageButtonEnabled(page == pages_.front()
                                                          ? PeakFitDialog::kFirstPageButton
                                                          : PeakFitDialog::kSecondPageButton));
    }

    // Not owned. The caller's model must outlive the form, which reads it at each page change.
    PeakFitDialog& model_;
    // Three peaks by three parameters. A larger kPeaksPerPage would need larger arrays here.
    std::array<QCheckBox*, 9> checks_{};
    std::array<QLineEdit*, 9> edits_{};
    std::vector<QPushButton*> pages_;
};

}  // namespace

// The form exists only during this call, and the caller learns from the returned ending how the
// user left it.
DialogEnding RunPeakFit(QWidget* parent, PeakFitDialog& model) {
    PeakFitForm form(parent, model);
    return form.Run();
}

}  // namespace vexo
