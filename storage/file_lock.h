#pragma once

#include <filesystem>

#include "storage/file_descriptor.h"

namespace numora {

// An advisory lock (flock) on a lock file, held from construction until the object goes, so
// that read-modify-write cycles of processes and threads on one file run one after another.
// The lock file is created when missing and left in place; it holds no data.
class FileLock {
  public:
    // Waits for the exclusive lock.
    explicit FileLock(const std::filesystem::path& lock_file);

    // 0 once locked, otherwise the errno of the open or the flock that failed.
    [[nodiscard]] int error_number() const { return error_number_; }

  private:
    FileDescriptor file_;
    int error_number_ = 0;
};

}  // namespace numora
