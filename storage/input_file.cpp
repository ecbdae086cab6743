// SPDX-License-Identifier: MIT
#include "storage/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace numora {
namespace {

// O_NONBLOCK keeps the open of a FIFO without a writer from hanging; it is cleared again for
// the regular file that passes.
int open_without_blocking(const char* path) {
    int descriptor;
    do {
        descriptor = ::open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

// Asks the open descriptor, not the path, so the answer holds for the very file that will be read,
// even when the path is renamed meanwhile.
bool is_regular(int descriptor) {
    struct stat info {};
    return ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
}

void clear_nonblocking(int descriptor) {
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags >= 0) {
        (void)::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
    }
}

}  // namespace

ReadResult InputFile::open(const std::filesystem::path& path) {
    // An earlier file is closed first, so every failing return below leaves descriptor_ at -1 and
    // read() then gives no bytes.
    owned_ = FileDescriptor();
    descriptor_ = -1;
    if (path.empty()) {
        return {ReadStatus::cannot_open, ENOENT};
    }
    FileDescriptor file(open_without_blocking(path.c_str()));
    if (!file.is_open()) {
        return {ReadStatus::cannot_open, errno};
    }
    if (!is_regular(file.get())) {
        return {ReadStatus::not_regular_file, 0};
    }
    clear_nonblocking(file.get());
    // Copied before the move, which sets the descriptor inside file to -1; owned_ keeps the number
    // valid.
    descriptor_ = file.get();
    owned_ = std::move(file);
    return {};
}

void InputFile::read_from(int descriptor) {
    // Closes a file opened earlier. owned_ stays empty, so the caller's descriptor is not closed
    // from here.
    owned_ = FileDescriptor();
    descriptor_ = descriptor;
}

SourceRead InputFile::read(unsigned char* buffer, std::size_t size) {
    if (descriptor_ < 0) {
        return {};
    }
    while (true) {
        const ssize_t count = ::read(descriptor_, buffer, size);
        // A count below size is passed on as it is, without reading again to fill the buffer.
        if (count >= 0) {
            return {static_cast<std::size_t>(count), 0};
        }
        if (errno != EINTR) {
            return {0, errno};
        }
    }
}

}  // namespace numora
