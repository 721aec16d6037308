// The font-mapping dialog model: filling it from the slots and storing it back.
#include "gra/font_mapping_dialog.h"

#include <algorithm>
#include <climits>

#include "platform/encoding.h"

namespace vexo {

namespace {

// Copies a font mapping into the dialog's model and back again, slot by slot. On the way in, sizes
// and angles are narrowed to 16 bits and face names go from code page 932 to UTF-8; on the way out
// the names are converted back. RunFontMappingDialog joins the two halves: copy, show, store,
// save. The dialog works on its own copy, so the mapping stays untouched until an ending that
// stores.
std::int16_t Word(std::int32_t v) {
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(v, SHRT_MIN, SHRT_MAX));
}

// Values clamped here come back on storing: a height of 40000 enters the model as 32767, and an
// unedited dialog then writes 32767 into the slot.
FontChoice ToChoice(const SurfaceFont& f) {
    FontChoice c;
    c.lfHeight = Word(f.lfHeight);
    c.lfWidth = Word(f.lfWidth);
    c.lfEscapement = Word(f.lfEscapement);
    c.lfOrientation = Word(f.lfOrientation);
    c.lfWeight = Word(f.lfWeight);
    c.lfItalic = f.lfItalic;
    c.lfUnderline = f.lfUnderline;
    c.lfStrikeOut = f.lfStrikeOut;
    c.lfCharSet = f.lfCharSet;
    c.lfOutPrecision = f.lfOutPrecision;
    c.lfClipPrecision = f.lfClipPrecision;
    c.lfQuality = f.lfQuality;
    c.lfPitchAndFamily = f.lfPitchAndFamily;
    c.lfFaceName = Cp932ToUtf8(f.lfFaceName.view());
    return c;
}

}  // namespace

FontMappingDialog MakeFontMappingDialog(const FontMapping& mapping) {
    FontMappingDialog dialog;
    for (std::size_t i = 0; i < dialog.slots.size(); ++i)
        dialog.slots[i] = ToChoice(mapping.slots[i]);
    dialog.greekReplacement = mapping.greekReplacement;
    return dialog;
}

void StoreFontMappingDialog(const FontMappingDialog& dialog, FontMapping& mapping) {
    // The flag does not depend on the face names, so it is stored even when they fail to convert.
    mapping.greekReplacement = dialog.greekReplacement;
    for (std::size_t i = 0; i < dialog.slots.size(); ++i) {
        const FontChoice& c = dialog.slots[i];
        std::optional<std::string> face = Utf8ToCp932(c.lfFaceName);
        if (!face) continue;
        // A slot is replaced as a whole, so a field left out of this list would fall back to the
        // default of SurfaceFont.
        SurfaceFont f;
        f.lfHeight = c.lfHeight;
        f.lfWidth = c.lfWidth;
        f.lfEscapement = c.lfEscapement;
        f.lfOrientation = c.lfOrientation;
        f.lfWeight = c.lfWeight;
        f.lfItalic = c.lfItalic;
        f.lfUnderline = c.lfUnderline;
        f.lfStrikeOut = c.lfStrikeOut;
        f.lfCharSet = c.lfCharSet;
        f.lfOutPrecision = c.lfOutPrecision;
        f.lfClipPrecision = c.lfClipPrecision;
        f.lfQuality = c.lfQuality;
        f.lfPitchAndFamily = c.lfPitchAndFamily;
        f.lfFaceName.assign(*face);
        mapping.slots[i] = f;
    }
}

int RunFontMappingDialog(Services& services, FontMapping& mapping, std::string_view fileName) {
    FontMappingDialog dialog = MakeFontMappingDialog(mapping);
    const DialogEnding ending = services.RunDialog(dialog);
    if (ending == DialogEnding::Failed) {
        ShowDialogFailure(services);
        return 0;
    }
    if (!DialogStores(ending)) return 0;
    StoreFontMappingDialog(dialog, mapping);
    // The mapping has already changed here, so a result of 0 does not mean that it is as before.
    if (ending != DialogEnding::Ok) return 0;
    // The mapping is written, not the dialog, so a slot with a rejected face name goes out with
    // its old description.
    SaveFontMapping(fileName, mapping);
    return 1;
}

}  // namespace vexo
