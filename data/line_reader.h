// Buffered reading of text lines from a POSIX file descriptor in 2048-byte
// blocks. Standard C++, POSIX and the platform's file opening only: the GRA
// library builds this source into itself, beside platform/file_io.cpp.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace vexo {

// Reads a file line by line. A line keeps its LF when it ends in a bare LF;
// a CR LF pair at its end is removed; a Ctrl-Z (0x1A) ending a piece is removed,
// and a piece that held only the Ctrl-Z ends the file. Read errors end the file.
class LineReader {
  public:
    static constexpr std::size_t kBlockSize = 2048;

    // Takes ownership of `fd` (closed by close() or the destructor) and reads
    // the first block. A negative descriptor gives a reader at the end of file.
    explicit LineReader(int fd);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Copies the next line into `buffer`, at most `size` − 1 bytes followed by a
    // NUL; a longer line comes back in pieces, each one read as a line of its
    // own. The copy may hold NUL bytes of the file: use the returned length.
    // Returns the length stored, or nullopt at the end of the file (also when
    // `size` < 2, which leaves no room for a byte).
    std::optional<std::size_t> readLine(char* buffer, std::size_t size);

    // The same without a copy where it can: the next line or piece of at most
    // `pieceLimit` bytes, as a view into the reader's own memory that the
    // caller may change in place and that stays valid until the next call.
    // Not NUL-terminated. nullopt at the end of the file or for a limit of 0.
    std::optional<std::span<char>> readLineInPlace(std::size_t pieceLimit);

    // The same into a string, with pieces of at most `pieceLimit` bytes.
    bool readLine(std::string& line, std::size_t pieceLimit = std::string::npos);

    // Closes the file and releases the buffer; later reads report the end.
    void close();

    // Opens `path` (a native path) for a LineReader as OpenFile reads it: a
    // regular file only, never blocking, with the shared advisory lock.
    // Returns the descriptor, or -1 with the DOS code in `code` when given.
    static int OpenForReading(const char* path, int* code = nullptr);

  private:
    bool Refill();
    // The CR LF, Ctrl-Z and end-of-file rules applied to a copied piece;
    // returns the piece's new length, or kEndOfFile when it ends the file.
    static constexpr std::size_t kEndOfFile = static_cast<std::size_t>(-1);
    std::size_t FinishPiece(const char* piece, std::size_t length);
    // Appends the rest of a piece that runs past the block to `out`.
    void CopyPiece(std::string& out, std::size_t pieceLimit);

    int fd_ = -1;
    std::unique_ptr<char[]> block_;
    std::size_t position_ = 0;
    std::size_t end_ = 0;
    bool finished_ = false;
    std::string spill_;  // a piece that runs over two blocks
};

}  // namespace vexo
