// Drives the embedding server with any sequence of client calls, as the bus
// hands them over, with arguments taken from the input: nothing may crash,
// at most 64 objects are held, and once the server answered its Release
// every later call answers ErrorHandle. Files the calls name are looked up
// in the process's scratch folder only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/fuzz_directory.h"
#include "fuzz/fuzz_graph_set.h"
#include "ole/embedding_server.h"

namespace {

using vexo::OleStatus;

// A main window that does what is asked at once and draws nothing.
class Host final : public vexo::EmbeddingHost {
  public:
    // The set starts with one graph, so the server has a document to work on from the first call.
    explicit Host(const std::string& folder) : graphs(folder), folder_(folder) {
        graphs.set.AddGraph();
    }
    vexo::GraphSet& Graphs() override { return graphs.set; }
    vexo::Services& Messages() override { return graphs.services; }
    std::string TemporaryDirectory() override { return folder_; }
    bool WindowExists() override { return true; }
    void ShowWindow(bool) override {}
    void HideWindow() override {}
    void SetTitle(const std::string&) override {}
    void GrayOleUpdate(bool) override {}
    // Only notes the request, as a real window would queue it; case 19 of Call carries it out
    // later. The flag is not cleared afterwards, so the step can be run again.
    void PostRevokeServer() override { revokePosted = true; }
    void PostDestroyWindow() override {}
    void PostResize(int width, int height) override {
        // Checks the server rather than the host: whatever dimensions a client sends, a posted
        // size must lie within 1 to 32767.
        if (width < 1 || height < 1 || width > 32767 || height > 32767) __builtin_trap();
    }
    void PostReleaseServer() override { releasePosted = true; }
    bool OpenDocumentFile(const std::string& path) override {
        return graphs.set.LoadGraphFile(path, true) == 1;
    }
    int ScreenDpiX() override { return 96; }
    int ScreenDpiY() override { return 96; }
    void DrawColourSwatches(const std::vector<vexo::Colour>& colours) override {
        // A client may pass up to 255 colours in case 12 of Call, yet no more than 64 may arrive
        // here.
        if (colours.size() > 64) __builtin_trap();
    }
    std::optional<std::string> RenderPicture(vexo::OleFormat) override { return "picture"; }

    vexo::fuzz::FuzzGraphSet graphs;
    bool revokePosted = false;
    bool releasePosted = false;

