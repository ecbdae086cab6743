// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace numora {

// How reading a file ended. Readers report every failure here; none throws.
enum class ReadStatus {
    ok,
    cannot_open,       // the file could not be opened (error_number says why, ENOENT if missing)
    not_regular_file,  // a directory, device, pipe or socket where a file was expected
    too_long,          // more bytes or lines than any valid file of its kind has
    read_error,        // a read failed (error_number says why; EIO when the system gave none)
};

struct ReadResult {
    ReadStatus status = ReadStatus::ok;
    int error_number = 0;  // errno for cannot_open and read_error, 0 otherwise

    [[nodiscard]] bool ok() const { return status == ReadStatus::ok; }
};

// Why a read failed, for a message: the system's text for the errno, "not a regular file" or
// "too long"; empty for ok.
[[nodiscard]] std::string read_failure_reason(const ReadResult& result);

// What one read from a source gave: count bytes (0 at the end of the input), or an errno.
struct SourceRead {
    std::size_t count = 0;
    int error_number = 0;
};

// Where a reader's bytes come from: a file (input_file.h), memory, a stream.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // Up to size bytes into buffer. After an error or the end, later reads may be tried again.
    [[nodiscard]] virtual SourceRead read(unsigned char* buffer, std::size_t size) = 0;
};

class MemorySource final : public ByteSource {
  public:
    explicit MemorySource(std::string_view bytes) : bytes_(bytes) {}
    [[nodiscard]] SourceRead read(unsigned char* buffer, std::size_t size) override;

  private:
    std::string_view bytes_;
};

// Reads the whole source into text; too_long when it has more than byte_limit bytes (reading
// stops within one chunk of the limit), read_error when a read fails. text is empty after
// either.
[[nodiscard]] ReadResult read_all(ByteSource& source, std::size_t byte_limit, std::string& text);

}  // namespace numora
