// The set-up of the tests that drive the real main window: the program's state
// with its folders in the temporary folder, and a window on scripted services
// shown offscreen.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <memory>
#include <string>

#include "app/main_window.h"
#include "app/program_paths.h"
#include "dialogs/data_file_commands.h"
#include "platform/scripted_services.h"

namespace vexo::test {

// The state a start gives the program when it runs from the temporary folder.
inline ProgramState TemporaryProgramState() {
    ProgramPaths paths = LocateProgramPaths(QDir::tempPath().toStdString());
    ProgramState state;
    state.programBase = paths.programBase;
    state.templatePath = paths.templatePath;
    return state;
}

class MainWindowFixture : public ::testing::Test {
  protected:
    // The window of `width` by `height` pixels, not yet populated nor shown.
    void CreateWindow(int width, int height) {
        window = std::make_unique<MainWindow>(services, TemporaryProgramState());
        window->resize(width, height);
    }
    // Populates and shows the window; whether it came on screen.
    bool ShowWindow() {
        window->Populate();
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }

    // An 800 by 640 window with the extension library, shown, the example
    // `name` open in it and painted once (which records every item's box).
    void ShowExample(const std::string& name) {
        CreateWindow(800, 640);
        ASSERT_TRUE(window->AttachExtensionLibrary());
        ASSERT_TRUE(ShowWindow());
        window->DataFiles().OpenFileByName(std::string(VEXO_FIXTURES) + "/../../examples/" + name);
        window->InvalidatePictures();
        window->Repaint();
    }

    ScriptedServices services;
    std::unique_ptr<MainWindow> window;
};

}  // namespace vexo::test
