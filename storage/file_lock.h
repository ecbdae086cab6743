// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

#include "storage/file_descriptor.h"
#include "storage/write_result.h"

namespace numora {

// An advisory lock (flock) on a lock file, held from construction until the object goes, so
// that read-modify-write cycles of processes and threads on one file run one after another.
// The lock file is created when missing and left in place; it holds no data.
class FileLock {
  public:
    // Waits for the exclusive lock.
    explicit FileLock(const std::filesystem::path& lock_file);

    // ok once locked, otherwise the errno of the open or the flock that failed, on the lock file.
    [[nodiscard]] const WriteResult& result() const { return result_; }

  private:
    FileDescriptor file_;
    WriteResult result_;
};

}  // namespace numora
