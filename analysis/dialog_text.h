// How the analysis dialogs show numbers in their edit fields and read them
// back: the dialogs' shared conversions ("%g" values, decimal numbers,
// millimetre lengths) and the unsigned counts of the analysis dialogs.
// All conversions are locale-independent.
#pragma once

#include <string_view>

#include "platform/dialog_numbers.h"
#include "platform/millimetre_text.h"

namespace vexo {

// An unsigned decimal integer of 0 … 65535 with optional blanks around it;
// `ok` (when given) is false, and the result 0, for anything else.
unsigned ReadUnsigned(std::string_view text, bool* ok = nullptr);

}  // namespace vexo
