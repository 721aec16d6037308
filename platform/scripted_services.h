// A Services double for tests: records every request and answers from queues
// the test fills. An empty queue gives the default button or cancels.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "platform/services.h"

namespace vexo {

class ScriptedServices : public Services {
  public:
    // Answers, taken front first.
    std::deque<MessageResult> messageAnswers;
    std::deque<OpenFileResult> openAnswers;
    std::deque<SaveFileResult> saveAnswers;
    std::deque<ColourResult> colourAnswers;
    std::deque<FontResult> fontAnswers;
    std::deque<DirectoryResult> directoryAnswers;
    std::deque<TextInputResult> textAnswers;
    std::deque<EditorResult> editorAnswers;  // empty: the editor ran and ended
    // Runs while a started editor "runs" (what the user does meanwhile).
    std::function<void(const EditorRequest&)> whileEditing;

    // What was asked, in order.
    std::vector<MessageRequest> messages;
    std::vector<OpenFileRequest> openRequests;
    std::vector<SaveFileRequest> saveRequests;
    std::vector<ColourRequest> colourRequests;
    std::vector<FontRequest> fontRequests;
    std::vector<DirectoryRequest> directoryRequests;
    std::vector<TextInputRequest> textRequests;
    std::vector<HelpRequest> helpRequests;
    std::vector<EditorRequest> editorRequests;
    std::vector<std::pair<int, std::string>> statusWrites;
    std::map<int, std::string> statusText;  // the latest text of each field

    // The clipboard, kept in memory; clipboardWorks = false makes it unreachable.
    std::vector<ClipboardItem> clipboard;
    bool clipboardWorks = true;

    // Shorthands for filling the queues.
    void QueueMessage(MessageResult answer) { messageAnswers.push_back(answer); }
    void QueueOpenPaths(std::vector<std::string> paths);
    void QueueSavePath(std::string path);
    void QueueColour(std::uint32_t colour);
    void QueueFont(FontChoice font, std::uint32_t colour);
    void QueueDirectory(std::string directory);
    void QueueText(std::string text);
    // A failing chooser is queued as its result: openAnswers.push_back({false, {}, 0x3003}).

    // The texts of the recorded messages, in order.
    std::vector<std::string> MessageTexts() const;

    MessageResult ShowMessage(const MessageRequest& request) override;
    OpenFileResult ChooseOpenFileName(const OpenFileRequest& request) override;
    SaveFileResult ChooseSaveFileName(const SaveFileRequest& request) override;
    ColourResult ChooseColourValue(const ColourRequest& request) override;
    FontResult ChooseFont(const FontRequest& request) override;
    DirectoryResult ChooseDirectoryName(const DirectoryRequest& request) override;
    TextInputResult InputText(const TextInputRequest& request) override;
    bool SetClipboard(const std::vector<ClipboardItem>& items) override;
    std::optional<std::string> GetClipboard(const std::string& format) override;
    void ShowHelp(const HelpRequest& request) override;
    EditorResult RunEditor(const EditorRequest& request) override;
    void SetStatusText(int field, const std::string& text) override;
    // Each dialog is answered by the next script, which may edit the model and
    // returns the ending; with no script left the dialog is cancelled.
    DialogEnding RunDialog(DialogModel& model) override;
    std::deque<std::function<DialogEnding(DialogModel&)>> dialogScripts;
    std::vector<std::string> dialogsShown;  // template names, in order
};

}  // namespace vexo
