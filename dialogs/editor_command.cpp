// Planning the start of the user's editor.
#include "dialogs/editor_command.h"
#include "platform/translation.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace vexo {
namespace {

constexpr std::string_view kTerminal = "x-terminal-emulator";

// Programs that hand the file to the desktop's choice and return at once.
constexpr std::array<std::string_view, 9> kLaunchers = {"xdg-open",   "gio",        "kde-open",
                                                        "kde-open5",  "kioclient5", "exo-open",
                                                        "gnome-open", "gvfs-open",  "mimeopen"};

// Editors that draw in the terminal they are started from.
constexpr std::array<std::string_view, 17> kTerminalEditors = {
    "vi",     "vim",   "nvim", "vim.tiny", "vim.basic", "nano", "pico",  "joe",      "jed",
    "mcedit", "micro", "ne",   "ed",       "kak",       "hx",   "helix", "emacs-nox"};

// Without a slash the whole name comes back; otherwise what follows the last one, so
// "/usr/bin/vim" gives "vim" and a path ending in "/" gives an empty name, which is in neither
// list.
std::string BaseName(std::string_view program) {
    const std::size_t slash = program.rfind('/');
    return std::string(slash == std::string_view::npos ? program : program.substr(slash + 1));
}

// Names must match in full: "vim" is found, "vim2" is not. The size is a template parameter so
// that both lists, 9 and 17 long, can use the same search.
template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The list is asked first, by base name, so a full path to nano counts as nano. For the Emacs
// family the arguments decide, and any name beginning with "emacs" qualifies, such as "emacs-gtk".
bool NeedsTerminal(const EditorCommand& command) {
    const std::string name = BaseName(command.program);
    if (Contains(kTerminalEditors, name)) return true;
    // Emacs draws in the terminal only when told so.
    const bool emacs = name.starts_with("emacs");
    auto inTerminal = [](const std::string& a) { return a == "-nw" || a == "--no-window-system"; };
    return emacs && std::any_of(command.arguments.begin(), command.arguments.end(), inTerminal);
}

// Splits at white space; runs of blanks give no empty words, and a text of blanks alone gives an
// empty list. Quotes are ordinary characters here and do not hold words together.
std::vector<std::string> Words(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

bool IsExecutable(const std::string& path) {
    return ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

EditorEnvironment SystemEditorEnvironment() {
    EditorEnvironment environment;
    // PATH is read anew at each call, whereas insideTerminal is settled once when the environment
    // is built.
    environment.runnable = [](const std::string& program) {
        if (program.empty()) return false;
        // A name with a slash is tested as it stands and is not looked up on PATH.
        if (program.find('/') != std::string::npos) return IsExecutable(program);
        // The fallback serves an unset PATH only; a PATH set to nothing yields no folders, so a
        // bare name is then not runnable.
        const char* path = std::getenv("PATH");
        std::istringstream folders(path ? path : "/usr/bin:/bin");
        for (std::string folder; std::getline(folders, folder, ':');) {
            if (!folder.empty() && IsExecutable(folder + "/" + program)) return true;
        }
        return false;
    };
    environment.insideTerminal = ::isatty(STDIN_FILENO) == 1;
    return environment;
}

// A plan without a command means failure. EditorPlan starts with NotFound, so the early return for
// an unknown program sets nothing, while the missing terminal emulator must set its own problem.
EditorPlan PlanEditorCommand(std::string_view editor, const EditorEnvironment& environment) {
    EditorPlan plan;
    EditorCommand command;
    const std::string whole(editor);
    // The undivided value has to come first: "/opt/my editor/run" would otherwise be cut into
    // "/opt/my" and an argument.
    if (environment.runnable(whole)) {
        command.program = whole;
    } else {
        std::vector<std::string> words = Words(editor);
        // The test for no words must precede front(), which needs a non-empty list.
        if (words.empty() || !environment.runnable(words.front())) return plan;
        command.program = words.front();
        command.arguments.assign(words.begin() + 1, words.end());
    }
    // No name in the launcher list needs a terminal, so a command wrapped below has launcher
    // false.
    command.launcher = Contains(kLaunchers, BaseName(command.program));
    if (NeedsTerminal(command) && !environment.insideTerminal) {
        if (!environment.runnable(std::string(kTerminal))) {
            plan.problem = EditorProblem::NoTerminal;
            return plan;
        }
        // "-e" hands the rest of the line to the terminal as the command.
        command.arguments.insert(command.arguments.begin(), {"-e", command.program});
        // The program may be replaced only now that the insertion has copied its old name into the
        // arguments: "nano -w" becomes x-terminal-emulator with "-e", "nano", "-w".
        command.program = std::string(kTerminal);
    }
    plan.command = std::move(command);
    return plan;
}

std::string EditorFailureText(int error, std::string_view editor, EditorProblem problem) {
    char first[64];
    // The fixed text takes 20 characters and a 32-bit int at most 11, so 64 bytes hold the line
    // with its terminator.
    std::snprintf(first, sizeof first, "cannot open editor(%d)", error);
    std::string text = std::string(first) + "\n";
    const char* why = problem == EditorProblem::NoTerminal
                          ? "エディタ「%1」は端末の中で動くエディタですが、端末エミュレータ "
                            "(x-terminal-emulator) が見つからないため起動できません。"
                          : "エディタ「%1」を起動できません。";
    // The text is translated before the editor's name goes in, so the lookup uses the constant
    // wording with "%1" still in it.
    text += Arg(Tr("dialogs", why), {editor});
    text += Tr("dialogs",
               "\n「その他(&O)」メニューの「エディタの登録(&E)」で、ウィンドウを開くエディタ "
               "(gedit、kate、mousepad など) を選んでください。");
    return text;
}

}  // namespace vexo
