// Running a dialog model through the services with the system's endings.
#pragma once

#include "platform/services.h"

namespace vexo {

// Shows `model`; on OK and on the close box calls `store()` (which moves the
// model's fields into the records), on Cancel stores nothing, and when the
// dialog cannot be shown reports "Unable to display dialog". Returns the ending.
template <typename Store>
DialogEnding RunModelDialog(Services& services, DialogModel& model, Store store) {
    DialogEnding ending = services.RunDialog(model);
    if (ending == DialogEnding::Failed)
        ShowDialogFailure(services);
    else if (DialogStores(ending))
        store();
    return ending;
}

}  // namespace vexo
