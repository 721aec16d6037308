// Closing the real main window while it serves a client on a private session
// bus of its own (the user's bus is never touched): the question about
// updating the client, the saved notification, the wait for the client's
// release, a client that leaves the bus meanwhile, and an "OLE Update" that
// no client heard.
#include <gtest/gtest.h>
#include <signal.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <memory>

#include "app/command_table.h"
#include "ole/embedding_server.h"
#include "platform/scripted_services.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/qt_app_environment.h"

namespace vexo {
namespace {

// A session bus of this test's own, started before the application so that
// the program's session bus is this one; its data folders are empty, so the
// first start writes the registration there.
class PrivateBusEnvironment final : public ::testing::Environment {
  public:
    void SetUp() override {
        qputenv("XDG_DATA_HOME", QFile::encodeName(data_.filePath("data")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(data_.filePath("system")));
        // The bus's socket in the test's folder, which goes with it.
        const QByteArray command = "dbus-daemon --session --fork --print-address=1 --print-pid=1 "
                                   "--address=unix:dir='" +
                                   QFile::encodeName(data_.path()) + "'";
        FILE* daemon = popen(command.constData(), "r");
        if (!daemon) return;
        char address[512] = {};
        char pid[32] = {};
        if (std::fgets(address, sizeof address, daemon) && std::fgets(pid, sizeof pid, daemon)) {
            address_ = QString::fromUtf8(address).trimmed();
            pid_ = QString::fromUtf8(pid).trimmed().toInt();
        }
        pclose(daemon);
        qputenv("DBUS_SESSION_BUS_ADDRESS", address_.toUtf8());
    }
    void TearDown() override {
        if (pid_ > 0) ::kill(pid_, SIGTERM);
    }
    const QString& Address() const { return address_; }

  private:
    QTemporaryDir data_;
    QString address_;
    int pid_ = 0;
};

PrivateBusEnvironment* const bus = static_cast<PrivateBusEnvironment*>(
    ::testing::AddGlobalTestEnvironment(new PrivateBusEnvironment));
[[maybe_unused]] ::testing::Environment* const application =
    ::testing::AddGlobalTestEnvironment(new test::QtAppEnvironment);

constexpr auto kDocumentPath = "/org/vexowin/VexoWin/Document";
constexpr auto kDocumentInterface = "org.vexowin.VexoWin.Document";

// What the client hears of the document, and what it does when told it closed.
class ClientEar : public QObject {
    Q_OBJECT
  public:
    int saved = 0;
    int closed = 0;
    std::function<void()> onClosed;
  public Q_SLOTS:
    void Saved() { ++saved; }
    void Closed() {
        ++closed;
        if (onClosed) onClosed();
    }
};

class EmbeddedCloseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (bus->Address().isEmpty()) GTEST_SKIP() << "dbus-daemon could not be started";
        client = QDBusConnection::connectToBus(bus->Address(), QStringLiteral("client"));
        ASSERT_TRUE(client.isConnected());
    }
    void TearDown() override {
        window.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    }

