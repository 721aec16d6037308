// The font chooser with a text colour: Qt's font dialog embedded beside a colour
// button, since the font dialog alone has no colour.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>

#include "platform/services.h"

class QFontDialog;
class QPushButton;

namespace vexo {

// Screen fonts are sized at this many logical pixels per inch, so that a font
// record's height means the same on every screen.
inline constexpr int kFontDialogDpi = 96;

// A font record's fields as the QFont the dialog starts on: the family that
// draws the face (chosen as the renderer chooses it), that family's own style
// for the weight and italic flag, named so that no translated style name can
// miss it, and the size in points at kFontDialogDpi.
QFont QFontFromChoice(const FontChoice& choice);
// The record after the dialog: `original` with only what differs between the
// dialog's font at the start (`shown`) and at the end (`chosen`) taken over,
// so that OK without a change leaves the record byte for byte as it was. A
// new family gives the record its name and character set.
FontChoice ChoiceFromQFont(const QFont& chosen, const QFont& shown, const FontChoice& original);

// 0x00BBGGRR and QColor.
QColor QColorFromValue(std::uint32_t value);
std::uint32_t ValueFromQColor(const QColor& colour);

class FontColourDialog final : public QDialog {
    Q_OBJECT
  public:
    FontColourDialog(const FontRequest& request, QWidget* parent);
    // The chosen font and colour (valid after exec() returned Accepted).
    FontResult Result() const;

  private:
    void ChooseColourValue();
    void ShowColour();

    FontChoice original_;
    QFontDialog* fonts_;
    QFont shown_;  // the dialog's font at the start
    QPushButton* colourButton_;
    QColor colour_;
};

}  // namespace vexo
