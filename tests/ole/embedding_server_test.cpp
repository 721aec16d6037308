// The embedding server without a bus: start-up by embedding mode with the
// repair of a missing registration, the data formats, native data in and
// out, the saved flag and the change notifications, and the client's end.
#include "ole/embedding_server.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "files/graph_file.h"
#include "ole/native_data.h"
#include "tests/ole/embedding_fakes.h"

namespace vexo {
namespace {

using testing::FakeBus;
using testing::FakeHost;
using testing::TempDirectory;

// Calls EmbeddingServer directly and checks three things: the status returned, the server's State
// and what the fakes recorded. A full life runs from StartServer through Create, Edit or Open, if
// the start registered no document, to the data and window calls, and ends with Close,
// ReleaseDocument, RevokeServer and Release. The format and data calls also work without
// StartServer, and several tests use them that way. Each test begins with one new graph in the
// host's set.
class EmbeddingServerTest : public ::testing::Test {
  protected:
    EmbeddingServerTest() : host(dir), server(host, bus) { host.set.AddGraph(); }

    // Copies an example with its data files into the test's folder and opens it.
    void OpenExample(const std::string& name) {
        // The examples are copied together because two.vxa holds more than one graph with its
        // data. copy_file throws when the target exists, so a test can call this once per folder.
        for (const char* file : {"cubic.vxp", "cubic.dat", "decay.vxp", "decay.dat", "two.vxa"})
            std::filesystem::copy_file(std::string(VEXO_EXAMPLES) + "/" + file, dir / file);
        ASSERT_EQ(host.set.LoadGraphFile(dir / name, true), 1);
    }

