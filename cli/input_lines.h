// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/answer_evaluation.h"
#include "storage/byte_source.h"

namespace numora::cli {

// The lines of an input that may never end, held one at a time in a fixed buffer. A line ends
// with LF, CR LF or a lone CR, or with the end of the input. A line longer than an expression
// may be is handed out as soon as its first max_expression_length + 1 characters are in, which
// is enough to refuse it; the rest of it is skipped, not stored, when the next line is asked for.
class InputLines {
  public:
    explicit InputLines(ByteSource& in) : in_(in) {}

    // The next line without its end; valid until the next call. False at the end of the input
    // and after a failed read.
    [[nodiscard]] bool next(std::string_view& line);

    // The errno of a failed read, 0 when the input just ended.
    [[nodiscard]] int error_number() const { return error_number_; }

  private:
    static constexpr std::size_t kept_length = max_expression_length + 1;

    // The next byte, or -1 at the end of the input or after a failed read.
    int take();
    // Skips the rest of a cut line, up to and with its end; false when the input ends first.
    bool skip_rest();

    ByteSource& in_;
    unsigned char buffer_[4096];
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
    int error_number_ = 0;
    char line_[kept_length];
    bool cut_ = false;       // the last line was longer than kept_length; its rest is unread
    bool after_cr_ = false;  // a CR ended the last line: an LF right after it is part of that end
};

}  // namespace numora::cli
