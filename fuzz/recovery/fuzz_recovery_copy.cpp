// Offers arbitrary bytes as the recovery copy of an ended run, with an index
// naming a data file that is gone, and restores it into a graph set: nothing
// may crash, the set keeps 1 … 10 graphs, and nothing is written outside the
// temporary directory but the recovery folder itself.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "dialogs/recovery_dialog.h"
#include "fuzz/fuzz_directory.h"
#include "fuzz/fuzz_graph_set.h"
#include "recovery/recovery_keeper.h"
#include "recovery/recovery_restore.h"

namespace {

constexpr vexo::ProcessIdentity kEnded{999999999, 1};

void WriteFile(const std::string& path, const void* data, std::size_t size) {
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& scratch = vexo::fuzz::ScratchDirectory("recovery");
    const std::string temp = vexo::fuzz::TemporaryDirectoryIn(scratch);
    const std::string folder = temp + "/recovery";
    std::filesystem::create_directory(folder);
    vexo::RecoveryIndex index;
    index.writer = kEnded;
    index.fileName = temp + "/graph.vxp";
    index.dataFiles = {{0, temp + "/gone.dat"}, {1, "/nonexistent/b.dat"}};
    index.graFiles = {{0, temp + "/gone.gra"}};
    const std::string base = folder + "/" + vexo::CopyBaseName(kEnded, 0);
    const std::string indexText = vexo::FormatRecoveryIndex(index);
    WriteFile(base + ".idx", indexText.data(), indexText.size());
    WriteFile(base + ".vxa", data, size);
    {
        vexo::fuzz::FuzzGraphSet instance(temp + "/extracted");
        std::filesystem::create_directory(temp + "/extracted");
        vexo::GraphSet& set = instance.set;
        set.tempDirectory = temp + "/extracted/";
        set.AddGraph();
        instance.services.dialogScripts.push_back([](vexo::DialogModel& model) {
            dynamic_cast<vexo::RecoveryDialog&>(model).choice = vexo::RecoveryChoice::Restore;
            return vexo::DialogEnding::Ok;
        });
        vexo::RecoveryKeeper keeper(set, folder, 30);
        vexo::OfferRecoveryCopies(keeper, set, instance.services);
        if (set.Count() < 1 || set.Count() > vexo::kMaxGraphs) __builtin_trap();
    }
    vexo::fuzz::CheckNothingBesideTemporaryDirectory(scratch);
    return 0;
}
