// The application object the shell's tests need, made once before the tests run
// (offscreen unless the caller chose a platform), with a private configuration folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "render/qt/qt_fonts.h"

namespace {

class AppEnvironment final : public ::testing::Environment {
  public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // Nothing a test writes may reach the user's own settings.
        config_ = new QTemporaryDir;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_->path()));
        static int argc = 1;
        static char name[] = "test_app";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
        vexo::RegisterFontSubstitutions();
    }
    void TearDown() override {
        delete app_;
        delete config_;
    }

  private:
    QApplication* app_ = nullptr;
    QTemporaryDir* config_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new AppEnvironment);

}  // namespace
