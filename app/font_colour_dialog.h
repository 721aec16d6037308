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

// A font record's fields as a QFont (the face through the program's
// substitutions) and back. Going back keeps the record's own face name when the
// chosen family is the one that face stands for, so that an unchanged face
// stays byte for byte as the file had it.
QFont QFontFromChoice(const FontChoice& choice);
FontChoice ChoiceFromQFont(const QFont& font, const FontChoice& original);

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
    QPushButton* colourButton_;
    QColor colour_;
};

}  // namespace vexo
