// The embedding server's state machine and its operations.
#include "ole/embedding_server.h"

#include <algorithm>

#include "graphset/graph_set.h"
#include "ole/name_checks.h"
#include "ole/native_data.h"
#include "platform/file_paths.h"
#include "platform/services.h"

namespace vexo {
namespace {

// Object blocks a client may hold at once; more is refused as out of memory.
constexpr std::size_t kMaxObjects = 64;
// Palette entries drawn as swatches.
constexpr std::size_t kSwatches = 64;

// Hundredths of a millimetre to pixels, kept within a window's reach.
int ToPixels(long long himetric, int dpi) {
    // An inch is 2540 units, so 5080 at 96 dpi gives 192 pixels. The product is formed in 64 bits
    // to keep it from overflowing before the division. The clamp turns a zero or negative size
    // into 1.
    const long long pixels = himetric * dpi / 2540;
    return static_cast<int>(std::clamp<long long>(pixels, 1, 32767));
}

}  // namespace

EmbeddingServer::EmbeddingServer(EmbeddingHost& host, EmbeddingBus& bus) : host_(host), bus_(bus) {}

bool EmbeddingServer::RegisterClass() {
    // Only ErrorClass leads to a repair, and to one more attempt; another failure, or a second
    // one, leaves serverRegistered false.
    OleStatus status = bus_.RegisterServer();
    if (status == OleStatus::ErrorClass) {
        bus_.RepairRegistration();
        status = bus_.RegisterServer();
    }
    state_.serverRegistered = status == OleStatus::Ok;
    return state_.serverRegistered;
}

void EmbeddingServer::ShowRegistrationFailure(const std::string& text) {
    host_.Messages().ShowMessage(
        {"Check Registration Editor", text, MessageIcon::Error, MessageButtons::Ok});
}

bool EmbeddingServer::StartServer(int embeddingMode, const std::string& documentName) {
    state_.embeddingMode = embeddingMode;
    // The class is registered before the document. Either failure is shown to the user and ends
    // the start with false.
    if (!RegisterClass()) {
        ShowRegistrationFailure("Could not intialize OLE server VexoWin.");
        return false;
    }
    state_.stage = ServerStage::ClassRegistered;
    // The client names the document later through Open, Create, Edit or CreateFromTemplate, so the
    // stage stays at ClassRegistered until then.
    if (WaitsForClientDocument(embeddingMode)) return true;
    const std::string name = embeddingMode == 0 ? std::string(kUntitledDocument) : documentName;
    if (RegisterServerDoc(name) != OleStatus::Ok) {
        // Takes the class registration back, so that a failed start does not leave a server
        // without a document behind.
        RevokeServer();
        ShowRegistrationFailure("Could not intialize OLE document.");
        return false;
    }
    if (embeddingMode == 0) host_.GrayOleUpdate(true);
    return true;
}

// The objects are dropped first. The bus is told only if the class or a document was registered,
// and those two flags stay as they are.
void EmbeddingServer::StopServer() {
    state_.objects.clear();
    state_.currentObject = 0;
    if (state_.serverRegistered || state_.documentRegistered) bus_.NotifyReleased();
}

// --- Server operations ------------------------------------------------------------

OleStatus EmbeddingServer::KeepDocument(const std::string& documentName) {
    if (!ServerLive()) return OleStatus::ErrorHandle;
    // Both checks come before the bus is asked, so a refused name leaves the current registration
    // and document name as they were.
    if (!IsPlainName(documentName)) return OleStatus::ErrorGeneric;
    return RegisterServerDoc(documentName);
}

OleStatus EmbeddingServer::Open(const std::string& path) {
    if (!ServerLive()) return OleStatus::ErrorHandle;
    if (!IsUserFile(path)) return OleStatus::ErrorGeneric;
    const std::optional<std::string> record = RecordPath(path);
    // The file is loaded before the registration, so a file that cannot be opened leaves the
    // registered document alone. The document is then registered under the client's path, not
    // under the record path used for loading.
    if (!record || !host_.OpenDocumentFile(*record)) return OleStatus::ErrorGeneric;
    // The graphs are the file's: nothing has changed yet.
    MarkGraphsSeen();
    return RegisterServerDoc(path);
}

OleStatus EmbeddingServer::Create(const std::string& documentName) {
    // Create and Edit both come down to KeepDocument: they register the name and load no graphs.
    return KeepDocument(documentName);
}

OleStatus EmbeddingServer::Edit(const std::string& documentName) {
    return KeepDocument(documentName);
}

OleStatus EmbeddingServer::CreateFromTemplate(const std::string& documentName,
                                              const std::string& templatePath) {
    const OleStatus status = KeepDocument(documentName);
    if (status != OleStatus::Ok) return status;
    if (!IsUserFile(templatePath)) return OleStatus::ErrorGeneric;
    const std::optional<std::string> record = RecordPath(templatePath);
    // Only the value 1 counts as loaded. In contrast to Open, no fingerprint is taken, so
    // CheckForChanges can report the template's graphs as a change.
    if (!record || host_.Graphs().LoadGraphFile(*record, true) != 1) return OleStatus::ErrorGeneric;
    return OleStatus::Ok;
}

OleStatus EmbeddingServer::Exit() {
    if (state_.released) return OleStatus::ErrorHandle;
    // A class that is no longer registered gives ErrorGeneric here, so a second Exit does not post
    // the window's destruction again.
    if (RevokeServer() == OleStatus::ErrorHandle) return OleStatus::ErrorGeneric;
    host_.PostDestroyWindow();
    return OleStatus::Ok;
}

OleStatus EmbeddingServer::Release() {
    if (state_.released) return OleStatus::ErrorHandle;
    // Set before the window is asked to go, so a repeated Release, or an Exit after it, ends in
    // ErrorHandle.
    state_.released = true;
    state_.stage = ServerStage::Released;
    if (host_.WindowExists()) host_.PostDestroyWindow();
    return OleStatus::Ok;
}

// --- Document operations ------------------------------------------------------------

OleStatus EmbeddingServer::Save() {
    if (!DocumentLive()) return OleStatus::ErrorHandle;
    // Without a file there is nothing to write to, and saving means notifying the client through
    // the bus. With a file the graphs are written, and 1 is the one result taken as success.
    if (!DocumentHasFile(host_.Graphs())) {
        SavedServerDoc();
        return OleStatus::Ok;
    }
    return host_.Graphs().SaveGraphs(-1, false) == 1 ? OleStatus::Ok : OleStatus::ErrorGeneric;
}

OleStatus EmbeddingServer::Close() {
    if (!DocumentLive()) return OleStatus::ErrorHandle;
    // The document's objects go with it, while the class stays registered and can take another
    // document.
    return RevokeServerDoc();
}

OleStatus EmbeddingServer::SetHostNames(const std::string& client, const std::string& document) {
    if (!DocumentLive()) return OleStatus::ErrorHandle;
    // Both names are checked before anything changes, so a bad one leaves the title and the stored
    // names as they were.
    if (!IsPlainName(client) || !IsPlainName(document)) return OleStatus::ErrorGeneric;
    host_.SetTitle("VexoWin- " + document + " in " + client);
    state_.hostClient = client;
    state_.hostDocument = document;
    return OleStatus::Ok;
}

OleStatus EmbeddingServer::SetDocDimensions(int left, int top, int right, int bottom) {
    if (!DocumentLive()) return OleStatus::ErrorHandle;
    // With y growing downwards the sizes are differences: 100, 100, 5180, 2640 gives 5080 by 2540.
    // Otherwise right and top are taken as the sizes themselves, so 0, 2540, 5080, 0 gives the
    // same. The casts come before the subtractions so that far-apart int values cannot overflow.
    const bool yDownwards = top < bottom;
    const long long width = yDownwards ? static_cast<long long>(right) - left : right;
    const long long height = yDownwards ? static_cast<long long>(bottom) - top : top;
    if (host_.WindowExists())
        host_.PostResize(ToPixels(width, host_.ScreenDpiX()), ToPixels(height, host_.ScreenDpiY()));
    return OleStatus::Ok;
}

OleStatus EmbeddingServer::GetObject(std::string_view, int& object) {
    if (!DocumentLive()) return OleStatus::ErrorHandle;
    // The item name is not looked at: the object is always the whole document.
    if (state_.objects.size() >= kMaxObjects) return OleStatus::ErrorMemory;
    // Releasing an object does not give its number back, so a client's old number does not come to
    // mean a newer object.
    object = nextObject_++;
    state_.objects.insert(object);
    state_.currentObject = object;
    return OleStatus::Ok;
}

OleStatus EmbeddingServer::ReleaseDocument() {
    if (state_.documentReleased || state_.released) return OleStatus::ErrorHandle;
    // Set before the revoking, so a second call gets ErrorHandle and posts nothing.
    state_.documentReleased = true;
    // Released without Close: the document is revoked here, with its objects.
    if (state_.documentRegistered) RevokeServerDoc();
    if (host_.WindowExists()) host_.PostRevokeServer();
    return OleStatus::Ok;
}

OleStatus EmbeddingServer::SetDocColorScheme(const std::vector<Colour>& palette) {
    if (!DocumentLive()) return OleStatus::ErrorHandle;
    // The smaller count keeps begin() + n inside a short palette; an empty palette passes on an
    // empty list.
    const std::size_t n = std::min(palette.size(), kSwatches);
    host_.DrawColourSwatches(std::vector<Colour>(palette.begin(), palette.begin() + n));
    return OleStatus::Ok;
}

OleStatus EmbeddingServer::ExecuteDocument(const std::string& command) {
    if (!DocumentLive()) return OleStatus::ErrorHandle;
    // The command becomes the window's title and is not interpreted here.
    host_.SetTitle(command);
    return OleStatus::Ok;
}

// --- Object operations ------------------------------------------------------------

bool EmbeddingServer::QueryProtocol(std::string_view protocol) {
    return protocol == "StdFileEditing" || protocol == "StdExecute";
}

OleStatus EmbeddingServer::ReleaseObject(int object) {
    if (!HasObject(object)) return OleStatus::ErrorHandle;
    state_.objects.erase(object);
    // 0 stands for no current object. Another object the client still holds does not take its
    // place.
    if (state_.currentObject == object) state_.currentObject = 0;
    return OleStatus::Ok;
}

OleStatus EmbeddingServer::Show(int object, bool takeFocus) {
    if (!HasObject(object)) return OleStatus::ErrorHandle;
    host_.ShowWindow(takeFocus);
    return OleStatus::Ok;
}

OleStatus EmbeddingServer::DoVerb(int object, int, bool show, bool takeFocus) {
    if (!HasObject(object)) return OleStatus::ErrorHandle;
    // The verb is not looked at: the one verb is "Edit".
    if (show) {
        host_.ShowWindow(takeFocus);
    } else {
        host_.HideWindow();
    }
    return OleStatus::Ok;
}

OleData EmbeddingServer::GetData(int object, std::string_view format) {
    OleData data;
    if (!HasObject(object)) {
        data.status = OleStatus::ErrorHandle;
        return data;
    }
    std::optional<std::string> bytes;
    switch (FormatByName(format)) {
        case OleFormat::Native:
            bytes = NativeData(host_.Graphs(), host_.Messages(), host_.TemporaryDirectory());
            // Set both ways: native data handed over counts as a saved document, and a failed
            // attempt marks it unsaved. The fingerprint moves only on success.
            state_.documentSaved = bytes.has_value();
            if (bytes) MarkGraphsSeen();
            break;
        case OleFormat::OwnerLink:
        case OleFormat::ObjectLink:
            bytes = LinkData(host_.Graphs());
            break;
        case OleFormat::MetafilePicture:
        case OleFormat::Svg:
            // Both formats ask the host for MetafilePicture, so they get the same picture data.
            bytes = host_.RenderPicture(OleFormat::MetafilePicture);
            break;
        case OleFormat::Png:
        case OleFormat::Pdf:
            bytes = host_.RenderPicture(FormatByName(format));
            break;
        case OleFormat::None:
            data.status = OleStatus::ErrorFormat;
            return data;
    }
    // A missing value is the failure; an empty string would still count as data.
    if (!bytes) {
        data.status = OleStatus::ErrorGeneric;
        return data;
    }
    data.bytes = std::move(*bytes);
    return data;
}

OleStatus EmbeddingServer::SetData(int object, std::string_view format, std::string_view data) {
    if (!HasObject(object)) return OleStatus::ErrorHandle;
    // Checked before the data is used: the other formats can be fetched with GetData but not set.
    if (FormatByName(format) != OleFormat::Native) return OleStatus::ErrorFormat;
    switch (LoadNativeData(host_.Graphs(), data, host_.TemporaryDirectory())) {
        case NativeLoad::TooLarge:
            return OleStatus::ErrorMemory;
        case NativeLoad::NotWritten:
            return OleStatus::ErrorFormat;
        case NativeLoad::NotLoaded:
            // Unreadable data is not taken for a success; the set has reported it.
            return OleStatus::ErrorGeneric;
        case NativeLoad::Loaded:
            break;
    }
    // The graphs are the client's now; it is told so that it fetches the
    // picture of what it set.
    state_.documentSaved = true;
    // The fingerprint is taken before the bus is told, so the next CheckForChanges does not
    // announce this same change again.
    MarkGraphsSeen();
    if (state_.documentRegistered) bus_.NotifyChanged();
    return OleStatus::Ok;
}

std::string_view EmbeddingServer::EnumFormats(std::string_view format) {
    // No format ("") starts the walk; a name outside it ends it.
    if (format.empty()) return FormatName(NextFormat(OleFormat::None));
    const OleFormat known = FormatByName(format);
    // Without this test an unknown name would pass None to NextFormat and start the walk afresh,
    // and a client stepping through the formats would not reach an end.
    return known == OleFormat::None ? std::string_view() : FormatName(NextFormat(known));
}

void EmbeddingServer::RevokeServerForRelease() {
    // The result is dropped because a class already revoked is no obstacle here; the release is
    // posted unless the server is already released.
    RevokeServer();
    if (!state_.released) host_.PostReleaseServer();
}

// --- What the main window tells the server ---------------------------------------------

OleStatus EmbeddingServer::SavedServerDoc() {
    if (!DocumentLive()) return OleStatus::ErrorHandle;
    const OleStatus status = bus_.NotifySaved();
    // Only a notice the bus accepted counts as a save. After a failure the old fingerprint stays,
    // so the graphs can still show up as changed.
    if (status == OleStatus::Ok) {
        state_.documentSaved = true;
        MarkGraphsSeen();
    }
    return status;
}

void EmbeddingServer::RenameServerDoc(const std::string& name) {
    // The name is kept even when no document is registered; only the notice depends on that.
    state_.documentName = name;
    if (state_.documentRegistered) bus_.NotifyRenamed(name);
}

void EmbeddingServer::RevertServerDoc() {
    if (state_.documentRegistered) bus_.NotifyReverted();
}

OleStatus EmbeddingServer::RegisterServerDoc(const std::string& name) {
    const OleStatus status = bus_.RegisterDocument(name);
    // A failed registration changes no state, so an earlier document keeps its name and stage.
    if (status != OleStatus::Ok) return status;
    state_.documentRegistered = true;
    state_.documentName = name;
    state_.stage = ServerStage::DocumentRegistered;
    return OleStatus::Ok;
}

OleStatus EmbeddingServer::RevokeServerDoc() {
    // Revoking twice is no error here, in contrast to RevokeServer, so callers need not check
    // first.
    if (!state_.documentRegistered) return OleStatus::Ok;
    const OleStatus status = bus_.RevokeDocument();
    // The document counts as gone whatever the bus answered, and the client's object numbers go
    // with it. The status is only passed on.
    state_.documentRegistered = false;
    state_.objects.clear();
    state_.currentObject = 0;
    state_.stage = ServerStage::DocumentRevoked;
    return status;
}

OleStatus EmbeddingServer::RevokeServer() {
    if (!state_.serverRegistered) return OleStatus::ErrorHandle;
    bus_.RevokeServer();
    state_.serverRegistered = false;
    // The document's flag and objects are not touched here; RevokeServerDoc clears those.
    state_.stage = ServerStage::ClassRevoked;
    return OleStatus::Ok;
}

void EmbeddingServer::MarkGraphsSeen() {
    // This is the state CheckForChanges compares with, so it has to be taken after the graphs are
    // loaded or saved, not before.
    fingerprint_ = GraphsFingerprint(host_.Graphs());
}

void EmbeddingServer::CheckForChanges() {
    const std::uint64_t now = GraphsFingerprint(host_.Graphs());
    if (now == fingerprint_) return;
    // Stored at once, so one change is announced one time and the next is measured from here.
    fingerprint_ = now;
    state_.documentSaved = false;
    if (state_.documentRegistered) bus_.NotifyChanged();
}

void EmbeddingServer::ClientGone() {
    state_.objects.clear();
    state_.currentObject = 0;
    // An ordinary start serves the next client; one started for this client ends.
    if (!StartedForClient(state_.embeddingMode)) return;
    // Marked before the window is asked to go, so a later Release or Exit from the client ends in
    // ErrorHandle.
    state_.released = true;
    if (host_.WindowExists()) host_.PostDestroyWindow();
}

}  // namespace vexo
