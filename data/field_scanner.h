// Reading several numeric fields of one data line in a single walk; inline,
// since the column reader runs it for every line of every data file.
#pragma once

#include <cstddef>
#include <string_view>

#include "data/data_values.h"
#include "data/field_parser.h"

namespace vexo {

namespace field_walk {

enum ByteClass : unsigned char { kOther, kSpace, kComma, kEnd };

struct ByteClasses {
    ByteClass table[256];
    constexpr ByteClasses() : table{} {
        table[static_cast<unsigned char>(' ')] = kSpace;
        table[static_cast<unsigned char>(',')] = kComma;
        table[static_cast<unsigned char>('\r')] = kEnd;
        table[static_cast<unsigned char>('\n')] = kEnd;
        table[0] = kEnd;
    }
};
inline constexpr ByteClasses kClasses;

// The class of byte i of the line; the end of the view is a line end.
inline ByteClass ClassAt(std::string_view line, std::size_t i) {
    return i < line.size() ? kClasses.table[static_cast<unsigned char>(line[i])] : kEnd;
}

// From offset i, inside field `current` with no gap seen yet when `midField`,
// else at the start of field `current`, to the start of field `field`.
// Returns npos when the line ends first.
inline std::size_t SkipToField(std::string_view line, std::size_t i, int current, int field,
                               bool midField) {
    for (int counter = current; counter < field; ++counter) {
        if (!midField) {
            while (ClassAt(line, i) == kSpace) ++i;
            if (ClassAt(line, i) == kEnd) return std::string_view::npos;
        }
        midField = false;
        bool gap = false;
        for (;;) {
            ByteClass c = ClassAt(line, i);
            if (c == kEnd) return std::string_view::npos;
            if (c == kSpace) {
                gap = true;
            } else if (c == kComma) {
                ++i;
                break;
            } else if (gap) {
                break;
            }
            ++i;
        }
    }
    return i;
}

// The number at the start of a field (after its leading spaces); `end` is the
// offset just past the number's text.
inline ParsedNumber NumberAt(std::string_view line, std::size_t i, std::size_t& end) {
    end = i;
    while (ClassAt(line, i) == kSpace) ++i;
    if (ClassAt(line, i) == kEnd) return {};
    char c = line[i];
    if (c == '=') {
        end = i + 1;
        return {true, MISSING_VALUE};
    }
    if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.')) return {};
    // The conversion stops at the first byte that cannot continue the number,
    // so CR, LF and NUL end it as any other byte would.
    std::size_t used = 0;
    double value = ConvertDecimalPrefix(line.substr(i), used);
    end = i + used;
    return {true, value};
}

}  // namespace field_walk

// Reads numeric fields of one normalised line as ParseNumberField does,
// without walking the line from its start again for a field that comes after
// the last one read. The line must outlive the scanner.
class FieldScanner {
  public:
    explicit FieldScanner(std::string_view line) : line_(line) {}

    ParsedNumber Parse(int field) {
        std::size_t end = 0;
        return Parse(field, end);
    }
    // The same, with the offset just past the number's text in `end`.
    ParsedNumber Parse(int field, std::size_t& end) {
        using namespace field_walk;
        bool fromLast = lastOk_ && field > lastField_;
        std::size_t i = fromLast ? SkipToField(line_, lastEnd_, lastField_, field, true)
                                 : SkipToField(line_, 0, 0, field, false);
        ParsedNumber number{};
        end = 0;
        if (i != std::string_view::npos) number = NumberAt(line_, i, end);
        lastOk_ = number.ok;
        lastField_ = field;
        lastEnd_ = end;
        return number;
    }

  private:
    std::string_view line_;
    bool lastOk_ = false;  // the last field read was a number ending at lastEnd_
    int lastField_ = 0;
    std::size_t lastEnd_ = 0;
};

}  // namespace vexo
