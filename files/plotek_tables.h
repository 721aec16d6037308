// The translation tables of the Plotek import: colour, line-type and plot-type
// numbers, the 20-character font descriptors, the leading codes of a Plotek
// text and its size codes, and Plotek's expression forms.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "document/graph_model.h"

namespace vexo {

// 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 yellow, any other white.
Colour PlotekColour(long number);
// 1 dotted, 2 dashed, 3 dash-dot, any other solid.
std::int16_t PlotekLineType(int number);
// The plot type of a data entry of Plotek type `type` (0 … 39; any other 0).
std::int16_t PlotekPlotType(int type);
// The plot type of a marker figure of Plotek figure type `type`.
std::int16_t PlotekFigurePlotType(int type);

// What one font descriptor gives: the Latin and the Japanese font of a text
// and its colour.
struct PlotekFont {
    FontRecord latin;
    FontRecord japanese;
    Colour color = kBlack;
};

// Reads the descriptor at `column` of the font line (20 characters: the
// Latin family at +2, the Japanese face at +5, the size at +8 and +9, the
// style at +16, the colour number at +19). Missing characters read as blanks.
PlotekFont ReadFontDescriptor(std::string_view fontLine, std::size_t column);
// Gives both fonts the escapement and orientation `tenths` (tenths of a degree).
void SetFontDirection(PlotekFont& font, std::int16_t tenths);

// Applies the leading "%" codes of a Plotek text to `font` (colour, faces,
// styles, size) and returns the rest of the text; a code it does not know,
// or one cut short by the end of the text, stays in the text.
std::string_view ApplyLeadingCodes(std::string_view text, PlotekFont& font);
// Rewrites every "%S" followed by two digits nn as "%S" and the three-digit
// percentage |nn·100 / baseHeight|; with a base height of 0 the text stays.
std::string RewriteSizeCodes(std::string_view text, int baseHeight);

// Transformations: every "%" becomes "#00".
std::string DataFormExpression(std::string_view text);
// Fit functions: "%" followed by a character and a digit k becomes the
// letter "a" + k.
std::string ParameterFormExpression(std::string_view text);

// Reading by character position (columns count from 0): the byte at
// `column`, a blank past the end of the line.
char ColumnChar(std::string_view line, std::size_t column);
// The decimal number in the `width` characters from `column` (leading blanks
// and a sign allowed); 0 when they hold none.
int ColumnNumber(std::string_view line, std::size_t column, std::size_t width);

}  // namespace vexo
