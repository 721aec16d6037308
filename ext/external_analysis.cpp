// The external-analysis exports of libvexoext.so: the calling protocol between the program
// and the peak fits (registration, settings dialog, fit, curves, results, graph-file lines).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ext/peak_dialog.h"
#include "ext/peak_fit.h"
#include "ext/peak_lines.h"
#include "ext/vexoext.h"

namespace {

using vexo::ext::PeakSettings;

// One row per analysis: REGISTEREXTERNALANALYZE copies both texts out for the index it is asked
// about, so a row's position is that analysis's index.
struct AnalysisEntry {
    const char* name;
    const char* menuText;
};
// The array size and the index check in REGISTEREXTERNALANALYZE use the same constant. Raising the
// constant without adding a row leaves null texts, which CopyText would then read.
constexpr AnalysisEntry kAnalyses[VEXOEXT_ANALYSIS_COUNT] = {
    {"GAUSS_F", "&Gaussian fitting"},
    {"LOREN_F", "&Lorenzian fitting"},
};

// The size counts the terminator, so it must be at least 1; longer text is cut to size - 1
// characters. A null buffer is skipped, which lets a caller ask for just one of two texts.
void CopyText(char* buffer, const char* text, std::size_t size) {
    if (buffer == nullptr) return;
    std::strncpy(buffer, text, size - 1);
    buffer[size - 1] = '\0';
}

void ShowMessage(const VexoExtHost* window, const char* caption, const char* text, int style) {
    if (window != nullptr && window->showMessage != nullptr)
        window->showMessage(window->context, caption, text, style);
}

// Makes a block with the defaults for an empty handle; false when it cannot be allocated.
bool MakeBlock(VexoExtBlock& block) {
    void* bytes = std::calloc(1, vexo::ext::kPeakBlockSize);
    if (bytes == nullptr) return false;
    // The handle is set only once the allocation has succeeded, so a failure leaves it empty. The
    // bytes come from calloc and therefore have to be released with free.
    block = {bytes, vexo::ext::kPeakBlockSize};
    vexo::ext::WritePeakBlock(block, vexo::ext::DefaultPeakSettings());
    return true;
}

}  // namespace

// Returns the version number whether or not the message is shown.
extern "C" VEXOEXT_API int EXTERNALANALYZEABOUT(void* instance, const VexoExtHost* window,
                                                int show) noexcept {
    (void)instance;
    if (show != 0) {
        char text[64];
        // The low byte goes before the dot and the remaining bits after it as two hex digits:
        // 0x0203 would read "3.02".
        std::snprintf(text, sizeof text, "VexoWin Extension DLL ver.%x.%02x",
                      VEXOEXT_ABOUT_RESULT & 0xFF, VEXOEXT_ABOUT_RESULT >> 8);
        ShowMessage(window, "About", text, VEXOEXT_MESSAGE_PLAIN);
    }
    return VEXOEXT_ABOUT_RESULT;
}

// The count is returned for any index, and an index out of range leaves both buffers untouched, so
// a call with -1 simply asks how many analyses there are.
extern "C" VEXOEXT_API int REGISTEREXTERNALANALYZE(int index, char* name, char* menuText) noexcept {
    if (index >= 0 && index < VEXOEXT_ANALYSIS_COUNT) {
        CopyText(name, kAnalyses[index].name, VEXOEXT_NAME_SIZE);
        CopyText(menuText, kAnalyses[index].menuText, VEXOEXT_MENU_TEXT_SIZE);
    }
    return VEXOEXT_ANALYSIS_COUNT;
}

// Returns 0 when the analysis should go ahead and -1 when it should not. A block created here
// stays in the caller's handle even if a later step returns -1.
extern "C" VEXOEXT_API int INITEXTERNALANALYZE(const VexoExtHost* window, const char* name,
                                               VexoExtBlock* block, int* showResults, int noDialog,
                                               int* drawCurves) noexcept {
    if (!vexo::ext::ModelNamed(name) || block == nullptr) return -1;
    if (showResults != nullptr) *showResults = 1;
    if (drawCurves != nullptr) *drawCurves = 1;
    if (block->bytes == nullptr && !MakeBlock(*block)) return -1;
    std::optional<PeakSettings> settings = vexo::ext::ReadPeakBlock(*block);
    if (!settings) return -1;
    if (noDialog != 0) return 0;
    int ending = vexo::ext::RunPeakDialog(window, *settings);
    // Closing keeps the edited settings but still returns -1, so no fit follows. Any other ending
    // drops the edits, because the dialog worked on a copy of the block's settings.
    if (ending == VEXOEXT_DIALOG_OK || ending == VEXOEXT_DIALOG_CLOSE)
        vexo::ext::WritePeakBlock(*block, *settings);
    return ending == VEXOEXT_DIALOG_OK ? 0 : -1;
}

