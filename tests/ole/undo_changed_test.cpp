// An undo or a redo of a served document's graph is a change the client hears of.
#include "ole/embedding_server.h"

#include <gtest/gtest.h>

#include "tests/ole/embedding_fakes.h"

namespace vexo {
namespace {

TEST(ServedUndo, UndoAndRedoEachTellTheClientOfAChange) {
    testing::TempDirectory dir;
    testing::FakeHost host(dir);
    testing::FakeBus bus;
    EmbeddingServer server(host, bus);
    host.set.AddGraph();
    ASSERT_TRUE(server.StartServer(4, "/x/a.vxp"));
    server.MarkGraphsSeen();
    {
        ChangeScope step(host.set.History(), "グラフの拡大/縮小");
        host.set.Current()->magnification = 150;
    }
    server.CheckForChanges();
    ASSERT_EQ(bus.changed, 1);

    host.set.History().Undo();
    server.CheckForChanges();
    EXPECT_EQ(bus.changed, 2);
    EXPECT_FALSE(server.State().documentSaved);
    host.set.History().Redo();
    server.CheckForChanges();
    EXPECT_EQ(bus.changed, 3);
}

}  // namespace
}  // namespace vexo
