// Registration on the session bus, admission of callers, and the signals.
#include "ole/qt/dbus_embedding_bus.h"

#include <unistd.h>

#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "ole/qt/dbus_adaptors.h"
#include "ole/registration.h"

namespace vexo {
namespace {

// Keeps the embedding service on the session bus: it registers the adaptors at their paths, binds
// the first caller of this user as the client and sends the document's signals. A call passes
// Admit before it reaches the server, and the server drives registration and notification through
// the EmbeddingBus methods. When the client leaves, its objects are retired first and the server
// is told after that. Attach must come before calls arrive or WaitForRelease runs, since server_
// is used there unchecked. Only scriptable slots are exported; signals go out as messages built in
// Notify.
constexpr auto kExport = QDBusConnection::ExportScriptableSlots;
// Released objects whose paths still answer 18; older ones leave the bus.
constexpr std::size_t kKeptReleasedObjects = 256;

}  // namespace

DBusEmbeddingBus::DBusEmbeddingBus(QDBusConnection connection, std::string programPath,
                                   int embeddingMode)
    : connection_(std::move(connection)),
      programPath_(std::move(programPath)),
      embeddingMode_(embeddingMode) {
    // The palette slots take a QList<uint>, which QtDBus must be able to read from a message
    // before the adaptors are exported.
    qDBusRegisterMetaType<QList<uint>>();
    qRegisterMetaType<QDBusObjectPath>();
}

DBusEmbeddingBus::~DBusEmbeddingBus() {
    while (!objects_.empty()) UnregisterObject(objects_.begin()->first);
    if (documentExported_) connection_.unregisterObject(kDocumentPath);
    // RevokeServer gives up only the well-known name, so the path and the instance's own name are
    // taken back separately.
    if (serverExported_) {
        RevokeServer();
        connection_.unregisterObject(kServerPath);
        connection_.unregisterService(InstanceName());
    }
}

QString DBusEmbeddingBus::InstanceName() {
    // Process 4321 gets "org.vexowin.VexoWin.p4321". The "p" is needed because no element of a bus
    // name may begin with a digit.
    return QStringLiteral("%1.p%2").arg(QLatin1String(kServiceName)).arg(::getpid());
}

bool DBusEmbeddingBus::WaitForRelease(int milliseconds) {
    // Checked before the loop starts, as a ReleasedChanged emitted earlier would not be seen any
    // more.
    if (server_->State().released) return true;
    QEventLoop loop;
    connect(this, &DBusEmbeddingBus::ReleasedChanged, &loop, &QEventLoop::quit);
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    // Any ReleasedChanged ends the loop, so the state is read again; false can therefore come
    // before the time is up.
    return server_->State().released;
}

// --- Callers --------------------------------------------------------------------------

bool DBusEmbeddingBus::SameUser(const QString& sender) {
    auto known = sameUser_.find(sender);
    if (known != sameUser_.end()) return known->second;
    const QDBusReply<uint> uid = connection_.interface()->serviceUid(sender);
    // A failed lookup counts as another user, and that answer is remembered as well.
    const bool same = uid.isValid() && uid.value() == ::getuid();
    sameUser_[sender] = same;
    return same;
}

bool DBusEmbeddingBus::Admit(const QDBusMessage& message) {
    const QString sender = message.service();
    if (sender.isEmpty() || !SameUser(sender)) return false;
    // Binding comes after the user check, so another user's connection cannot become the client.
    // If ":1.42" calls first it is bound, and ":1.57" is then refused by the comparison below
    // while client_ stays as it is.
    if (client_.isEmpty()) Bind(sender);
    return sender == client_;
}

void DBusEmbeddingBus::Bind(const QString& sender) {
    client_ = sender;
    // The next client that asks for the well-known name gets an instance of its own.
    if (StartedForClient(embeddingMode_)) connection_.interface()->unregisterService(kServiceName);
    delete watcher_;
    watcher_ = new QDBusServiceWatcher(sender, connection_,
                                       QDBusServiceWatcher::WatchForUnregistration, this);
    connect(watcher_, &QDBusServiceWatcher::serviceUnregistered, this,
            &DBusEmbeddingBus::OnClientGone);
}

// In modes 1 to 4 client_ keeps the name of the client that left, so Admit refuses later callers.
// ReleasedChanged comes last, so that a waiting loop wakes to the state ClientGone has left
// behind.
void DBusEmbeddingBus::OnClientGone() {
    ReleaseAllObjects();
    // An ordinary start may serve the next client; one started for this
    // client ends with it.
    if (!StartedForClient(embeddingMode_)) client_.clear();
    server_->ClientGone();
    emit ReleasedChanged();
}

// --- Objects ---------------------------------------------------------------------------

QString DBusEmbeddingBus::ExportObject(int object) {
    const QString path = QLatin1String(kObjectPathPrefix) + QString::number(object);
    auto adaptor = std::make_unique<ObjectAdaptor>(*this, object);
    // On failure the adaptor is freed and objects_ stays unchanged; the empty path makes GetObject
    // give the number back.
    if (!connection_.registerObject(path, adaptor.get(), kExport)) return {};
    objects_[object] = std::move(adaptor);
    return path;
}

void DBusEmbeddingBus::ObjectReleased(int object) {
    if (!objects_.count(object)) return;
    released_.push_back(object);
    // The adaptor stays in objects_ while its number is queued. With 256 numbers kept, the next
    // release takes the oldest path off the bus.
    while (released_.size() > kKeptReleasedObjects) {
        UnregisterObject(released_.front());
        released_.pop_front();
    }
}

void DBusEmbeddingBus::ReleaseAllObjects() {
    // The numbers are collected first because ObjectReleased can erase entries from objects_,
    // which could invalidate the iterator of a loop over it. Those already in released_ are left
    // out so that none is queued twice.
    std::vector<int> handedOut;
    for (const auto& entry : objects_) {
        if (std::find(released_.begin(), released_.end(), entry.first) == released_.end())
            handedOut.push_back(entry.first);
    }
    for (int object : handedOut) ObjectReleased(object);
}

void DBusEmbeddingBus::UnregisterObject(int object) {
    auto it = objects_.find(object);
    if (it == objects_.end()) return;
    connection_.unregisterObject(QLatin1String(kObjectPathPrefix) + QString::number(object));
    // It may be answering the call that removes it.
    it->second.release()->deleteLater();
    objects_.erase(it);
}

// --- EmbeddingBus ------------------------------------------------------------------------

OleStatus DBusEmbeddingBus::RegisterServer() {
    if (!connection_.isConnected()) return OleStatus::ErrorGeneric;
    // Checks the files that RepairRegistration writes; while one is absent or unusable, nothing is
    // exported.
    if (!IsRegistered(CurrentDataFolders())) return OleStatus::ErrorClass;
    if (!serverObject_) serverObject_ = std::make_unique<ServerAdaptor>(*this);
    if (!connection_.registerObject(kServerPath, serverObject_.get(), kExport) ||
        !connection_.registerService(InstanceName()))
        return OleStatus::ErrorGeneric;
    if (StartedForClient(embeddingMode_)) {
        // With QueueService this instance waits in line while another holds the name, and gets it
        // once that one gives it up in Bind. The reply is not examined, so the outcome does not
        // affect the status.
        connection_.interface()->registerService(kServiceName,
                                                 QDBusConnectionInterface::QueueService,
                                                 QDBusConnectionInterface::DontAllowReplacement);
    }
    serverExported_ = true;
    return OleStatus::Ok;
}

void DBusEmbeddingBus::RepairRegistration() {
    WriteRegistration(CurrentDataFolders(), programPath_);
}

OleStatus DBusEmbeddingBus::RevokeServer() {
    // The flag stays true after a revoke: a second one answers Ok too, and the destructor still
    // knows to clear the bus.
    if (!serverExported_) return OleStatus::ErrorHandle;
    // Nobody is started through the class any more; the server object keeps
    // answering (18) under the instance's own name until the program ends.
    connection_.interface()->unregisterService(kServiceName);
    return OleStatus::Ok;
}

OleStatus DBusEmbeddingBus::RegisterDocument(const std::string&) {
    // Still true after RevokeDocument, so a later document is served by the same adaptor at the
    // same path.
    if (documentExported_) return OleStatus::Ok;
    if (!documentObject_) documentObject_ = std::make_unique<DocumentAdaptor>(*this);
    if (!connection_.registerObject(kDocumentPath, documentObject_.get(), kExport))
        return OleStatus::ErrorGeneric;
    documentExported_ = true;
    return OleStatus::Ok;
}

OleStatus DBusEmbeddingBus::RevokeDocument() {
    // The document object stays, answering 18 until a document is registered again.
    ReleaseAllObjects();
    // Asked before Closed is sent, since the client may leave the bus on hearing it.
    const bool clientThere = ClientOnBus();
    Notify("Closed");
    return clientThere ? OleStatus::WaitForRelease : OleStatus::Ok;
}

bool DBusEmbeddingBus::ClientOnBus() {
    return !client_.isEmpty() && connection_.interface()->isServiceRegistered(client_);
}

bool DBusEmbeddingBus::Notify(const char* member, const QVariantList& arguments) {
    const QString name = QLatin1String(member);
    QDBusMessage signal =
        client_.isEmpty()
            ? QDBusMessage::createSignal(kDocumentPath, kDocumentInterface, name)
            : QDBusMessage::createTargetedSignal(client_, kDocumentPath, kDocumentInterface, name);
    signal.setArguments(arguments);
    // True means the message was handed to the connection, not that a client received it.
    return connection_.send(signal);
}

OleStatus DBusEmbeddingBus::NotifySaved() {
    // Saved counts only when a client is there to be told: one that has just
    // left the bus may not have been noticed yet.
    if (!ClientOnBus() || !Notify("Saved")) return OleStatus::ErrorGeneric;
    return OleStatus::Ok;
}

void DBusEmbeddingBus::NotifyRenamed(const std::string& name) {
    Notify("Renamed", {QString::fromStdString(name)});
}

void DBusEmbeddingBus::NotifyReverted() {
    Notify("Reverted");
}

void DBusEmbeddingBus::NotifyChanged() {
    Notify("Changed");
}

void DBusEmbeddingBus::NotifyReleased() {
    Notify("Released");
}

}  // namespace vexo
