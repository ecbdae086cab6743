// SPDX-License-Identifier: MIT
#pragma once

#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

namespace numora::testing {

// A fresh folder under the system's temporary folder, removed with everything in it when the
// object goes away.
class TemporaryFolder {
  public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// While it lives, no file of this process may grow beyond `bytes`: a write past it fails with
// EFBIG ("File too large") as on a full disk, instead of raising SIGXFSZ.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit before_{};
    void (*handler_before_)(int) = nullptr;
};

// Puts a folder where the lock file of a settings key goes, so that no write of the key can
// take its lock and every one fails, while the key's file stays readable.
void block_writes_to_key(const std::filesystem::path& key_file);

// The names of the folder's temporary files, which a finished save never leaves behind.
[[nodiscard]] std::vector<std::string> temporary_files(const std::filesystem::path& folder);

[[nodiscard]] std::string read_bytes(const std::filesystem::path& file);
void write_bytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace numora::testing
