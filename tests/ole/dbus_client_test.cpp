// A client of the embedding service on a private session bus of its own (the
// user's bus is never touched): the program is started as a client starts it,
// reached under its own name, and driven through the server, document and
// object calls; registration, refusal of other callers, the notifications
// and the program's end with its client are checked from outside.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <filesystem>
#include <memory>

#include "tests/platform/temp_directory.h"
#include "unreg/registration_files.h"

namespace vexo {
namespace {

using testing::TempDirectory;

// Starts the built program as a child process on a private dbus-daemon and drives it with blocking
// calls, so the checks see what another process would see. BusEnvironment makes the Qt application
// and the daemon before the first test. Each test opens a client connection in SetUp, starts one
// or two Instance objects with its own folder as home, waits until they are on the bus and then
// calls them. Status and GetData take the status number out of the replies. The limit here covers
// the process start and, separately, the wait for the name.
constexpr int kStartMs = 20000;

// Counts one signal of the document.
class SignalCounter : public QObject {
    Q_OBJECT
  public:
    int count = 0;
  public Q_SLOTS:
    // Connected by name through SLOT, which needs Q_OBJECT above and the moc file included at the
    // end. A slot without parameters drops whatever arguments the signal carries.
    void Count() { ++count; }
};

// The private bus, started once for all the tests.
class PrivateBus {
  public:
    // With --nofork the daemon stays the direct child, so killing that child ends the bus. It
    // prints the address it chose on standard output, and the first line is taken from there. If
    // it cannot start, or prints nothing within five seconds, the address stays empty and the
    // fixture skips its tests.
    PrivateBus() {
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address=1")});
        if (!daemon_.waitForStarted(5000)) return;
        if (daemon_.waitForReadyRead(5000))
            address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateBus() {
        daemon_.kill();
        // The wait lets the child end before QProcess is destroyed; Qt warns about one that is
        // still running then.
        daemon_.waitForFinished(5000);
    }
    const QString& Address() const { return address_; }

  private:
    QProcess daemon_;
    QString address_;
};

// The application object and the private bus, for the whole run.
class BusEnvironment final : public ::testing::Environment {
  public:
    void SetUp() override {
        // QCoreApplication keeps a reference to argc and goes on using argv while it lives, so
        // both are static and outlast this call.
        static int argc = 1;
        static char name[] = "ole_dbus_test";
        static char* argv[] = {name, nullptr};
        app_ = std::make_unique<QCoreApplication>(argc, argv);
        bus_ = std::make_unique<PrivateBus>();
    }
    void TearDown() override {
        // The reverse of the order in SetUp, so the daemon's QProcess is gone before the
        // application object.
        bus_.reset();
        app_.reset();
    }
    PrivateBus& Bus() { return *bus_; }

