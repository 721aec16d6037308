// The shell tests' application.
#include "tests/support/qt_app_environment.h"

namespace {

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new vexo::test::QtAppEnvironment);

}  // namespace
