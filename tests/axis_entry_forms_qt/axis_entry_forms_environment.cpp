// The axis and data-entry form tests' application, with every form registered
// as the shell registers them.
#include "dialogs/qt/axis_and_entry_forms.h"
#include "dialogs/qt/dialog_qt_forms.h"
#include "tests/support/qt_app_environment.h"

namespace {

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new vexo::test::QtAppEnvironment([] {
        vexo::RegisterDialogQtForms();
        vexo::RegisterAxisAndEntryForms();
    }));

}  // namespace
