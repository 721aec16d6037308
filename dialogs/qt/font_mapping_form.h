// The form of the GRA library's "FONT_MAPPING" dialog ("Font Mapping"): one
// combo box of the installed font families per GRA font slot and the Greek
// replacement check box.
#pragma once

#include <QString>

#include "platform/services.h"

namespace vexo {

// The description a family gives a slot: its regular style when it has one
// (else its first), the family's character set (128 for a Japanese face, 2 for
// a symbol face, else 0), the precisions of a scalable face, pitch and family 49
// for a fixed-pitch face and 18 otherwise. The height, the width and the
// direction are the slot's own (`current`): the GRA file's font commands set them.
FontChoice FamilyFontDescription(const QString& family, const FontChoice& current);

void RegisterFontMappingForm();

}  // namespace vexo
