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
int ToPixels(int himetric, int dpi) {
    // The product is formed in long long, so a large size cannot overflow before the division. For
    // example, 21000 at 96 dpi gives 2016000 / 2540 = 793 pixels, while zero or a negative size
    // becomes 1.
    const long long pixels = static_cast<long long>(himetric) * dpi / 2540;
    return static_cast<int>(std::clamp<long long>(pixels, 1, 32767));
}

}  // namespace

EmbeddingServer::EmbeddingServer(EmbeddingHost& host, EmbeddingBus& bus) : host_(host), bus_(bus) {}

bool EmbeddingServer::RegisterClass() {
    OleStatus status = bus_.RegisterServer();
    // Only a missing registration is repaired, and only once; any other failure, or a second one,
    // leaves serverRegistered false.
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
    if (!RegisterClass()) {
        ShowRegistrationFailure("Could not intialize OLE server VexoWin.");
        return false;
    }
    state_.stage = ServerStage::ClassRegistered;
    // Success without a document: it is registered later, when the client calls Open, Create, Edit
    // or CreateFromTemplate.
    if (WaitsForClientDocument(embeddingMode)) return true;
    const std::string name = embeddingMode == 0 ? std::string(kUntitledDocument) : documentName;
    if (RegisterServerDoc(name) != OleStatus::Ok) {
        // Takes the class registration back, which also clears serverRegistered, so a StopServer
        // that follows a failed start sends no release notice.
        RevokeServer();
        ShowRegistrationFailure("Could not intialize OLE document.");
        return false;
    }
    // Mode 0 registers the untitled document whatever name was passed in, and is the one mode that
    // grays the command here.
    if (embeddingMode == 0) host_.GrayOleUpdate(true);
    return true;
}

void EmbeddingServer::StopServer() {
    state_.objects.clear();
    state_.currentObject = 0;
    // Told only while something is still registered; after RevokeServerDoc and RevokeServer have
    // both run, nothing is sent.
    if (state_.serverRegistered || state_.documentRegistered) bus_.NotifyReleased();
}

// --- Server operations ------------------------------------------------------------

OleStatus EmbeddingServer::KeepDocument(const std::string& documentName) {
    // The name is checked before the bus or the state sees it. Open, Create and Edit do no more
    // than this: they register the name and load no file.
    if (!IsPlainName(documentName)) return OleStatus::ErrorGeneric;
    return RegisterServerDoc(documentName);
}

OleStatus EmbeddingServer::Open(const std::string& documentName) {
    return KeepDocument(documentName);
}

OleStatus EmbeddingServer::Create(const std::string& documentName) {
    return KeepDocument(documentName);
}

OleStatus EmbeddingServer::Edit(const std::string& documentName) {
    return KeepDocument(documentName);
}

OleStatus EmbeddingServer::CreateFromTemplate(const std::string& documentName,
                                              const std::string& templatePath) {
    const OleStatus status = KeepDocument(documentName);
    if (status != OleStatus::Ok) return status;
    // Stricter than the name check: a relative name such as "a" can name a document but is refused
    // as a template, because this file is really read.
    if (!IsUserFile(templatePath)) return OleStatus::ErrorGeneric;
    const std::optional<std::string> record = RecordPath(templatePath);
    if (!record || host_.Graphs().LoadGraphFile(*record, true) != 1) return OleStatus::ErrorGeneric;
    return OleStatus::Ok;
}

OleStatus EmbeddingServer::Exit() {
    // ErrorHandle means the class was already revoked, so a second Exit fails and posts no second
    // destruction of the window.
    if (RevokeServer() == OleStatus::ErrorHandle) return OleStatus::ErrorGeneric;
    host_.PostDestroyWindow();
    return OleStatus::Ok;
}

OleStatus EmbeddingServer::Release() {
    state_.released = true;
    state_.stage = ServerStage::Released;
    if (host_.WindowExists()) host_.PostDestroyWindow();
    return OleStatus::Ok;
}

// --- Document operations ------------------------------------------------------------

OleStatus EmbeddingServer::Save() {
    return host_.Graphs().SaveGraphs(-1, false) == 1 ? OleStatus::Ok : OleStatus::ErrorGeneric;
}

OleStatus EmbeddingServer::Close() {
    // A WaitForRelease from the bus is passed on to the caller, although the document already
    // counts as revoked here.
    return RevokeServerDoc();
}

