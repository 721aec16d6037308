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
    // Calls Release on the server a moment later unless the client has sent
    // it by then: what the server library did once the class was revoked and
    // nothing could reach the server any more.
    virtual void PostReleaseServer() = 0;
    // Opens a file into the graphs as the file named at start is opened (a
    // graph or combined file, or a data file for the current graph); `path`
    // is a record path. False when nothing could be read (reported).
    virtual bool OpenDocumentFile(const std::string& path) = 0;
    // The screen's pixels per inch, horizontally and vertically.
    virtual int ScreenDpiX() = 0;
    virtual int ScreenDpiY() = 0;
    // Draws palette entries as swatches on the main window.
    virtual void DrawColourSwatches(const std::vector<Colour>& colours) = 0;
    // The picture of all graphs: SVG for MetafilePicture, PNG for Png, PDF
    // for Pdf; nullopt when it cannot be made.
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
    bool documentReleased = false;  // the client released the document: final
    std::set<int> objects;          // the object blocks handed out and not released
    int currentObject = 0;          // the last one handed out, 0 for none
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

    // Every operation on something already revoked or released answers
    // ErrorHandle: every one after the server's Release; the server's but
    // Release and Exit once its class is revoked; the document's after its
    // Close or Release (Release itself only once); an object's after its Release.

    // --- Server operations -------------------------------------------------------
    // Reads the file `path` (absolute, a regular file of this user) into the
    // graphs as the file named at start is read, and registers the document
    // under that name; ErrorGeneric when it cannot be read.
    OleStatus Open(const std::string& path);
    OleStatus Create(const std::string& documentName);
    OleStatus CreateFromTemplate(const std::string& documentName, const std::string& templatePath);
    OleStatus Edit(const std::string& documentName);
    OleStatus Exit();
    OleStatus Release();
    OleStatus ExecuteServer() { return ServerLive() ? OleStatus::Ok : OleStatus::ErrorHandle; }

    // --- Document operations -------------------------------------------------------
    // Writes the document's own file (DocumentHasFile); a document without
    // one (created, or filled by SetData) is written nowhere and the client
    // is told it is saved: it keeps the data it fetches.
    OleStatus Save();
    OleStatus Close();
    OleStatus SetHostNames(const std::string& client, const std::string& document);
    // A rectangle in hundredths of a millimetre. With y upwards (top not below
    // bottom) right is the width and top the height: (0, height, width, 0).
    // A rectangle with top < bottom is taken with y downwards: the width is
    // right − left and the height bottom − top.
    OleStatus SetDocDimensions(int left, int top, int right, int bottom);
    // Hands out a new object block; its number goes to `object`.
    OleStatus GetObject(std::string_view item, int& object);
    // Revokes the document when it is still registered (its objects go), then
    // has the class revoked; the server's Release follows.
    OleStatus ReleaseDocument();
    OleStatus SetDocColorScheme(const std::vector<Colour>& palette);
    OleStatus ExecuteDocument(const std::string& command);

    // --- Object operations -------------------------------------------------------
    // Whether `object` is handed out and not released (nothing is once the
    // server is released).
    bool HasObject(int object) const {
        return !state_.released && state_.objects.count(object) != 0;
    }
    // The object calls below take the object they are made on.
    static bool QueryProtocol(std::string_view protocol);
    OleStatus ReleaseObject(int object);
    OleStatus Show(int object, bool takeFocus);
    OleStatus DoVerb(int object, int verb, bool show, bool takeFocus);
    OleData GetData(int object, std::string_view format);
    // Native data only. Unreadable data answers ErrorGeneric and more than
    // kMaxNativeData bytes ErrorMemory, the graphs staying as they were; data
    // that replaces graphs replaces them without asking (the client asked).
    OleStatus SetData(int object, std::string_view format, std::string_view data);
    OleStatus SetTargetDevice(int object) { return ObjectStatus(object); }
    OleStatus SetBounds(int object) { return ObjectStatus(object); }
    // The formats in the order Native, OwnerLink, CF_METAFILEPICT, ObjectLink,
    // then the MIME names (NextFormat); "" after the last and after an unknown name.
    static std::string_view EnumFormats(std::string_view format);
    OleStatus SetObjectColorScheme(int object) { return ObjectStatus(object); }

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
    // Revokes the class registration (at start-up failures and by Exit).
    OleStatus RevokeServer();
    // The posted step of the document's Release: the class is revoked and
    // the server's Release follows (PostReleaseServer).
    void RevokeServerForRelease();
    // After every command: when the graphs differ from what they were at the
    // last check, the document is no longer saved and the client is told.
    void CheckForChanges();
    // Takes the graphs as they are now for the next check (after start-up).
    void MarkGraphsSeen();
    // The client left the bus: its objects are released. A program started
    // for that client is released and ends; an ordinary start serves the next.
    void ClientGone();

  private:
    // Whether the server still takes Open, Create, … (class registered, not released).
    bool ServerLive() const { return state_.serverRegistered && !state_.released; }
    // Ok for an object handed out and not released, else ErrorHandle.
    OleStatus ObjectStatus(int object) const {
        return HasObject(object) ? OleStatus::Ok : OleStatus::ErrorHandle;
    }
    // Whether the document takes calls (registered, the server not released).
    bool DocumentLive() const { return state_.documentRegistered && !state_.released; }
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
