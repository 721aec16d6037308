// The D-Bus methods: admission, then the server's operation and its status.
#include "ole/qt/dbus_adaptors.h"

#include <QDBusConnection>

#include "ole/qt/dbus_embedding_bus.h"

namespace vexo {
namespace {

// Turns each D-Bus call into one operation of the embedding server and answers its status as a
// number. Serve builds a Call, which counts the bus as serving and has it admit the sender, and
// runs the operation only if that succeeded; QueryProtocol and EnumFormats build the Call
// themselves because their answer is not a status. The adaptors share one bus and reach the server
// through it, and an object adaptor adds the number of its object. Operations that release
// something tell the bus afterwards, so that it can wake a waiting loop or retire a path.
std::string Text(const QString& text) {
    return text.toStdString();
}

std::vector<Colour> Palette(const QList<uint>& palette) {
    return std::vector<Colour>(palette.begin(), palette.end());
}

}  // namespace

// Serving begins before the caller is checked, so a refused call is counted too and the destructor
// balances both cases.
EmbeddingAdaptor::Call::Call(EmbeddingAdaptor& adaptor) : bus_(adaptor.bus_) {
    bus_.BeginServing();
    admitted_ = adaptor.Admitted();
}

EmbeddingAdaptor::Call::~Call() {
    bus_.EndServing();
}

// message() is the call being delivered, so this works only inside a slot that came over D-Bus.
// sendErrorReply marks the reply as delayed, which keeps QtDBus from also sending the value the
// slot returns.
bool EmbeddingAdaptor::Admitted() {
    if (bus_.Admit(message())) return true;
    sendErrorReply(QDBusError::AccessDenied,
                   QStringLiteral("This object is held by another client."));
    return false;
}

// --- Server ----------------------------------------------------------------------------

int ServerAdaptor::Open(const QString& document) {
    return Serve([&] { return bus_.Server().Open(Text(document)); });
}

int ServerAdaptor::Create(const QString& document) {
    return Serve([&] { return bus_.Server().Create(Text(document)); });
}

int ServerAdaptor::CreateFromTemplate(const QString& document, const QString& templateFile) {
    return Serve(
        [&] { return bus_.Server().CreateFromTemplate(Text(document), Text(templateFile)); });
}

int ServerAdaptor::Edit(const QString& document) {
    return Serve([&] { return bus_.Server().Edit(Text(document)); });
}

int ServerAdaptor::Exit() {
    return Serve([&] {
        const OleStatus status = bus_.Server().Exit();
        // Must follow Exit: the signal wakes WaitForRelease, which then reads the server's
        // released state.
        bus_.ServerReleased();
        return status;
    });
}

int ServerAdaptor::Release() {
    return Serve([&] {
        const OleStatus status = bus_.Server().Release();
        bus_.ServerReleased();
        return status;
    });
}

int ServerAdaptor::Execute(const QString&) {
    return Serve([&] { return bus_.Server().ExecuteServer(); });
}

// --- Document ----------------------------------------------------------------------------

int DocumentAdaptor::Save() {
    return Serve([&] { return bus_.Server().Save(); });
}

int DocumentAdaptor::Close() {
    return Serve([&] { return bus_.Server().Close(); });
}

int DocumentAdaptor::SetHostNames(const QString& client, const QString& document) {
    return Serve([&] { return bus_.Server().SetHostNames(Text(client), Text(document)); });
}

int DocumentAdaptor::SetDocDimensions(int left, int top, int right, int bottom) {
    return Serve([&] { return bus_.Server().SetDocDimensions(left, top, right, bottom); });
}

int DocumentAdaptor::GetObject(const QString& item, QDBusObjectPath& object) {
    // An empty object path is not valid on D-Bus, so "/" stands in the reply when the call fails.
    object = QDBusObjectPath(QStringLiteral("/"));
    return Serve([&] {
        int number = 0;
        const OleStatus status = bus_.Server().GetObject(Text(item), number);
        if (status != OleStatus::Ok) return status;
        const QString path = bus_.ExportObject(number);
        if (path.isEmpty()) {
            // The server has already handed the number out, but without a path the client could
            // never release it, so it is given back here.
            bus_.Server().ReleaseObject(number);
            return OleStatus::ErrorMemory;
        }
        object = QDBusObjectPath(path);
        return status;
    });
}

int DocumentAdaptor::Release() {
    return Serve([&] { return bus_.Server().ReleaseDocument(); });
}

int DocumentAdaptor::SetColorScheme(const QList<uint>& palette) {
    return Serve([&] { return bus_.Server().SetDocColorScheme(Palette(palette)); });
}

int DocumentAdaptor::Execute(const QString& command) {
    return Serve([&] { return bus_.Server().ExecuteDocument(Text(command)); });
}

// --- Object ----------------------------------------------------------------------------

bool ObjectAdaptor::QueryProtocol(const QString& protocol) {
    const Call call(*this);
    return call && bus_.Server().HasObject(object_) &&
           EmbeddingServer::QueryProtocol(Text(protocol));
}

int ObjectAdaptor::Release() {
    return Serve([&] {
        const OleStatus status = bus_.Server().ReleaseObject(object_);
        // Only a successful release is passed on. ObjectReleased does not look for duplicates, and
        // a number queued twice would take two of the kept places.
        if (status == OleStatus::Ok) bus_.ObjectReleased(object_);
        return status;
    });
}

int ObjectAdaptor::Show(bool takeFocus) {
    return Serve([&] { return bus_.Server().Show(object_, takeFocus); });
}

int ObjectAdaptor::DoVerb(int verb, bool show, bool takeFocus) {
    return Serve([&] { return bus_.Server().DoVerb(object_, verb, show, takeFocus); });
}

int ObjectAdaptor::GetData(const QString& format, QByteArray& data) {
    return Serve([&] {
        OleData result = bus_.Server().GetData(object_, Text(format));
        // Copies the bytes with their length, since result ends with the lambda and the data may
        // hold zero bytes.
        data = QByteArray(result.bytes.data(), static_cast<qsizetype>(result.bytes.size()));
        return result.status;
    });
}

int ObjectAdaptor::SetData(const QString& format, const QByteArray& data) {
    // A view into the message's own bytes, valid only while this call runs.
    const std::string_view bytes(data.constData(), static_cast<std::size_t>(data.size()));
    return Serve([&] { return bus_.Server().SetData(object_, Text(format), bytes); });
}

int ObjectAdaptor::SetTargetDevice(const QByteArray&) {
    return Serve([&] { return bus_.Server().SetTargetDevice(object_); });
}

int ObjectAdaptor::SetBounds(int, int, int, int) {
    return Serve([&] { return bus_.Server().SetBounds(object_); });
}

QString ObjectAdaptor::EnumFormats(const QString& format) {
    const Call call(*this);
    // A refused call and a released object both give the empty string, there being no status to
    // answer here.
    if (!call || !bus_.Server().HasObject(object_)) return {};
    const std::string_view next = EmbeddingServer::EnumFormats(Text(format));
    return QString::fromUtf8(next.data(), static_cast<qsizetype>(next.size()));
}

int ObjectAdaptor::SetColorScheme(const QList<uint>&) {
    return Serve([&] { return bus_.Server().SetObjectColorScheme(object_); });
}

}  // namespace vexo
