// Keeping and writing back the external analyses' settings lines.
#include "files/external_analysis_lines.h"

#include "files/field_scanner.h"

namespace vexo {

void WriteExternalAnalysisSettings(const DataEntry& entry, File& file) {
    const auto* block = std::get_if<ExternalBlock>(&entry.analysisBlock);
    // SAVEEXTERNALANALYZE (no window, file, analysisName, block) writes these
    // lines once the extension library's exports are linked; until then the
    // lines read from the file are written back as they were.
    if (!block) {
        WriteLine(file, "%d", 0);
        return;
    }
    WriteLine(file, "%d", static_cast<int>(block->fileLines.size()));
    for (const std::string& line : block->fileLines) WriteLine(file, "%s", line.c_str());
}

void ReadExternalAnalysisSettings(DataEntry& entry, GraphLines& lines, Services& services) {
    // INITEXTERNALANALYZE (window, analysisName, block, no dialog) makes the
    // block here once the exports are linked, and its result -1 means the
    // lines below are read and dropped; each kept line then goes to
    // LOADEXTERNALANALYZE (window, line, index, analysisName, block).
    (void)services;
    if (!std::holds_alternative<ExternalBlock>(entry.analysisBlock)) {
        entry.analysisBlock = ExternalBlock{};
    }
    auto& block = std::get<ExternalBlock>(entry.analysisBlock);
    block.fileLines.clear();
    std::int16_t count = 0;
    ScanValues(lines.Next(), count);
    std::string line;
    for (int i = 0; i < count && lines.Next(line); ++i) block.fileLines.push_back(line);
}

}  // namespace vexo