OleStatus EmbeddingServer::SetHostNames(const std::string& client, const std::string& document) {
    // Both names are checked before anything changes, so a refusal leaves the title and the stored
    // host names as they were.
    if (!IsPlainName(client) || !IsPlainName(document)) return OleStatus::ErrorGeneric;
    host_.SetTitle("VexoWin- " + document + " in " + client);
    state_.hostClient = client;
    state_.hostDocument = document;
    return OleStatus::Ok;
}

OleStatus EmbeddingServer::SetDocDimensions(int, int top, int right, int) {
    // Only the size is used, so left and bottom have no names. At 96 dpi, right 2540 and top 5080
    // ask for 96 by 192 pixels.
    if (host_.WindowExists())
        host_.PostResize(ToPixels(right, host_.ScreenDpiX()), ToPixels(top, host_.ScreenDpiY()));
    return OleStatus::Ok;
}

OleStatus EmbeddingServer::GetObject(std::string_view, int& object) {
    // The item name is not looked at: the object is always the whole document.
    if (state_.objects.size() >= kMaxObjects) return OleStatus::ErrorMemory;
    // Numbers start at 1 and are not given out again after a release, so 0 can stand for no
    // object. A refused call leaves `object` untouched.
    object = nextObject_++;
    state_.objects.insert(object);
    state_.currentObject = object;
    return OleStatus::Ok;
}

OleStatus EmbeddingServer::ReleaseDocument() {
    if (host_.WindowExists()) host_.PostRevokeServer();
    return OleStatus::Ok;
}

OleStatus EmbeddingServer::SetDocColorScheme(const std::vector<Colour>& palette) {
    // Keeps the end of the copied range inside the palette: 16 entries give 16 swatches, 256 give
    // 64, and an empty palette gives an empty list.
    const std::size_t n = std::min(palette.size(), kSwatches);
    host_.DrawColourSwatches(std::vector<Colour>(palette.begin(), palette.begin() + n));
    return OleStatus::Ok;
}

OleStatus EmbeddingServer::ExecuteDocument(const std::string& command) {
    host_.SetTitle(command);
    return OleStatus::Ok;
}

// --- Object operations ------------------------------------------------------------

bool EmbeddingServer::QueryProtocol(std::string_view protocol) {
    return protocol == "StdFileEditing" || protocol == "StdExecute";
}

OleStatus EmbeddingServer::ReleaseObject(int object) {
    // Erasing a number that is not in the set does nothing, so releasing an object twice still
    // returns Ok.
    state_.objects.erase(object);
    // Falls back to 0, not to an older object, even when others are still held.
    if (state_.currentObject == object) state_.currentObject = 0;
    return OleStatus::Ok;
}

OleStatus EmbeddingServer::Show(bool takeFocus) {
    host_.ShowWindow(takeFocus);
    return OleStatus::Ok;
}

OleStatus EmbeddingServer::DoVerb(int, bool show, bool takeFocus) {
    // The verb is not looked at: the one verb is "Edit".
    if (show) {
        host_.ShowWindow(takeFocus);
    } else {
        host_.HideWindow();
    }
    return OleStatus::Ok;
}

OleData EmbeddingServer::GetData(std::string_view format) {
    OleData data;
    std::optional<std::string> bytes;
    // An unknown format returns at once with ErrorFormat; a known one whose bytes could not be
    // made falls through to ErrorGeneric below.
    switch (FormatByName(format)) {
        case OleFormat::Native:
            bytes = NativeData(host_.Graphs(), host_.Messages(), host_.TemporaryDirectory());
            // Native data is the one format that touches the saved flag, as it carries the graphs
            // themselves. The fingerprint is taken along with it, so that the next CheckForChanges
            // does not report what the client has just fetched.
            state_.documentSaved = bytes.has_value();
            if (bytes) MarkGraphsSeen();
            break;
        case OleFormat::OwnerLink:
        case OleFormat::ObjectLink:
            // This read can alter the set: LinkData fills in a missing document name.
            bytes = LinkData(host_.Graphs());
            break;
        case OleFormat::MetafilePicture:
            bytes = host_.RenderPicture(OleFormat::MetafilePicture);
            break;
        case OleFormat::Png:
            bytes = host_.RenderPicture(OleFormat::Png);
            break;
        case OleFormat::None:
            data.status = OleStatus::ErrorFormat;
            return data;
    }
    if (!bytes) {
        data.status = OleStatus::ErrorGeneric;
        return data;
    }
    data.bytes = std::move(*bytes);
    return data;
}

