// The About box "AboutDialog" ("Vexo for Windows について"), command 109.
#pragma once

#include "dialogs/bound_dialog.h"

namespace vexo {

class Services;

// The box shows the program's name and version from its template; the model
// holds only the caption.
class AboutDialog final : public BoundDialog {
  public:
    AboutDialog();
    const char* TemplateName() const override { return "AboutDialog"; }
};

// Shows the About box until the user closes it. A dialog that cannot be shown
// reports "Unable to display dialog".
void ShowAbout(Services& services);

}  // namespace vexo
