// The services interface on Qt Widgets: message boxes, the file, colour, font and
// directory choosers, text input, the clipboard, help, the user's editor, the
// status bar and the dialog forms, all owned by the main window.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "app/help_window.h"
#include "platform/headless_services.h"
#include "platform/services.h"

namespace vexo {

// Writes one status-bar field (0 … 2); set by the window that owns the bar.
using StatusTextSink = std::function<void(int field, const std::string& text)>;

class QtServices final : public Services {
  public:
    // Boxes and choosers are owned by `owner` (the main window), which may be
    // set later; without it they are top-level windows.
    explicit QtServices(QWidget* owner = nullptr) : owner_(owner) {}
    ~QtServices() override;
    QtServices(const QtServices&) = delete;
    QtServices& operator=(const QtServices&) = delete;
    void SetOwner(QWidget* owner) { owner_ = owner; }
    void SetStatusSink(StatusTextSink sink) { status_ = std::move(sink); }
    // While `quiet` answers true nobody may be kept waiting (the window is
    // hidden, or a call of an embedding client is being answered): messages go
    // to standard error as "caption: text" and take their default answer;
    // choosers, text input and dialogs are cancelled without showing.
    void SetQuietWhen(std::function<bool()> quiet) { quiet_ = std::move(quiet); }
    // While set, dialogs asked for while quiet end with OK on what they show,
    // as Enter would, instead of being cancelled.
    void SetQuietDialogsAccepted(bool accepted) { quietDialogsAccepted_ = accepted; }

    MessageResult ShowMessage(const MessageRequest& request) override;
    OpenFileResult ChooseOpenFileName(const OpenFileRequest& request) override;
    SaveFileResult ChooseSaveFileName(const SaveFileRequest& request) override;
    ColourResult ChooseColourValue(const ColourRequest& request) override;
    FontResult ChooseFont(const FontRequest& request) override;
    DirectoryResult ChooseDirectoryName(const DirectoryRequest& request) override;
    TextInputResult InputText(const TextInputRequest& request) override;
    // text/plain goes on as UTF-8 text; every other item under its own MIME type.
    bool SetClipboard(const std::vector<ClipboardItem>& items) override;
    std::optional<std::string> GetClipboard(const std::string& format) override;
    // Opens the manual in the help window, at its index or at the section of a
    // keyword (a dialog's template name for its own topic); a keyword the
    // manual has no section for is searched for. Quit closes the window.
    // Without a manual says so in a message box.
    void ShowHelp(const HelpRequest& request) override;
    // Starts the program with its arguments and the file (no shell) and runs
    // the event loop until the edit ends, so that the windows keep painting;
    // the owner is disabled meanwhile (RunEditorProcess).
    EditorResult RunEditor(const EditorRequest& request) override;
    void SetStatusText(int field, const std::string& text) override;
    // Shows the form registered for the model's template; an unknown template
    // gives DialogEnding::Failed.
    DialogEnding RunDialog(DialogModel& model) override;

  private:
    QWidget* Owner() const { return owner_.data(); }
    bool Quiet() const { return quiet_ && quiet_(); }

    QPointer<QWidget> owner_;
    StatusTextSink status_;
    std::function<bool()> quiet_;
    bool quietDialogsAccepted_ = false;
    HeadlessServices headless_;  // what answers while quiet
    QPointer<HelpWindow> help_;
};

// The Qt file-dialog filter for one filter: the description as shown, followed by
// its patterns in a case-insensitive form ("*.vxp" → "*.[vV][xX][pP]"), which the
// dialog keeps out of sight (HideNameFilterDetails).
QString QtNameFilter(const FileFilter& filter);

}  // namespace vexo
