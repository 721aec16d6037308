// Writing and reading the external analyses' settings lines through the
// extension library.
#include "files/external_analysis_lines.h"

#include "ext/vexoext_block.h"
#include "files/field_scanner.h"

namespace vexo {
namespace {

int WriteToFile(void* context, const char* bytes, std::size_t size) {
    return static_cast<File*>(context)->Write(bytes, size) ? 1 : 0;
}

}  // namespace

void WriteExternalAnalysisSettings(const DataEntry& entry, File& file) {
    const auto* block = std::get_if<ExternalBlock>(&entry.analysisBlock);
    if (!block || block->bytes.empty()) {
        WriteLine(file, "%d", 0);
        return;
    }
    // The library takes a writable handle; writing only reads the bytes.
    std::vector<std::uint8_t> bytes = block->bytes;
    VexoExtWriter writer{&file, &WriteToFile};
    SAVEEXTERNALANALYZE(nullptr, &writer, entry.analysisName.c_str(), ExternalBlockHandle(bytes));
}

void ReadExternalAnalysisSettings(DataEntry& entry, GraphLines& lines, Services& services) {
    // Without the dialog the library shows nothing, so it needs no window.
    (void)services;
    if (!std::holds_alternative<ExternalBlock>(entry.analysisBlock))
        entry.analysisBlock = ExternalBlock{};
    auto& block = std::get<ExternalBlock>(entry.analysisBlock);
    const char* name = entry.analysisName.c_str();
    int known = InitExternalAnalysis(nullptr, name, block.bytes, nullptr, 1, nullptr);
    std::int16_t count = 0;
    ScanValues(lines.Next(), count);
    std::string line;
    for (int i = 0; i < count && lines.Next(line); ++i) {
        if (known >= 0)
            LOADEXTERNALANALYZE(nullptr, line.c_str(), i, name, ExternalBlockHandle(block.bytes));
    }
}

}  // namespace vexo
