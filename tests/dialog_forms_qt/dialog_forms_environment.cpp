// The form tests' application, with every form registered.
#include "dialogs/qt/dialog_qt_forms.h"
#include "tests/support/qt_app_environment.h"

namespace {

[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(
    new vexo::test::QtAppEnvironment([] { vexo::RegisterDialogQtForms(); }));

}  // namespace
