// Fuzzes what the axis and data-entry dialogs read: the first lines of a data
// file for the content list, and every kind of edit-field text stored back
// into the records (numbers, millimetres, label counts, expressions).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "dialogs/axis_tick_dialogs.h"
#include "dialogs/entry_dialog.h"
#include "dialogs/millimetre_text.h"
#include "dialogs/number_fields.h"
#include "dialogs/reading_details_dialog.h"
#include "platform/scripted_services.h"

namespace {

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
    if (vexo::ReadMillimetreText(vexo::MillimetreText(units)) != units) std::abort();
    (void)vexo::ReadDialogNumber(text);
    (void)vexo::ReadDialogInteger(text, true);
    (void)vexo::ReadDialogInteger(text, false);
    if (vexo::ReadLabelCount(text) < -1 || vexo::ReadFirstLabel(text) < 0 ||
        vexo::ReadLabelInterval(text) < 1)
        std::abort();

    vexo::ScriptedServices services;
    vexo::DataEntry entry;
    vexo::EntryDialog dialog(services, entry, 0);
    dialog.Fill(entry);
    for (int control : {vexo::kEntryMarkerSize, vexo::kEntryLineWidth, vexo::kEntryLinePitch,
                        vexo::kEntryXTransform})
        dialog.SetText(control, text);
    dialog.yTransform = text;  // past the field's limit too
    dialog.Store();
    if (entry.yTransform.size() > vexo::kExpressionLimit) std::abort();

    vexo::ReadingDetailsDialog details;
    details.Fill(entry);
    details.skipLines = details.maxLines = details.barBase = text;
    details.Store(entry);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CheckHead(bytes);
    CheckFields(bytes.substr(0, 400));
    return 0;
}
