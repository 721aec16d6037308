// The main window's side of the embedding server: the server with its bus,
// and the window operations the server asks for (showing, titles, the
// posted steps, the picture of all graphs).
#pragma once

#include <memory>
#include <string>

#include "app/picture_copy.h"
#include "ole/embedding_server.h"

namespace vexo {

// The embedding server's owner and object links of `set`, for the picture
// copy to put beside its native data and pictures.
PictureCopyLinks EmbeddingLinks(const GraphSet& set);

class DBusEmbeddingBus;
class MainWindow;

class Embedding final : public EmbeddingHost {
  public:
    Embedding(MainWindow& window, int embeddingMode);
    ~Embedding() override;

    // StartServer on the session bus. False when it failed: the message has
    // been shown and the program ends. An ordinary start without a session
    // bus runs without the service (true, and Server() stays null).
    bool Start(const std::string& documentName);
    EmbeddingServer* Server() { return server_.get(); }
    // Before the window closes: revokes the document and, when the client
    // holds it, waits for its release (at most `milliseconds`).
    void RevokeAndWait(int milliseconds);
    // Whether nobody may be kept waiting by a box: a client's call is being
    // answered, or the window is hidden for a client (started for one, or
    // hidden by its DoVerb).
    bool KeepsQuiet() const;

    // --- EmbeddingHost -----------------------------------------------------------------
    GraphSet& Graphs() override;
    Services& Messages() override;
    std::string TemporaryDirectory() override;
    bool WindowExists() override;
    void ShowWindow(bool takeFocus) override;
    void HideWindow() override;
    void SetTitle(const std::string& utf8) override;
    void GrayOleUpdate(bool grayed) override;
    void PostRevokeServer() override;
    void PostDestroyWindow() override;
    void PostResize(int width, int height) override;
    void PostReleaseServer() override;
    bool OpenDocumentFile(const std::string& path) override;
    int ScreenDpiX() override;
    int ScreenDpiY() override;
    void DrawColourSwatches(const std::vector<Colour>& colours) override;
    std::optional<std::string> RenderPicture(OleFormat format) override;

  private:
    MainWindow& window_;
    int embeddingMode_;
    std::unique_ptr<DBusEmbeddingBus> bus_;
    std::unique_ptr<EmbeddingServer> server_;
    bool hiddenByServer_ = false;
};

}  // namespace vexo