  private:
    std::unique_ptr<QCoreApplication> app_;
    std::unique_ptr<PrivateBus> bus_;
};

// GoogleTest owns the environment and deletes it, so this pointer is for access alone. It is
// registered during static initialisation, before the tests run, but the bus exists only between
// SetUp and TearDown, and Bus() must not be called outside that time.
BusEnvironment* const environment =
    static_cast<BusEnvironment*>(::testing::AddGlobalTestEnvironment(new BusEnvironment));

PrivateBus& Bus() {
    return environment->Bus();
}

// Each name makes a separate connection, so two names in this one process count as two clients for
// the program. A name that is already open gives back the existing connection.
QDBusConnection Connect(const QString& name) {
    return QDBusConnection::connectToBus(Bus().Address(), name);
}

// One instance of the program started for this test.
class Instance {
  public:
    Instance(const TempDirectory& home, QStringList arguments) {
        // The child inherits this process's environment with a few changes. The bus address leads
        // to the private daemon, the XDG folders lie inside the test's home in place of the
        // user's, and offscreen lets a Qt program run without a display.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", Bus().Address());
        environment.insert("XDG_DATA_HOME", QString::fromStdString(home / "data"));
        environment.insert("XDG_DATA_DIRS", QString::fromStdString(home / "system"));
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString(home / "config"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        process.setProcessEnvironment(environment);
        // Without a TempDir setting data blocks go to the current directory.
        process.setWorkingDirectory(QString::fromStdString(home.path()));
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(QStringLiteral(VEXOWIN), arguments);
        process.waitForStarted(kStartMs);
        // The process id is known only after the start, hence the wait before this line. Process
        // 4711, for example, is expected as org.vexowin.VexoWin.p4711.
        name = QStringLiteral("org.vexowin.VexoWin.p%1").arg(process.processId());
    }
    // Ends a program that is still running when the test is over, for example after a failed
    // assertion, so it does not outlive its folder.
    ~Instance() {
        if (process.state() == QProcess::NotRunning) return;
        process.kill();
        process.waitForFinished(5000);
    }
    // Waits until the program is on the bus under its own name.
    bool WaitOnBus(QDBusConnection& bus) const {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < kStartMs) {
            if (bus.interface()->isServiceRegistered(name)) return true;
            // A program that has already ended will not appear on the bus, so the wait stops here
            // instead of using up its 20 seconds.
            if (process.state() == QProcess::NotRunning) return false;
            QTest::qWait(50);
        }
        return false;
    }
    // state() changes once Qt has handled the child's exit, and the event loop inside qWait gives
    // it the chance to do so.
    bool WaitEnded(int milliseconds = 10000) {
        QElapsedTimer timer;
        timer.start();
        while (process.state() != QProcess::NotRunning && timer.elapsed() < milliseconds)
            QTest::qWait(50);
        return process.state() == QProcess::NotRunning;
    }
    // The connection passed in decides which client makes the call, so one instance can be
    // addressed by its owner and by a stranger.
    std::unique_ptr<QDBusInterface> Server(QDBusConnection& bus) const {
        return std::make_unique<QDBusInterface>(name, "/org/vexowin/VexoWin",
                                                "org.vexowin.VexoWin.Server", bus);
    }
    std::unique_ptr<QDBusInterface> Document(QDBusConnection& bus) const {
        return std::make_unique<QDBusInterface>(name, "/org/vexowin/VexoWin/Document",
                                                "org.vexowin.VexoWin.Document", bus);
    }
    // The object a GetObject call hands out, or null.
    std::unique_ptr<QDBusInterface> Object(QDBusConnection& bus) const {
        QDBusMessage reply = Document(bus)->call("GetObject", QStringLiteral("VexoObject"));
        // A good reply holds a status and an object path. An error reply has no path, and a status
        // other than 0 means there is no object to use.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2 ||
            reply.arguments()[0].toInt() != 0)
            return nullptr;
        const QString path = reply.arguments()[1].value<QDBusObjectPath>().path();
        return std::make_unique<QDBusInterface>(name, path, "org.vexowin.VexoWin.Object", bus);
    }

    QProcess process;
    QString name;
};

// Arguments left out stay invalid and are not sent, so this serves calls with none, one or two.
// The result is -1 when an error or an empty reply comes back; tests that need the error's name
// therefore make the call themselves.
int Status(QDBusInterface& target, const char* method, const QVariant& a = {},
           const QVariant& b = {}) {
    QList<QVariant> args;
    if (a.isValid()) args << a;
    if (b.isValid()) args << b;
    QDBusMessage reply = target.callWithArgumentList(QDBus::Block, method, args);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return -1;
    return reply.arguments()[0].toInt();
}

// Status and bytes of a GetData call.
std::pair<int, QByteArray> GetData(QDBusInterface& object, const QString& format) {
    QDBusMessage reply = object.call("GetData", format);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2)
        return {-1, {}};
    return {reply.arguments()[0].toInt(), reply.arguments()[1].toByteArray()};
}

class DBusClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (Bus().Address().isEmpty()) GTEST_SKIP() << "dbus-daemon could not be started";
        // XDG_DATA_DIRS of the instances points to this empty folder, so files installed on the
        // machine are not found there.
        std::filesystem::create_directories(home / "system");
        for (const char* file : {"cubic.vxp", "cubic.dat", "decay.vxp", "decay.dat", "two.vxa"})
            std::filesystem::copy_file(std::string(VEXO_EXAMPLES) + "/" + file, home / file);
        bus = Connect(QStringLiteral("client-%1").arg(++connections));
        ASSERT_TRUE(bus.isConnected());
    }
    // This also runs after a skip, when bus is still the unconnected one with an empty name.
    void TearDown() override { QDBusConnection::disconnectFromBus(bus.name()); }

    // Static because each test has a new fixture: the connections become client-1, client-2 and so
    // on, and no test gets the connection of an earlier one.
    static inline int connections = 0;
    TempDirectory home;
    QDBusConnection bus{QString()};
};

