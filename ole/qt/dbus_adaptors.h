// The three D-Bus objects of the embedding service, one per callback table of
// the server: the server, the document and each object a client got. Every
// method answers the server's status code (ErrorHandle, 18, once what it is
// made on was released); a caller other than the client the service is bound
// to gets org.freedesktop.DBus.Error.AccessDenied. While a method runs the
// bus counts as serving, so that nothing waits for a person.
#pragma once

#include <QByteArray>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QList>
#include <QObject>
#include <QString>

#include "ole/ole_formats.h"

namespace vexo {

class DBusEmbeddingBus;

inline constexpr char kServiceName[] = "org.vexowin.VexoWin";
inline constexpr char kServerPath[] = "/org/vexowin/VexoWin";
inline constexpr char kDocumentPath[] = "/org/vexowin/VexoWin/Document";
inline constexpr char kObjectPathPrefix[] = "/org/vexowin/VexoWin/Object/";
inline constexpr char kDocumentInterface[] = "org.vexowin.VexoWin.Document";

// Shared by the three: the bus they serve and the admission of a caller.
class EmbeddingAdaptor : public QObject, protected QDBusContext {
    Q_OBJECT  // for the bus to find the calling context
        public : explicit EmbeddingAdaptor(DBusEmbeddingBus& bus)
        : bus_(bus) {}

  protected:
    // One call being answered: whether its caller was admitted, and the bus
    // serving for as long as it lives.
    class Call {
      public:
        explicit Call(EmbeddingAdaptor& adaptor);
        ~Call();
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;
        explicit operator bool() const { return admitted_; }

      private:
        DBusEmbeddingBus& bus_;
        bool admitted_;
    };
    // Runs `operation` (giving a status) as one call; refused callers get 19
    // beside the error reply.
    template <class Operation>
    int Serve(Operation operation) {
        const Call call(*this);
        return call ? StatusCode(operation()) : StatusCode(OleStatus::ErrorGeneric);
    }

    // Whether the caller may call: the first admitted caller becomes the
    // client; others are refused with an error reply.
    bool Admitted();
    DBusEmbeddingBus& bus_;
};

class ServerAdaptor final : public EmbeddingAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.vexowin.VexoWin.Server")
  public:
    using EmbeddingAdaptor::EmbeddingAdaptor;
  public Q_SLOTS:
    Q_SCRIPTABLE int Open(const QString& document);
    Q_SCRIPTABLE int Create(const QString& document);
    Q_SCRIPTABLE int CreateFromTemplate(const QString& document, const QString& templateFile);
    Q_SCRIPTABLE int Edit(const QString& document);
    Q_SCRIPTABLE int Exit();
    Q_SCRIPTABLE int Release();
    Q_SCRIPTABLE int Execute(const QString& commands);
};

class DocumentAdaptor final : public EmbeddingAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.vexowin.VexoWin.Document")
  public:
    using EmbeddingAdaptor::EmbeddingAdaptor;
  public Q_SLOTS:
    Q_SCRIPTABLE int Save();
    Q_SCRIPTABLE int Close();
    Q_SCRIPTABLE int SetHostNames(const QString& client, const QString& document);
    Q_SCRIPTABLE int SetDocDimensions(int left, int top, int right, int bottom);
    Q_SCRIPTABLE int GetObject(const QString& item, QDBusObjectPath& object);
    Q_SCRIPTABLE int Release();
    Q_SCRIPTABLE int SetColorScheme(const QList<uint>& palette);
    Q_SCRIPTABLE int Execute(const QString& command);
  Q_SIGNALS:
    // The notifications, sent to the client alone once there is one.
    Q_SCRIPTABLE void Changed();
    Q_SCRIPTABLE void Saved();
    Q_SCRIPTABLE void Closed();
    Q_SCRIPTABLE void Renamed(const QString& document);
    Q_SCRIPTABLE void Reverted();
    Q_SCRIPTABLE void Released();
};

class ObjectAdaptor final : public EmbeddingAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.vexowin.VexoWin.Object")
  public:
    ObjectAdaptor(DBusEmbeddingBus& bus, int object) : EmbeddingAdaptor(bus), object_(object) {}
  public Q_SLOTS:
    Q_SCRIPTABLE bool QueryProtocol(const QString& protocol);
    Q_SCRIPTABLE int Release();
    Q_SCRIPTABLE int Show(bool takeFocus);
    Q_SCRIPTABLE int DoVerb(int verb, bool show, bool takeFocus);
    Q_SCRIPTABLE int GetData(const QString& format, QByteArray& data);
    Q_SCRIPTABLE int SetData(const QString& format, const QByteArray& data);
    Q_SCRIPTABLE int SetTargetDevice(const QByteArray& device);
    Q_SCRIPTABLE int SetBounds(int left, int top, int right, int bottom);
    Q_SCRIPTABLE QString EnumFormats(const QString& format);
    Q_SCRIPTABLE int SetColorScheme(const QList<uint>& palette);

  private:
    int object_;
};

}  // namespace vexo
