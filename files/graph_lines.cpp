// Whole-line reading for the graph file readers.
#include "files/graph_lines.h"

namespace vexo {

std::string_view WithoutLineEnd(std::string_view line) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

bool GraphLines::Next(std::string& line) {
    if (!reader_.readLine(line, kLineLimit)) {
        atEnd_ = true;
        line.clear();
        return false;
    }
    // A piece that fills the limit without a line feed is the start of an
    // over-long line: drop the pieces that follow up to its end.
    bool cut = line.size() == kLineLimit && line.back() != '\n';
    std::string rest;
    while (cut && reader_.readLine(rest, kLineLimit)) {
        cut = rest.size() == kLineLimit && rest.back() != '\n';
    }
    line.resize(WithoutLineEnd(line).size());
    return true;
}

bool GraphLines::NextPiece(std::string& piece, bool& lineEnded) {
    lineEnded = true;
    if (!reader_.readLine(piece, kLineLimit)) {
        atEnd_ = true;
        piece.clear();
        return false;
    }
    lineEnded = piece.size() < kLineLimit || piece.back() == '\n';
    if (lineEnded) piece.resize(WithoutLineEnd(piece).size());
    return true;
}

std::string GraphLines::Next() {
    std::string line;
    Next(line);
    return line;
}

void GraphLines::Skip(int count) {
    std::string line;
    for (int i = 0; i < count; ++i) Next(line);
}

std::string BracketedName(std::string_view line) {
    if (line.empty()) return {};
    line.remove_prefix(1);
    return std::string(line.substr(0, line.rfind(']')));
}

}  // namespace vexo