TEST_F(DBusClientTest, AHiddenStartWaitsForCreateAndWritesTheRegistration) {
    Instance app(home, {"-Embedding"});
    ASSERT_TRUE(app.WaitOnBus(bus));
    // The first start wrote the registration into the empty data folder.
    for (std::string_view file : registration::kFiles)
        EXPECT_TRUE(std::filesystem::exists(home / ("data/" + std::string(file)))) << file;
    EXPECT_TRUE(bus.interface()->isServiceRegistered("org.vexowin.VexoWin"));

    // No document until the client creates one.
    QDBusMessage early = app.Document(bus)->call("Save");
    EXPECT_EQ(early.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(Status(*app.Server(bus), "Create", QStringLiteral("Document1")), 0);
    // Bound to this client: the well-known name is left for the next instance.
    EXPECT_FALSE(bus.interface()->isServiceRegistered("org.vexowin.VexoWin"));

    std::unique_ptr<QDBusInterface> object = app.Object(bus);
    ASSERT_TRUE(object);
    QStringList formats;
    // An empty string asks for the first format, and each answer asks for the next one. An empty
    // answer ends the walk, and so does an error reply, which QDBusReply turns into an empty
    // string.
    for (QString f = QDBusReply<QString>(object->call("EnumFormats", QString())); !f.isEmpty();
         f = QDBusReply<QString>(object->call("EnumFormats", f)))
        formats << f;
    EXPECT_EQ(formats, QStringList({"Native", "OwnerLink", "CF_METAFILEPICT", "ObjectLink"}));
    EXPECT_EQ(GetData(*object, "Bitmap").first, 12);
    // The length is given because the text holds zero bytes and would otherwise be cut at the
    // first: 8 for the class, 12 for the document, 11 for the item, each with its zero, and one
    // closing zero make 32.
    EXPECT_EQ(GetData(*object, "ObjectLink").second,
              QByteArray("VexoWin\0vexow00.vxp\0VexoObject\0\0", 32));
    const auto picture = GetData(*object, "CF_METAFILEPICT");
    EXPECT_EQ(picture.first, 0);
    EXPECT_TRUE(picture.second.contains("<svg"));
    // This format is handed out on request although the walk above does not list it.
    EXPECT_TRUE(GetData(*object, "image/png").second.startsWith("\x89PNG"));

    EXPECT_EQ(Status(*app.Server(bus), "Release"), 0);
    EXPECT_TRUE(app.WaitEnded());
    EXPECT_EQ(app.process.exitCode(), 0);
}

TEST_F(DBusClientTest, NativeDataSetIntoAnotherInstanceGivesTheSameGraphsAndIsNotified) {
    // Started with a file as well, this instance has its document from the beginning, so an object
    // can be fetched without Create.
    Instance source(home, {"-Embedding", QString::fromStdString(home / "two.vxa")});
    ASSERT_TRUE(source.WaitOnBus(bus));
    std::unique_ptr<QDBusInterface> sourceObject = source.Object(bus);
    ASSERT_TRUE(sourceObject);
    const auto native = GetData(*sourceObject, "Native");
    ASSERT_EQ(native.first, 0);
    EXPECT_TRUE(native.second.startsWith(" VexoWin ver. 1.1  VXA file\r\n 2\r\n[cubic.vxp]\r\n"));

    Instance target(home, {"-Embedding"});
    ASSERT_TRUE(target.WaitOnBus(bus));
    ASSERT_EQ(Status(*target.Server(bus), "Create", QStringLiteral("Copy")), 0);
    SignalCounter changed;
    // Connected before SetData, so the signal cannot be sent before someone listens.
    ASSERT_TRUE(bus.connect(target.name, "/org/vexowin/VexoWin/Document",
                            "org.vexowin.VexoWin.Document", "Changed", &changed, SLOT(Count())));
    std::unique_ptr<QDBusInterface> targetObject = target.Object(bus);
    ASSERT_TRUE(targetObject);
    EXPECT_EQ(Status(*targetObject, "SetData", QStringLiteral("Native"), native.second), 0);
    EXPECT_EQ(GetData(*targetObject, "Native").second, native.second);
    // The slot runs when this thread's event loop does. The loop allows 40 rounds of 50 ms, two
    // seconds in all, and stops at the first signal.
    for (int i = 0; i < 40 && changed.count == 0; ++i) QTest::qWait(50);
    EXPECT_EQ(changed.count, 1);
    // OwnerLink can be read but not set, and the answer is the status that the unknown format
    // Bitmap gets.
    EXPECT_EQ(Status(*targetObject, "SetData", QStringLiteral("OwnerLink"), QByteArray("x")), 12);
}

TEST_F(DBusClientTest, OtherCallersAreRefusedAndTheProgramEndsWithItsClient) {
    Instance app(home, {"-Embedding"});
    ASSERT_TRUE(app.WaitOnBus(bus));
    {
        QDBusConnection owner = Connect("owner");
        // Edit binds the instance to this connection, which makes the fixture's own connection a
        // stranger to it.
        ASSERT_EQ(Status(*app.Server(owner), "Edit", QStringLiteral("Held")), 0);
        ASSERT_TRUE(app.Object(owner));

        QDBusMessage refused = app.Document(bus)->call("Save");
        EXPECT_EQ(refused.type(), QDBusMessage::ErrorMessage);
        EXPECT_EQ(refused.errorName(), "org.freedesktop.DBus.Error.AccessDenied");
        EXPECT_EQ(app.Server(bus)->call("Release").errorName(),
                  "org.freedesktop.DBus.Error.AccessDenied");
        // The owner passes the caller check, so bad content comes back as a status in a normal
        // reply and not as a D-Bus error.
        EXPECT_EQ(Status(*app.Document(owner), "SetHostNames", QStringLiteral("Writer"),
                         QStringLiteral("/etc/../etc/passwd")),
                  19);
    }
    // The client leaves the bus once its last handle is gone.
    QDBusConnection::disconnectFromBus("owner");
    // No Release was sent; the loss of the client alone has to end the program.
    EXPECT_TRUE(app.WaitEnded());
}

TEST_F(DBusClientTest, AnOrdinaryStartWithAFileServesItsDocumentAtOnce) {
    Instance app(home, {QString::fromStdString(home / "cubic.vxp")});
    ASSERT_TRUE(app.WaitOnBus(bus));
    // Not started for a client: the well-known name stays free for one that is.
    EXPECT_FALSE(bus.interface()->isServiceRegistered("org.vexowin.VexoWin"));
    std::unique_ptr<QDBusInterface> object = app.Object(bus);
    ASSERT_TRUE(object);
    // The path differs from run to run, so the bytes are joined from three pieces. The first is 7
    // letters and a zero. The last starts with the zero that ends the path: 1 + 10 + 2 make 13.
    EXPECT_EQ(GetData(*object, "OwnerLink").second, QByteArray("VexoWin\0", 8) +
                                                        (home / "cubic.vxp").c_str() +
                                                        QByteArray("\0VexoObject\0\0", 13));
    EXPECT_EQ(Status(*app.Server(bus), "Exit"), 0);
    EXPECT_TRUE(app.WaitEnded());
}

}  // namespace
}  // namespace vexo

#include "dbus_client_test.moc"
