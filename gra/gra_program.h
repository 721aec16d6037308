// The commands of a GRA file as the player takes them: decoded from a line,
// kept packed in memory (a file parsed once for many plays), or read from the
// file as a play goes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexo {

class LineReader;

// One command: its letter, its integer parameters and, for S and K, its text.
struct GraCommand {
    char letter = 0;
    std::span<const int> values;  // as ScanGraParameters reads them
    std::string_view text;        // S and K: GraCommandText of the line

    // The i-th parameter, 0 when the line did not reach it.
    int Value(std::size_t i) const { return i < values.size() ? values[i] : 0; }
};

// Decodes one line; `values` receives its parameters and must outlive the use
// of `command`. False for an empty line and for a letter the player ignores.
bool DecodeGraLine(std::string_view line, std::vector<int>& values, GraCommand& command);

// The header rule: the first line must contain "Plotek GRA file" (false
// otherwise); the second line is read and skipped.
bool ReadGraHeader(LineReader& reader);

// A pen of at least this many GRA units is wide enough for the look ahead to
// consider its lines and dots: a narrower one hardly covers a whole picture.
constexpr int kWideGraPen = 1000;

// Chooses the commands a look ahead for covering shapes needs: V and A, the
// filled B, C (q < 6) and D, and L and P while the pen is wide.
class GraLookAheadChoice {
  public:
    // False when a line starting with `letter` need not even be decoded.
    bool MayWant(char letter) const;
    // Whether `command` is wanted; follows the pen's width.
    bool Wants(const GraCommand& command);

  private:
    bool widePen_ = false;
};

// The commands of a file after its header, parsed once and kept packed: the
// letters, one array of all parameters and one of all texts.
class GraProgram {
  public:
    void Append(const GraCommand& command);
    std::size_t Size() const { return entries_.size(); }
    GraCommand At(std::size_t i) const;
    // The indexes of the commands GraLookAheadChoice wants, in order.
    std::span<const std::uint32_t> LookAheadIndexes() const { return lookAhead_; }
    // The memory the program holds, in bytes.
    std::size_t Bytes() const;
    void ShrinkToFit();

  private:
    struct Entry {
        std::uint32_t first;  // into values_, or into texts_ for S and K
        std::uint16_t count;
        char letter;
    };
    std::vector<Entry> entries_;
    std::vector<int> values_;
    std::string texts_;
    std::vector<std::uint32_t> lookAhead_;
    GraLookAheadChoice choice_;
};

// Reads the commands of `reader` (after the header) into `program`.
void ParseGraCommands(LineReader& reader, GraProgram& program);

// Where a play takes its commands from, in order. A source that can start again
// lets the player look ahead before it draws.
class GraCommandSource {
  public:
    virtual ~GraCommandSource() = default;
    // The next command; false at the end. The command stays valid until the next call.
    virtual bool Next(GraCommand& command) = 0;
    // Starts again at the first command; false (and nothing changed) when the
    // source cannot.
    virtual bool Rewind() = 0;
    // For a look ahead: the next command GraLookAheadChoice wants, and its
    // index among all the commands Next gives; false at the end.
    virtual bool NextLookAhead(GraCommand& command, std::size_t& index) = 0;
};

// A program in memory.
class GraProgramSource final : public GraCommandSource {
  public:
    explicit GraProgramSource(const GraProgram& program) : program_(program) {}
    bool Next(GraCommand& command) override;
    bool Rewind() override;
    bool NextLookAhead(GraCommand& command, std::size_t& index) override;

  private:
    const GraProgram& program_;
    std::size_t next_ = 0;
    std::size_t nextViewOrFill_ = 0;
};

// The lines of a reader positioned after the header, read once.
class GraLineSource final : public GraCommandSource {
  public:
    explicit GraLineSource(LineReader& reader) : reader_(reader) {}
    bool Next(GraCommand& command) override;
    bool Rewind() override { return false; }
    bool NextLookAhead(GraCommand& command, std::size_t& index) override;

  private:
    LineReader& reader_;
    std::vector<int> values_;
    std::size_t count_ = 0;
    GraLookAheadChoice choice_;
};

// A GRA file read line by line as the play goes, from the start again on a
// rewind: a file too large to keep parsed in memory.
class GraFileSource final : public GraCommandSource {
  public:
    // Takes ownership of `fd`, a regular file opened for reading whose header
    // has been checked.
    explicit GraFileSource(int fd);
    ~GraFileSource() override;
    GraFileSource(const GraFileSource&) = delete;
    GraFileSource& operator=(const GraFileSource&) = delete;
    bool Next(GraCommand& command) override;
    bool Rewind() override;
    bool NextLookAhead(GraCommand& command, std::size_t& index) override;

  private:
    int fd_;
    std::unique_ptr<LineReader> reader_;
    std::vector<int> values_;
    std::size_t count_ = 0;
    GraLookAheadChoice choice_;
};

}  // namespace vexo
