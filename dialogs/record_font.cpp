// The font record and the chooser's font, field by field.
#include "dialogs/record_font.h"

#include "platform/common_dialogs.h"
#include "platform/encoding.h"

namespace vexo {
namespace {

// Field-by-field copy into the chooser's own type; RecordOf is its reverse, so a field added to
// one belongs in the other.
FontChoice ChoiceOf(const FontRecord& font) {
    FontChoice choice;
    choice.lfHeight = font.lfHeight;
    choice.lfWidth = font.lfWidth;
    choice.lfEscapement = font.lfEscapement;
    choice.lfOrientation = font.lfOrientation;
    choice.lfWeight = font.lfWeight;
    choice.lfItalic = font.lfItalic;
    choice.lfUnderline = font.lfUnderline;
    choice.lfStrikeOut = font.lfStrikeOut;
    choice.lfCharSet = font.lfCharSet;
    choice.lfOutPrecision = font.lfOutPrecision;
    choice.lfClipPrecision = font.lfClipPrecision;
    choice.lfQuality = font.lfQuality;
    choice.lfPitchAndFamily = font.lfPitchAndFamily;
    // The record keeps the face name in code page 932, while the chooser works in UTF-8.
    choice.lfFaceName = Cp932ToUtf8(font.lfFaceName.view());
    return choice;
}

// The chooser has already checked that the face converts and fits.
FontRecord RecordOf(const FontChoice& choice, const FontRecord& original) {
    // Starting from the original keeps whatever is not overwritten below, including the old face
    // name when the new one does not convert.
    FontRecord font = original;
    font.lfHeight = choice.lfHeight;
    font.lfWidth = choice.lfWidth;
    font.lfEscapement = choice.lfEscapement;
    font.lfOrientation = choice.lfOrientation;
    font.lfWeight = choice.lfWeight;
    font.lfItalic = choice.lfItalic;
    font.lfUnderline = choice.lfUnderline;
    font.lfStrikeOut = choice.lfStrikeOut;
    font.lfCharSet = choice.lfCharSet;
    font.lfOutPrecision = choice.lfOutPrecision;
    font.lfClipPrecision = choice.lfClipPrecision;
    font.lfQuality = choice.lfQuality;
    font.lfPitchAndFamily = choice.lfPitchAndFamily;
    if (auto face = Utf8ToCp932(choice.lfFaceName)) font.lfFaceName.assign(*face);
    return font;
}

}  // namespace

Colour ChooseRecordFont(Services& services, FontRecord& font, Colour colour) {
    FontChoice choice = ChoiceOf(font);
    const FontChoice before = choice;
    const Colour chosen = ChooseFontRecord(services, choice, colour);
    // The record is rewritten only when a field differs from the copy taken before the chooser
    // ran. After Cancel, or when only the colour changed, it keeps its exact bytes, without
    // sending the face name through UTF-8 and back. The colour travels separately, as the return
    // value.
    if (!(choice == before)) font = RecordOf(choice, font);
    return chosen;
}

}  // namespace vexo
