// A services double for the document and data tests: records every message box
// and answers it with its default button; every chooser cancels.
#pragma once

#include <vector>

#include "platform/services.h"

namespace vexo::testing {

class RecordingServices : public Services {
  public:
    MessageResult ShowMessage(const MessageRequest& request) override {
        messages.push_back(request);
        return request.defaultButton;
    }
    OpenFileResult ChooseOpenFileName(const OpenFileRequest&) override { return {}; }
    SaveFileResult ChooseSaveFileName(const SaveFileRequest&) override { return {}; }
    ColourResult ChooseColourValue(const ColourRequest&) override { return {}; }
    FontResult ChooseFont(const FontRequest&) override { return {}; }
    DirectoryResult ChooseDirectoryName(const DirectoryRequest&) override { return {}; }
    TextInputResult InputText(const TextInputRequest&) override { return {}; }
    bool SetClipboard(const std::vector<ClipboardItem>&) override { return false; }
    std::optional<std::string> GetClipboard(const std::string&) override { return {}; }
    void ShowHelp(const HelpRequest&) override {}
    EditorResult RunEditor(const EditorRequest&) override { return {}; }
    void SetStatusText(int, const std::string&) override {}

    std::vector<MessageRequest> messages;
};

}  // namespace vexo::testing
