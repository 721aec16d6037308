// Fonts and texts at the Qt edge: a QFont for a SurfaceFont (pixel sizes in
// logical units, the installed stand-in faces), a text's QString, and the face
// substitutions registered with Qt at start-up.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string_view>

#include "surface/surface_types.h"

namespace vexo {

// The QFont that draws `font`: its family by SubstituteFace with fallbacks that
// have the Japanese and Greek characters, its pixel size the em size in logical
// units (the character height, or the cell height converted), never a point size,
// so that a picture replays at any resolution without rescaling. Weight, italic,
// underline and strike-out as given; hinting off so that sizes scale linearly.
QFont MakeQFont(const SurfaceFont& font);

// The families MakeQFont asks for, in order: the face's substitute, then the
// fallbacks. `faceCp932` is the record's face name.
QStringList DrawingFamilies(std::string_view faceCp932, std::uint8_t charSet,
                            std::uint8_t pitchAndFamily);
// The installed family that draws such a font: the first of DrawingFamilies
// that the font database has (the substitute itself when none is installed).
QString DrawnFamily(std::string_view faceCp932, std::uint8_t charSet, std::uint8_t pitchAndFamily);

// A text of `font`'s character set as Unicode: code page 932 through iconv, or
// Symbol-font codes through the symbol table (codes without a character left out).
QString SurfaceTextToQString(const SurfaceFont& font, std::string_view text);

// Registers every face substitution with QFont::insertSubstitution, so that
// widgets and dialogs that name the platform's faces find the stand-ins too.
// Call once after the application object exists.
void RegisterFontSubstitutions();

}  // namespace vexo