    // The window as a start in `mode` makes it, serving on the bus.
    void Start(int mode, const std::string& document = {}) {
        ProgramState state = test::TemporaryProgramState();
        state.embeddingMode = mode;
        state.documentName = document;
        window = std::make_unique<MainWindow>(services, state);
        ASSERT_TRUE(window->StartEmbedding());
        window->resize(400, 300);
        window->Populate();
        ASSERT_NE(window->Server(), nullptr);
        service = QStringLiteral("org.vexowin.VexoWin.p%1").arg(QCoreApplication::applicationPid());
        for (const char* signal : {"Saved", "Closed"}) {
            ASSERT_TRUE(client.connect(service, kDocumentPath, kDocumentInterface, signal, &ear,
                                       (QByteArray("1") + signal + "()").constData()));
        }
    }
    // A call of the client, answered while the window's event loop runs.
    int Call(const char* path, const char* interface, const char* method,
             const QVariantList& arguments = {}) {
        QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
        call.setArguments(arguments);
        // Not through QDBusInterface: its introspection blocks the loop that answers.
        const QDBusMessage reply = client.call(call, QDBus::BlockWithGui);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return -1;
        return reply.arguments()[0].toInt();
    }
    int CallServer(const char* method, const QVariantList& arguments = {}) {
        return Call("/org/vexowin/VexoWin", "org.vexowin.VexoWin.Server", method, arguments);
    }
    int CallDocument(const char* method, const QVariantList& arguments = {}) {
        return Call(kDocumentPath, kDocumentInterface, method, arguments);
    }
    // A hidden start for a client that creates a document and names itself.
    void StartForClient() {
        Start(3);
        ASSERT_EQ(CallServer("Create", {QStringLiteral("Report")}), 0);
        ASSERT_EQ(
            CallDocument("SetHostNames", {QStringLiteral("Writer"), QStringLiteral("Report")}), 0);
    }
    // The user changes the graphs by a command.
    void ChangeGraphs() {
        window->Dispatch(kCmdAddGraph);
        ASSERT_FALSE(window->Server()->State().documentSaved);
    }
    // The client's process ends: its last handle goes, and with it the connection.
    void ClientLeaves() {
        client = QDBusConnection(QString());
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    }
    // The client leaves, and the window has not yet had the events that tell it so:
    // the bus is asked with blocking calls, which run none of them.
    void ClientLeavesUnnoticed() {
        const QString name = client.baseService();
        ClientLeaves();
        QDBusConnection probe = QDBusConnection::connectToBus(bus->Address(), "probe");
        for (int i = 0; i < 500 && probe.interface()->isServiceRegistered(name); ++i)
            QThread::msleep(10);
        ASSERT_FALSE(probe.interface()->isServiceRegistered(name));
        ASSERT_FALSE(window->Server()->State().released);
        probe = QDBusConnection(QString());
        QDBusConnection::disconnectFromBus("probe");
    }
    void Settle() {
        for (int i = 0; i < 10; ++i) QTest::qWait(20);
    }

