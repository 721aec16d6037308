// Opening data files: the record path made native, then a shared-lock open.
#include "data/data_file.h"

#include <string>

#include "data/line_reader.h"
#include "platform/file_io.h"
#include "platform/file_paths.h"

namespace vexo {

int OpenDataFile(std::string_view recordPath) {
    if (recordPath.empty()) return -1;
    // Every render opens every data file: the name as it stands is tried
    // first, and only a name that is not there is looked for in its code page
    // 932 bytes (a file copied from an old share).
    const std::string native = NativePath(recordPath);
    int code = 0;
    const int fd = LineReader::OpenForReading(native.c_str(), &code);
    if (fd >= 0 || (code != dos_error::kFileNotFound && code != dos_error::kPathNotFound))
        return fd;
    const std::string existing = ExistingNativePath(recordPath);
    return existing == native ? -1 : LineReader::OpenForReading(existing.c_str());
}

}  // namespace vexo
