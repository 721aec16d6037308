// A main window and a bus for the embedding server without either: they
// record what the server asks of them and answer as a test sets them to.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "graphset/graph_set.h"
#include "ole/embedding_server.h"
#include "platform/scripted_services.h"
#include "tests/platform/temp_directory.h"

namespace vexo::testing {

// Holds a real GraphSet, run on scripted services and a headless view, so graph files are really
// loaded while window requests only leave their mark in public fields. A test sets windowExists
// and pictureWorks beforehand and reads the rest afterwards.
class FakeHost final : public EmbeddingHost {
  public:
    // Members are built in the order they are declared, so services and view must stay above set,
    // whose constructor receives both.
    explicit FakeHost(const TempDirectory& dir) : set(services, view, dir / "vexowin") {
        set.templateFlag = false;
        // This path ends in a slash, while the one TemporaryDirectory() returns does not.
        set.tempDirectory = dir.path() + "/";
        temporary = dir.path();
    }
    GraphSet& Graphs() override { return set; }
    Services& Messages() override { return services; }
    std::string TemporaryDirectory() override { return temporary; }
    bool WindowExists() override { return windowExists; }
    // HideWindow() clears only shown, so focused keeps the value from the latest ShowWindow()
    // call.
    void ShowWindow(bool takeFocus) override {
        shown = true;
        focused = takeFocus;
    }
    void HideWindow() override { shown = false; }
    void SetTitle(const std::string& text) override { title = text; }
    void GrayOleUpdate(bool grayed) override { oleUpdateGrayed = grayed; }
    // Posts are counted and nothing is run later: a test has to make the follow-up call itself,
    // and PostDestroyWindow() leaves windowExists true.
    void PostRevokeServer() override { ++revokePosts; }
    void PostDestroyWindow() override { ++destroyPosts; }
    void PostResize(int width, int height) override { resized = {width, height}; }
    void PostReleaseServer() override { ++releasePosts; }
    // The path is recorded before loading, so a failed open is listed too. Only a result of 1 from
    // LoadGraphFile counts as success.
    bool OpenDocumentFile(const std::string& path) override {
        opened.push_back(path);
        return set.LoadGraphFile(path, false) == 1;
    }
    int ScreenDpiX() override { return 96; }
    int ScreenDpiY() override { return 96; }
    void DrawColourSwatches(const std::vector<Colour>& colours) override { swatches = colours; }
    // PNG and PDF get just their opening bytes, enough to tell the formats apart but not to
    // decode; any other format gets the SVG stub.
    std::optional<std::string> RenderPicture(OleFormat format) override {
        if (!pictureWorks) return std::nullopt;
        if (format == OleFormat::Png) return std::string("\x89PNG");
        if (format == OleFormat::Pdf) return std::string("%PDF-");
        return std::string("<svg/>");
    }

    ScriptedServices services;
    HeadlessGraphSetView view;
    GraphSet set;
    std::string temporary;
    bool windowExists = true;
    bool shown = false;
    bool focused = false;
    bool oleUpdateGrayed = false;
    bool pictureWorks = true;
    std::string title;
    int revokePosts = 0;
    int destroyPosts = 0;
    int releasePosts = 0;
    std::vector<std::string> opened;  // the files OpenDocumentFile was given
    // Keeps only the latest size; 0 by 0 is also the value before any request.
    std::pair<int, int> resized{0, 0};
    std::vector<Colour> swatches;
};

// Counts or lists the calls it receives and sends nothing on. Names are kept in call order.
class FakeBus final : public EmbeddingBus {
  public:
    // Each call uses up one queued answer. With two queued, the first two calls get them, the
    // third gets Ok, and serverRegistrations is then 3.
    OleStatus RegisterServer() override {
        ++serverRegistrations;
        if (serverAnswers.empty()) return OleStatus::Ok;
        const OleStatus answer = serverAnswers.front();
        serverAnswers.pop_front();
        return answer;
    }
    void RepairRegistration() override { ++repairs; }
    OleStatus RevokeServer() override {
        ++serverRevocations;
        return OleStatus::Ok;
    }
    // The name is listed even when documentAnswer is a failure, so the list shows attempts, not
    // registered documents.
    OleStatus RegisterDocument(const std::string& name) override {
        documents.push_back(name);
        return documentAnswer;
    }
    OleStatus RevokeDocument() override {
        ++documentRevocations;
        return revokeAnswer;
    }
    OleStatus NotifySaved() override {
        ++saved;
        return savedAnswer;
    }
    void NotifyRenamed(const std::string& name) override { renamed.push_back(name); }
    void NotifyReverted() override { ++reverted; }
    void NotifyChanged() override { ++changed; }
    void NotifyReleased() override { ++released; }

    std::deque<OleStatus> serverAnswers;  // then Ok
    OleStatus documentAnswer = OleStatus::Ok;
    // Applies to RevokeDocument() alone, since RevokeServer() returns Ok in every case. Unlike the
    // queue above, this answer stays until a test changes it.
    OleStatus revokeAnswer = OleStatus::Ok;
    OleStatus savedAnswer = OleStatus::Ok;
    int serverRegistrations = 0;
    int repairs = 0;
    int serverRevocations = 0;
    int documentRevocations = 0;
    std::vector<std::string> documents;
    int saved = 0;
    std::vector<std::string> renamed;
    int reverted = 0;
    int changed = 0;
    int released = 0;
};

}  // namespace vexo::testing
