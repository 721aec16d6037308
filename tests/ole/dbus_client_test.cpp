// A client of the embedding service on a private session bus of its own (the
// user's bus is never touched): the program is started as a client starts it,
// reached under its own name, and driven through the server, document and
// object calls; registration, refusal of other callers, the notifications
// and the program's end with its client are checked from outside.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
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
    PrivateBus() {
        // The bus's socket in a folder of the test's, which goes with it.
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"),
                       QStringLiteral("--print-address=1"),
                       QStringLiteral("--address=unix:dir=") + folder_.path()});
        if (!daemon_.waitForStarted(5000)) return;
        if (daemon_.waitForReadyRead(5000))
            address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateBus() {
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }
    const QString& Address() const { return address_; }

  private:
    QTemporaryDir folder_;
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
    // `captureErrors`: standard error is kept for Errors() instead of shown.
    Instance(const TempDirectory& home, QStringList arguments, bool captureErrors = false) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DBUS_SESSION_BUS_ADDRESS", Bus().Address());
        environment.insert("XDG_DATA_HOME", QString::fromStdString(home / "data"));
        environment.insert("XDG_DATA_DIRS", QString::fromStdString(home / "system"));
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString(home / "config"));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // Messages in Japanese, the program's own language.
        environment.insert("LANG", "ja_JP.UTF-8");
        environment.remove("LC_ALL");
        environment.remove("LC_MESSAGES");
        process.setProcessEnvironment(environment);
        // Without a TempDir setting data blocks go to the current directory.
        process.setWorkingDirectory(QString::fromStdString(home.path()));
        process.setProcessChannelMode(captureErrors ? QProcess::ForwardedOutputChannel
                                                    : QProcess::ForwardedChannels);
        process.start(QStringLiteral(VEXOWIN), arguments);
        process.waitForStarted(kStartMs);
        name = QStringLiteral("org.vexowin.VexoWin.p%1").arg(process.processId());
    }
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
            if (process.state() == QProcess::NotRunning) return false;
            QTest::qWait(50);
        }
        return false;
    }
    bool WaitEnded(int milliseconds = 10000) {
        QElapsedTimer timer;
        timer.start();
        while (process.state() != QProcess::NotRunning && timer.elapsed() < milliseconds)
            QTest::qWait(50);
        return process.state() == QProcess::NotRunning;
    }
    QByteArray Errors() {
        process.waitForReadyRead(100);
        return errors += process.readAllStandardError();
    }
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
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2 ||
            reply.arguments()[0].toInt() != 0)
            return nullptr;
        const QString path = reply.arguments()[1].value<QDBusObjectPath>().path();
        return std::make_unique<QDBusInterface>(name, path, "org.vexowin.VexoWin.Object", bus);
    }

    QProcess process;
    QString name;
    QByteArray errors;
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
    for (QString f = QDBusReply<QString>(object->call("EnumFormats", QString())); !f.isEmpty();
         f = QDBusReply<QString>(object->call("EnumFormats", f)))
        formats << f;
    EXPECT_EQ(formats, QStringList({"Native", "OwnerLink", "CF_METAFILEPICT", "ObjectLink",
                                    "image/svg+xml", "image/png", "application/pdf"}));
    EXPECT_EQ(GetData(*object, "Bitmap").first, 12);
    EXPECT_EQ(GetData(*object, "ObjectLink").second,
              QByteArray("VexoWin\0vexow00.vxp\0VexoObject\0\0", 32));
    const auto picture = GetData(*object, "CF_METAFILEPICT");
    EXPECT_EQ(picture.first, 0);
    EXPECT_TRUE(picture.second.contains("<svg"));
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

// The whole SVG document parses as XML with an <svg> root.
bool IsSvgDocument(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    bool root = false;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && !root)
            root = xml.name() == QLatin1String("svg");
    }
    return root && !xml.hasError();
}

