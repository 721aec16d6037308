// How the user's editor (settings `Editor`) is started on a data file: the
// program and its arguments, in a terminal emulator when the editor needs a
// terminal and the program has none, and whether the program is a launcher
// that hands the file on and returns at once (then the file is watched until
// the user ends the edit). Nothing here goes through a shell.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

// The program and the arguments before the file's name.
struct EditorCommand {
    std::string program;
    std::vector<std::string> arguments;
    bool launcher = false;  // returns before the edit ends
};

// What the plan may ask of the system: whether a program can be run (a name
// found on PATH, or an executable file), and whether the program runs in a
// terminal of its own.
struct EditorEnvironment {
    std::function<bool(const std::string& program)> runnable;
    bool insideTerminal = false;
};

// The system's answers: PATH and access(), isatty on standard input.
EditorEnvironment SystemEditorEnvironment();

// Why no editor can be started.
enum class EditorProblem { NotFound, NoTerminal };

struct EditorPlan {
    std::optional<EditorCommand> command;
    EditorProblem problem = EditorProblem::NotFound;
};

// Plans the start of `editor` (native): a value naming a runnable file as a
// whole is that program (paths may hold blanks); otherwise its first word is
// the program and the following words are its arguments ("code --wait",
// "emacs -nw"). An editor that needs a terminal (vi, nano, emacs -nw, …)
// started outside one runs in x-terminal-emulator.
EditorPlan PlanEditorCommand(std::string_view editor, const EditorEnvironment& environment);

// The message for an editor that cannot be started: "cannot open
// editor(%d)" with `error` as its first line, then what went wrong and how to
// choose another editor, in Japanese. `editor` is UTF-8.
std::string EditorFailureText(int error, std::string_view editor, EditorProblem problem);

}  // namespace vexo
