// Whole lines of a graph or combined file, read through the line reader:
// line ends removed, over-long lines cut without losing the line order.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "data/line_reader.h"
#include "platform/fixed_text.h"

namespace vexo {

class GraphLines {
  public:
    // The longest line kept; the rest of a longer line is read and dropped, so
    // the next read starts on the next line of the file.
    static constexpr std::size_t kLineLimit = 64 * 1024;

    explicit GraphLines(LineReader& reader) : reader_(reader) {}

    // The next line without its CR LF or LF; false at the end of the file
    // (then `line` is empty).
    bool Next(std::string& line);
    // The next line, empty at the end of the file.
    std::string Next();
    void Skip(int count);
    // The next piece of a line, for copying lines of any length whole: a
    // line longer than kLineLimit comes in several pieces, and `lineEnded`
    // tells whether this piece ends its line (then without its line end).
    // False at the end of the file.
    bool NextPiece(std::string& piece, bool& lineEnded);
    // Reads a text line into `text`, cut to the field at a character boundary;
    // at the end of the file the field keeps its value.
    template <std::size_t N>
    void Text(FixedText<N>& text) {
        std::string line;
        if (Next(line)) text.assign(line);
    }
    // True once a read has met the end of the file.
    bool AtEnd() const { return atEnd_; }

  private:
    LineReader& reader_;
    bool atEnd_ = false;
};

// A line without a trailing LF and then a trailing CR (files from other
// systems may end their lines in LF alone).
std::string_view WithoutLineEnd(std::string_view line);

// The name in a "[name]" line: the text after the first character up to the
// last "]" (names here may hold "]"), the rest of the line without one.
std::string BracketedName(std::string_view line);

}  // namespace vexo
