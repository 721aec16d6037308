// The program's services as the extension library's "window": a table of C callbacks that
// show the library's messages and run its dialog "SET_GAUSS" through the Services.
#pragma once

#include "ext/vexoext.h"

namespace vexo {

class Services;

// Lives for the calls it is handed to; the library keeps no pointer to it afterwards.
class ExternalHost {
  public:
    explicit ExternalHost(Services& services);
    ExternalHost(const ExternalHost&) = delete;
    ExternalHost& operator=(const ExternalHost&) = delete;

    // The window argument of the library's exports.
    const VexoExtHost* Window() const { return &table_; }

  private:
    static void ShowMessage(void* context, const char* caption, const char* text, int style);
    static int RunPeakDialog(void* context, VexoExtPeakSettings* settings);

    Services& services_;
    VexoExtHost table_;
};

}  // namespace vexo
