// The callbacks through which the extension library reaches the user.
#include "analysis/external_host.h"

#include "analysis/peak_fit_dialog.h"
#include "platform/services.h"

namespace vexo {

ExternalHost::ExternalHost(Services& services)
    : services_(services), table_{this, &ExternalHost::ShowMessage, &ExternalHost::RunPeakDialog} {}

// The callbacks let no exception back into the library: a box that cannot be shown is lost,
// a dialog that cannot be run has failed.
void ExternalHost::ShowMessage(void* context, const char* caption, const char* text, int style) {
    auto* host = static_cast<ExternalHost*>(context);
    try {
        MessageRequest request;
        request.caption = caption != nullptr ? caption : "";
        request.text = text != nullptr ? text : "";
        request.icon =
            (style & VEXOEXT_MESSAGE_ERROR_ICON) != 0 ? MessageIcon::Error : MessageIcon::None;
        request.systemModal = (style & VEXOEXT_MESSAGE_SYSTEM_MODAL) != 0;
        host->services_.ShowMessage(request);
    } catch (...) {
    }
}

int ExternalHost::RunPeakDialog(void* context, VexoExtPeakSettings* settings) {
    auto* host = static_cast<ExternalHost*>(context);
    try {
        PeakFitDialog dialog = PeakFitDialog::From(*settings);
        switch (host->services_.RunDialog(dialog)) {
            case DialogEnding::Ok:
                dialog.Store();
                *settings = dialog.settings;
                return VEXOEXT_DIALOG_OK;
            case DialogEnding::Close:
                dialog.Store();
                *settings = dialog.settings;
                return VEXOEXT_DIALOG_CLOSE;
            case DialogEnding::Cancel:
                return VEXOEXT_DIALOG_CANCEL;
            case DialogEnding::Failed:
                break;
        }
    } catch (...) {
    }
    return VEXOEXT_DIALOG_FAILED;
}

}  // namespace vexo
