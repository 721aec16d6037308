// Reading the first lines of a data file for the data-entry dialog's list.
#include "dialogs/file_head.h"

#include <utility>

#include "data/data_file.h"
#include "data/line_reader.h"
#include "platform/fixed_text.h"

namespace vexo {
namespace {

constexpr std::size_t kHeadLines = 6;
constexpr std::size_t kHeadPiece = 80;  // bytes read per list line
constexpr std::size_t kHeadShown = 60;  // bytes shown of each

// A list line: the piece without its line end, cut at 60 bytes.
std::string ShownPiece(std::string piece) {
    while (!piece.empty() && (piece.back() == '\n' || piece.back() == '\r')) piece.pop_back();
    piece.resize(CharBoundaryPrefix(piece, kHeadShown));
    return piece;
}

}  // namespace

std::vector<std::string> ReadFileHead(std::string_view recordPath) {
    std::vector<std::string> lines;
    const int fd = OpenDataFile(recordPath);
    if (fd < 0) return lines;
    LineReader reader(fd);
    std::string piece;
    while (lines.size() < kHeadLines) {
        if (!reader.readLine(piece, kHeadPiece)) {
            lines.emplace_back("EOF");
            break;
        }
        lines.push_back(ShownPiece(std::move(piece)));
    }
    return lines;
}

}  // namespace vexo
