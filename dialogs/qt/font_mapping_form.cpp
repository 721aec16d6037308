// The font-mapping form. The model lives in the GRA library, whose types are not
// visible here: the form finds it by its template name and reaches its fields
// through the layout its header declares.
#include "dialogs/qt/font_mapping_form.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QVBoxLayout>
#include <string_view>

#include "dialogs/qt/dialog_forms.h"
#include "dialogs/qt/model_form.h"
#include "gra/font_mapping_dialog.h"

namespace vexo {
namespace {

// The labels of the slots in the template.
constexpr const char* kSlotLabels[kGraFontSlots] = {"Times",    "Helvetica", "明朝",
                                                    "ゴシック", "Courier",   "ギリシャ文字"};

// Picks the first upright style of exactly Normal weight, else the first style listed, and an
// empty string for a family without styles. A family with only Light and Bold therefore yields
// whichever comes first.
QString RegularStyle(const QString& family) {
    const QStringList styles = QFontDatabase::styles(family);
    for (const QString& style : styles)
        if (!QFontDatabase::italic(family, style) &&
            QFontDatabase::weight(family, style) == QFont::Normal)
            return style;
    return styles.isEmpty() ? QString() : styles.front();
}

std::uint8_t CharacterSet(const QString& family) {
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    // Japanese is tested first, so a family that offers both writing systems gets 128 and not 2.
    if (systems.contains(QFontDatabase::Japanese)) return 128;
    if (systems.contains(QFontDatabase::Symbol)) return 2;
    return 0;
}

// Shows one combo per slot and collects the choices in Store, which runs on OK and when the window
// is closed; the Cancel button has no such step of its own.
class FontMappingForm final : public ModelForm {
  public:
    FontMappingForm(QWidget* parent, FontMappingDialog& model)
        : ModelForm(parent, "Font Mapping"), model_(model) {
        const QStringList families = QFontDatabase::families();
        auto* column = new QVBoxLayout(this);
        auto* fields = new QFormLayout;
        for (int slot = 0; slot < kGraFontSlots; ++slot) {
            // Slot combos use consecutive control numbers starting at kFontSlotCombo.
            QComboBox* combo = AddCombo(kFontSlotCombo + slot);
            combo->addItems(families);
            // A face that is not installed gives index -1, which leaves the combo without a
            // selection and makes Store skip that slot.
            combo->setCurrentIndex(static_cast<int>(families.indexOf(
                Utf8Text(model.slots[static_cast<std::size_t>(slot)].lfFaceName))));
            combos_[static_cast<std::size_t>(slot)] = combo;
            fields->addRow(AddLabel(0, kSlotLabels[slot]), combo);
        }
        column->addLayout(fields);
        greek_ = AddCheck(kGreekReplacementCheck, "ｷﾞﾘｼｬ文字を 1byte 系文字で置き換え");
        greek_->setChecked(model.greekReplacement);
        column->addWidget(greek_);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        QPushButton* ok = AddButton(kOkButton, "OK");
        ok->setDefault(true);
        // AddEndButton is not used for this button because Store has to run before End; the
        // property therefore has to be set by hand.
        ok->setProperty(kEndsDialogProperty, true);
        connect(ok, &QPushButton::clicked, this, [this] {
            Store();
            End(DialogEnding::Ok);
        });
        buttons->addWidget(ok);
        buttons->addWidget(AddEndButton(kCancelButton, "Cancel", DialogEnding::Cancel));
        column->addLayout(buttons);
    }

  protected:
    void closeEvent(QCloseEvent* event) override {
        // Stored before the base class handles the event, so the model is up to date by then.
        Store();
        ModelForm::closeEvent(event);
    }

  private:
    void Store() {
        model_.greekReplacement = greek_->isChecked();
        for (std::size_t slot = 0; slot < combos_.size(); ++slot) {
            // Nothing selected means the slot keeps its former description, including a face
            // missing on this system.
            if (combos_[slot]->currentIndex() < 0) continue;
            // The old slot is passed in for its size and direction; the other values are derived
            // from the family again, even when the user left the combo alone.
            model_.slots[slot] =
                FamilyFontDescription(combos_[slot]->currentText(), model_.slots[slot]);
        }
    }

    FontMappingDialog& model_;
    // Indexed like model_.slots; the widgets themselves belong to the form.
    std::array<QComboBox*, kGraFontSlots> combos_{};
    QCheckBox* greek_ = nullptr;
};

DialogEnding RunFontMapping(QWidget* parent, DialogModel& model) {
    // This name check is the only guard for the static_cast below, so a model carrying this
    // template name must really be a FontMappingDialog.
    if (std::string_view(model.TemplateName()) != "FONT_MAPPING") return DialogEnding::Failed;
    // The library's type information is hidden, so no dynamic_cast can see it.
    FontMappingForm form(parent, static_cast<FontMappingDialog&>(model));
    return form.Run();
}

}  // namespace

// Builds a fresh description and copies just four values from `current`, so a field added to
// FontChoice keeps its default unless it is set here.
FontChoice FamilyFontDescription(const QString& family, const FontChoice& current) {
    const QString style = RegularStyle(family);
    FontChoice font;
    font.lfHeight = current.lfHeight;
    font.lfWidth = current.lfWidth;
    font.lfEscapement = current.lfEscapement;
    font.lfOrientation = current.lfOrientation;
    // A family without styles has nothing to query and falls back to Normal weight, and to upright
    // in the next statement.
    font.lfWeight = static_cast<std::int16_t>(
        style.isEmpty() ? QFont::Normal : QFontDatabase::weight(family, style));
    // The && binds tighter than the ?:, so the result is 1 only for an existing style that is
    // italic.
    font.lfItalic = !style.isEmpty() && QFontDatabase::italic(family, style) ? 1 : 0;
    font.lfCharSet = CharacterSet(family);
    font.lfOutPrecision = 3;   // a stroke (scalable) face
    font.lfClipPrecision = 2;  // clipped as strokes
    font.lfQuality = 2;
    font.lfPitchAndFamily = QFontDatabase::isFixedPitch(family, style) ? 49 : 18;
    font.lfFaceName = Utf8Of(family);
    return font;
}

void RegisterFontMappingForm() {
    RegisterDialogForm("FONT_MAPPING", RunFontMapping);
}

}  // namespace vexo
