// The raw text of one field of one line of a data file, for texts that show a
// value taken from a file.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexo {

// Reads the data file `fileName` (a record path) up to line `lineIndex`
// (counted from 0; a line longer than 1023 bytes counts as several) and returns
// field `fieldIndex` of it (from 0), unnormalised: runs of spaces separate
// fields and each comma or TAB ends one, so « 1 ,2 » has the fields 1, an empty
// one and 2. The text is cut at its first space, comma, TAB or line end. A
// negative field index gives the whole line without its line end. nullopt when
// the file cannot be opened or has no such line or field.
std::optional<std::string> ReadFieldText(std::string_view fileName, int lineIndex, int fieldIndex);

}  // namespace vexo
