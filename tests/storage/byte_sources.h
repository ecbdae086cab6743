// SPDX-License-Identifier: MIT
#pragma once

// Sources that real files rarely give on demand, for the tests and the storage fuzz target:
// input that fails partway, and input that never ends.

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "storage/byte_source.h"

namespace numora::testing {

// Gives bytes, then fails every read with EIO, as a file on a failing disk or /proc/self/mem.
class FailingSource final : public ByteSource {
  public:
    explicit FailingSource(std::string_view before_failing) : bytes_(before_failing) {}
    SourceRead read(unsigned char* buffer, std::size_t size) override {
        const std::size_t left = bytes_.size() - given_;
        if (left == 0) {
            return {0, EIO};
        }
        const std::size_t count = size < left ? size : left;
        std::memcpy(buffer, bytes_.data() + given_, count);
        given_ += count;
        return {count, 0};
    }

  private:
    std::string bytes_;
    std::size_t given_ = 0;
};

// Repeats a pattern for ever, as /dev/zero or `yes` on standard input; counts what it gave.
class EndlessSource final : public ByteSource {
  public:
    explicit EndlessSource(std::string_view pattern)
        : pattern_(pattern.empty() ? std::string(1, '\0') : std::string(pattern)) {}
    SourceRead read(unsigned char* buffer, std::size_t size) override {
        for (std::size_t i = 0; i < size; ++i) {
            buffer[i] = static_cast<unsigned char>(pattern_[next_]);
            next_ = (next_ + 1) % pattern_.size();
        }
        given_ += size;
        return {size, 0};
    }
    [[nodiscard]] std::size_t given() const { return given_; }

  private:
    std::string pattern_;
    std::size_t next_ = 0;
    std::size_t given_ = 0;
};

}  // namespace numora::testing
