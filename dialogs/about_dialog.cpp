// The About box.
#include "dialogs/about_dialog.h"

#include "platform/services.h"

namespace vexo {

AboutDialog::AboutDialog() {
    caption = "Vexo for Windows \x82\xc9\x82\xc2\x82\xa2\x82\xc4";  // "Vexo for Windows について"
}

void ShowAbout(Services& services) {
    AboutDialog dialog;
    if (services.RunDialog(dialog) == DialogEnding::Failed) ShowDialogFailure(services);
}

}  // namespace vexo
