// SPDX-License-Identifier: MIT
#include "storage/byte_source.h"

#include <cstring>
#include <system_error>

namespace numora {

// Turns the outcome of a read into words and drains a ByteSource into a string. read_all asks for
// chunks until a read gives 0 bytes, and any failure empties the text it had collected. Only the
// two statuses that carry an errno reach the system's message.
std::string read_failure_reason(const ReadResult& result) {
    switch (result.status) {
        case ReadStatus::ok:
            return {};
        case ReadStatus::not_regular_file:
            return "not a regular file";
        case ReadStatus::too_long:
            return "too long";
        case ReadStatus::cannot_open:
        case ReadStatus::read_error:
            break;
    }
    return std::generic_category().message(result.error_number);
}

SourceRead MemorySource::read(unsigned char* buffer, std::size_t size) {
    const std::size_t count = size < bytes_.size() ? size : bytes_.size();
    std::memcpy(buffer, bytes_.data(), count);
    // The next read goes on after these bytes; once the view is empty, count is 0, which read_all
    // takes as the end.
    bytes_.remove_prefix(count);
    return {count, 0};
}

ReadResult read_all(ByteSource& source, std::size_t byte_limit, std::string& text) {
    text.clear();
    unsigned char chunk[4096];
    while (true) {
        const SourceRead got = source.read(chunk, sizeof chunk);
        if (got.error_number != 0) {
            text.clear();
            return {ReadStatus::read_error, got.error_number};
        }
        if (got.count == 0) {
            return {};
        }
        // text never exceeds byte_limit, so the subtraction cannot wrap. With a limit of 5000 and
        // a first chunk of 4096, a second chunk may bring at most 904 bytes.
        if (got.count > byte_limit - text.size()) {
            text.clear();
            return {ReadStatus::too_long, 0};
        }
        text.append(reinterpret_cast<const char*>(chunk), got.count);
    }
}

}  // namespace numora