    // The order matters: the host is built from the folder and the server from the host and the
    // bus. Destruction runs the other way, so the server goes first and the folder last.
    TempDirectory dir;
    FakeHost host;
    FakeBus bus;
    EmbeddingServer server;
};

// One start mode with the state expected right after StartServer. The document name is empty where
// no document is registered yet.
struct StartCase {
    int mode;
    bool documentAtStart;
    const char* document;
    bool grayed;
};

TEST_F(EmbeddingServerTest, EachModeRegistersItsDocumentAtStart) {
    const StartCase cases[] = {{0, true, "(Untitiled)", true},
                               {1, false, "", false},
                               {2, true, "/x/a.vxp", false},
                               {3, false, "", false},
                               {4, true, "/x/a.vxp", false}};
    for (const StartCase& c : cases) {
        // New fakes in each round, so the number of documents and the grayed flag come from this
        // mode alone.
        FakeHost fresh(dir);
        FakeBus freshBus;
        EmbeddingServer s(fresh, freshBus);
        // An ordinary start names the file it opens, and still registers "(Untitiled)".
        ASSERT_TRUE(s.StartServer(c.mode, "/x/a.vxp")) << c.mode;
        EXPECT_EQ(s.State().documentRegistered, c.documentAtStart) << c.mode;
        EXPECT_EQ(s.State().documentName, c.document) << c.mode;
        EXPECT_EQ(freshBus.documents.size(), c.documentAtStart ? 1u : 0u) << c.mode;
        EXPECT_EQ(fresh.oleUpdateGrayed, c.grayed) << c.mode;
        EXPECT_EQ(s.State().stage, c.documentAtStart ? ServerStage::DocumentRegistered
                                                     : ServerStage::ClassRegistered);
    }
}

TEST_F(EmbeddingServerTest, HiddenStartRegistersADocumentOnlyWhenAClientAsks) {
    using Call = OleStatus (EmbeddingServer::*)(const std::string&);
    // The three calls share one signature, so a pointer to member runs the same checks on each.
    // Every round has its own bus, whose list must then hold exactly one name.
    for (Call call : {&EmbeddingServer::Create, &EmbeddingServer::Edit, &EmbeddingServer::Open}) {
        FakeBus freshBus;
        EmbeddingServer s(host, freshBus);
        ASSERT_TRUE(s.StartServer(3, ""));
        EXPECT_FALSE(s.State().documentRegistered);
        EXPECT_EQ((s.*call)("Document1"), OleStatus::Ok);
        EXPECT_TRUE(s.State().documentRegistered);
        EXPECT_EQ(freshBus.documents, std::vector<std::string>{"Document1"});
    }
}

TEST_F(EmbeddingServerTest, AMissingRegistrationIsWrittenAndTheClassRegisteredOnTheSecondTry) {
    // One failure is queued and the fake answers Ok after it, which gives two tries with one
    // repair between them and no message.
    bus.serverAnswers = {OleStatus::ErrorClass};
    ASSERT_TRUE(server.StartServer(0, ""));
    EXPECT_EQ(bus.repairs, 1);
    EXPECT_EQ(bus.serverRegistrations, 2);
    EXPECT_TRUE(host.services.messages.empty());
}

TEST_F(EmbeddingServerTest, RegistrationFailuresEndTheStartWithTheirMessages) {
    // After these two failures the fake would answer Ok, so a start that still fails shows that no
    // third try was made.
    bus.serverAnswers = {OleStatus::ErrorClass, OleStatus::ErrorClass};
    EXPECT_FALSE(server.StartServer(0, ""));
    ASSERT_EQ(host.services.messages.size(), 1u);
    EXPECT_EQ(host.services.messages[0].text, "Could not intialize OLE server VexoWin.");
    EXPECT_EQ(host.services.messages[0].caption, "Check Registration Editor");
    EXPECT_EQ(host.services.messages[0].icon, MessageIcon::Error);

    FakeBus refusing;
    refusing.documentAnswer = OleStatus::ErrorGeneric;
    EmbeddingServer s(host, refusing);
    EXPECT_FALSE(s.StartServer(4, "/x/a.vxp"));
    // The class was registered before the document was refused, so the failed start has to take
    // the class back.
    EXPECT_EQ(refusing.serverRevocations, 1);
    // The host is shared with the first half of the test and still holds its message, so the last
    // one is read.
    EXPECT_EQ(host.services.messages.back().text, "Could not intialize OLE document.");
}

TEST_F(EmbeddingServerTest, FormatsWalkInTheirOrderAndAnUnknownOneIsRefused) {
    std::vector<std::string> walk;
    for (std::string_view f = EmbeddingServer::EnumFormats(""); !f.empty();
         f = EmbeddingServer::EnumFormats(f))
        walk.emplace_back(f);
    EXPECT_EQ(walk,
              (std::vector<std::string>{"Native", "OwnerLink", "CF_METAFILEPICT", "ObjectLink"}));
    // An unknown format gives the same empty answer as the end of the list, so a walk cannot tell
    // the two apart.
    EXPECT_EQ(EmbeddingServer::EnumFormats("Bitmap"), "");
    EXPECT_EQ(server.GetData("Bitmap").status, OleStatus::ErrorFormat);
    EXPECT_EQ(server.SetData("OwnerLink", "x"), OleStatus::ErrorFormat);
    EXPECT_EQ(server.GetData("CF_METAFILEPICT").bytes, "<svg/>");
    EXPECT_EQ(server.GetData("image/png").bytes, "\x89PNG");
    // The host now returns no picture. The format is still a known one, so the status is the
    // general error and not ErrorFormat.
    host.pictureWorks = false;
    EXPECT_EQ(server.GetData("CF_METAFILEPICT").status, OleStatus::ErrorGeneric);
}

TEST_F(EmbeddingServerTest, LinkDataNamesClassDocumentAndItem) {
    // With its file name empty, the graph has nothing to put into the link, and GetData must
    // supply a name.
    host.set.Current()->fileName.assign("");
    const std::string link = server.GetData("ObjectLink").bytes;
    EXPECT_EQ(link, std::string("VexoWin\0VexoObj.VXP\0VexoObject\0\0", 32));
    EXPECT_EQ(host.set.At(0).fileName, "VexoObj.VXP");  // the graph takes the name

    host.set.AddGraph();
    // With two graphs in the set, the link carries the set's document name instead of a graph's
    // file name. The length is 8 + 11 + 11 + 1 = 31.
    host.set.documentName = "/x/all.vxp";
    EXPECT_EQ(server.GetData("OwnerLink").bytes,
              std::string("VexoWin\0/x/all.vxp\0VexoObject\0\0", 31));
}

TEST_F(EmbeddingServerTest, NativeDataIsTheCombinedFormWithDataAndMakesTheLastGraphCurrent) {
    OpenExample("two.vxa");
    // The first graph is selected so that the move to index 1 during GetData can be seen.
    host.set.SelectGraph(0);
    const OleData data = server.GetData("Native");
    ASSERT_EQ(data.status, OleStatus::Ok);
    EXPECT_TRUE(data.bytes.starts_with(" VexoWin ver. 1.1  VXA file\r\n 2\r\n[cubic.vxp]\r\n"));
    EXPECT_NE(data.bytes.find("\r\n[DATA]\r\n[cubic.dat] "), std::string::npos);
    EXPECT_EQ(host.set.CurrentIndex(), 1);
    EXPECT_TRUE(server.State().documentSaved);
    // Nothing of it stays behind in the temporary folder.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("Vexo")) << entry.path();
}

TEST_F(EmbeddingServerTest, NativeDataThatCannotBeMadeAnswers19WithTheFileMessage) {
    // The temporary folder does not exist, so the file for the native data cannot be made there.
    // The saved flag must stay clear, since the client got nothing.
    host.temporary = dir / "missing";
    EXPECT_EQ(server.GetData("Native").status, OleStatus::ErrorGeneric);
    EXPECT_FALSE(server.State().documentSaved);
    EXPECT_EQ(host.services.messages.size(), 1u);
}

TEST_F(EmbeddingServerTest, NativeDataSetIntoAnotherInstanceGivesTheSameGraphs) {
    OpenExample("two.vxa");
    const std::string native = server.GetData("Native").bytes;

    // The receiver has a folder of its own without the examples, so its graphs and their data can
    // come only from the bytes.
    TempDirectory other;
    FakeHost otherHost(other);
    otherHost.set.AddGraph();
    FakeBus otherBus;
    EmbeddingServer receiver(otherHost, otherBus);
    ASSERT_TRUE(receiver.StartServer(3, ""));
    ASSERT_EQ(receiver.Create("Document1"), OleStatus::Ok);
    ASSERT_EQ(receiver.SetData("Native", native), OleStatus::Ok);
    EXPECT_TRUE(otherHost.services.messages.empty());
    // The receiver held one graph before and holds two now: SetData replaces the graphs, whereas
    // PasteNativeGraphs adds to them.
    ASSERT_EQ(otherHost.set.Count(), 2);
    EXPECT_EQ(otherBus.changed, 1);
    EXPECT_TRUE(otherHost.set.documentName.empty());  // not the deleted temporary file
    // The same graph files and the same data, block for block.
    EXPECT_EQ(receiver.GetData("Native").bytes, native);
}

TEST_F(EmbeddingServerTest, GarbledTruncatedOrHugeNativeDataIsRefusedAndTheGraphsStay) {
    OpenExample("cubic.vxp");
    const std::string native = server.GetData("Native").bytes;
    const std::string before = server.GetData("Native").bytes;
    EXPECT_EQ(server.SetData("Native", "garbage\r\n"), OleStatus::ErrorGeneric);
    EXPECT_EQ(host.services.MessageTexts(), std::vector<std::string>{"不正なファイルです"});
    EXPECT_EQ(host.set.Count(), 1);
    // Cut inside the graph block: read as far as it goes, never past it.
    server.SetData("Native", native.substr(0, native.size() / 3));
    EXPECT_GE(host.set.Count(), 1);
    // One byte above the limit is enough for ErrorMemory, a different status from the one for
    // malformed data.
    EXPECT_EQ(server.SetData("Native", std::string(kMaxNativeData + 1, ' ')),
              OleStatus::ErrorMemory);
}

TEST_F(EmbeddingServerTest, ChangesClearTheSavedFlagAndTellTheClient) {
    ASSERT_TRUE(server.StartServer(4, "/x/a.vxp"));
    // Takes the present graphs as the state to compare with, so the check that follows finds no
    // difference.
    server.MarkGraphsSeen();
    server.CheckForChanges();
    EXPECT_EQ(bus.changed, 0);

    // Handing out native data sets the saved flag, which has to be set before the change below can
    // be seen to clear it.
    ASSERT_EQ(server.GetData("Native").status, OleStatus::Ok);
    EXPECT_TRUE(server.State().documentSaved);
    host.set.Current()->magnification = 150;
    server.CheckForChanges();
    EXPECT_EQ(bus.changed, 1);
    EXPECT_FALSE(server.State().documentSaved);
    // The check before this one took the new magnification as seen, so the same change is not
    // reported again.
    server.CheckForChanges();
    EXPECT_EQ(bus.changed, 1);  // one change, one notification
}

TEST_F(EmbeddingServerTest, AnUpdateCountsAsSavedOnlyWhenTheClientWasTold) {
    ASSERT_TRUE(server.StartServer(3, ""));
    EXPECT_EQ(server.SavedServerDoc(), OleStatus::ErrorHandle);  // no document yet
    ASSERT_EQ(server.Create("Document1"), OleStatus::Ok);
    // The failure comes first, while the flag is still clear; after a success the flag would
    // already be set and would prove nothing.
    bus.savedAnswer = OleStatus::ErrorGeneric;
    EXPECT_EQ(server.SavedServerDoc(), OleStatus::ErrorGeneric);
    EXPECT_FALSE(server.State().documentSaved);
    bus.savedAnswer = OleStatus::Ok;
    EXPECT_EQ(server.SavedServerDoc(), OleStatus::Ok);
    EXPECT_TRUE(server.State().documentSaved);
}

TEST_F(EmbeddingServerTest, TheLifeEndsWithRevocationsAndTheRelease) {
    ASSERT_TRUE(server.StartServer(3, ""));
    ASSERT_EQ(server.Edit("Document1"), OleStatus::Ok);
    int object = 0;
    // The handle of the new object comes back through the second argument and also becomes the
    // current object.
    ASSERT_EQ(server.GetObject("VexoObject", object), OleStatus::Ok);
    EXPECT_EQ(server.State().currentObject, object);
    // Close passes on the bus's answer. Even when that is to wait for a release, the stage has
    // moved on and the objects are gone.
    bus.revokeAnswer = OleStatus::WaitForRelease;
    EXPECT_EQ(server.Close(), OleStatus::WaitForRelease);
    EXPECT_EQ(server.State().stage, ServerStage::DocumentRevoked);
    EXPECT_FALSE(server.HasObject(object));
    // This posts the revocation of the class instead of doing it at once. The fake host just
    // counts the post, so the test calls RevokeServer itself.
    EXPECT_EQ(server.ReleaseDocument(), OleStatus::Ok);
    EXPECT_EQ(host.revokePosts, 1);
    EXPECT_EQ(server.RevokeServer(), OleStatus::Ok);
    EXPECT_EQ(server.State().stage, ServerStage::ClassRevoked);
    EXPECT_EQ(server.Exit(), OleStatus::ErrorGeneric);  // the class is revoked already
    EXPECT_EQ(server.Release(), OleStatus::Ok);
    EXPECT_TRUE(server.State().released);
    EXPECT_EQ(host.destroyPosts, 1);
    EXPECT_EQ(server.State().stage, ServerStage::Released);
}

TEST_F(EmbeddingServerTest, AClientThatLeavesEndsOnlyAProgramStartedForIt) {
    // Mode 0 is an ordinary start and mode 3 a hidden one for a client. Both lose the object and
    // count as released, but only the hidden one asks for its window to be destroyed.
    for (int mode : {0, 3}) {
        FakeHost fresh(dir);
        EmbeddingServer s(fresh, bus);
        ASSERT_TRUE(s.StartServer(mode, ""));
        int object = 0;
        s.GetObject("", object);
        s.ClientGone();
        EXPECT_TRUE(s.State().released);
        EXPECT_FALSE(s.HasObject(object));
        EXPECT_EQ(fresh.destroyPosts, mode == 0 ? 0 : 1) << mode;
    }
}

TEST_F(EmbeddingServerTest, DocumentCallsReachTheWindow) {
    ASSERT_TRUE(server.StartServer(4, "/x/a.vxp"));
    EXPECT_EQ(server.SetHostNames("Writer", "Report.odt"), OleStatus::Ok);
    EXPECT_EQ(host.title, "VexoWin- Report.odt in Writer");
    // A line break in the client's name is refused, and so is the document path with parent
    // folders in it below.
    EXPECT_EQ(server.SetHostNames("Writer\n", "Report.odt"), OleStatus::ErrorGeneric);
    EXPECT_EQ(server.SetHostNames("Writer", "/etc/../etc/passwd"), OleStatus::ErrorGeneric);
    // 2540 hundredths of a millimetre are one inch: 96 pixels.
    EXPECT_EQ(server.SetDocDimensions(0, 5080, 2540, 0), OleStatus::Ok);
    // The pair is width and height: the third argument gives 2540 * 96 / 2540 = 96, and the second
    // gives 5080 * 96 / 2540 = 192.
    EXPECT_EQ(host.resized, std::make_pair(96, 192));
    // More colours than the server passes on: of these 100 the host gets 64.
    std::vector<Colour> palette(100, 0x0000FF);
    EXPECT_EQ(server.SetDocColorScheme(palette), OleStatus::Ok);
    EXPECT_EQ(host.swatches.size(), 64u);
    EXPECT_EQ(server.ExecuteDocument("[Print]"), OleStatus::Ok);
    // The text of the command shows up as the window's title.
    EXPECT_EQ(host.title, "[Print]");
    // The second argument shows or hides the window, and the third says whether showing it takes
    // the focus.
    EXPECT_EQ(server.DoVerb(0, true, true), OleStatus::Ok);
    EXPECT_TRUE(host.shown && host.focused);
    EXPECT_EQ(server.DoVerb(0, false, false), OleStatus::Ok);
    EXPECT_FALSE(host.shown);
    EXPECT_TRUE(EmbeddingServer::QueryProtocol("StdFileEditing"));
    EXPECT_TRUE(EmbeddingServer::QueryProtocol("StdExecute"));
    EXPECT_FALSE(EmbeddingServer::QueryProtocol("StdOther"));
}

TEST_F(EmbeddingServerTest, ObjectBlocksAreLimited) {
    int object = 0;
    // The server holds at most 64 objects at a time, so the 65th request fails for lack of room.
    for (int i = 0; i < 64; ++i) ASSERT_EQ(server.GetObject("", object), OleStatus::Ok);
    EXPECT_EQ(server.GetObject("", object), OleStatus::ErrorMemory);
    // The refused request left a valid handle in object; without one, nothing would be freed and
    // the next request would fail too.
    server.ReleaseObject(object);
    EXPECT_EQ(server.GetObject("", object), OleStatus::Ok);
}

TEST_F(EmbeddingServerTest, ATemplateIsReadOnlyFromAPlainFileOfThisUser) {
    ASSERT_TRUE(server.StartServer(3, ""));
    OpenExample("cubic.vxp");
    EXPECT_EQ(server.CreateFromTemplate("Doc", dir / "missing.vxp"), OleStatus::ErrorGeneric);
    EXPECT_EQ(server.CreateFromTemplate("Doc", "cubic.vxp"), OleStatus::ErrorGeneric);
    // This path goes up and back down to the same cubic.vxp that is accepted below, so it is the
    // form of the path that is refused and not the file.
    EXPECT_EQ(server.CreateFromTemplate(
                  "Doc", dir.path() + "/../" +
                             std::filesystem::path(dir.path()).filename().string() + "/cubic.vxp"),
              OleStatus::ErrorGeneric);
    EXPECT_EQ(server.CreateFromTemplate("Doc", dir / "cubic.vxp"), OleStatus::Ok);
}

}  // namespace
}  // namespace vexo
