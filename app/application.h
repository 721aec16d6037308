// The program's start-up and message loop: paths, settings, the main window
// with its first graph and image window, the file named at start, and the
// order of shutdown.
#pragma once

#include <QApplication>
#include <string>

namespace vexo {

// Runs the program on an existing application object, with the embedding mode
// and the document name read from the command line (as the command line
// gives it: UTF-8, or code page 932 bytes; empty for none). Returns the exit
// code of the message loop.
int RunApplication(QApplication& app, int embeddingMode, const std::string& documentName);

// Sets up the application object as the program needs it: the C library's
// number format back to "C" (files never depend on the locale), the face
// substitutions, the program's names.
void PrepareApplication(QApplication& app);

}  // namespace vexo
