#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>

namespace numora {

// The data files pass through one translation, binary ones too: a 0x0A byte is stored as
// 0x0D 0x0A, and the pair reads back as 0x0A. No other byte is special (0x1A ends nothing).
// Streams given to these classes must be opened in binary mode.

class TranslatedReader {
  public:
    explicit TranslatedReader(std::istream& in) : buffer_(in.rdbuf()) {}

    // The next byte, with CR LF read as LF; -1 at the end of the file.
    [[nodiscard]] int next();
    // Fills out with count bytes; false when the file ends first (what was there is consumed).
    [[nodiscard]] bool read_bytes(unsigned char* out, std::size_t count);
    [[nodiscard]] bool read_double(double& value);
    [[nodiscard]] bool read_int32(std::int32_t& value);

  private:
    std::streambuf* buffer_;
};

// What one line read gave: nothing (the file had no more bytes), or a text of `length` bytes
// kept in the buffer, `cut` when the line was longer than the buffer holds.
struct LineRead {
    bool found = false;
    bool cut = false;
    std::size_t length = 0;
};

// Reads up to the next LF or the end of the file. Keeps at most capacity - 1 bytes in out,
// terminated, and drops the rest of an overlong line, so the following lines keep their places.
// The LF itself is removed. With no bytes left, out is set to empty.
LineRead read_line(TranslatedReader& reader, char* out, std::size_t capacity);

class TranslatingWriter {
  public:
    explicit TranslatingWriter(std::ostream& out) : out_(out) {}

    void write_bytes(const unsigned char* data, std::size_t count);
    void write_double(double value);
    void write_int32(std::int32_t value);
    // The text, at most max_length bytes of it up to its terminator, then a line end.
    void write_line(const char* text, std::size_t max_length);

    // True while every byte so far reached the stream.
    [[nodiscard]] bool ok() const { return out_.good(); }

  private:
    void put(unsigned char byte);
    std::ostream& out_;
};

}  // namespace numora
