// The application object every Qt test needs, made once before the tests run
// (offscreen unless the caller chose a platform).
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "render/qt/qt_fonts.h"

namespace {

class QtEnvironment final : public ::testing::Environment {
  public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "test_render_qt";
        static char* argv[] = {name, nullptr};
        app_ = new QGuiApplication(argc, argv);
        vexo::RegisterFontSubstitutions();
    }
    void TearDown() override { delete app_; }

  private:
    QGuiApplication* app_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
