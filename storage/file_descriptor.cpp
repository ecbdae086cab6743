// SPDX-License-Identifier: MIT
#include "storage/file_descriptor.h"

#include <unistd.h>

#include <cerrno>

namespace numora {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        (void)close();
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

int FileDescriptor::close() {
    if (descriptor_ < 0) {
        return 0;
    }
    // Not retried on EINTR: on Linux the descriptor is gone either way.
    const int result = ::close(std::exchange(descriptor_, -1));
    return result == 0 ? 0 : errno;
}

}  // namespace numora
