// The D-Bus methods: admission, then the server's operation and its status.
#include "ole/qt/dbus_adaptors.h"

#include <QDBusConnection>

#include "ole/qt/dbus_embedding_bus.h"

namespace vexo {
namespace {

// Turns D-Bus calls into operations of the embedding server and answers with its status as a
// number. A document call first passes Admitted, which has the bus accept or refuse the caller; an
// object call passes Alive, which also asks the server whether the object's number is still handed
// out. The adaptors keep no document state of their own: they convert the arguments, call the
// server that the bus holds, and tell the bus when an object or the server is given up.
std::string Text(const QString& text) {
    return text.toStdString();
}

std::vector<Colour> Palette(const QList<uint>& palette) {
    return std::vector<Colour>(palette.begin(), palette.end());
}

// Only fills the return value of a refused slot. The error reply has been sent by then, and Qt
// sends no second reply after sendErrorReply, so the caller sees the error and not this number.
constexpr int kRefused = StatusCode(OleStatus::ErrorGeneric);

}  // namespace

bool EmbeddingAdaptor::Admitted() {
    // Admit can change state: with no client yet, the first accepted call of any kind binds its
    // sender as the client.
    if (bus_.Admit(message())) return true;
    sendErrorReply(QDBusError::AccessDenied,
                   QStringLiteral("This object is held by another client."));
    return false;
}

// --- Server ----------------------------------------------------------------------------

int ServerAdaptor::Open(const QString& document) {
    return Admitted() ? StatusCode(bus_.Server().Open(Text(document))) : kRefused;
}

int ServerAdaptor::Create(const QString& document) {
    return Admitted() ? StatusCode(bus_.Server().Create(Text(document))) : kRefused;
}

int ServerAdaptor::CreateFromTemplate(const QString& document, const QString& templateFile) {
    if (!Admitted()) return kRefused;
    return StatusCode(bus_.Server().CreateFromTemplate(Text(document), Text(templateFile)));
}

int ServerAdaptor::Edit(const QString& document) {
    return Admitted() ? StatusCode(bus_.Server().Edit(Text(document))) : kRefused;
}

int ServerAdaptor::Exit() {
    if (!Admitted()) return kRefused;
    const int status = StatusCode(bus_.Server().Exit());
    // Comes after the server call, because the signal ends the loop in WaitForRelease, which then
    // reads the server's released state. Emitted earlier, it would wake the loop while the old
    // state still stood.
    bus_.ServerReleased();
    return status;
}

int ServerAdaptor::Release() {
    if (!Admitted()) return kRefused;
    const int status = StatusCode(bus_.Server().Release());
    bus_.ServerReleased();
    return status;
}

int ServerAdaptor::Execute(const QString&) {
    return StatusCode(bus_.Server().ExecuteServer());
}

// --- Document ----------------------------------------------------------------------------

int DocumentAdaptor::Save() {
    return Admitted() ? StatusCode(bus_.Server().Save()) : kRefused;
}

int DocumentAdaptor::Close() {
    return Admitted() ? StatusCode(bus_.Server().Close()) : kRefused;
}

int DocumentAdaptor::SetHostNames(const QString& client, const QString& document) {
    if (!Admitted()) return kRefused;
    return StatusCode(bus_.Server().SetHostNames(Text(client), Text(document)));
}

int DocumentAdaptor::SetDocDimensions(int left, int top, int right, int bottom) {
    if (!Admitted()) return kRefused;
    return StatusCode(bus_.Server().SetDocDimensions(left, top, right, bottom));
}

// Works in two steps: the server hands out a number, then the bus exports an adaptor under a path
// made from that number. The client gets the path and the status together.
int DocumentAdaptor::GetObject(const QString& item, QDBusObjectPath& object) {
    if (!Admitted()) return kRefused;
    int number = 0;
    OleStatus status = bus_.Server().GetObject(Text(item), number);
    if (status == OleStatus::Ok) {
        const QString path = bus_.ExportObject(number);
        if (path.isEmpty()) {
            // Without a path the client could never call Release on this object, so the number is
            // given back here before the failure is answered.
            bus_.Server().ReleaseObject(number);
            status = OleStatus::ErrorMemory;
        } else {
            object = QDBusObjectPath(path);
        }
    }
    // The reply carries a path even on failure, and D-Bus does not allow an empty object path, so
    // the root path fills the place.
    if (status != OleStatus::Ok) object = QDBusObjectPath(QStringLiteral("/"));
    return StatusCode(status);
}

int DocumentAdaptor::Release() {
    return Admitted() ? StatusCode(bus_.Server().ReleaseDocument()) : kRefused;
}

int DocumentAdaptor::SetColorScheme(const QList<uint>& palette) {
    return Admitted() ? StatusCode(bus_.Server().SetDocColorScheme(Palette(palette))) : kRefused;
}

int DocumentAdaptor::Execute(const QString& command) {
    return Admitted() ? StatusCode(bus_.Server().ExecuteDocument(Text(command))) : kRefused;
}

// --- Object ----------------------------------------------------------------------------

bool ObjectAdaptor::Alive() {
    if (!Admitted()) return false;
    if (bus_.Server().HasObject(object_)) return true;
    sendErrorReply(QDBusError::UnknownObject, QStringLiteral("The object was released."));
    return false;
}

bool ObjectAdaptor::QueryProtocol(const QString& protocol) {
    return Alive() && EmbeddingServer::QueryProtocol(Text(protocol));
}

int ObjectAdaptor::Release() {
    if (!Alive()) return StatusCode(OleStatus::ErrorHandle);
    const int status = StatusCode(bus_.Server().ReleaseObject(object_));
    // Runs on the adaptor that is answering this very call. RemoveObject unexports it at once but
    // defers its deletion, so the slot can still return its status.
    bus_.RemoveObject(object_);
    return status;
}

int ObjectAdaptor::Show(bool takeFocus) {
    return Alive() ? StatusCode(bus_.Server().Show(takeFocus)) : kRefused;
}

int ObjectAdaptor::DoVerb(int verb, bool show, bool takeFocus) {
    return Alive() ? StatusCode(bus_.Server().DoVerb(verb, show, takeFocus)) : kRefused;
}

int ObjectAdaptor::GetData(const QString& format, QByteArray& data) {
    if (!Alive()) return kRefused;
    OleData result = bus_.Server().GetData(Text(format));
    // The size is passed because the data may hold NUL bytes, as link data does between its
    // strings. The bytes are copied, since the result ends with this call, and they are set
    // whatever the status is.
    data = QByteArray(result.bytes.data(), static_cast<qsizetype>(result.bytes.size()));
    return StatusCode(result.status);
}

int ObjectAdaptor::SetData(const QString& format, const QByteArray& data) {
    if (!Alive()) return kRefused;
    // A view on the message's bytes, not a copy, so it holds only while this call runs.
    const std::string_view bytes(data.constData(), static_cast<std::size_t>(data.size()));
    return StatusCode(bus_.Server().SetData(Text(format), bytes));
}

int ObjectAdaptor::SetTargetDevice(const QByteArray&) {
    return Alive() ? StatusCode(bus_.Server().SetTargetDevice()) : kRefused;
}

// The rectangle is not passed on: the server's SetBounds takes no arguments and only supplies the
// status.
int ObjectAdaptor::SetBounds(int, int, int, int) {
    return Alive() ? StatusCode(bus_.Server().SetBounds()) : kRefused;
}

QString ObjectAdaptor::EnumFormats(const QString& format) {
    if (!Alive()) return {};
    const std::string_view next = EmbeddingServer::EnumFormats(Text(format));
    // The length is given because a string view need not end in a NUL.
    return QString::fromUtf8(next.data(), static_cast<qsizetype>(next.size()));
}

int ObjectAdaptor::SetColorScheme(const QList<uint>&) {
    return Alive() ? StatusCode(bus_.Server().SetObjectColorScheme()) : kRefused;
}

}  // namespace vexo
