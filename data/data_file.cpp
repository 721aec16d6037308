// Opening data files: the record path made native, then a shared-lock open.
#include "data/data_file.h"

#include <string>

#include "data/line_reader.h"
#include "platform/file_paths.h"

namespace vexo {

int OpenDataFile(std::string_view recordPath) {
    if (recordPath.empty()) return -1;
    std::string native = ExistingNativePath(recordPath);
    return LineReader::OpenForReading(native.c_str());
}

}  // namespace vexo
