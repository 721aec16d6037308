// The font-mapping dialog "FONT_MAPPING" (caption "Font Mapping") as a model:
// one face per GRA font slot and the Greek replacement check box, run through
// the services interface by SETGRAFILEFONT.
#pragma once

#include <array>

#include "gra/font_mapping.h"
#include "platform/dialog_model.h"
#include "platform/services.h"

namespace vexo {

// The controls: combo boxes 1001 … 1006 for slots 0 … 5 (labels FontSlotLabel),
// check box 1007 "ｷﾞﾘｼｬ文字を 1byte 系文字で置き換え".
constexpr int kFontSlotCombo = 1001;
constexpr int kGreekReplacementCheck = 1007;

// The view's part, which only the platform can do: on initialising, fill every
// combo box with the installed font families in enumeration order and select
// the one equal to `slots[i].lfFaceName`; on storing (OK or the close box),
// for each combo box whose selection is a family, replace `slots[i]` by the
// first font description the platform reports for that family (face name
// included), and set `greekReplacement` from 1007. The view finds this model
// by its template name (a cast on TemplateName() == "FONT_MAPPING": the
// library's type information is not visible to the program).
class FontMappingDialog final : public DialogModel {
  public:
    const char* TemplateName() const override { return "FONT_MAPPING"; }

    std::array<FontChoice, kGraFontSlots> slots;  // face names UTF-8
    bool greekReplacement = false;
};

// The model of `mapping` (face names converted to UTF-8).
FontMappingDialog MakeFontMappingDialog(const FontMapping& mapping);

// Stores the model into `mapping`: the flag, and each slot's description. A
// face name that code page 932 cannot hold keeps that slot as it was.
void StoreFontMappingDialog(const FontMappingDialog& dialog, FontMapping& mapping);

// Runs the dialog on `mapping`: OK stores, writes the profile file `fileName`
// and returns 1; the close box stores and returns 0; Cancel returns 0; a
// dialog that cannot be shown reports "Unable to display dialog" (caption
// "System Error") and returns 0.
int RunFontMappingDialog(Services& services, FontMapping& mapping, std::string_view fileName);

}  // namespace vexo
