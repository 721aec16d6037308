// The Symbol font's character set: each printable code 0x20 … 0xFE to the Unicode
// character it shows (a → α, 0xB4 → ×, 0xD6 → √, ...).
#pragma once

#include <string>
#include <string_view>

namespace vexo {

// The Unicode character of a Symbol-font code, or 0 for a code without one
// (controls, 0x7F … 0x9F, 0xF0 and 0xFF).
char32_t SymbolToUnicode(unsigned char code);

// A text of Symbol-font codes as UTF-8; codes without a character are left out.
std::string SymbolTextToUtf8(std::string_view codes);

// Appends the UTF-8 form of one Unicode character.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace vexo
