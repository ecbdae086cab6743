// SPDX-License-Identifier: MIT
#include "storage/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace numora {

// Opens or creates the lock file and blocks in flock until the exclusive lock is granted; file_
// then holds the descriptor, and destroying it closes that descriptor and gives the lock up.
FileLock::FileLock(const std::filesystem::path& lock_file)
    : file_(::open(lock_file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666)) {
    if (!file_.is_open()) {
        result_ = WriteResult::failed(errno, lock_file);
        return;
    }
    int locked;
    // A signal can interrupt the wait, so EINTR starts it again.
    do {
        locked = ::flock(file_.get(), LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        result_ = WriteResult::failed(errno, lock_file);
        (void)file_.close();
    }
}

}  // namespace numora
