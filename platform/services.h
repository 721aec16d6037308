// The one way the core reaches the user: message boxes, questions, choosers,
// clipboard, help and the user's editor. Implemented by the Qt shell, by the
// headless command line and by a scripted double for tests.
// Every text handed to or returned by a service is UTF-8; the records hold
// code page 932 and callers convert at this edge.
#pragma once

#include <string>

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

class Services {
public:
    virtual ~Services() = default;

    // Shows a message box and returns the button pressed.
    virtual MessageResult ShowMessage(const MessageRequest& request) = 0;
};

// Shorthand for the most common box: one text, OK only, the error icon.
inline void ShowError(Services& services, const std::string& caption, const std::string& text) {
    services.ShowMessage({caption, text, MessageIcon::Error, MessageButtons::Ok,
                          MessageResult::Ok, false});
}

}  // namespace vexo