  private:
    std::string folder_;
};

// A bus that always carries the call.
class Bus final : public vexo::EmbeddingBus {
  public:
    // Success from every registration call means the server's paths for a refusing bus are not
    // exercised here; the notifications go nowhere.
    OleStatus RegisterServer() override { return OleStatus::Ok; }
    void RepairRegistration() override {}
    OleStatus RevokeServer() override { return OleStatus::Ok; }
    OleStatus RegisterDocument(const std::string&) override { return OleStatus::Ok; }
    OleStatus RevokeDocument() override { return OleStatus::Ok; }
    OleStatus NotifySaved() override { return OleStatus::Ok; }
    void NotifyRenamed(const std::string&) override {}
    void NotifyReverted() override {}
    void NotifyChanged() override {}
    void NotifyReleased() override {}
};

// The input read as a sequence of small values and short texts.
class Reader {
  public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool More() const { return at_ < size_; }
    // Past the end of the input this yields 0, so a call begun with the last bytes still gets all
    // its arguments.
    int Byte() { return at_ < size_ ? data_[at_++] : 0; }
    // Takes three bytes and multiplies a signed 16-bit value by 1 to 4, giving -131072 to 131068,
    // so that dimensions beyond 16 bits are tried as well.
    int Int() { return static_cast<std::int16_t>(Byte() << 8 | Byte()) * (Byte() % 4 + 1); }
    std::string Text() {
        std::string text;
        // At most 23 bytes of any value, fewer when the input ends: a length byte of 50 asks for
        // 50 % 24 = 2.
        for (int n = Byte() % 24; n > 0 && More(); --n) text.push_back(static_cast<char>(Byte()));
        return text;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Call picks from this table with % 8, so its size and that divisor must change together; a
// shorter table would be read past its end.
constexpr const char* kFormats[] = {"Native",        "OwnerLink", "CF_METAFILEPICT", "ObjectLink",
                                    "image/svg+xml", "image/png", "application/pdf", "Bitmap"};

// One call chosen by the input; its status.
OleStatus Call(vexo::EmbeddingServer& server, Host& host, Reader& in, const std::string& folder,
               std::vector<int>& objects) {
    // Chosen before the kind of call, so every call spends a byte on it, even one that needs no
    // object. Until GetObject has succeeded, the raw byte serves as the number, which tries
    // objects that were not handed out. Numbers stay in the list after ReleaseObject, so released
    // objects are called again too.
    const int object = objects.empty() ? in.Byte() : objects[in.Byte() % objects.size()];
    // The remainders 0 to 20 have their own case and 21 falls to the default. A new case needs a
    // larger divisor to be reached.
    switch (in.Byte() % 22) {
        case 0:
            return server.Open(folder + "/" + in.Text());
        case 1:
            return server.Create(in.Text());
        case 2:
            return server.CreateFromTemplate(in.Text(), folder + "/" + in.Text());
        case 3:
            return server.Edit(in.Text());
        case 4:
            return server.Exit();
        case 5:
            return server.Release();
        case 6:
            return server.Save();
        case 7:
            return server.Close();
        case 8:
            return server.SetHostNames(in.Text(), in.Text());
        case 9:
            return server.SetDocDimensions(in.Int(), in.Int(), in.Int(), in.Int());
        case 10: {
            int handedOut = 0;
            const OleStatus status = server.GetObject(in.Text(), handedOut);
            if (status == OleStatus::Ok) objects.push_back(handedOut);
            return status;
        }
        case 11:
            return server.ReleaseDocument();
        case 12:
            return server.SetDocColorScheme(std::vector<vexo::Colour>(in.Byte(), 0xFF));
        case 13:
            return server.ExecuteDocument(in.Text());
        case 14:
            return server.ReleaseObject(object);
        case 15:
            return server.DoVerb(object, in.Byte(), in.Byte() & 1, in.Byte() & 1);
        case 16:
            return server.GetData(object, kFormats[in.Byte() % 8]).status;
        case 17:
            return server.SetData(object, kFormats[in.Byte() % 8], in.Text());
        case 18:
            return server.Show(object, in.Byte() & 1);
        case 19:
            // The posted steps run when the main window gets to them.
            if (host.revokePosted) server.RevokeServerForRelease();
            if (host.releasePosted) server.Release();
            // The status is derived from the server's state, so that the check in the entry
            // function, ErrorHandle for every call after release, also holds for steps that are
            // not client calls.
            return server.State().released ? OleStatus::ErrorHandle : OleStatus::Ok;
        case 20:
            server.ClientGone();
            return server.State().released ? OleStatus::ErrorHandle : OleStatus::Ok;
        default:
            return server.SetBounds(object);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& folder = vexo::fuzz::ScratchDirectory("server");
    Host host(folder);
    Bus bus;
    // Host and bus are declared before the server, so they are destroyed after it and outlive the
    // references passed to it.
    vexo::EmbeddingServer server(host, bus);
    Reader in(data, size);
    // The first byte selects one of five start modes, 0 to 4; a start that is refused ends the
    // run.
    if (!server.StartServer(in.Byte() % 5, folder + "/start.vxp")) return 0;
    std::vector<int> objects;
    // The limit of 64 calls keeps a long input from making a single run slow.
    for (int calls = 0; in.More() && calls < 64; ++calls) {
        // Taken before the call, because the call that brings about the release may still answer
        // with another status; only the ones after it must give ErrorHandle.
        const bool releasedBefore = server.State().released;
        const OleStatus status = Call(server, host, in, folder, objects);
        if (releasedBefore && status != OleStatus::ErrorHandle) __builtin_trap();
        if (server.State().objects.size() > 64) __builtin_trap();
    }
    return 0;
}
