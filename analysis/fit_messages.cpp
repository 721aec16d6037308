// Failure messages of the analyses.
#include "analysis/fit_messages.h"

#include "platform/encoding.h"
#include "platform/file_paths.h"
#include "platform/services.h"
#include "platform/translation.h"

namespace vexo {

std::string EntryTitle(const DataEntry& entry) {
    // The title is cut from the name while still in CP932; only the result is converted.
    return Cp932ToUtf8(FileTitleOf(entry.fileName.view()));
}

void ReportFitFailure(DataEntry& entry, Services& services) {
    if (!entry.recomputePending) return;
    ShowError(services, "エラー",
              Arg(Tr("analysis", "%1の最小二乗に失敗しました"), {EntryTitle(entry)}));
    // Both fits have already zeroed resultValid, so later paints neither refit nor draw a curve
    // until the flag is set again.
    entry.recomputePending = 0;
}

}  // namespace vexo
