// The application object every widget test needs, made once before the tests
// run (offscreen unless the caller chose a platform), with a private
// configuration and state folder so that nothing a test writes reaches the
// user's own.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <utility>

#include "render/qt/qt_fonts.h"

namespace vexo::test {

class QtAppEnvironment final : public ::testing::Environment {
  public:
    // `afterStart` runs once the application exists (registering forms, …).
    explicit QtAppEnvironment(std::function<void()> afterStart = {})
        : afterStart_(std::move(afterStart)) {}

    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        config_ = new QTemporaryDir;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_->path()));
        qputenv("XDG_STATE_HOME", QFile::encodeName(config_->path() + "/state"));
        static int argc = 1;
        static char name[] = "vexowin_test";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
        RegisterFontSubstitutions();
        if (afterStart_) afterStart_();
    }
    void TearDown() override {
        delete app_;
        delete config_;
    }

  private:
    std::function<void()> afterStart_;
    QApplication* app_ = nullptr;
    QTemporaryDir* config_ = nullptr;
};

}  // namespace vexo::test
