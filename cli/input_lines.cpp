// SPDX-License-Identifier: MIT
#include "cli/input_lines.h"

namespace numora::cli {
namespace {

// Splits a byte source into lines using one fixed read buffer and one fixed line buffer. next
// collects the bytes that take hands out, and take refills the buffer when it is used up. Two
// flags carry work over to the following call: the unread rest of a cut line, and a CR whose LF
// may still come.
constexpr int line_feed = '\n';
constexpr int carriage_return = '\r';

}  // namespace

int InputLines::take() {
    if (start_ == end_) {
        // Once the input has ended or failed, the source is not read again.
        if (ended_) {
            return -1;
        }
        const SourceRead got = in_.read(buffer_, sizeof buffer_);
        if (got.error_number != 0 || got.count == 0) {
            error_number_ = got.error_number;
            ended_ = true;
            return -1;
        }
        start_ = 0;
        end_ = got.count;
    }
    // The buffer holds unsigned bytes, so 0 to 255 cannot be mistaken for -1.
    return buffer_[start_++];
}

bool InputLines::skip_rest() {
    for (int byte = take(); byte >= 0; byte = take()) {
        if (byte == line_feed || byte == carriage_return) {
            // A cut line may end with CR LF as well, and its LF must not count as an empty line.
            after_cr_ = byte == carriage_return;
            return true;
        }
    }
    return false;
}

bool InputLines::next(std::string_view& line) {
    if (cut_) {
        cut_ = false;
        if (!skip_rest()) {
            return false;
        }
    }
    std::size_t length = 0;
    for (int byte = take();; byte = take()) {
        if (after_cr_) {
            // Looked at only once the next line is asked for, so a line ended by a lone CR is
            // answered without waiting for the byte after it.
            after_cr_ = false;
            if (byte == line_feed) {
                continue;
            }
        }
        if (byte < 0) {
            // A last line without an end is still handed out; the call after it returns false.
            if (length == 0) {
                return false;
            }
            break;
        }
        if (byte == line_feed || byte == carriage_return) {
            after_cr_ = byte == carriage_return;
            break;
        }
        line_[length++] = static_cast<char>(byte);
        // Stopping here keeps the write above within line_.
        if (length == kept_length) {
            cut_ = true;
            break;
        }
    }
    line = std::string_view(line_, length);
    return true;
}

}  // namespace numora::cli
