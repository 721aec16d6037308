// The application object the form tests need (offscreen unless the caller chose
// a platform), a private configuration folder, and every form registered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "dialogs/qt/dialog_qt_forms.h"
#include "render/qt/qt_fonts.h"

namespace {

class FormsEnvironment final : public ::testing::Environment {
  public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        config_ = new QTemporaryDir;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_->path()));
        static int argc = 1;
        static char name[] = "test_dialogs_qt";
        static char* argv[] = {name, nullptr};
        app_ = new QApplication(argc, argv);
        vexo::RegisterFontSubstitutions();
        vexo::RegisterDialogQtForms();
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
    ::testing::AddGlobalTestEnvironment(new FormsEnvironment);

}  // namespace
