// How the user's editor is started: a program with its arguments, terminal
// editors in a terminal emulator when the program has no terminal, launchers
// marked so that the edit waits for the user.
#include "dialogs/editor_command.h"

#include <gtest/gtest.h>

#include <set>

namespace vexo {
namespace {

TEST(PlanEditorCommand, ProgramsArgumentsTerminalsAndLaunchers) {
    // This set replaces the search for programs, so the result does not depend on the machine. One
    // path contains a space: the whole text must be tried as a program before it is split into
    // arguments.
    const std::set<std::string> installed = {"vi",
                                             "nano",
                                             "emacs",
                                             "code",
                                             "xdg-open",
                                             "/opt/My Editor/edit",
                                             "x-terminal-emulator",
                                             "/usr/bin/gedit"};
    struct Case {
        const char* editor;
        bool insideTerminal;
        const char* program;
        std::vector<std::string> arguments;
        bool launcher;
    };
    const std::vector<std::string> none;
    // vi and nano need a terminal whatever their arguments, while emacs needs one only with -nw.
    // The terminal then becomes the program, and the editor with its arguments follows "-e".
    // Inside a terminal vi is started directly.
    for (const Case& c : {
             Case{"/usr/bin/gedit", false, "/usr/bin/gedit", none, false},
             Case{"/opt/My Editor/edit", false, "/opt/My Editor/edit", none, false},
             Case{"code --wait", false, "code", {"--wait"}, false},
             Case{"xdg-open", false, "xdg-open", none, true},
             Case{"vi", false, "x-terminal-emulator", {"-e", "vi"}, false},
             Case{"vi", true, "vi", none, false},
             Case{"nano -l", false, "x-terminal-emulator", {"-e", "nano", "-l"}, false},
             Case{"emacs -nw", false, "x-terminal-emulator", {"-e", "emacs", "-nw"}, false},
             Case{"emacs", false, "emacs", none, false},
         }) {
        EditorEnvironment environment;
        environment.runnable = [&](const std::string& p) { return installed.count(p) > 0; };
        environment.insideTerminal = c.insideTerminal;
        const EditorPlan plan = PlanEditorCommand(c.editor, environment);
        // The command is optional and dereferenced below, so the test has to stop here when it is
        // absent.
        ASSERT_TRUE(plan.command) << c.editor;
        EXPECT_EQ(plan.command->program, c.program) << c.editor;
        EXPECT_EQ(plan.command->arguments, c.arguments) << c.editor;
        EXPECT_EQ(plan.command->launcher, c.launcher) << c.editor;
    }
}

TEST(PlanEditorCommand, NoEditorOrNoTerminalIsAProblem) {
    EditorEnvironment environment;
    // Only vi can be run, so there is no terminal emulator either. An unknown program and a known
    // one without a terminal must be told apart by the reported problem; an empty editor text
    // gives no command at all.
    environment.runnable = [](const std::string& p) { return p == "vi"; };
    EXPECT_FALSE(PlanEditorCommand("notepad.exe", environment).command);
    EXPECT_EQ(PlanEditorCommand("notepad.exe", environment).problem, EditorProblem::NotFound);
    EXPECT_FALSE(PlanEditorCommand("", environment).command);
    EXPECT_FALSE(PlanEditorCommand("vi", environment).command);
    EXPECT_EQ(PlanEditorCommand("vi", environment).problem, EditorProblem::NoTerminal);
}

}  // namespace
}  // namespace vexo
