// Buffered line reading in 2048-byte blocks through POSIX read.
#include "data/line_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/file_io.h"

namespace vexo {

namespace {
// Serves lines from a descriptor through one block that Refill overwrites, with position_ and end_
// bounding the unread part. A read cuts a piece at the first LF or at the size limit, and
// FinishPiece then trims its end. The in-place read hands out the block itself and copies into
// spill_ only when a piece may cross the block's end. End of file, a read error and a lone Ctrl-Z
// all lead to close(), after which Refill finds nothing more.
constexpr char kCtrlZ = 0x1A;
}

LineReader::LineReader(int fd) : fd_(fd) {
    if (fd_ < 0) {
        finished_ = true;
        return;
    }
    block_.reset(new char[kBlockSize]);
    Refill();
}

LineReader::~LineReader() {
    close();
}

// Can be called repeatedly: fd_ becomes -1, so the descriptor is closed once. The equal positions
// send the next read to Refill, which then fails.
void LineReader::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    block_.reset();
    position_ = end_ = 0;
    finished_ = true;
}

// Call only when the block is used up, since unread bytes and views into the block are
// overwritten.
bool LineReader::Refill() {
    position_ = end_ = 0;
    if (fd_ < 0) return false;
    for (;;) {
        ssize_t n = ::read(fd_, block_.get(), kBlockSize);
        if (n > 0) {
            end_ = static_cast<std::size_t>(n);
            return true;
        }
        // A signal interrupted the read before any data arrived, so it is tried again.
        if (n < 0 && errno == EINTR) continue;
        // The end of the file, or an error (a directory, a vanished device): no more data.
        close();
        return false;
    }
}

// CR LF goes first so that a Ctrl-Z in front of it is found: "a", Ctrl-Z, CR, LF shrinks from 4
// bytes to 2 and then to 1. A bare CR LF gives length 0, an empty line and not the end of the
// file.
inline std::size_t LineReader::FinishPiece(const char* piece, std::size_t length) {
    if (length >= 2 && piece[length - 2] == '\r' && piece[length - 1] == '\n') length -= 2;
    if (length >= 1 && piece[length - 1] == kCtrlZ) {
        if (length == 1) {
            close();
            return kEndOfFile;
        }
        --length;
    }
    return length;
}

std::optional<std::size_t> LineReader::readLine(char* buffer, std::size_t size) {
    if (size < 2) return std::nullopt;
    const std::size_t room = size - 1;
    std::size_t copied = 0;
    bool lineEnded = false;
    while (copied < room && !lineEnded) {
        // Running out of data ends the loop but keeps what was copied, so a last line without LF
        // is still returned.
        if (position_ == end_ && !Refill()) break;
        const char* start = block_.get() + position_;
        std::size_t available = std::min(end_ - position_, room - copied);
        const void* lf = std::memchr(start, '\n', available);
        std::size_t take =
            lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - start) + 1 : available;
        std::memcpy(buffer + copied, start, take);
        copied += take;
        position_ += take;
        lineEnded = lf != nullptr;
    }
    // Even an empty line brings its LF, so zero bytes can only mean the end.
    if (copied == 0) return std::nullopt;
    std::size_t length = FinishPiece(buffer, copied);
    if (length == kEndOfFile) return std::nullopt;
    buffer[length] = '\0';
    return length;
}

// The limit counts everything in `out`, so callers pass it in empty.
void LineReader::CopyPiece(std::string& out, std::size_t pieceLimit) {
    bool lineEnded = false;
    while (out.size() < pieceLimit && !lineEnded) {
        if (position_ == end_ && !Refill()) break;
        const char* start = block_.get() + position_;
        std::size_t available = std::min(end_ - position_, pieceLimit - out.size());
        const void* lf = std::memchr(start, '\n', available);
        std::size_t take =
            lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - start) + 1 : available;
        out.append(start, take);
        position_ += take;
        lineEnded = lf != nullptr;
    }
}

bool LineReader::readLine(std::string& line, std::size_t pieceLimit) {
    line.clear();
    if (pieceLimit == 0) return false;
    CopyPiece(line, pieceLimit);
    if (line.empty()) return false;
    std::size_t length = FinishPiece(line.data(), line.size());
    if (length == kEndOfFile) {
        line.clear();
        return false;
    }
    line.resize(length);
    return true;
}

std::optional<std::span<char>> LineReader::readLineInPlace(std::size_t pieceLimit) {
    if (pieceLimit == 0) return std::nullopt;
    if (position_ == end_ && !Refill()) return std::nullopt;
    char* start = block_.get() + position_;
    std::size_t available = std::min(end_ - position_, pieceLimit);
    const void* lf = std::memchr(start, '\n', available);
    // With neither an LF nor a full piece, the data reaches the block's end and the line may go on
    // in the next block.
    if (lf || available == pieceLimit) {
        // The whole piece lies in the block: hand it out where it is.
        std::size_t take =
            lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - start) + 1 : available;
        position_ += take;
        std::size_t length = FinishPiece(start, take);
        // close() has released the block here, so `start` must no longer be used.
        if (length == kEndOfFile) return std::nullopt;
        return std::span<char>(start, length);
    }
    // The tail is saved before Refill overwrites it: with 10 bytes left and a limit of 100, up to
    // 90 more follow from later blocks.
    spill_.clear();
    CopyPiece(spill_, pieceLimit);
    std::size_t length = FinishPiece(spill_.data(), spill_.size());
    if (length == kEndOfFile) return std::nullopt;
    return std::span<char>(spill_.data(), length);
}

int LineReader::OpenForReading(const char* path, int* code) {
    File file;
    const int result = OpenFile(path, FileMode::Read, file);
    // The code is stored on success too, as 0.
    if (code) *code = result;
    return result == 0 ? file.Release() : -1;
}

}  // namespace vexo
