// Fuzzes what the axis and data-entry dialogs read: the first lines of a data
// file for the content list, and the edit-field texts stored back into the
// records (numbers, millimetres, label counts, reading details).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dialogs/axis_tick_dialogs.h"
#include "dialogs/file_head.h"
#include "platform/millimetre_text.h"
#include "platform/dialog_numbers.h"
#include "dialogs/reading_details_dialog.h"

namespace {

// Uses each input twice: whole, as a file whose head is read, and its first 400 bytes as the text
// typed into edit fields. The dialogs are filled from a fresh record before that text replaces
// some of their fields and is stored back. A result outside its range, or a length that changes
// when formatted and read again, aborts.
const std::string& ScratchFile() {
    static const std::string path = [] {
        char pattern[] = "/tmp/fuzz-dialog-head-XXXXXX";
        const int fd = ::mkstemp(pattern);
        if (fd >= 0) ::close(fd);
        return std::string(pattern);
    }();
    return path;
}

void CheckHead(const std::string& bytes) {
    if (FILE* file = std::fopen(ScratchFile().c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    for (const std::string& line : vexo::ReadFileHead(ScratchFile()))
        if (line.size() > 60) std::abort();
}

void CheckFields(const std::string& text) {
    const std::int16_t units = vexo::ReadMillimetreText(text);
    // The typed text need not survive the first reading, but the units taken from it must come
    // back exactly.
    if (vexo::ReadMillimetreText(vexo::MillimetreText(units)) != units) std::abort();
    (void)vexo::ReadDialogNumber(text);
    (void)vexo::ReadDialogInteger(text, true);
    (void)vexo::ReadDialogInteger(text, false);
    // The lower bounds differ: -1 is a legal label count, 0 a legal first label, and an interval
    // starts at 1.
    if (vexo::ReadLabelCount(text) < -1 || vexo::ReadFirstLabel(text) < 0 ||
        vexo::ReadLabelInterval(text) < 1)
        std::abort();

    vexo::DataEntry entry;
    vexo::ReadingDetailsDialog details;
    // Fill comes first, since it would otherwise replace the fuzzed texts.
    details.Fill(entry);
    details.skipLines = details.maxLines = details.barBase = text;
    details.Store(entry);

    vexo::Graph graph;
    vexo::TickLabelsDialog labels;
    labels.Fill(graph, vexo::kAxisX);
    labels.shiftX = labels.firstLabel = labels.labelCount = labels.labelInterval = text;
    labels.Store(graph, vexo::kAxisX);
    // Checks the interval that reached the graph, not just what the reader returned.
    if (graph.axes[vexo::kAxisX].labelInterval < 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CheckHead(bytes);
    // A shorter input is taken whole, and an empty one gives an empty text.
    CheckFields(bytes.substr(0, 400));
    return 0;
}
