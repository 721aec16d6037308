// Reading the numbers of one line of a graph file the way the format was
// always read: values in order, separated by white space, each conversion
// stopping at the first value that does not convert. Never depends on the locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vexo {

// Walks a line value by value. Each Scan* call skips white space, converts
// the next value and returns true, or returns false (and converts nothing
// more) when the value is missing or malformed.
class FieldScanner {
  public:
    explicit FieldScanner(std::string_view line) : rest_(line) {}

    // "%d" into a 16-bit field: out-of-range values wrap as a 16-bit store would.
    bool Scan(std::int16_t& value);
    // "%u" into an unsigned 16-bit field.
    bool Scan(std::uint16_t& value);
    // "%d" into a byte field (the font record's byte fields).
    bool Scan(std::uint8_t& value);
    // "%ld": colours are written as signed 32-bit values.
    bool Scan(std::uint32_t& value);
    bool Scan(std::int32_t& value);
    // "%lf".
    bool Scan(double& value);
    // "%s": one word of non-blank bytes.
    bool ScanWord(std::string& word);

    // The number of values converted so far.
    int count() const { return count_; }
    // What is left of the line after the last conversion.
    std::string_view rest() const { return rest_; }

  private:
    bool ScanInteger(std::int64_t& value);
    std::string_view rest_;
    int count_ = 0;
    bool failed_ = false;
};

// Converts the values of `line` into `targets` in order and returns the
// number converted; targets after the first failure keep their values.
template <typename... T>
int ScanValues(std::string_view line, T&... targets) {
    FieldScanner scanner(line);
    (scanner.Scan(targets) && ...);
    return scanner.count();
}

}  // namespace vexo