TEST_F(DBusClientTest, PicturesUnderTheirMimeNamesDecode) {
    Instance app(home, {"-Embedding", QString::fromStdString(home / "two.vxa")});
    ASSERT_TRUE(app.WaitOnBus(bus));
    std::unique_ptr<QDBusInterface> object = app.Object(bus);
    ASSERT_TRUE(object);
    const auto svg = GetData(*object, "image/svg+xml");
    ASSERT_EQ(svg.first, 0);
    EXPECT_TRUE(IsSvgDocument(svg.second));
    EXPECT_EQ(svg.second, GetData(*object, "CF_METAFILEPICT").second);
    QImage png;
    EXPECT_TRUE(png.loadFromData(GetData(*object, "image/png").second, "PNG"));
    EXPECT_GT(png.width(), 100);
    // One page holding both graphs, a whole document.
    const auto pdf = GetData(*object, "application/pdf");
    ASSERT_EQ(pdf.first, 0);
    EXPECT_TRUE(pdf.second.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.second.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(pdf.second.count("/Type /Page\n") + pdf.second.count("/Type /Page\r") +
                  pdf.second.count("/Type /Page "),
              1);
}

TEST_F(DBusClientTest, OpenReadsTheFileAndTheLinkNamesIt) {
    Instance app(home, {"-Embedding"}, true);
    ASSERT_TRUE(app.WaitOnBus(bus));
    std::filesystem::create_directory(home / "folder");
    std::unique_ptr<QDBusInterface> server = app.Server(bus);
    EXPECT_EQ(Status(*server, "Open", QString::fromStdString(home / "missing.vxp")), 19);
    EXPECT_EQ(Status(*server, "Open", QString::fromStdString(home / "folder")), 19);
    const QString cubic = QString::fromStdString(home / "cubic.vxp");
    ASSERT_EQ(Status(*server, "Open", cubic), 0);
    std::unique_ptr<QDBusInterface> object = app.Object(bus);
    ASSERT_TRUE(object);
    EXPECT_EQ(GetData(*object, "ObjectLink").second,
              QByteArray("VexoWin\0", 8) + cubic.toUtf8() + QByteArray("\0VexoObject\0\0", 13));
    const QByteArray native = GetData(*object, "Native").second;
    EXPECT_TRUE(native.startsWith(" VexoWin ver. 1.1  VXA file\r\n 1\r\n[cubic.vxp]\r\n"));
    // Saving writes the file it came from.
    const auto written = std::filesystem::last_write_time(home / "cubic.vxp");
    QTest::qWait(20);
    EXPECT_EQ(Status(*app.Document(bus), "Save"), 0);
    EXPECT_GT(std::filesystem::last_write_time(home / "cubic.vxp"), written);
}

TEST_F(DBusClientTest, ADataFileOpenedOrStartedWithIsAttachedToTheGraph) {
    // Nobody answers the entry dialog of a client's data file: the entry
    // takes the dialog's defaults, as Enter would, and the graph shows it.
    const QString decay = QString::fromStdString(home / "decay.dat");
    const QByteArray entry = "\r\n1\r\n[decay.dat]\r\n";
    {
        Instance app(home, {"-Embedding"}, true);
        ASSERT_TRUE(app.WaitOnBus(bus));
        ASSERT_EQ(Status(*app.Server(bus), "Open", decay), 0);
        std::unique_ptr<QDBusInterface> object = app.Object(bus);
        ASSERT_TRUE(object);
        EXPECT_TRUE(GetData(*object, "Native").second.contains(entry));
    }
    Instance app(home, {"-Embedding", decay}, true);
    ASSERT_TRUE(app.WaitOnBus(bus));
    std::unique_ptr<QDBusInterface> server = app.Server(bus);
    ASSERT_EQ(Status(*server, "Edit", decay), 0);
    std::unique_ptr<QDBusInterface> object = app.Object(bus);
    ASSERT_TRUE(object);
    EXPECT_TRUE(GetData(*object, "Native").second.contains(entry));
}

TEST_F(DBusClientTest, BadNativeDataIsAnsweredWithoutABoxAndTheGraphsStay) {
    Instance app(home, {"-Embedding", QString::fromStdString(home / "two.vxa")}, true);
    ASSERT_TRUE(app.WaitOnBus(bus));
    std::unique_ptr<QDBusInterface> object = app.Object(bus);
    ASSERT_TRUE(object);
    // A box would hold the reply until this runs out.
    object->setTimeout(5000);
    const QByteArray native = GetData(*object, "Native").second;
    ASSERT_FALSE(native.isEmpty());
    for (const QByteArray& bad : {QByteArray("garbage\r\n"), QByteArray(),
                                  QByteArray(" VexoWin ver. 1.1  VXA file\r\n 2\r\n")}) {
        QDBusMessage reply = object->call("SetData", QStringLiteral("Native"), bad);
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        EXPECT_EQ(reply.arguments().value(0).toInt(), 19) << bad.toStdString();
        EXPECT_EQ(GetData(*object, "Native").second, native) << bad.toStdString();
    }
    EXPECT_TRUE(app.Errors().contains("エラー: 不正なファイルです"));
    // Shown for the user, the window still keeps no call waiting on a box.
    ASSERT_EQ(object->call("DoVerb", 0, true, false).arguments().value(0).toInt(), 0);
    QDBusMessage shown = object->call("SetData", QStringLiteral("Native"), QByteArray("junk"));
    ASSERT_EQ(shown.type(), QDBusMessage::ReplyMessage) << shown.errorMessage().toStdString();
    EXPECT_EQ(shown.arguments().value(0).toInt(), 19);
    // Cut short inside the graphs: answered all the same.
    QDBusMessage truncated =
        object->call("SetData", QStringLiteral("Native"), native.left(native.size() / 3));
    EXPECT_EQ(truncated.type(), QDBusMessage::ReplyMessage);
    // Data that replaces the two graphs does so without asking.
    QDBusMessage replaced = object->call("SetData", QStringLiteral("Native"), native);
    ASSERT_EQ(replaced.type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(replaced.arguments().value(0).toInt(), 0);
    EXPECT_EQ(GetData(*object, "Native").second, native);
}

TEST_F(DBusClientTest, ACreatedDocumentIsSavedNowhere) {
    Instance app(home, {"-Embedding"});
    ASSERT_TRUE(app.WaitOnBus(bus));
    ASSERT_EQ(Status(*app.Server(bus), "Create", QStringLiteral("Document1")), 0);
    SignalCounter saved;
    ASSERT_TRUE(bus.connect(app.name, "/org/vexowin/VexoWin/Document",
                            "org.vexowin.VexoWin.Document", "Saved", &saved, SLOT(Count())));
    std::unique_ptr<QDBusInterface> object = app.Object(bus);
    ASSERT_TRUE(object);
    GetData(*object, "ObjectLink");  // names the graph "VexoObj.VXP"
    EXPECT_EQ(Status(*app.Document(bus), "Save"), 0);
    for (int i = 0; i < 40 && saved.count == 0; ++i) QTest::qWait(50);
    EXPECT_EQ(saved.count, 1);
    // Nothing in the server's working directory.
    for (const char* name : {"VexoObj.VXP", "vexow00.vxp", "Untitled.vxp"})
        EXPECT_FALSE(std::filesystem::exists(home / name)) << name;
}

TEST_F(DBusClientTest, ReleasedObjectsAndAClosedDocumentAnswer18) {
    Instance app(home, {"-Embedding"});
    ASSERT_TRUE(app.WaitOnBus(bus));
    ASSERT_EQ(Status(*app.Server(bus), "Create", QStringLiteral("Document1")), 0);
    std::unique_ptr<QDBusInterface> first = app.Object(bus);
    ASSERT_TRUE(first);
    EXPECT_EQ(Status(*first, "Release"), 0);
    EXPECT_EQ(Status(*first, "Release"), 18);
    EXPECT_EQ(GetData(*first, "Native").first, 18);
    EXPECT_EQ(Status(*first, "DoVerb", 0, true), -1);  // three arguments, not two
    EXPECT_EQ(first->call("DoVerb", 0, true, false).arguments().value(0).toInt(), 18);

    std::unique_ptr<QDBusInterface> second = app.Object(bus);
    ASSERT_TRUE(second);
    std::unique_ptr<QDBusInterface> document = app.Document(bus);
    EXPECT_EQ(Status(*document, "Close"), 1);  // the client is there: wait for its release
    EXPECT_EQ(GetData(*second, "Native").first, 18);
    EXPECT_EQ(Status(*document, "Save"), 18);
    EXPECT_EQ(Status(*document, "Close"), 18);
    EXPECT_EQ(Status(*document, "SetHostNames", QStringLiteral("Writer"), QStringLiteral("Doc")),
              18);
    // The document's Release follows, then the server's, and the program ends.
    EXPECT_EQ(Status(*document, "Release"), 0);
    EXPECT_EQ(Status(*document, "Release"), 18);
    // 18 only if it came after the server released itself (half a second on).
    EXPECT_THAT(Status(*app.Server(bus), "Release"), ::testing::AnyOf(0, 18));
    EXPECT_TRUE(app.WaitEnded());
    EXPECT_EQ(app.process.exitCode(), 0);
}

// One call of a way to end a client's use of the program, and the statuses it may answer.
struct TeardownStep {
    const char* target;  // "server" or "document"
    const char* method;
    std::vector<int> answers;
};
struct Teardown {
    const char* name;
    std::vector<TeardownStep> steps;
};

TEST_F(DBusClientTest, EveryTeardownOrderEndsTheProgram) {
    // The server releases itself half a second after the document's Release:
    // a server Release that came later still would answer 18.
    const Teardown orders[] = {
        {"document Release, server Release",
         {{"document", "Release", {0}}, {"server", "Release", {0, 18}}}},
        {"document Release alone", {{"document", "Release", {0}}}},
        {"Close, Exit", {{"document", "Close", {1}}, {"server", "Exit", {0}}}},
        {"Exit alone", {{"server", "Exit", {0}}}},
        {"Close, document Release", {{"document", "Close", {1}}, {"document", "Release", {0}}}},
    };
    for (const Teardown& order : orders) {
        Instance app(home, {"-Embedding"});
        ASSERT_TRUE(app.WaitOnBus(bus)) << order.name;
        ASSERT_EQ(Status(*app.Server(bus), "Create", QStringLiteral("Document1")), 0);
        ASSERT_TRUE(app.Object(bus));
        for (const TeardownStep& step : order.steps) {
            std::unique_ptr<QDBusInterface> callee =
                std::string_view(step.target) == "server" ? app.Server(bus) : app.Document(bus);
            const int status = Status(*callee, step.method);
            EXPECT_THAT(step.answers, ::testing::Contains(status))
                << order.name << ": " << step.method;
        }
        // Still connected, the client has nothing more to do: the program ends.
        EXPECT_TRUE(app.WaitEnded(5000)) << order.name;
        EXPECT_EQ(app.process.exitCode(), 0) << order.name;
    }
}

}  // namespace
}  // namespace vexo

#include "dbus_client_test.moc"
