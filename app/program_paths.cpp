// The program's paths in the configuration folder and beside the program.
#include "app/program_paths.h"

#include <sys/stat.h>

#include "platform/file_paths.h"
#include "platform/profile.h"

namespace vexo {
namespace {

bool IsFile(const std::string& native) {
    struct stat info {};
    return ::stat(native.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// A native path as a record path; a name code page 932 cannot hold stays native
// (the records then carry it as bytes, as they would any other name).
std::string Record(const std::string& native) {
    return RecordPath(native).value_or(native);
}

}  // namespace

ProgramPaths LocateProgramPaths(std::string_view programDirectory) {
    const std::string config = ConfigDirectory();
    ProgramPaths paths;
    paths.programBase = Record(config + "/vexowin");
    const std::string own = config + "/" + std::string(kDefaultFileName);
    // Shipped beside the program in the build tree, in share/vexowin once installed.
    std::string shipped = std::string(programDirectory) + "/" + std::string(kDefaultFileName);
    if (!IsFile(shipped))
        shipped =
            std::string(programDirectory) + "/../share/vexowin/" + std::string(kDefaultFileName);
    paths.templatePath = Record(IsFile(own) || !IsFile(shipped) ? own : shipped);
    return paths;
}

}  // namespace vexo
