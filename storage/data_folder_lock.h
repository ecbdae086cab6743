// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

#include "storage/file_descriptor.h"
#include "storage/write_result.h"

namespace numora {

// The lock that makes one running program the only writer of a data folder's files: an
// exclusive advisory lock (flock) on "<folder>/Numora.lock", held from a successful try_lock
// until the object goes, with the holder's process id written into the file for the messages
// of the others. The system drops the lock with the process, so a killed program leaves none
// behind; the file itself stays.
class DataFolderLock {
  public:
    enum class State {
        held,            // this object holds the lock
        held_elsewhere,  // another process, or another object of this one, holds it
        unavailable,     // there is no folder, or the lock file cannot be opened or locked
    };

    explicit DataFolderLock(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Creates the folder when it is missing, then takes the lock without waiting; once held,
    // later calls only answer held.
    [[nodiscard]] State try_lock();

    // The process id the holder wrote into the lock file; 0 when there is none yet.
    [[nodiscard]] long holder() const;
    // For unavailable: the errno and the file or folder.
    [[nodiscard]] const WriteResult& failure() const { return failure_; }
    [[nodiscard]] std::filesystem::path lock_file() const { return folder_ / "Numora.lock"; }

  private:
    [[nodiscard]] bool open_lock_file();
    void write_own_process_id();

    std::filesystem::path folder_;
    FileDescriptor file_;
    bool held_ = false;
    WriteResult failure_;
};

}  // namespace numora
