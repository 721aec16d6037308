// The first lines of a data file as the data-entry dialog lists them under
// "ファイルの内容".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vexo {

// The file's first lines as list 732 shows them: up to 6 pieces of at most 80
// bytes (a longer line comes in several pieces, each one a line of the list),
// each cut at 60 bytes on a character boundary and without its line end, then
// "EOF" when the file ended before the sixth. A file that cannot be opened
// gives no lines at all. `recordPath` is code page 932.
std::vector<std::string> ReadFileHead(std::string_view recordPath);

}  // namespace vexo
