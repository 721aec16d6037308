// Where the program keeps its files: the program base (the default file
// "vexowin.VXP" that "Save as default" writes) in the configuration folder and
// the template every new graph starts from. The temporary directory is the
// settings file's (`TempDir`).
#pragma once

#include <string>
#include <string_view>

namespace vexo {

// The name of the default file, in the configuration folder and beside the program.
inline constexpr std::string_view kDefaultFileName = "vexowin.VXP";

// Record paths (code page 932, "/" separators).
struct ProgramPaths {
    std::string programBase;   // "<config>/vexowin", without extension
    std::string templatePath;  // programBase + ".VXP" once saved, else the shipped copy
};

// The paths for a program installed in `programDirectory` (a native path): the
// user's own default file when it exists, else the copy shipped beside the
// program (the build tree) or in ../share/vexowin (an installed program).
// Creates the configuration folder when missing.
ProgramPaths LocateProgramPaths(std::string_view programDirectory);

}  // namespace vexo
