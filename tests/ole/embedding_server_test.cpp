// The embedding server without a bus: start-up by embedding mode with the
// repair of a missing registration, the data formats, native data in and
// out, the saved flag and the change notifications, and the client's end.
#include "ole/embedding_server.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/graph_file.h"
#include "ole/native_data.h"
#include "tests/ole/embedding_fakes.h"

namespace vexo {
namespace {

using testing::FakeBus;
using testing::FakeHost;
using testing::TempDirectory;

// The fixture builds its members in the order they are declared: the folder, the host that works
// in it, the bus, and then the server, which is given both host and bus. Moving `server` above
// them would hand it objects that are not constructed yet.
class EmbeddingServerTest : public ::testing::Test {
  protected:
    // One graph is added before any test runs, so `Current()` and `At(0)` have something to return
    // and a refused load can be checked against a count of 1.
    EmbeddingServerTest() : host(dir), server(host, bus) { host.set.AddGraph(); }

    // Copies an example with its data files into the test's folder and opens it.
    void OpenExample(const std::string& name) {
        // All five files are copied whichever one is opened, so that a graph or a combined file
        // finds its neighbours beside it. `copy_file` throws when the target exists, so a test can
        // call this only once.
        for (const char* file : {"cubic.vxp", "cubic.dat", "decay.vxp", "decay.dat", "two.vxa"})
            std::filesystem::copy_file(std::string(VEXO_EXAMPLES) + "/" + file, dir / file);
        // The 1 means success and is not a number of graphs, since two.vxa, which holds two,
        // answers it as well. A failed ASSERT leaves only this helper, and the calling test runs
        // on.
        ASSERT_EQ(host.set.LoadGraphFile(dir / name, true), 1);
    }

    // An object of `s` handed out now, the server started first (as an
    // ordinary start) when no document is registered yet.
    static int ObjectOf(EmbeddingServer& s) {
        // Mode 0 registers a document at once, which an object needs. A server that already has
        // its document is left in the mode its test chose.
        if (!s.State().documentRegistered) s.StartServer(0, "");
        // The status of `GetObject` is dropped here, so a refusal shows only in the call that
        // later uses the handle.
        int object = 0;
        s.GetObject("VexoObject", object);
        return object;
    }
    int Object() {
        // The handle is kept and asked for again only when the server no longer holds it, for
        // instance on the first call or after a close. Repeated `Object()` calls in one test
        // therefore do not eat into the limit of 64 objects.
        if (!server.HasObject(object_)) object_ = ObjectOf(server);
        return object_;
    }

