// Services for the command line (export, report, convert): messages go to a
// stream as "caption: text", questions take their default answer, choosers
// and text input cancel, and there is no clipboard, help or status bar.
#pragma once

#include <iosfwd>

#include "platform/services.h"

namespace vexo {

class HeadlessServices : public Services {
  public:
    // Messages are written to `messages` (standard error unless given).
    HeadlessServices();
    explicit HeadlessServices(std::ostream& messages) : out_(&messages) {}

    MessageResult ShowMessage(const MessageRequest& request) override;
    OpenFileResult ChooseOpenFileName(const OpenFileRequest&) override { return {}; }
    SaveFileResult ChooseSaveFileName(const SaveFileRequest&) override { return {}; }
    ColourResult ChooseColourValue(const ColourRequest&) override { return {}; }
    FontResult ChooseFont(const FontRequest&) override { return {}; }
    DirectoryResult ChooseDirectoryName(const DirectoryRequest&) override { return {}; }
    TextInputResult InputText(const TextInputRequest&) override { return {}; }
    bool SetClipboard(const std::vector<ClipboardItem>&) override { return false; }
    std::optional<std::string> GetClipboard(const std::string&) override { return std::nullopt; }
    void ShowHelp(const HelpRequest&) override {}
    // Runs the editor as a child process (no shell) and waits for it; without
    // a user to ask, a launcher's edit ends when the launcher does.
    EditorResult RunEditor(const EditorRequest& request) override;
    void SetStatusText(int, const std::string&) override {}
    // Without a display every dialog is cancelled.
    DialogEnding RunDialog(DialogModel&) override { return DialogEnding::Cancel; }

  private:
    std::ostream* out_;
};

}  // namespace vexo
