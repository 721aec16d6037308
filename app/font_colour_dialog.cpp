// The font-and-colour chooser and the conversions between font records and QFont.
#include "app/font_colour_dialog.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "platform/encoding.h"
#include "render/qt/qt_fonts.h"

namespace vexo {
namespace {

constexpr double kPointsPerInch = 72.0;
constexpr int kDefaultHeight = -16;  // 12 points at kFontDialogDpi

// The installed family that draws the record's face, as the renderer picks it.
QString FamilyOf(const FontChoice& choice) {
    std::string face = Utf8ToCp932(choice.lfFaceName).value_or(choice.lfFaceName);
    return DrawnFamily(face, choice.lfCharSet, choice.lfPitchAndFamily);
}

QFont::Weight WeightOf(const FontChoice& choice) {
    return static_cast<QFont::Weight>(
        std::clamp(choice.lfWeight <= 0 ? 400 : static_cast<int>(choice.lfWeight), 1, 1000));
}

// The style of `family` closest to `weight` with the italic flag asked for
// (any italic flag when the family has no such style); empty without styles.
QString StyleOf(const QString& family, int weight, bool italic) {
    QString best;
    int bestDistance = 0;
    for (const QString& style : QFontDatabase::styles(family)) {
        int distance = std::abs(QFontDatabase::weight(family, style) - weight);
        if (QFontDatabase::italic(family, style) != italic) distance += 10000;
        if (best.isEmpty() || distance < bestDistance) {
            best = style;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

QFont QFontFromChoice(const FontChoice& choice) {
    QFont font(FamilyOf(choice));
    int height = choice.lfHeight == 0 ? kDefaultHeight : choice.lfHeight;
    // A positive height is the cell height; the dialog shows it as the size too.
    double pixels = std::abs(static_cast<double>(height));
    font.setPointSizeF(std::max(1.0, pixels * kPointsPerInch / kFontDialogDpi));
    font.setWeight(WeightOf(choice));
    font.setItalic(choice.lfItalic != 0);
    // The dialog finds its style by name; without one it would look for the
    // generic name ("Normal", or its translation), which the family may not
    // have, and fall back to the family's first style.
    const QString style = StyleOf(font.family(), WeightOf(choice), choice.lfItalic != 0);
    if (!style.isEmpty()) font.setStyleName(style);
    font.setUnderline(choice.lfUnderline != 0);
    font.setStrikeOut(choice.lfStrikeOut != 0);
    return font;
}

FontChoice ChoiceFromQFont(const QFont& chosen, const QFont& shown, const FontChoice& original) {
    FontChoice choice = original;
    const bool newFamily = chosen.family() != shown.family();
    if (newFamily || chosen.pointSizeF() != shown.pointSizeF()) {
        double points = chosen.pointSizeF() > 0 ? chosen.pointSizeF() : 12.0;
        choice.lfHeight = static_cast<std::int16_t>(
            -std::lround(std::clamp(points, 1.0, 1000.0) * kFontDialogDpi / kPointsPerInch));
        choice.lfWidth = 0;  // the average width belonged to the old size and face
    }
    if (chosen.weight() != shown.weight())
        choice.lfWeight = static_cast<std::int16_t>(chosen.weight());
    if (chosen.italic() != shown.italic()) choice.lfItalic = chosen.italic() ? 1 : 0;
    if (chosen.underline() != shown.underline()) choice.lfUnderline = chosen.underline() ? 1 : 0;
    if (chosen.strikeOut() != shown.strikeOut()) choice.lfStrikeOut = chosen.strikeOut() ? 1 : 0;
    if (newFamily) {
        choice.lfFaceName = chosen.family().toStdString();
        const QList<QFontDatabase::WritingSystem> systems =
            QFontDatabase::writingSystems(chosen.family());
        choice.lfCharSet = systems.contains(QFontDatabase::Japanese) ? 128 : 0;
        choice.lfPitchAndFamily = 0;
    }
    return choice;
}

// Red is the lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255. The top byte is ignored.
QColor QColorFromValue(std::uint32_t value) {
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

// The inverse of QColorFromValue. Alpha is dropped and the top byte is zero.
std::uint32_t ValueFromQColor(const QColor& colour) {
    return static_cast<std::uint32_t>(colour.red()) |
           (static_cast<std::uint32_t>(colour.green()) << 8) |
           (static_cast<std::uint32_t>(colour.blue()) << 16);
}

FontColourDialog::FontColourDialog(const FontRequest& request, QWidget* parent)
    : QDialog(parent),
      original_(request.font),
      fonts_(new QFontDialog(this)),
      colourButton_(new QPushButton(this)),
      colour_(QColorFromValue(request.colour)) {
    setWindowTitle(QCoreApplication::translate("app", "フォント"));
    fonts_->setWindowFlags(Qt::Widget);
    fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts_->setCurrentFont(QFontFromChoice(request.font));
    shown_ = fonts_->currentFont();

    auto* colourRow = new QHBoxLayout;
    // The label's mnemonic needs a buddy; without one it shows the "&" itself.
    auto* colourLabel = new QLabel(QCoreApplication::translate("app", "色(&C):"), this);
    colourLabel->setBuddy(colourButton_);
    colourRow->addWidget(colourLabel);
    colourRow->addWidget(colourButton_);
    colourRow->addStretch(1);
    colourButton_->setVisible(request.showEffects);
    ShowColour();
    connect(colourButton_, &QPushButton::clicked, this, &FontColourDialog::ChooseColourValue);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fonts_);
    if (request.showEffects) layout->addLayout(colourRow);
    layout->addWidget(buttons);
}

FontResult FontColourDialog::Result() const {
    FontResult result;
    result.chosen = true;
    result.font = ChoiceFromQFont(fonts_->currentFont(), shown_, original_);
    result.colour = ValueFromQColor(colour_);
    return result;
}

void FontColourDialog::ChooseColourValue() {
    QColor chosen =
        QColorDialog::getColor(colour_, this, QString(), QColorDialog::DontUseNativeDialog);
    // QColorDialog returns an invalid colour when it is cancelled; the previous colour then stays.
    if (!chosen.isValid()) return;
    colour_ = chosen;
    ShowColour();
}

void FontColourDialog::ShowColour() {
    QPixmap swatch(40, 16);
    swatch.fill(colour_);
    colourButton_->setIcon(QIcon(swatch));
    colourButton_->setIconSize(swatch.size());
}

}  // namespace vexo