    TempDirectory dir;
    FakeHost host;
    FakeBus bus;
    EmbeddingServer server;
    int object_ = 0;
};

// One row per start mode: whether a document is registered straight away, under which name, and
// whether the host's update entry ends up grayed.
struct StartCase {
    int mode;
    bool documentAtStart;
    const char* document;
    bool grayed;
};

TEST_F(EmbeddingServerTest, EachModeRegistersItsDocumentAtStart) {
    // Every row is started with the same path, so the name column shows what the mode makes of it:
    // modes 2 and 4 take it, mode 0 ignores it, and modes 1 and 3 leave the name empty until a
    // client asks.
    const StartCase cases[] = {{0, true, "(Untitiled)", true},
                               {1, false, "", false},
                               {2, true, "/x/a.vxp", false},
                               {3, false, "", false},
                               {4, true, "/x/a.vxp", false}};
    for (const StartCase& c : cases) {
        // Host, bus and server are new for each mode, so a document or a grayed entry from one row
        // cannot satisfy the next.
        FakeHost fresh(dir);
        FakeBus freshBus;
        EmbeddingServer s(fresh, freshBus);
        // An ordinary start names the file it opens, and still registers "(Untitiled)".
        ASSERT_TRUE(s.StartServer(c.mode, "/x/a.vxp")) << c.mode;
        EXPECT_EQ(s.State().documentRegistered, c.documentAtStart) << c.mode;
        EXPECT_EQ(s.State().documentName, c.document) << c.mode;
        EXPECT_EQ(freshBus.documents.size(), c.documentAtStart ? 1u : 0u) << c.mode;
        EXPECT_EQ(fresh.oleUpdateGrayed, c.grayed) << c.mode;
        // The stage has to agree with the flag: without a document the start stops at the
        // registered class.
        EXPECT_EQ(s.State().stage, c.documentAtStart ? ServerStage::DocumentRegistered
                                                     : ServerStage::ClassRegistered);
    }
}

TEST_F(EmbeddingServerTest, HiddenStartRegistersADocumentOnlyWhenAClientAsks) {
    using Call = OleStatus (EmbeddingServer::*)(const std::string&);
    // Both calls have the same signature, so a pointer to member runs one set of checks over the
    // two. Each gets its own bus, which keeps the list of documents at exactly one name.
    for (Call call : {&EmbeddingServer::Create, &EmbeddingServer::Edit}) {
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
    // A single refusal is queued. The first registration takes it, the repair runs once, and the
    // second registration succeeds, which makes one repair and two registrations with no message
    // to the user.
    bus.serverAnswers = {OleStatus::ErrorClass};
    ASSERT_TRUE(server.StartServer(0, ""));
    EXPECT_EQ(bus.repairs, 1);
    EXPECT_EQ(bus.serverRegistrations, 2);
    EXPECT_TRUE(host.services.messages.empty());
}

TEST_F(EmbeddingServerTest, RegistrationFailuresEndTheStartWithTheirMessages) {
    // With two refusals queued the try after the repair fails as well. The start then gives up
    // with a single message instead of repairing again.
    bus.serverAnswers = {OleStatus::ErrorClass, OleStatus::ErrorClass};
    EXPECT_FALSE(server.StartServer(0, ""));
    ASSERT_EQ(host.services.messages.size(), 1u);
    EXPECT_EQ(host.services.messages[0].text, "Could not intialize OLE server VexoWin.");
    EXPECT_EQ(host.services.messages[0].caption, "Check Registration Editor");
    EXPECT_EQ(host.services.messages[0].icon, MessageIcon::Error);

    // Here the class registers and only the document is refused. The start must take the class
    // back, hence the one revocation. The host is shared with the first half, so the new message
    // is the last in its list.
    FakeBus refusing;
    refusing.documentAnswer = OleStatus::ErrorGeneric;
    EmbeddingServer s(host, refusing);
    EXPECT_FALSE(s.StartServer(4, "/x/a.vxp"));
    EXPECT_EQ(refusing.serverRevocations, 1);
    EXPECT_EQ(host.services.messages.back().text, "Could not intialize OLE document.");
}

TEST_F(EmbeddingServerTest, FormatsWalkInTheirOrderAndAnUnknownOneIsRefused) {
    std::vector<std::string> walk;
    // The empty string both starts the walk and ends it: each answer is fed back in as the format
    // to continue from.
    for (std::string_view f = EmbeddingServer::EnumFormats(""); !f.empty();
         f = EmbeddingServer::EnumFormats(f))
        walk.emplace_back(f);
    // The four an OLE client knows, in their order, then the MIME names.
    EXPECT_EQ(walk,
              (std::vector<std::string>{"Native", "OwnerLink", "CF_METAFILEPICT", "ObjectLink",
                                        "image/svg+xml", "image/png", "application/pdf"}));
    // An unknown format gives the same empty answer as the end of the list, so a walk that begins
    // from one stops at once.
    EXPECT_EQ(EmbeddingServer::EnumFormats("Bitmap"), "");
    EXPECT_EQ(server.GetData(Object(), "Bitmap").status, OleStatus::ErrorFormat);
    // Being listed does not make a format settable: OwnerLink and the SVG picture can be read, yet
    // setting them is refused as a wrong format.
    EXPECT_EQ(server.SetData(Object(), "OwnerLink", "x"), OleStatus::ErrorFormat);
    EXPECT_EQ(server.SetData(Object(), "image/svg+xml", "<svg/>"), OleStatus::ErrorFormat);
    EXPECT_EQ(server.GetData(Object(), "CF_METAFILEPICT").bytes, "<svg/>");
    EXPECT_EQ(server.GetData(Object(), "image/svg+xml").bytes, "<svg/>");
    EXPECT_EQ(server.GetData(Object(), "image/png").bytes, "\x89PNG");
    EXPECT_EQ(server.GetData(Object(), "application/pdf").bytes, "%PDF-");
    // A known format whose picture cannot be made answers the generic error, which keeps it apart
    // from the format error of an unknown name.
    host.pictureWorks = false;
    EXPECT_EQ(server.GetData(Object(), "CF_METAFILEPICT").status, OleStatus::ErrorGeneric);
}

TEST_F(EmbeddingServerTest, LinkDataNamesClassDocumentAndItem) {
    // With the file name emptied the link has no name to give, so the server has to supply one.
    host.set.Current()->fileName.assign("");
    const std::string link = server.GetData(Object(), "ObjectLink").bytes;
    // The length is passed because the text contains null characters, at which a plain literal
    // would be cut. It adds up to 8 for the class, 12 for the document, 11 for the item and 1 for
    // the closing null, 32 in all.
    EXPECT_EQ(link, std::string("VexoWin\0VexoObj.VXP\0VexoObject\0\0", 32));
    EXPECT_EQ(host.set.At(0).fileName, "VexoObj.VXP");  // the graph takes the name

    // With a second graph in the set the link carries the name of the whole document instead of a
    // single graph's file. That name is one character shorter than the earlier one, so the length
    // is 31.
    host.set.AddGraph();
    host.set.documentName = "/x/all.vxp";
    EXPECT_EQ(server.GetData(Object(), "OwnerLink").bytes,
              std::string("VexoWin\0/x/all.vxp\0VexoObject\0\0", 31));
}

TEST_F(EmbeddingServerTest, NativeDataIsTheCombinedFormWithDataAndMakesTheLastGraphCurrent) {
    OpenExample("two.vxa");
    // The first graph is selected beforehand so that index 1 after the call can only come from
    // making the native data.
    host.set.SelectGraph(0);
    const OleData data = server.GetData(Object(), "Native");
    ASSERT_EQ(data.status, OleStatus::Ok);
    EXPECT_TRUE(data.bytes.starts_with(" VexoWin ver. 1.1  VXA file\r\n 2\r\n[cubic.vxp]\r\n"));
    EXPECT_NE(data.bytes.find("\r\n[DATA]\r\n[cubic.dat] "), std::string::npos);
    EXPECT_EQ(host.set.CurrentIndex(), 1);
    // Handing out native data counts as saving: the client now holds the current state.
    EXPECT_TRUE(server.State().documentSaved);
    // Nothing of it stays behind in the temporary folder.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("Vexo")) << entry.path();
}

TEST_F(EmbeddingServerTest, NativeDataThatCannotBeMadeAnswers19WithTheFileMessage) {
    // Native data passes through a file in the temporary folder, so pointing that at a folder that
    // does not exist makes the call fail without touching the graphs.
    host.temporary = dir / "missing";
    EXPECT_EQ(server.GetData(Object(), "Native").status, OleStatus::ErrorGeneric);
    // The saved flag may be set only after the data was really made. Otherwise a client that got
    // nothing would pass for up to date.
    EXPECT_FALSE(server.State().documentSaved);
    EXPECT_EQ(host.services.messages.size(), 1u);
}

TEST_F(EmbeddingServerTest, NativeDataSetIntoAnotherInstanceGivesTheSameGraphs) {
    OpenExample("two.vxa");
    const std::string native = server.GetData(Object(), "Native").bytes;

    TempDirectory other;
    FakeHost otherHost(other);
    otherHost.set.AddGraph();
    FakeBus otherBus;
    EmbeddingServer receiver(otherHost, otherBus);
    // The receiver goes the way of an embedding client: a hidden start without a document, then
    // `Create`, and only then the data.
    ASSERT_TRUE(receiver.StartServer(3, ""));
    ASSERT_EQ(receiver.Create("Document1"), OleStatus::Ok);
    ASSERT_EQ(receiver.SetData(ObjectOf(receiver), "Native", native), OleStatus::Ok);
    EXPECT_TRUE(otherHost.services.messages.empty());
    // The receiver had one graph of its own. A count of 2 rather than 3 shows that the loaded
    // graphs replace it.
    ASSERT_EQ(otherHost.set.Count(), 2);
    EXPECT_EQ(otherBus.changed, 1);
    EXPECT_TRUE(otherHost.set.documentName.empty());  // not the deleted temporary file
    // The same graph files and the same data, block for block.
    EXPECT_EQ(receiver.GetData(ObjectOf(receiver), "Native").bytes, native);
}

TEST_F(EmbeddingServerTest, GarbledTruncatedOrHugeNativeDataIsRefusedAndTheGraphsStay) {
    OpenExample("cubic.vxp");
    const std::string native = server.GetData(Object(), "Native").bytes;
    const std::string before = server.GetData(Object(), "Native").bytes;
    // Data that is no graph file at all is refused with one message, and the graph opened before
    // is still there.
    EXPECT_EQ(server.SetData(Object(), "Native", "garbage\r\n"), OleStatus::ErrorGeneric);
    EXPECT_EQ(host.services.MessageTexts(), std::vector<std::string>{"不正なファイルです"});
    EXPECT_EQ(host.set.Count(), 1);
    // Cut inside the graph block: read as far as it goes, never past it.
    server.SetData(Object(), "Native", native.substr(0, native.size() / 3));
    // The status of the cut data is left unchecked, because the part that was read may or may not
    // make a graph. What must hold is that the set never ends up empty.
    EXPECT_GE(host.set.Count(), 1);
    // One byte over the limit is enough to be refused, and with the memory error, which tells it
    // from data that cannot be read.
    EXPECT_EQ(server.SetData(Object(), "Native", std::string(kMaxNativeData + 1, ' ')),
              OleStatus::ErrorMemory);
}

TEST_F(EmbeddingServerTest, ChangesClearTheSavedFlagAndTellTheClient) {
    ASSERT_TRUE(server.StartServer(4, "/x/a.vxp"));
    // This takes the present graphs as the state to compare with. Without it the first check could
    // report the graphs the test began with as a change.
    server.MarkGraphsSeen();
    server.CheckForChanges();
    EXPECT_EQ(bus.changed, 0);

    ASSERT_EQ(server.GetData(Object(), "Native").status, OleStatus::Ok);
    EXPECT_TRUE(server.State().documentSaved);
    // The graph is changed directly, without telling the server, so only the comparison in
    // `CheckForChanges` can find it.
    host.set.Current()->magnification = 150;
    server.CheckForChanges();
    EXPECT_EQ(bus.changed, 1);
    EXPECT_FALSE(server.State().documentSaved);
    // The first check has taken the new state as its base, so a second one without a further
    // change stays silent.
    server.CheckForChanges();
    EXPECT_EQ(bus.changed, 1);  // one change, one notification
}

TEST_F(EmbeddingServerTest, AnUpdateCountsAsSavedOnlyWhenTheClientWasTold) {
    ASSERT_TRUE(server.StartServer(3, ""));
    EXPECT_EQ(server.SavedServerDoc(), OleStatus::ErrorHandle);  // no document yet
    ASSERT_EQ(server.Create("Document1"), OleStatus::Ok);
    // When the client cannot be told, its error is passed on and the flag stays clear, so the
    // document still counts as unsaved.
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
    ASSERT_EQ(server.GetObject("VexoObject", object), OleStatus::Ok);
    EXPECT_EQ(server.State().currentObject, object);
    // The bus may answer that the release is still to come. `Close` hands that on to its caller
    // but has already moved the stage on and dropped the objects.
    bus.revokeAnswer = OleStatus::WaitForRelease;
    EXPECT_EQ(server.Close(), OleStatus::WaitForRelease);
    EXPECT_EQ(server.State().stage, ServerStage::DocumentRevoked);
    EXPECT_FALSE(server.HasObject(object));
    // The document's release posts the revocation of the class to the host instead of doing it
    // inside the call. The test then does that step itself through `RevokeServer`.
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
    // Mode 0 is a program the user started, mode 3 one started for a client. Only the second ends
    // when its client leaves, with the window's destruction posted once.
    for (int mode : {0, 3}) {
        FakeHost fresh(dir);
        EmbeddingServer s(fresh, bus);
        ASSERT_TRUE(s.StartServer(mode, ""));
        int object = 0;
        s.GetObject("", object);
        s.ClientGone();
        EXPECT_EQ(s.State().released, mode != 0) << mode;
        EXPECT_FALSE(s.HasObject(object));
        EXPECT_EQ(fresh.destroyPosts, mode == 0 ? 0 : 1) << mode;
        // An ordinary start serves the next client; the other is done.
        EXPECT_EQ(s.Create("Next"), mode == 0 ? OleStatus::Ok : OleStatus::ErrorHandle) << mode;
        EXPECT_EQ(s.GetObject("", object), mode == 0 ? OleStatus::Ok : OleStatus::ErrorHandle);
    }
}

TEST_F(EmbeddingServerTest, DocumentCallsReachTheWindow) {
    ASSERT_TRUE(server.StartServer(4, "/x/a.vxp"));
    EXPECT_EQ(server.SetHostNames("Writer", "Report.odt"), OleStatus::Ok);
    EXPECT_EQ(host.title, "VexoWin- Report.odt in Writer");
    // A line break or a path with a ".." part is refused as a host name, since these texts come
    // from the client and end up in the window title.
    EXPECT_EQ(server.SetHostNames("Writer\n", "Report.odt"), OleStatus::ErrorGeneric);
    EXPECT_EQ(server.SetHostNames("Writer", "/etc/../etc/passwd"), OleStatus::ErrorGeneric);
    // 2540 hundredths of a millimetre are one inch: 96 pixels.
    EXPECT_EQ(server.SetDocDimensions(0, 5080, 2540, 0), OleStatus::Ok);
    // The rectangle is 2540 wide and 5080 high, so 96 by 192 pixels. Its top is the larger number
    // here, meaning y runs upwards.
    EXPECT_EQ(host.resized, std::make_pair(96, 192));
    // With top < bottom the rectangle is taken with y downwards, anywhere.
    for (auto [left, top, right, bottom] :
         {std::array{0, 0, 2540, 5080}, std::array{1270, 2540, 3810, 7620}}) {
        // The size is cleared first so that the result of the previous call cannot pass for this
        // one. The second rectangle differs only in position: 3810 - 1270 is again 2540 and 7620 -
        // 2540 is again 5080.
        host.resized = {0, 0};
        EXPECT_EQ(server.SetDocDimensions(left, top, right, bottom), OleStatus::Ok);
        EXPECT_EQ(host.resized, std::make_pair(96, 192)) << left << " " << top;
    }
    // A palette longer than the 64 swatches is accepted and cut, not refused.
    std::vector<Colour> palette(100, 0x0000FF);
    EXPECT_EQ(server.SetDocColorScheme(palette), OleStatus::Ok);
    EXPECT_EQ(host.swatches.size(), 64u);
    EXPECT_EQ(server.ExecuteDocument("[Print]"), OleStatus::Ok);
    EXPECT_EQ(host.title, "[Print]");
    EXPECT_EQ(server.DoVerb(Object(), 0, true, true), OleStatus::Ok);
    EXPECT_TRUE(host.shown && host.focused);
    EXPECT_EQ(server.DoVerb(Object(), 0, false, false), OleStatus::Ok);
    EXPECT_FALSE(host.shown);
    EXPECT_TRUE(EmbeddingServer::QueryProtocol("StdFileEditing"));
    EXPECT_TRUE(EmbeddingServer::QueryProtocol("StdExecute"));
    EXPECT_FALSE(EmbeddingServer::QueryProtocol("StdOther"));
}

TEST_F(EmbeddingServerTest, ObjectBlocksAreLimited) {
    ASSERT_TRUE(server.StartServer(0, ""));
    int object = 0;
    for (int i = 0; i < 64; ++i) ASSERT_EQ(server.GetObject("", object), OleStatus::Ok);
    EXPECT_EQ(server.GetObject("", object), OleStatus::ErrorMemory);
    // The refused 65th call must leave `object` at the last good handle, for that is the one
    // released here. One freed place is enough for the next object.
    server.ReleaseObject(object);
    EXPECT_EQ(server.GetObject("", object), OleStatus::Ok);
}

TEST_F(EmbeddingServerTest, ATemplateIsReadOnlyFromAPlainFileOfThisUser) {
    ASSERT_TRUE(server.StartServer(3, ""));
    OpenExample("cubic.vxp");
    EXPECT_EQ(server.CreateFromTemplate("Doc", dir / "missing.vxp"), OleStatus::ErrorGeneric);
    EXPECT_EQ(server.CreateFromTemplate("Doc", "cubic.vxp"), OleStatus::ErrorGeneric);
    // This path leaves the folder and comes back to the very file accepted below, so the refusal
    // is due to the ".." alone and not to a missing file.
    EXPECT_EQ(server.CreateFromTemplate(
                  "Doc", dir.path() + "/../" +
                             std::filesystem::path(dir.path()).filename().string() + "/cubic.vxp"),
              OleStatus::ErrorGeneric);
    EXPECT_EQ(server.CreateFromTemplate("Doc", dir / "cubic.vxp"), OleStatus::Ok);
}

TEST_F(EmbeddingServerTest, OpenReadsTheFileAsTheStartFileIsReadAndTheLinkNamesIt) {
    // The files are only copied, not loaded, so that everything the host holds later comes from
    // `Open`.
    for (const char* file : {"cubic.vxp", "cubic.dat"})
        std::filesystem::copy_file(std::string(VEXO_EXAMPLES) + "/" + file, dir / file);
    std::filesystem::create_directory(dir / "folder");
    ASSERT_TRUE(server.StartServer(3, ""));
    // Missing, a directory, relative, with a ".." component: nothing read, no document.
    for (const std::string& path : {dir / "missing.vxp", dir / "folder", std::string("cubic.vxp"),
                                    dir.path() + "/folder/../cubic.vxp"}) {
        EXPECT_EQ(server.Open(path), OleStatus::ErrorGeneric) << path;
        EXPECT_FALSE(server.State().documentRegistered) << path;
    }
    // The refused paths were stopped before the host was asked to open anything.
    EXPECT_TRUE(host.opened.empty());

    const std::string cubic = dir / "cubic.vxp";
    ASSERT_EQ(server.Open(cubic), OleStatus::Ok);
    // The host was asked once, with the path exactly as the client gave it.
    EXPECT_EQ(host.opened, std::vector<std::string>{cubic});
    EXPECT_TRUE(server.State().documentRegistered);
    EXPECT_EQ(server.State().documentName, cubic);
    EXPECT_EQ(host.set.At(0).fileName, cubic);
    EXPECT_EQ(server.GetData(Object(), "ObjectLink").bytes,
              std::string("VexoWin\0", 8) + cubic + std::string("\0VexoObject\0\0", 13));
    // What was read is not a change of the client's document.
    server.CheckForChanges();
    EXPECT_EQ(bus.changed, 0);
}

TEST_F(EmbeddingServerTest, AFileTheGraphsCannotReadAnswers19AndTheGraphsStay) {
    // The path itself is acceptable, so this refusal comes from reading the content. That is why
    // there is a message for the user here.
    const std::string junk = dir / "junk.vxp";
    std::ofstream(junk) << "no graph here\r\n";
    ASSERT_TRUE(server.StartServer(3, ""));
    EXPECT_EQ(server.Open(junk), OleStatus::ErrorGeneric);
    EXPECT_EQ(host.set.Count(), 1);
    EXPECT_EQ(host.services.MessageTexts(), std::vector<std::string>{"不正なファイルです"});
}

TEST_F(EmbeddingServerTest, SaveWritesOnlyAFileOfTheDocumentsOwn) {
    // Created: the graph's "vexow00.vxp" names no file of the document's; it
    // is written nowhere, the client is told it is saved.
    ASSERT_TRUE(server.StartServer(3, ""));
    ASSERT_EQ(server.Create("Document1"), OleStatus::Ok);
    const std::string relative = host.set.At(0).fileName.str();
    // These two checks make the later ones meaningful: a relative name would land in the working
    // directory, and a file already lying there would look like one the save had written.
    ASSERT_FALSE(relative.starts_with('/'));
    ASSERT_FALSE(std::filesystem::exists(relative));
    EXPECT_EQ(server.Save(), OleStatus::Ok);
    EXPECT_FALSE(std::filesystem::exists(relative));
    EXPECT_EQ(bus.saved, 1);
    EXPECT_TRUE(server.State().documentSaved);
    // Nor after the link data gave the graph its "VexoObj.VXP".
    server.GetData(Object(), "OwnerLink");
    EXPECT_EQ(server.Save(), OleStatus::Ok);
    EXPECT_FALSE(std::filesystem::exists("VexoObj.VXP"));

    // Opened from a file: that file is written.
    for (const char* file : {"cubic.vxp", "cubic.dat"})
        std::filesystem::copy_file(std::string(VEXO_EXAMPLES) + "/" + file, dir / file);
    ASSERT_EQ(server.Open(dir / "cubic.vxp"), OleStatus::Ok);
    host.set.Current()->magnification = 150;
    EXPECT_EQ(server.Save(), OleStatus::Ok);
    // A second host reads the file from disk, so the 150 is known to have been written and not
    // just kept in memory.
    FakeHost reader(dir);
    ASSERT_EQ(reader.set.LoadGraphFile(dir / "cubic.vxp", true), 1);
    EXPECT_EQ(reader.set.At(0).magnification, 150);
}

TEST_F(EmbeddingServerTest, NativeDataNamesNoFileOfTheDocumentsOwn) {
    OpenExample("two.vxa");
    EXPECT_TRUE(DocumentHasFile(host.set));
    const std::string native = server.GetData(Object(), "Native").bytes;
    FakeHost other(dir);
    other.set.AddGraph();
    // The set is given a name first, to show both outcomes: a failed load leaves it alone, a
    // successful one clears it, so a later save has no file to overwrite.
    other.set.documentName = dir / "opened.vxa";  // what the set held before
    ASSERT_EQ(LoadNativeData(other.set, "garbage\r\n", dir.path()), NativeLoad::NotLoaded);
    EXPECT_EQ(other.set.documentName, dir / "opened.vxa");
    ASSERT_EQ(LoadNativeData(other.set, native, dir.path()), NativeLoad::Loaded);
    EXPECT_FALSE(DocumentHasFile(other.set));
    EXPECT_EQ(other.set.documentName, "");
}

TEST_F(EmbeddingServerTest, WhatWasReleasedAnswers18) {
    ASSERT_TRUE(server.StartServer(3, ""));
    ASSERT_EQ(server.Create("Document1"), OleStatus::Ok);
    int object = 0;
    ASSERT_EQ(server.GetObject("VexoObject", object), OleStatus::Ok);
    ASSERT_EQ(server.ReleaseObject(object), OleStatus::Ok);
    const OleStatus released = OleStatus::ErrorHandle;
    EXPECT_EQ(server.ReleaseObject(object), released);
    EXPECT_EQ(server.Show(object, true), released);
    EXPECT_EQ(server.DoVerb(object, 0, true, false), released);
    EXPECT_EQ(server.GetData(object, "Native").status, released);
    // The data is no valid graph either, yet the answer is the handle error: the handle is checked
    // before the data.
    EXPECT_EQ(server.SetData(object, "Native", "x"), released);
    EXPECT_EQ(server.SetTargetDevice(object), released);
    EXPECT_EQ(server.SetBounds(object), released);
    EXPECT_EQ(server.SetObjectColorScheme(object), released);
    EXPECT_FALSE(host.shown);

    // The document after Close: its objects are gone with it.
    ASSERT_EQ(server.GetObject("VexoObject", object), OleStatus::Ok);
    ASSERT_EQ(server.Close(), OleStatus::Ok);
    EXPECT_EQ(server.GetData(object, "Native").status, released);
    EXPECT_EQ(server.Save(), released);
    EXPECT_EQ(server.Close(), released);
    EXPECT_EQ(server.SetHostNames("Writer", "Report"), released);
    EXPECT_EQ(server.SetDocDimensions(0, 100, 100, 0), released);
    EXPECT_EQ(server.GetObject("VexoObject", object), released);
    EXPECT_EQ(server.SetDocColorScheme({}), released);
    EXPECT_EQ(server.ExecuteDocument("[x]"), released);
    // Its Release follows the Close, once.
    EXPECT_EQ(server.ReleaseDocument(), OleStatus::Ok);
    EXPECT_EQ(server.ReleaseDocument(), released);

    // The server after its Release: everything, the document it still held too.
    ASSERT_EQ(server.Create("Again"), OleStatus::Ok);
    ASSERT_EQ(server.GetObject("VexoObject", object), OleStatus::Ok);
    // The server is released while it still holds a document and an object. Both go with it, so
    // the document's own release afterwards finds nothing left.
    EXPECT_EQ(server.Release(), OleStatus::Ok);
    EXPECT_EQ(server.Release(), released);
    EXPECT_EQ(server.Save(), released);
    EXPECT_EQ(server.ReleaseDocument(), released);
    EXPECT_EQ(server.GetData(object, "Native").status, released);
    EXPECT_EQ(server.Exit(), released);
    EXPECT_EQ(server.Create("Again"), released);
    EXPECT_EQ(server.ExecuteServer(), released);
}

TEST_F(EmbeddingServerTest, EveryTeardownOrderReachesTheRelease) {
    // The document released without Close: revoked with its objects, then the
    // class, and the server's own Release is posted.
    ASSERT_TRUE(server.StartServer(3, ""));
    ASSERT_EQ(server.Create("Document1"), OleStatus::Ok);
    int object = 0;
    ASSERT_EQ(server.GetObject("VexoObject", object), OleStatus::Ok);
    EXPECT_EQ(server.ReleaseDocument(), OleStatus::Ok);
    EXPECT_FALSE(server.State().documentRegistered);
    EXPECT_FALSE(server.HasObject(object));
    EXPECT_EQ(bus.documentRevocations, 1);
    EXPECT_EQ(host.revokePosts, 1);
    // The test stands in for the host's message loop and makes the call that `ReleaseDocument`
    // posted.
    server.RevokeServerForRelease();
    EXPECT_EQ(server.State().stage, ServerStage::ClassRevoked);
    EXPECT_EQ(host.releasePosts, 1);
    // Once the class is revoked nothing new is served, but the Release is taken.
    EXPECT_EQ(server.Open(dir / "cubic.vxp"), OleStatus::ErrorHandle);
    EXPECT_EQ(server.Edit("Document2"), OleStatus::ErrorHandle);
    EXPECT_EQ(server.Release(), OleStatus::Ok);
    EXPECT_EQ(host.destroyPosts, 1);

    // Exit alone, and Close then Exit: the window is destroyed.
    for (bool closeFirst : {false, true}) {
        FakeHost fresh(dir);
        FakeBus freshBus;
        EmbeddingServer s(fresh, freshBus);
        ASSERT_TRUE(s.StartServer(3, ""));
        ASSERT_EQ(s.Create("Document1"), OleStatus::Ok);
        if (closeFirst) EXPECT_EQ(s.Close(), OleStatus::Ok);
        // `Exit` has to work with the document still open as well as after a `Close`, and either
        // way the destruction is posted exactly once.
        EXPECT_EQ(s.Exit(), OleStatus::Ok);
        EXPECT_EQ(fresh.destroyPosts, 1) << closeFirst;
    }

    // A Release that came before the posted revocation needs no second one.
    FakeHost fresh(dir);
    EmbeddingServer s(fresh, bus);
    ASSERT_TRUE(s.StartServer(3, ""));
    ASSERT_EQ(s.Create("Document1"), OleStatus::Ok);
    ASSERT_EQ(s.ReleaseDocument(), OleStatus::Ok);
    ASSERT_EQ(s.Release(), OleStatus::Ok);
    // The posted call arrives after the server is gone. It must do nothing, since posting another
    // release would end the server twice.
    s.RevokeServerForRelease();
    EXPECT_EQ(fresh.releasePosts, 0);
}

}  // namespace
}  // namespace vexo
