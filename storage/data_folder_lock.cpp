// SPDX-License-Identifier: MIT
#include "storage/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <system_error>

namespace numora {

// Takes an exclusive flock on a file in the data folder and records who holds it. try_lock opens
// the file on first need, locks it without waiting and then writes the process id. file_ has to
// stay open, as closing it would give up the lock. holder reads through a descriptor of its own,
// so it works without the lock.
bool DataFolderLock::open_lock_file() {
    if (folder_.empty()) {
        failure_ = WriteResult::failed(ENOENT, folder_);
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) {
        failure_ = WriteResult::failed(error.value(), folder_);
        return false;
    }
    // Opened without O_TRUNC, because the file may hold the id of another process that has the
    // lock.
    file_ =
        FileDescriptor(::open(lock_file().c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0600));
    if (!file_.is_open()) {
        failure_ = WriteResult::failed(errno, lock_file());
        return false;
    }
    return true;
}

DataFolderLock::State DataFolderLock::try_lock() {
    if (held_) {
        return State::held;
    }
    // After held_elsewhere the file is still open, so a later try goes straight to the lock.
    if (!file_.is_open() && !open_lock_file()) {
        return State::unavailable;
    }
    int locked;
    do {
        locked = ::flock(file_.get(), LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // With LOCK_NB this errno means that the lock is taken, which is an answer and not a
        // failure, so failure_ stays unset.
        if (errno == EWOULDBLOCK) {
            return State::held_elsewhere;
        }
        failure_ = WriteResult::failed(errno, lock_file());
        return State::unavailable;
    }
    held_ = true;
    // Only after the lock is won; earlier it would overwrite the real holder's id.
    write_own_process_id();
    return State::held;
}

void DataFolderLock::write_own_process_id() {
    char text[24];
    char* end = std::to_chars(text, text + sizeof text - 1, static_cast<long>(::getpid())).ptr;
    *end++ = '\n';
    if (::ftruncate(file_.get(), 0) == 0) {
        [[maybe_unused]] const ssize_t written =
            ::pwrite(file_.get(), text, static_cast<std::size_t>(end - text), 0);
    }
}

long DataFolderLock::holder() const {
    const FileDescriptor file(::open(lock_file().c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.is_open()) {
        return 0;
    }
    char text[24];
    const ssize_t count = ::read(file.get(), text, sizeof text);
    long process = 0;
    // from_chars stops at the newline, so text needs no terminator. An empty file or one without a
    // number leaves process at 0.
    if (count > 0) {
        (void)std::from_chars(text, text + count, process);
    }
    return process > 0 ? process : 0;
}

}  // namespace numora
