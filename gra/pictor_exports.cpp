// The C exports of libpictor.so and the library's process-wide font mapping,
// read from Pictor.ini when the library is first used.
#include "gra/pictor.h"

#include "gra/font_mapping.h"
#include "gra/font_mapping_dialog.h"
#include "gra/gra_player.h"
#include "platform/file_paths.h"
#include "platform/services.h"
#include "surface/surface.h"

namespace vexo {
namespace {

// The lambda runs once, on the first call; an exception in it leaves the static unbuilt, so a
// later call tries again. DefaultFontMapping fills the mapping before LoadFontMapping gets it. The
// result is a reference, so the dialog and every later play work on the same object.
FontMapping& LibraryFontMapping() {
    static FontMapping mapping = [] {
        FontMapping m = DefaultFontMapping();
        LoadFontMapping(kFontMappingFile, m);
        return m;
    }();
    return mapping;
}

void SetRect(PictorRect* out, const SurfaceRect& r) {
    if (!out) return;
    *out = {r.left, r.top, r.right, r.bottom};
}

}  // namespace
}  // namespace vexo

extern "C" int GRA2WINDOWSDC(void* deviceContext, void* referenceContext, const char* fileName,
                             int noClip, PictorRect* covered, int x0, int y0, int scale) noexcept {
    using namespace vexo;
    // Set before any check, so that a null argument or an exception still leaves the caller the
    // empty rectangle.
    SetRect(covered, kEmptyGraRect);
    if (!deviceContext || !fileName) return -1;
    try {
        auto& surface = *static_cast<Surface*>(deviceContext);
        const TextMeasurer& reference = referenceContext
                                            ? static_cast<Surface*>(referenceContext)->Measurer()
                                            : surface.Measurer();
        GraPlayOptions options;
        options.anchor = {x0, y0};
        options.scale = scale;
        // The C flag has the opposite sense: noClip 0 turns clipping on, any other value turns it
        // off.
        options.clipping = noClip == 0;
        SurfaceRect rect = kEmptyGraRect;
        const int result = PlayGraFile(NativePath(fileName), surface, reference,
                                       LibraryFontMapping(), options, rect);
        // Reached whenever PlayGraFile returns, also with a failure code; the caller then gets
        // whatever rect holds, which starts as the empty rectangle.
        SetRect(covered, rect);
        return result;
    } catch (...) {
        return -1;
    }
}

extern "C" int SETGRAFILEFONT(void* owner) noexcept {
    using namespace vexo;
    if (!owner) return 0;
    try {
        return RunFontMappingDialog(*static_cast<Services*>(owner), LibraryFontMapping(),
                                    kFontMappingFile);
    } catch (...) {
        return 0;
    }
}

extern "C" int GETPICTORVERSIONNUMBER(void* window, int show) noexcept {
    using namespace vexo;
    // An exception from the message box is swallowed here, because the version must be returned
    // whether or not the box could be shown.
    if (show && window) {
        try {
            static_cast<Services*>(window)->ShowMessage(
                {"About Pictor", "Pictor Version 3.02\nGRA file drawing library",
                 MessageIcon::Information, MessageButtons::Ok, MessageResult::Ok, false});
        } catch (...) {
        }
    }
    return PICTOR_VERSION;
}
