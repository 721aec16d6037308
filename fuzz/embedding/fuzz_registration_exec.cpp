// The program named by the Exec line of a registration file the desktop may
// hold (anyone's, in the data folders): arbitrary text is read without a
// crash, and a program path the program writes into its own registration
// reads back as that path from each of the three files that carry one.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ole/registration.h"
#include "unreg/registration_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vexo::registration;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    constexpr std::array<std::string_view, 3> kWithExec = {kDesktopEntry, kBusService,
                                                           kThumbnailer};
    for (std::string_view file : kWithExec) (void)vexo::ExecProgram(file, text);
    // A path an Exec line can hold has no line break.
    if (text.find_first_of("\r\n") != std::string_view::npos) return 0;
    const std::string program(text);
    for (std::string_view file : kWithExec) {
        if (vexo::ExecProgram(file, vexo::RegistrationText(file, program)) != program)
            __builtin_trap();
    }
    return 0;
}
