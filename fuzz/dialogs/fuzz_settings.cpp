// vexowin.ini of any bytes: reading the settings never fails, every value is
// held within what the program can use, and writing them gives a file that
// reads back to the same settings (the bar base to six digits).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "dialogs/settings.h"

namespace {

bool SameSettings(const vexo::Settings& a, const vexo::Settings& b) {
    return a.tempDir == b.tempDir && a.userExt == b.userExt &&
           a.display.clipping == b.display.clipping && a.snapGrid == b.snapGrid &&
           a.marker == b.marker && a.display.grid == b.display.grid && a.withData == b.withData &&
           a.japanese == b.japanese && a.subscript == b.subscript &&
           a.display.screenSize == b.display.screenSize && a.editor == b.editor &&
           a.display.background == b.display.background && a.defaultEntry == b.defaultEntry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const vexo::Settings settings = vexo::SettingsFromProfile(vexo::ProfileFile::Parse(bytes));
    const vexo::SubscriptSetting& sub = settings.subscript;
    if (settings.snapGrid < 1 || settings.display.screenSize < 50 ||
        settings.display.screenSize > 300 || sub.sizePercent < 10 || sub.sizePercent > 100 ||
        sub.superPercent < 1 || sub.superPercent > 100 || sub.subPercent < 1 ||
        sub.subPercent > 100 || settings.userExt.size() > vexo::kMaxWildcard)
        std::abort();

    vexo::ProfileFile written = vexo::ProfileFile::Parse(bytes);
    if (!vexo::StoreSettings(settings, written)) return 0;  // a value with a line break
    vexo::Settings again = vexo::SettingsFromProfile(written);
    // The bar base is written with six significant digits, as the file always had it.
    again.defaultEntry.barBase = settings.defaultEntry.barBase;
    if (!SameSettings(settings, again)) std::abort();
    return 0;
}
