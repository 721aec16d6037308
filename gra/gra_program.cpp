// Decoding GRA lines, the packed program and the three command sources.
#include "gra/gra_program.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "data/line_reader.h"
#include "gra/gra_command.h"

namespace vexo {

namespace {

// Turns GRA lines into commands and hands them out through three sources: a packed program, a
// reader consumed once, and a file that can be started again. Next and NextLookAhead pass over the
// same ignored lines, so an index from the look ahead names the same command in a play from the
// start. Decoded commands are views into a line, a reused vector or the program's arrays, not
// copies.
constexpr std::string_view kGraHeader = "Plotek GRA file";

// A polygon line holds at most this many numbers (n, fill and the points).
constexpr std::size_t kMaxParameters = kGraLineLimit / 2 + 2;

// The letters the player acts on; the others are ignored.
constexpr std::string_view kGraLetters = "ABCDFKLMNOPSTV";

bool IsTextCommand(char letter) {
    return letter == 'S' || letter == 'K';
}

std::optional<std::string_view> NextLine(LineReader& reader) {
    const std::optional<std::span<char>> line = reader.readLineInPlace(kGraLineLimit);
    if (!line) return std::nullopt;
    return std::string_view(line->data(), line->size());
}

// The commands of `reader` as Next counts them, only the lines `choice` may
// want decoded.
bool NextLookAheadLine(LineReader& reader, std::vector<int>& values, std::size_t& count,
                       GraLookAheadChoice& choice, GraCommand& command, std::size_t& index) {
    while (const std::optional<std::string_view> line = NextLine(reader)) {
        if (line->empty() || kGraLetters.find(line->front()) == std::string_view::npos) continue;
        // Counted before the choice is made, so skipped commands keep their place: for the lines
        // A, F, V the V gets index 2 although F was never decoded.
        const std::size_t at = count++;
        if (!choice.MayWant(line->front())) continue;
        DecodeGraLine(*line, values, command);
        if (!choice.Wants(command)) continue;
        index = at;
        return true;
    }
    return false;
}

}  // namespace

bool DecodeGraLine(std::string_view line, std::vector<int>& values, GraCommand& command) {
    if (line.empty() || kGraLetters.find(line[0]) == std::string_view::npos) return false;
    command.letter = line[0];
    command.text = {};
    if (IsTextCommand(command.letter)) {
        // Drops the previous command's numbers, so that Value gives 0 for a text command.
        values.clear();
        command.text = GraCommandText(line);
    } else {
        ScanGraParameters(line, command.letter == 'D' ? kMaxParameters : 9, values);
    }
    // Set only after the scan, because filling the vector may move its storage and leave an
    // earlier span dangling.
    command.values = values;
    return true;
}

// Must let through each letter Wants could accept, and A whatever the pen, since a skipped A would
// leave widePen_ stale.
bool GraLookAheadChoice::MayWant(char letter) const {
    switch (letter) {
        case 'V':
        case 'A':
        case 'B':
        case 'C':
        case 'D':
            return true;
        case 'L':
        case 'P':
            return widePen_;
        default:
            return false;
    }
}

bool GraLookAheadChoice::Wants(const GraCommand& c) {
    switch (c.letter) {
        case 'A':
            // Widened first because the absolute value of the smallest int does not fit an int.
            // The sign is ignored: -1200 gives 1200, which reaches kWideGraPen, so L and P are
            // wanted until another A narrows the pen.
            widePen_ = std::abs(static_cast<long long>(c.Value(2))) >= kWideGraPen;
            return true;
        case 'V':
            return true;
        case 'B':
            return c.Value(5) == 1;
        case 'C':
            // A parameter missing from the line reads as 0, so a C with only four numbers is not
            // wanted.
            return c.Value(0) < 6 && c.Value(4) == 1;
        case 'D':
            return c.Value(1) == 1;
        case 'L':
        case 'P':
            return widePen_;
        default:
            return false;
    }
}

bool ReadGraHeader(LineReader& reader) {
    const std::optional<std::string_view> first = NextLine(reader);
    if (!first || first->find(kGraHeader) == std::string_view::npos) return false;
    // The result is ignored: a file that ends after its first line passes and simply has no
    // commands.
    NextLine(reader);
    return true;
}

void GraProgram::Append(const GraCommand& command) {
    Entry entry{};
    entry.letter = command.letter;
    if (IsTextCommand(command.letter)) {
        entry.first = static_cast<std::uint32_t>(texts_.size());
        entry.count = static_cast<std::uint16_t>(command.text.size());
        texts_.append(command.text);
    } else {
        entry.first = static_cast<std::uint32_t>(values_.size());
        entry.count = static_cast<std::uint16_t>(command.values.size());
        values_.insert(values_.end(), command.values.begin(), command.values.end());
    }
    // The size before the push is this command's own index. The choice remembers the pen, so
    // commands must be appended in file order.
    if (choice_.Wants(command)) lookAhead_.push_back(static_cast<std::uint32_t>(entries_.size()));
    entries_.push_back(entry);
}

// The views point into the program's arrays, so a later Append invalidates them; i must be below
// Size().
GraCommand GraProgram::At(std::size_t i) const {
    const Entry& entry = entries_[i];
    GraCommand command;
    command.letter = entry.letter;
    if (IsTextCommand(entry.letter)) {
        command.text = std::string_view(texts_).substr(entry.first, entry.count);
    } else {
        command.values = std::span<const int>(values_).subspan(entry.first, entry.count);
    }
    return command;
}

std::size_t GraProgram::Bytes() const {
    return sizeof(*this) + entries_.capacity() * sizeof(Entry) + values_.capacity() * sizeof(int) +
           texts_.capacity() + lookAhead_.capacity() * sizeof(std::uint32_t);
}

void GraProgram::ShrinkToFit() {
    entries_.shrink_to_fit();
    values_.shrink_to_fit();
    texts_.shrink_to_fit();
    lookAhead_.shrink_to_fit();
}

void ParseGraCommands(LineReader& reader, GraProgram& program) {
    GraLineSource source(reader);
    GraCommand command;
    while (source.Next(command)) program.Append(command);
    program.ShrinkToFit();
}

bool GraProgramSource::Next(GraCommand& command) {
    if (next_ >= program_.Size()) return false;
    command = program_.At(next_++);
    return true;
}

bool GraProgramSource::Rewind() {
    // The two cursors are independent, so a look ahead here does not move the play's position.
    next_ = 0;
    nextViewOrFill_ = 0;
    return true;
}

bool GraProgramSource::NextLookAhead(GraCommand& command, std::size_t& index) {
    const std::span<const std::uint32_t> found = program_.LookAheadIndexes();
    if (nextViewOrFill_ >= found.size()) return false;
    index = found[nextViewOrFill_++];
    command = program_.At(index);
    return true;
}

bool GraLineSource::Next(GraCommand& command) {
    while (const std::optional<std::string_view> line = NextLine(reader_)) {
        if (DecodeGraLine(*line, values_, command)) {
            ++count_;
            return true;
        }
    }
    return false;
}

bool GraLineSource::NextLookAhead(GraCommand& command, std::size_t& index) {
    return NextLookAheadLine(reader_, values_, count_, choice_, command, index);
}

GraFileSource::GraFileSource(int fd) : fd_(fd) {
    Rewind();
}

GraFileSource::~GraFileSource() {
    reader_.reset();
    if (fd_ >= 0) ::close(fd_);
}

bool GraFileSource::Next(GraCommand& command) {
    if (!reader_) return false;
    while (const std::optional<std::string_view> line = NextLine(*reader_)) {
        if (DecodeGraLine(*line, values_, command)) return true;
    }
    return false;
}

bool GraFileSource::NextLookAhead(GraCommand& command, std::size_t& index) {
    return reader_ && NextLookAheadLine(*reader_, values_, count_, choice_, command, index);
}

bool GraFileSource::Rewind() {
    reader_.reset();
    count_ = 0;
    // Back to a narrow pen, so that a second look ahead chooses the same commands as the first.
    choice_ = {};
    // Duplicated descriptors share one file offset, so seeking fd_ also sets where the new reader
    // starts.
    if (fd_ < 0 || ::lseek(fd_, 0, SEEK_SET) != 0) return false;
    // The reader closes what it is given: a second descriptor of the same file.
    const int copy = ::dup(fd_);
    if (copy < 0) return false;
    reader_ = std::make_unique<LineReader>(copy);
    // Moves the reader past the header, so Next starts at the first command; with no reader left,
    // Next and NextLookAhead report the end at once.
    if (!ReadGraHeader(*reader_)) reader_.reset();
    return reader_ != nullptr;
}

}  // namespace vexo
