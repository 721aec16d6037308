// The one way the core reaches the user: message boxes, questions, choosers,
// clipboard, help and the user's editor. Implemented by the Qt shell, by the
// headless command line and by a scripted double for tests.
// Every text handed to or returned by a service is UTF-8; the records hold
// code page 932 and callers convert at this edge.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialog_model.h"

namespace vexo {

enum class MessageIcon { None, Error, Question, Warning, Information };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageResult { Ok, Cancel, Yes, No };

struct MessageRequest {
    std::string caption;  // "エラー", "確認", ...
    std::string text;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    // The button that Enter presses; the first button unless set.
    MessageResult defaultButton = MessageResult::Ok;
    bool systemModal = false;  // the "Unable to display dialog" box
};

// The answer a box gives when the user just presses Enter: the default button
// when the box has it, else its first button.
MessageResult DefaultAnswer(const MessageRequest& request);

// One filter of a file chooser: "すべてのﾌｧｲﾙ (*.*)" with the pattern "*.*".
// A pattern may list several wildcards separated by ";".
struct FileFilter {
    std::string description;
    std::string pattern;
    bool operator==(const FileFilter&) const = default;
};

// The file-open chooser. Paths are native (UTF-8) paths.
struct OpenFileRequest {
    std::string initialDirectory;     // empty: the chooser's own choice
    std::vector<FileFilter> filters;  // the first one is selected
    std::string title;                // empty: the chooser's own caption
    std::string defaultExtension;     // appended to a typed name without one ("*": none)
    bool multiple = false;            // several files may be chosen
    bool pathMustExist = true;
    bool fileMustExist = true;
    bool hideReadOnly = true;  // no "open read-only" check box
};
struct OpenFileResult {
    bool chosen = false;
    std::vector<std::string> paths;  // full native paths, one per chosen file
    // Non-zero when the chooser could not be shown or failed (not on cancel).
    std::uint32_t extendedError = 0;
};

// The file-save chooser. Paths are native (UTF-8) paths.
struct SaveFileRequest {
    std::string initialDirectory;
    std::string initialPath;  // the name offered; may include the directory
    std::vector<FileFilter> filters;
    std::string title;
    std::string defaultExtension;  // without the dot: "VXP", "DAT"
    bool confirmOverwrite = true;  // ask before an existing file is chosen
    bool hideReadOnly = true;
    bool pathMustExist = true;
    bool noReadOnlyReturn = true;  // a read-only file may not be chosen
};
struct SaveFileResult {
    bool chosen = false;
    std::string path;  // full native path
    std::uint32_t extendedError = 0;
};

// Colours are 0x00BBGGRR.
struct ColourRequest {
    std::uint32_t initialColour = 0;
    std::array<std::uint32_t, 16> customColours{};
    bool fullOpen = true;  // the custom-colour part shown from the start
};
struct ColourResult {
    bool chosen = false;
    std::uint32_t colour = 0;
    std::uint32_t extendedError = 0;
};

// A font as the records lay it out (the fields of a LOGFONT), with the face
// name in UTF-8 here; heights are in the caller's logical units.
struct FontChoice {
    std::int16_t lfHeight = 0;
    std::int16_t lfWidth = 0;
    std::int16_t lfEscapement = 0;  // tenths of a degree
    std::int16_t lfOrientation = 0;
    std::int16_t lfWeight = 400;  // 400 normal, 700 bold
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;  // 0 ANSI, 2 symbol, 128 Shift-JIS
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    std::string lfFaceName;  // UTF-8
    bool operator==(const FontChoice&) const = default;
};
struct FontRequest {
    FontChoice font;
    std::uint32_t colour = 0;
    bool screenFontsOnly = true;
    bool showEffects = true;  // colour, underline and strike-out offered
    bool existingFontsOnly = true;
};
struct FontResult {
    bool chosen = false;
    FontChoice font;
    std::uint32_t colour = 0;
    std::uint32_t extendedError = 0;
};

struct DirectoryRequest {
    std::string title;
    std::string initialDirectory;  // native path
};
struct DirectoryResult {
    bool chosen = false;
    std::string directory;  // native path
};

// A one-line text input: caption, prompt, initial text.
struct TextInputRequest {
    std::string caption;
    std::string prompt;
    std::string initialText;
};
struct TextInputResult {
    bool accepted = false;  // false: cancelled
    std::string text;
};

// One format on the clipboard: a MIME type and its bytes.
struct ClipboardItem {
    std::string format;
    std::string bytes;
    bool operator==(const ClipboardItem&) const = default;
};
inline constexpr const char* kClipboardTextFormat = "text/plain";  // UTF-8 text

enum class HelpCommand { Index, Keyword, Quit };
struct HelpRequest {
    HelpCommand command = HelpCommand::Index;
    std::string keyword;  // "コマンド", "文字列の書き方" for HelpCommand::Keyword
};

// Starts `program` with `arguments` and then `file` (never through a shell)
// and returns once the edit has ended: when the program has ended, or for a
// launcher (a program that hands the file on and returns at once) when the
// user says the edit is done. While the edit runs, `fileChanged` (when
// given) is called each time the file has been written.
struct EditorRequest {
    std::string program;
    std::string file;  // native path
    std::vector<std::string> arguments = {};
    bool launcher = false;
    std::function<void()> fileChanged = {};
};
struct EditorResult {
    bool started = false;
    int error = 0;       // errno of a start that failed
    int exitStatus = 0;  // the editor's exit status when it ran
};

class Services {
  public:
    virtual ~Services() = default;

