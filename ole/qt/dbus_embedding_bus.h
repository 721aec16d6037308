// The embedding service on the user's session bus: it stands in for the
// server library. Registering the class exports the server object under the
// program's own name "org.vexowin.VexoWin.p<pid>" (and, in a program started
// for a client, "org.vexowin.VexoWin", which bus activation starts the
// program for); registering a document exports the document object. The
// first caller becomes the client: other callers are refused, the well-known
// name is given up for the next instance, and the client leaving the bus
// releases the objects. What was revoked or released stays on the bus until
// the program ends, answering ErrorHandle (18): the server and document
// objects, and the paths of the last kKeptReleasedObjects released objects.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "ole/embedding_server.h"

class QDBusServiceWatcher;

namespace vexo {

class DocumentAdaptor;
class ObjectAdaptor;
class ServerAdaptor;

class DBusEmbeddingBus final : public QObject, public EmbeddingBus {
    Q_OBJECT
  public:
    // `programPath`: the running program, as the registration names it.
    DBusEmbeddingBus(QDBusConnection connection, std::string programPath, int embeddingMode);
    ~DBusEmbeddingBus() override;

    // The server the calls go to; set before the server starts.
    void Attach(EmbeddingServer& server) { server_ = &server; }
    EmbeddingServer& Server() { return *server_; }

    // This instance's own name on the bus.
    static QString InstanceName();
    // Runs the event loop until the server is released or `milliseconds`
    // pass; true when released.
    bool WaitForRelease(int milliseconds);

    // Whether the sender of `message` may call: a connection of this user
    // that is the client, or becomes it when there is none yet.
    bool Admit(const QDBusMessage& message);
    // The client's unique name, empty while there is none.
    const QString& Client() const { return client_; }

    // Exports object block `object`; its path, empty on failure.
    QString ExportObject(int object);
    // The object was released: its path answers 18 from now on.
    void ObjectReleased(int object);
    // A call is being answered between these two (they nest).
    void BeginServing() { ++serving_; }
    void EndServing() { --serving_; }
    bool Serving() const { return serving_ > 0; }
    // The server's Release or Exit was answered.
    void ServerReleased() { emit ReleasedChanged(); }

    // --- EmbeddingBus ----------------------------------------------------------------
    OleStatus RegisterServer() override;
    void RepairRegistration() override;
    OleStatus RevokeServer() override;
    OleStatus RegisterDocument(const std::string& name) override;
    OleStatus RevokeDocument() override;
    OleStatus NotifySaved() override;
    void NotifyRenamed(const std::string& name) override;
    void NotifyReverted() override;
    void NotifyChanged() override;
    void NotifyReleased() override;

  signals:
    void ReleasedChanged();

  private:
    bool SameUser(const QString& sender);
    void Bind(const QString& sender);
    void OnClientGone();
    // Whether the client is still connected, asked of the bus itself.
    bool ClientOnBus();
    bool Notify(const char* member, const QVariantList& arguments = {});
    // Every object handed out now answers 18.
    void ReleaseAllObjects();
    void UnregisterObject(int object);

    QDBusConnection connection_;
    std::string programPath_;
    int embeddingMode_;
    EmbeddingServer* server_ = nullptr;
    std::unique_ptr<ServerAdaptor> serverObject_;
    std::unique_ptr<DocumentAdaptor> documentObject_;
    std::map<int, std::unique_ptr<ObjectAdaptor>> objects_;  // handed out or kept released
    std::deque<int> released_;                               // kept released, oldest first
    int serving_ = 0;
    QString client_;
    QDBusServiceWatcher* watcher_ = nullptr;
    std::map<QString, bool> sameUser_;  // unique names are never reused
    bool serverExported_ = false;
    bool documentExported_ = false;
};

}  // namespace vexo