// Returns 0 for an unknown name, -1 for a failure, otherwise the number of curves, one more than
// the peaks: three peaks give 4. The block is passed by value, but its pointer still leads to the
// caller's bytes, so the fitted settings reach later calls.
extern "C" VEXOEXT_API int SETEXTERNALANALYZEFIRST(const char* name, VexoExtBlock block, int count,
                                                   const double* x, const double* y) noexcept {
    std::optional<vexo::ext::PeakModel> model = vexo::ext::ModelNamed(name);
    if (!model) return 0;
    std::optional<PeakSettings> settings = vexo::ext::ReadPeakBlock(block);
    if (!settings) return -1;
    if (count > 0 && (x == nullptr || y == nullptr)) return -1;
    if (!vexo::ext::FitPeaks(*model, *settings, count, x, y)) return -1;
    // Written only after a successful fit, so a failed one leaves the block's previous contents in
    // place.
    vexo::ext::WritePeakBlock(block, *settings);
    return vexo::ext::PeakCount(*settings) + 1;
}

extern "C" VEXOEXT_API int SETEXTERNALANALYZESECOND(const char* name, VexoExtBlock block, int curve,
                                                    int sampleCount, const double* abscissae,
                                                    double* ordinates, int count, const double* x,
                                                    const double* y) noexcept {
    (void)count, (void)x, (void)y;
    std::optional<vexo::ext::PeakModel> model = vexo::ext::ModelNamed(name);
    std::optional<PeakSettings> settings = vexo::ext::ReadPeakBlock(block);
    if (!model || !settings) return 0;
    // The index equal to the peak count is valid too: with two peaks, curves 0, 1 and 2 can be
    // drawn.
    if (curve < 0 || curve > vexo::ext::PeakCount(*settings)) return 0;
    if (sampleCount > 0 && (abscissae == nullptr || ordinates == nullptr)) return 0;
    vexo::ext::FillPeakCurve(*model, *settings, curve, sampleCount, abscissae, ordinates);
    return 1;
}

extern "C" VEXOEXT_API int ENDEXTERNALANALYZE(const VexoExtList* list, const char* name,
                                              VexoExtBlock block) noexcept {
    std::optional<vexo::ext::PeakModel> model = vexo::ext::ModelNamed(name);
    std::optional<PeakSettings> settings = vexo::ext::ReadPeakBlock(block);
    if (!model || !settings || list == nullptr || list->addLine == nullptr) return 0;
    // An exception leaving a noexcept function would terminate the whole program, so it has to end
    // here.
    try {
        for (const std::string& line : vexo::ext::ResultLines(*model, *settings))
            list->addLine(list->context, line.c_str());
    } catch (...) {
        // Out of memory for the texts: the list stays as far as it was filled.
    }
    return 0;
}

// Returns the full peak count even when values is null or too small, so a caller can ask for the
// count first and size the array from it. Without fitted values the result is 0.
extern "C" VEXOEXT_API int EXTERNALANALYZEPEAKS(const char* name, const VexoExtBlock* block,
                                                double* values, int capacity) noexcept {
    std::optional<vexo::ext::PeakModel> model = vexo::ext::ModelNamed(name);
    if (!model || block == nullptr) return 0;
    std::optional<PeakSettings> settings = vexo::ext::ReadPeakBlock(*block);
    if (!settings || !vexo::ext::HasFittedValues(*settings)) return 0;
    const int peaks = vexo::ext::PeakCount(*settings);
    for (int peak = 0; peak < peaks && values != nullptr; ++peak) {
        // Only whole peaks are stored: an array with room for two and a half peaks receives two.
        if ((peak + 1) * VEXOEXT_PEAK_PARAMETERS > capacity) break;
        const auto fitted = vexo::ext::ResultValues(*model, *settings, peak);
        std::copy(fitted.begin(), fitted.end(), values + peak * VEXOEXT_PEAK_PARAMETERS);
    }
    return peaks;
}

extern "C" VEXOEXT_API int SAVEEXTERNALANALYZE(const VexoExtHost* window, const VexoExtWriter* file,
                                               const char* name, VexoExtBlock block) noexcept {
    (void)window;
    if (file == nullptr || file->write == nullptr) return 0;
    std::optional<vexo::ext::PeakModel> model = vexo::ext::ModelNamed(name);
    std::optional<PeakSettings> settings = vexo::ext::ReadPeakBlock(block);
    try {
        // An unknown name or unreadable block still writes a line holding 0 in place of the
        // settings.
        std::string text = model && settings ? vexo::ext::SettingsLines(*settings) : "0\r\n";
        return file->write(file->context, text.data(), text.size()) != 0 ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

// Takes one settings line per call, with index telling which. Each call reads the block, changes
// it and writes it back, so the settings build up across calls; a rejected line returns 0 and
// leaves the block unchanged.
extern "C" VEXOEXT_API int LOADEXTERNALANALYZE(const VexoExtHost* window, const char* line,
                                               int index, const char* name,
                                               VexoExtBlock block) noexcept {
    (void)window;
    std::optional<PeakSettings> settings = vexo::ext::ReadPeakBlock(block);
    if (!vexo::ext::ModelNamed(name) || !settings || line == nullptr) return 0;
    if (!vexo::ext::LoadSettingsLine(*settings, line, index)) return 0;
    vexo::ext::WritePeakBlock(block, *settings);
    return 1;
}