    // Shows a message box and returns the button pressed.
    virtual MessageResult ShowMessage(const MessageRequest& request) = 0;

    // The choosers: each returns chosen = false on cancel.
    virtual OpenFileResult ChooseOpenFileName(const OpenFileRequest& request) = 0;
    virtual SaveFileResult ChooseSaveFileName(const SaveFileRequest& request) = 0;
    virtual ColourResult ChooseColourValue(const ColourRequest& request) = 0;
    virtual FontResult ChooseFont(const FontRequest& request) = 0;
    virtual DirectoryResult ChooseDirectoryName(const DirectoryRequest& request) = 0;
    virtual TextInputResult InputText(const TextInputRequest& request) = 0;

    // Replaces the whole clipboard with `items` (all formats at once);
    // false when the clipboard cannot be reached.
    virtual bool SetClipboard(const std::vector<ClipboardItem>& items) = 0;
    // The bytes of `format` on the clipboard; nullopt when it holds none.
    virtual std::optional<std::string> GetClipboard(const std::string& format) = 0;

    virtual void ShowHelp(const HelpRequest& request) = 0;
    // Runs the user's editor and waits for it, keeping the interface painted.
    virtual EditorResult RunEditor(const EditorRequest& request) = 0;
    // The text of one status-bar field (the fields are the status bar's own).
    virtual void SetStatusText(int field, const std::string& text) = 0;
    // Shows the dialog bound to the model's template, modal; the user edits the
    // model's fields, which the caller stores according to the ending.
    virtual DialogEnding RunDialog(DialogModel& model) = 0;
};

// "Unable to display dialog" (caption "System Error", system-modal), for a
// dialog that could not be created.
inline void ShowDialogFailure(Services& services) {
    services.ShowMessage({"System Error", "Unable to display dialog", MessageIcon::Error,
                          MessageButtons::Ok, MessageResult::Ok, true});
}

// Shorthand for the most common box: one text, OK only, the error icon.
inline void ShowError(Services& services, const std::string& caption, const std::string& text) {
    services.ShowMessage(
        {caption, text, MessageIcon::Error, MessageButtons::Ok, MessageResult::Ok, false});
}

// Puts UTF-8 text alone on the clipboard.
inline bool SetClipboardText(Services& services, const std::string& text) {
    return services.SetClipboard({{kClipboardTextFormat, text}});
}
// The clipboard's UTF-8 text, or nullopt when it holds none.
inline std::optional<std::string> GetClipboardText(Services& services) {
    return services.GetClipboard(kClipboardTextFormat);
}

}  // namespace vexo