OleStatus EmbeddingServer::SetData(std::string_view format, std::string_view data) {
    // Clients may fetch several formats but set only the native one; others are refused before the
    // data is looked at.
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
    // Must follow the load: with the old fingerprint, the next CheckForChanges would take the
    // loaded graphs for an edit, clear documentSaved and notify the client a second time.
    MarkGraphsSeen();
    if (state_.documentRegistered) bus_.NotifyChanged();
    return OleStatus::Ok;
}

std::string_view EmbeddingServer::EnumFormats(std::string_view format) {
    // No format ("") starts the walk; a name outside it ends it.
    if (format.empty()) return FormatName(NextFormat(OleFormat::None));
    const OleFormat known = FormatByName(format);
    return known == OleFormat::None ? std::string_view() : FormatName(NextFormat(known));
}

// --- What the main window tells the server ---------------------------------------------

OleStatus EmbeddingServer::SavedServerDoc() {
    if (!state_.documentRegistered) return OleStatus::ErrorHandle;
    const OleStatus status = bus_.NotifySaved();
    // When no client could be told, the saved flag and the fingerprint stay as they were.
    if (status == OleStatus::Ok) {
        state_.documentSaved = true;
        MarkGraphsSeen();
    }
    return status;
}

void EmbeddingServer::RenameServerDoc(const std::string& name) {
    // The name is kept even without a registered document; only the notice depends on one.
    state_.documentName = name;
    if (state_.documentRegistered) bus_.NotifyRenamed(name);
}

void EmbeddingServer::RevertServerDoc() {
    if (state_.documentRegistered) bus_.NotifyReverted();
}

OleStatus EmbeddingServer::RegisterServerDoc(const std::string& name) {
    const OleStatus status = bus_.RegisterDocument(name);
    // The state changes only after the bus has accepted the name, so a failure keeps the former
    // name and stage.
    if (status != OleStatus::Ok) return status;
    state_.documentRegistered = true;
    state_.documentName = name;
    state_.stage = ServerStage::DocumentRegistered;
    return OleStatus::Ok;
}

OleStatus EmbeddingServer::RevokeServerDoc() {
    if (!state_.documentRegistered) return OleStatus::Ok;
    const OleStatus status = bus_.RevokeDocument();
    // Cleared whatever the bus answered, WaitForRelease included. A second call therefore returns
    // Ok without reaching the bus, and HasObject is false for the numbers handed out before.
    state_.documentRegistered = false;
    state_.objects.clear();
    state_.currentObject = 0;
    state_.stage = ServerStage::DocumentRevoked;
    return status;
}

OleStatus EmbeddingServer::RevokeServer() {
    // Only the class is revoked here; the document flag and the objects are left to
    // RevokeServerDoc.
    if (!state_.serverRegistered) return OleStatus::ErrorHandle;
    bus_.RevokeServer();
    state_.serverRegistered = false;
    state_.stage = ServerStage::ClassRevoked;
    return OleStatus::Ok;
}

void EmbeddingServer::MarkGraphsSeen() {
    fingerprint_ = GraphsFingerprint(host_.Graphs());
}

void EmbeddingServer::CheckForChanges() {
    const std::uint64_t now = GraphsFingerprint(host_.Graphs());
    if (now == fingerprint_) return;
    // Stored before the client is told, so one edit gives one notice. The comparison is with the
    // last check, not the last save: going from A to B and back to A, with a check after each
    // step, gives two notices and leaves the document unsaved.
    fingerprint_ = now;
    state_.documentSaved = false;
    if (state_.documentRegistered) bus_.NotifyChanged();
}

void EmbeddingServer::ClientGone() {
    state_.objects.clear();
    state_.currentObject = 0;
    state_.released = true;
    // The objects are dropped in every mode, but the window is closed only when the program was
    // started for the client; otherwise it stays open for its user.
    if (StartedForClient(state_.embeddingMode) && host_.WindowExists()) host_.PostDestroyWindow();
}

}  // namespace vexo
