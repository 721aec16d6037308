// Loading the shell for a window start.
#include "app/window_library.h"

#include <dlfcn.h>

#include <iostream>

#include "platform/translation.h"
#include "render/qt/font_set_up.h"

namespace vexo {

int RunWindowLibrary(int argc, char** argv) {
    // Found through the program's own library path, where it is installed.
    void* shell = ::dlopen("libvexowin-window.so", RTLD_NOW | RTLD_LOCAL);
    using Entry = int (*)(int, char**);
    const auto entry = shell ? reinterpret_cast<Entry>(::dlsym(shell, kWindowEntry)) : nullptr;
    if (!entry) {
        std::cerr << Arg(Tr("app", "vexowin: ウィンドウの部分を読み込めません: %1"),
                         {::dlerror()})
                  << '\n';
        return 1;
    }
    // The shell's copy of the font set-up has begun nothing: fontconfig is
    // set up by this one, before Qt looks for the first font.
    AwaitFontSetUp();
    return entry(argc, argv);
}

}  // namespace vexo
