// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>

#include "storage/byte_source.h"

namespace numora {

// The data files pass through one translation, binary ones too: a 0x0A byte is stored as
// 0x0D 0x0A, and the pair reads back as 0x0A. No other byte is special (0x1A ends nothing),
// except that a text line also ends at a lone 0x0D (read_line).
// Streams given to the writer must be opened in binary mode.

class TranslatedReader {
  public:
    // Takes at most byte_limit bytes of the source, as they are on disk. A source with more is
    // too long: the reader ends there and result() says so.
    TranslatedReader(ByteSource& source, std::size_t byte_limit)
        : source_(source), byte_limit_(byte_limit) {}

    // The next byte, with CR LF read as LF; -1 at the end of the file, after a failed read and
    // at the byte limit.
    [[nodiscard]] int next();
    // Fills out with count bytes; false when the file ends first (what was there is consumed).
    [[nodiscard]] bool read_bytes(unsigned char* out, std::size_t count);
    [[nodiscard]] bool read_double(double& value);
    [[nodiscard]] bool read_int32(std::int32_t& value);

    // ok, too_long or read_error, as far as the bytes taken so far tell.
    [[nodiscard]] ReadResult result() const { return result_; }

  private:
    // The next byte on disk, or -1; peek leaves it to be taken again.
    int take();
    int peek();
    bool fill();

    ByteSource& source_;
    std::size_t byte_limit_;
    std::size_t taken_ = 0;  // bytes of the source handed out so far
    ReadResult result_;
    bool ended_ = false;
    unsigned char buffer_[4096];
    std::size_t start_ = 0;
    std::size_t end_ = 0;
};

// What one line read gave: nothing (the file had no more bytes), or a text of `length` bytes
// kept in the buffer, `cut` when the line was longer than the buffer holds.
struct LineRead {
    bool found = false;
    bool cut = false;
    std::size_t length = 0;
};

// Reads up to the next line end (CR LF, LF or a lone CR, as files written on any system and by
// hand end their lines) or the end of the file. Keeps at most capacity - 1 bytes in out,
// terminated, and skips the rest of an overlong line without keeping it, so the following lines
// keep their places. The line end is removed. With no bytes left, out is set to empty.
LineRead read_line(TranslatedReader& reader, char* out, std::size_t capacity);

class TranslatingWriter {
  public:
    explicit TranslatingWriter(std::ostream& out) : out_(out) {}

    void write_bytes(const unsigned char* data, std::size_t count);
    void write_double(double value);
    void write_int32(std::int32_t value);
    // The text, at most max_length bytes of it up to its terminator, then a line end. A CR or LF
    // in the text is written as a blank, so that the line stays one line when read back.
    void write_line(const char* text, std::size_t max_length);

    // True while every byte so far reached the stream.
    [[nodiscard]] bool ok() const { return out_.good(); }

  private:
    void put(unsigned char byte);
    std::ostream& out_;
};

}  // namespace numora
