// The application object the export and report tests need, made once on the
// offscreen platform, with the start-up hooks of the command line.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <clocale>

#include "app/command_line.h"
#include "render/qt/qt_fonts.h"

namespace {

class CliEnvironment final : public ::testing::Environment {
  public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "app_cli_test";
        static char* argv[] = {name, nullptr};
        app_ = new QGuiApplication(argc, argv);
        std::setlocale(LC_NUMERIC, "C");
        vexo::RegisterFontSubstitutions();
        vexo::InstallCoreHooks();
    }
    void TearDown() override { delete app_; }

  private:
    QGuiApplication* app_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new CliEnvironment);

}  // namespace