    ScriptedServices services;
    std::unique_ptr<MainWindow> window;
    QDBusConnection client{QString()};
    QString service;
    ClientEar ear;
};

TEST_F(EmbeddedCloseTest, AChangedDocumentAsksWhetherToUpdateTheClientAndCancelStays) {
    StartForClient();
    ChangeGraphs();
    services.QueueMessage(MessageResult::Cancel);
    EXPECT_FALSE(window->close());
    ASSERT_EQ(services.messages.size(), 1u);
    const MessageRequest& asked = services.messages.back();
    EXPECT_EQ(asked.caption, "VexoWin");
    EXPECT_EQ(asked.text, "Report in Writer は変更されています\n更新しますか?");
    EXPECT_EQ(asked.buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(asked.icon, MessageIcon::Question);
    Settle();
    EXPECT_EQ(ear.saved, 0);
    EXPECT_EQ(ear.closed, 0);
    EXPECT_TRUE(window->Server()->State().documentRegistered);
}

TEST_F(EmbeddedCloseTest, YesTellsTheClientItWasSavedThenWaitsForItsRelease) {
    StartForClient();
    ChangeGraphs();
    // The client answers the document's closing by releasing the server.
    ear.onClosed = [this] {
        client.asyncCall(QDBusMessage::createMethodCall(service, "/org/vexowin/VexoWin",
                                                        "org.vexowin.VexoWin.Server", "Release"));
    };
    services.QueueMessage(MessageResult::Yes);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(services.MessageTexts().size(), 1u);  // no "Could not update doc."
    EXPECT_EQ(ear.saved, 1);
    EXPECT_EQ(ear.closed, 1);
    EXPECT_TRUE(window->Server()->State().documentSaved);
    EXPECT_TRUE(window->Server()->State().released);
}

TEST_F(EmbeddedCloseTest, AnUpdatedDocumentClosesWithoutAsking) {
    StartForClient();
    ChangeGraphs();
    window->Dispatch(kCmdOleUpdate);
    Settle();
    EXPECT_EQ(ear.saved, 1);
    ear.onClosed = [this] { CallServer("Release"); };
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(services.messages.empty());
    EXPECT_TRUE(window->Server()->State().released);
}

TEST_F(EmbeddedCloseTest, NativeDataTheClientFetchedCountsAsTheUpdate) {
    StartForClient();
    ChangeGraphs();
    QDBusMessage object = client.call(
        QDBusMessage::createMethodCall(service, kDocumentPath, kDocumentInterface, "GetObject")
            << QStringLiteral("VexoObject"),
        QDBus::BlockWithGui);
    ASSERT_EQ(object.arguments().size(), 2);
    const QString path = object.arguments()[1].value<QDBusObjectPath>().path();
    ASSERT_EQ(Call(path.toUtf8().constData(), "org.vexowin.VexoWin.Object", "GetData",
                   {QStringLiteral("Native")}),
              0);
    EXPECT_TRUE(window->Server()->State().documentSaved);
    ear.onClosed = [this] { CallServer("Release"); };
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(EmbeddedCloseTest, AClientThatLeavesTheBusEndsTheWait) {
    StartForClient();
    ChangeGraphs();
    // Told that the document closed, the client vanishes without releasing.
    ear.onClosed = [this] { ClientLeaves(); };
    services.QueueMessage(MessageResult::No);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(ear.saved, 0);
    EXPECT_EQ(ear.closed, 1);
    // The wait ended because the client was gone, not by running out of time.
    EXPECT_TRUE(window->Server()->State().released);
}

TEST_F(EmbeddedCloseTest, AClientThatLeavesEndsAProgramStartedForItWithoutAsking) {
    StartForClient();
    ChangeGraphs();
    ClientLeaves();
    for (int i = 0; i < 100 && !window->Closing(); ++i) QTest::qWait(20);
    EXPECT_TRUE(window->Closing());
    EXPECT_TRUE(window->Server()->State().released);
    EXPECT_TRUE(services.messages.empty());  // nobody is left to update
}

TEST_F(EmbeddedCloseTest, AnUpdateBeforeAnyClientCalledDoesNotCountAsSaved) {
    // A start for a client with its file registers the document before the client calls.
    Start(4, std::string(VEXO_EXAMPLES) + "/cubic.vxp");
    window->Dispatch(kCmdOleUpdate);
    ASSERT_EQ(services.MessageTexts(), std::vector<std::string>{"Could not update doc."});
    EXPECT_EQ(services.messages.back().caption, "Message");
    EXPECT_EQ(services.messages.back().icon, MessageIcon::Warning);
    EXPECT_FALSE(window->Server()->State().documentSaved);
}

TEST_F(EmbeddedCloseTest, AnUpdateForAClientThatJustLeftFailsAndClosingDoesNotWait) {
    StartForClient();
    ChangeGraphs();
    ClientLeavesUnnoticed();

    window->Dispatch(kCmdOleUpdate);
    EXPECT_EQ(services.MessageTexts(), std::vector<std::string>{"Could not update doc."});
    EXPECT_FALSE(window->Server()->State().documentSaved);

    // Nor does the Yes of the closing question count: the failure is told and
    // closing goes on without waiting for a release that cannot come.
    services.messages.clear();
    services.QueueMessage(MessageResult::Yes);
    EXPECT_TRUE(window->close());
    ASSERT_EQ(services.MessageTexts().size(), 2u);
    EXPECT_EQ(services.MessageTexts()[1], "Could not update doc.");
    EXPECT_FALSE(window->Server()->State().documentSaved);
    EXPECT_EQ(ear.saved, 0);
}

}  // namespace
}  // namespace vexo

#include "embedding_close_test.moc"
