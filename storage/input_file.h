// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

#include "storage/byte_source.h"
#include "storage/file_descriptor.h"

namespace numora {

// A file read through POSIX calls, which report every failure as an errno. One that was never
// opened, or failed to open, reads as empty.
class InputFile final : public ByteSource {
  public:
    InputFile() = default;

    // Opens a regular file (symbolic links followed). A directory, device, FIFO or socket is
    // refused as not_regular_file without waiting for a writer or reading a byte.
    [[nodiscard]] ReadResult open(const std::filesystem::path& path);

    // Reads from a descriptor the caller keeps open and closes, whatever it is: standard input
    // (STDIN_FILENO) for "-". The reader's limits bound what it takes from it.
    void read_from(int descriptor);

    [[nodiscard]] SourceRead read(unsigned char* buffer, std::size_t size) override;

  private:
    FileDescriptor owned_;
    int descriptor_ = -1;
};

}  // namespace numora
