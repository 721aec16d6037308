// The colour a colour button chooses, shown as a small swatch on the button.
#pragma once

#include <QColor>
#include <QPushButton>
#include <cstdint>

namespace vexo {

// 0x00BBGGRR as a QColor.
QColor QColorOfValue(std::uint32_t value);

// Puts a swatch of `colour` (0x00BBGGRR) on `button` as its icon.
void ShowColourSwatch(QPushButton& button, std::uint32_t colour);

}  // namespace vexo
