// The embedding server without its transport: the server state, start-up
// with the repair of a missing registration, the server, document and object
// operations a client calls, and the notifications the main window gives when
// the document is saved, renamed, reverted or changed. The bus that carries
// the calls (EmbeddingBus) and the main window (EmbeddingHost) are
// interfaces, so that the whole protocol runs in tests without a bus.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "document/graph_model.h"
#include "ole/ole_formats.h"

namespace vexo {

class GraphSet;
class Services;

// What the server needs of the main window.
class EmbeddingHost {
  public:
    virtual ~EmbeddingHost() = default;
    virtual GraphSet& Graphs() = 0;
    virtual Services& Messages() = 0;
    // The directory of the temporary files of native data (native path).
    virtual std::string TemporaryDirectory() = 0;
    virtual bool WindowExists() = 0;
    // Shows the main window in its normal state, focused when asked; hides it.
    virtual void ShowWindow(bool takeFocus) = 0;
    virtual void HideWindow() = 0;
    virtual void SetTitle(const std::string& utf8) = 0;
    // Grays (or enables) the menu command 125 "OLE Update".
    virtual void GrayOleUpdate(bool grayed) = 0;
    // The steps that must not run inside a call: revoking the class (the
    // host calls RevokeServer later), destroying the main window, and
    // resizing its client area to `width` × `height` pixels.
    virtual void PostRevokeServer() = 0;
    virtual void PostDestroyWindow() = 0;
    virtual void PostResize(int width, int height) = 0;
    // The screen's pixels per inch, horizontally and vertically.
    virtual int ScreenDpiX() = 0;
    virtual int ScreenDpiY() = 0;
    // Draws palette entries as swatches on the main window.
    virtual void DrawColourSwatches(const std::vector<Colour>& colours) = 0;
    // The picture of all graphs: SVG for MetafilePicture, PNG for Png;
    // nullopt when it cannot be made.
    virtual std::optional<std::string> RenderPicture(OleFormat format) = 0;
};

// What the server needs of the bus that stands in for the server library.
class EmbeddingBus {
  public:
    virtual ~EmbeddingBus() = default;
    // Registers the class: Ok, ErrorClass when the desktop registration is
    // missing, ErrorGeneric when there is no bus.
    virtual OleStatus RegisterServer() = 0;
    // Writes the desktop registration that RegisterServer found missing.
    virtual void RepairRegistration() = 0;
    // ErrorHandle when the class is not registered.
    virtual OleStatus RevokeServer() = 0;
    virtual OleStatus RegisterDocument(const std::string& name) = 0;
    // Ok, or WaitForRelease when a client holds the document: the server's
    // Release ends the wait.
    virtual OleStatus RevokeDocument() = 0;
    // The notifications a client gets. Saved: the document was saved (or
    // the client is to update); Ok when a client could be told.
    virtual OleStatus NotifySaved() = 0;
    virtual void NotifyRenamed(const std::string& name) = 0;
    virtual void NotifyReverted() = 0;
    virtual void NotifyChanged() = 0;
    virtual void NotifyReleased() = 0;
};

// The server's life: unregistered, class registered, document registered,
// document revoked, class revoked, released.
enum class ServerStage {
    Unregistered,
    ClassRegistered,
    DocumentRegistered,
    DocumentRevoked,
    ClassRevoked,
    Released
};

struct ServerState {
    ServerStage stage = ServerStage::Unregistered;
    bool serverRegistered = false;
    bool documentRegistered = false;
    std::set<int> objects;  // the object blocks handed out and not released
    int currentObject = 0;  // the last one handed out, 0 for none
    bool released = false;
    int embeddingMode = 0;
    std::string documentName;  // as the server knows it (UTF-8)
    bool documentSaved = false;
    std::string hostClient;    // the client application's name (UTF-8)
    std::string hostDocument;  // the client's document name (UTF-8)
};

// The data GetData hands to a client.
struct OleData {
    OleStatus status = OleStatus::Ok;
    std::string bytes;
};

class EmbeddingServer {
  public:
    EmbeddingServer(EmbeddingHost& host, EmbeddingBus& bus);

    const ServerState& State() const { return state_; }

    // At window creation: registers the class (writing the desktop
    // registration when it is missing, then once more), then the document
    // by the embedding mode. False when a registration failed: the message
    // has been shown and the main window is to be destroyed.
    bool StartServer(int embeddingMode, const std::string& documentName);
    // At window destruction.
    void StopServer();

    // --- Server operations -------------------------------------------------------
    OleStatus Open(const std::string& documentName);
    OleStatus Create(const std::string& documentName);
    OleStatus CreateFromTemplate(const std::string& documentName, const std::string& templatePath);
    OleStatus Edit(const std::string& documentName);
    OleStatus Exit();
    OleStatus Release();
    OleStatus ExecuteServer() { return OleStatus::Ok; }

    // --- Document operations -------------------------------------------------------
    OleStatus Save();
    OleStatus Close();
    OleStatus SetHostNames(const std::string& client, const std::string& document);
    // A rectangle in hundredths of a millimetre with y upwards: right is the
    // width and top the height.
    OleStatus SetDocDimensions(int left, int top, int right, int bottom);
    // Hands out a new object block; its number goes to `object`.
    OleStatus GetObject(std::string_view item, int& object);
    OleStatus ReleaseDocument();
    OleStatus SetDocColorScheme(const std::vector<Colour>& palette);
    OleStatus ExecuteDocument(const std::string& command);

    // --- Object operations -------------------------------------------------------
    bool HasObject(int object) const { return state_.objects.count(object) != 0; }
    static bool QueryProtocol(std::string_view protocol);
    OleStatus ReleaseObject(int object);
    OleStatus Show(bool takeFocus);
    OleStatus DoVerb(int verb, bool show, bool takeFocus);
    OleData GetData(std::string_view format);
    OleStatus SetData(std::string_view format, std::string_view data);
    OleStatus SetTargetDevice() { return OleStatus::Ok; }
    OleStatus SetBounds() { return OleStatus::Ok; }
    static std::string_view EnumFormats(std::string_view format);
    OleStatus SetObjectColorScheme() { return OleStatus::Ok; }

    // --- What the main window tells the server ---------------------------------------
    // "OLE Update" and the Yes of the closing question: Ok when the client was
    // told; only then does the document count as saved.
    OleStatus SavedServerDoc();
    void RenameServerDoc(const std::string& name);
    void RevertServerDoc();
    // Registers a document after a graph file was read with none registered.
    OleStatus RegisterServerDoc(const std::string& name);
    // Revokes the document before the window closes: WaitForRelease when
    // the caller must wait for Release (WaitForRelease on the host's side).
    OleStatus RevokeServerDoc();
    // Revokes the class registration (the posted step of the document's Release).
    OleStatus RevokeServer();
    // After every command: when the graphs differ from what they were at the
    // last check, the document is no longer saved and the client is told.
    void CheckForChanges();
    // Takes the graphs as they are now for the next check (after start-up).
    void MarkGraphsSeen();
    // The client left the bus: its objects are released, and a program started
    // for that client ends.
    void ClientGone();

  private:
    OleStatus KeepDocument(const std::string& documentName);
    bool RegisterClass();
    void ShowRegistrationFailure(const std::string& text);

    EmbeddingHost& host_;
    EmbeddingBus& bus_;
    ServerState state_;
    int nextObject_ = 1;
    std::uint64_t fingerprint_ = 0;
};

}  // namespace vexo
