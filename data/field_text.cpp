// Reading the raw text of one field of one line of a data file.
#include "data/field_text.h"

#include "data/data_file.h"
#include "data/line_reader.h"

namespace vexo {

namespace {

constexpr std::size_t kFieldLineBufferSize = 1024;

bool IsLineEnd(std::string_view line, std::size_t i) {
    return i >= line.size() || line[i] == '\r' || line[i] == '\n' || line[i] == '\0';
}
bool EndsText(char c) {
    return c == ' ' || c == ',' || c == '\t';
}

// The offset of field `field` in `line`, or nullopt when the line ends first.
std::optional<std::size_t> FieldStart(std::string_view line, int field) {
    std::size_t i = 0;
    for (int counter = 0; counter < field; ++counter) {
        while (i < line.size() && line[i] == ' ') ++i;
        while (!IsLineEnd(line, i) && !EndsText(line[i])) ++i;
        if (IsLineEnd(line, i)) return std::nullopt;
        if (line[i] != ' ') ++i;  // a comma or TAB ends the field; spaces are skipped next
    }
    return i;
}

}  // namespace

std::optional<std::string> ReadFieldText(std::string_view fileName, int lineIndex, int fieldIndex) {
    if (lineIndex < 0) return std::nullopt;
    int fd = OpenDataFile(fileName);
    if (fd < 0) return std::nullopt;
    LineReader reader(fd);
    char buffer[kFieldLineBufferSize];
    std::optional<std::size_t> length;
    for (int k = 0; k <= lineIndex; ++k) {
        length = reader.readLine(buffer, sizeof buffer);
        if (!length) return std::nullopt;
    }
    std::string_view line(buffer, *length);
    std::size_t end = 0;
    if (fieldIndex < 0) {
        line = line.substr(0, line.find('\0'));
        if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
        return std::string(line);
    }
    std::optional<std::size_t> start = FieldStart(line, fieldIndex);
    if (!start) return std::nullopt;
    std::size_t i = *start;
    while (i < line.size() && line[i] == ' ') ++i;
    end = i;
    while (!IsLineEnd(line, end) && !EndsText(line[end])) ++end;
    return std::string(line.substr(i, end - i));
}

}  // namespace vexo
