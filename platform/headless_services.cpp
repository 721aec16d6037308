// The command-line Services.
#include "platform/headless_services.h"
#include "platform/translation.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <iostream>
#include <string>
#include <vector>

// Writes each message to the stream and answers it at once with its default button, so no input is
// read; the editor is spawned as a child process and waited for.
extern char** environ;

namespace vexo {

HeadlessServices::HeadlessServices() : out_(&std::cerr) {}

MessageResult HeadlessServices::ShowMessage(const MessageRequest& request) {
    *out_ << Tr("platform", request.caption) << ": " << Tr("platform", request.text) << '\n'
          << std::flush;
    return DefaultAnswer(request);
}

EditorResult HeadlessServices::RunEditor(const EditorRequest& request) {
    EditorResult result;
    std::vector<std::string> words = {request.program};
    words.insert(words.end(), request.arguments.begin(), request.arguments.end());
    words.push_back(request.file);
    std::vector<char*> argv;
    // The pointers lead into the strings of words, so words must be complete here and stay
    // unchanged until the spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    int rc = ::posix_spawnp(&child, words.front().c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        result.error = rc;
        return result;
    }
    result.started = true;
    int status = 0;
    // A signal may interrupt the wait with EINTR; waiting again still collects the child.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return result;
    }
    // An exit with 3 gives 3; an end by a signal gives -1.
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace vexo
