// Opening a data file named by a record path for the readers of this folder.
#pragma once

#include <string_view>

namespace vexo {

// Opens the data file `recordPath` (code page 932, "\" or "/" separators) for
// reading with others denied writing. Returns a descriptor for a LineReader,
// or -1 when it cannot be opened (missing, not a regular file, locked).
int OpenDataFile(std::string_view recordPath);

}  // namespace vexo
