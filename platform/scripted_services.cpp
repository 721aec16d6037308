// The scripted Services double.
#include "platform/scripted_services.h"

namespace vexo {
namespace {

// Hands out the front answer and removes it, or returns the fallback when the queue is empty, so a
// used-up script never blocks a call. Both arguments deduce T, so the fallback must have exactly
// the queue's element type.
template <typename T>
T Take(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    // Moved out first, because pop_front destroys the front element.
    T answer = std::move(queue.front());
    queue.pop_front();
    return answer;
}

}  // namespace

void ScriptedServices::QueueOpenPaths(std::vector<std::string> paths) {
    // The braces fill OpenFileResult in field order: chosen, paths, then extendedError, where 0
    // means no failure.
    openAnswers.push_back({true, std::move(paths), 0});
}
void ScriptedServices::QueueSavePath(std::string path) {
    saveAnswers.push_back({true, std::move(path), 0});
}
void ScriptedServices::QueueColour(std::uint32_t colour) {
    colourAnswers.push_back({true, colour, 0});
}
void ScriptedServices::QueueFont(FontChoice font, std::uint32_t colour) {
    // The colour comes before the error code here, following the field order of FontResult.
    fontAnswers.push_back({true, std::move(font), colour, 0});
}
void ScriptedServices::QueueDirectory(std::string directory) {
    directoryAnswers.push_back({true, std::move(directory)});
}
void ScriptedServices::QueueText(std::string text) {
    textAnswers.push_back({true, std::move(text)});
}

std::vector<std::string> ScriptedServices::MessageTexts() const {
    std::vector<std::string> texts;
    for (const MessageRequest& m : messages) texts.push_back(m.text);
    return texts;
}

MessageResult ScriptedServices::ShowMessage(const MessageRequest& request) {
    // Recorded before an answer is taken, so the request is listed even when the queue is empty.
    messages.push_back(request);
    // A queued answer is returned without a check against the box's buttons: a queued Yes also
    // answers an OK-only box.
    return Take(messageAnswers, DefaultAnswer(request));
}

OpenFileResult ScriptedServices::ChooseOpenFileName(const OpenFileRequest& request) {
    openRequests.push_back(request);
    return Take(openAnswers, OpenFileResult{});
}

SaveFileResult ScriptedServices::ChooseSaveFileName(const SaveFileRequest& request) {
    saveRequests.push_back(request);
    return Take(saveAnswers, SaveFileResult{});
}

ColourResult ScriptedServices::ChooseColourValue(const ColourRequest& request) {
    colourRequests.push_back(request);
    return Take(colourAnswers, ColourResult{});
}

FontResult ScriptedServices::ChooseFont(const FontRequest& request) {
    fontRequests.push_back(request);
    return Take(fontAnswers, FontResult{});
}

DirectoryResult ScriptedServices::ChooseDirectoryName(const DirectoryRequest& request) {
    directoryRequests.push_back(request);
    return Take(directoryAnswers, DirectoryResult{});
}

TextInputResult ScriptedServices::InputText(const TextInputRequest& request) {
    textRequests.push_back(request);
    return Take(textAnswers, TextInputResult{});
}

bool ScriptedServices::SetClipboard(const std::vector<ClipboardItem>& items) {
    // The earlier contents stay in place when the clipboard is unreachable.
    if (!clipboardWorks) return false;
    clipboard = items;
    return true;
}

std::optional<std::string> ScriptedServices::GetClipboard(const std::string& format) {
    if (!clipboardWorks) return std::nullopt;
    // Formats are compared exactly, and the first match wins when two items share one.
    for (const ClipboardItem& item : clipboard)
        if (item.format == format) return item.bytes;
    return std::nullopt;
}

void ScriptedServices::ShowHelp(const HelpRequest& request) {
    helpRequests.push_back(request);
}

EditorResult ScriptedServices::RunEditor(const EditorRequest& request) {
    editorRequests.push_back(request);
    // The fallback is spelled out because a default EditorResult has started = false, which would
    // read as a failed start.
    const EditorResult result = Take(editorAnswers, EditorResult{true, 0, 0});
    // Runs before the result is returned, so the caller finds its edits already made. fileChanged
    // is not called here; the hook can call it through the request.
    if (result.started && whileEditing) whileEditing(request);
    return result;
}

void ScriptedServices::SetStatusText(int field, const std::string& text) {
    statusWrites.emplace_back(field, text);
    statusText[field] = text;
}

DialogEnding ScriptedServices::RunDialog(DialogModel& model) {
    dialogsShown.emplace_back(model.TemplateName());
    if (dialogScripts.empty()) return DialogEnding::Cancel;
    // Taken off the queue before it runs, so a script that opens another dialog gets the next
    // script, not itself.
    auto script = std::move(dialogScripts.front());
    dialogScripts.pop_front();
    return script(model);
}

}  // namespace vexo
