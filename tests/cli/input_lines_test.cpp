// SPDX-License-Identifier: MIT
#include "cli/input_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace numora::cli {
namespace {

// Hands out its bytes `chunk` at a time, as a pipe may, then fails with `error` if given.
class ChunkedSource final : public ByteSource {
  public:
    // With error left at 0 the source ends like a plain end of file. Otherwise that number is
    // reported once the bytes are used up.
    ChunkedSource(std::string bytes, std::size_t chunk, int error = 0)
        : bytes_(std::move(bytes)), chunk_(chunk), error_(error) {}

    SourceRead read(unsigned char* buffer, std::size_t size) override {
        // The smallest of the room in the buffer, the chunk and what is left. at_ grows only by
        // this count, so it cannot pass the size and the subtraction cannot wrap.
        const std::size_t count = std::min({size, chunk_, bytes_.size() - at_});
        if (count == 0) {
            return {0, error_};
        }
        std::memcpy(buffer, bytes_.data() + at_, count);
        at_ += count;
        // A read that delivers bytes reports no error; the error comes only with a count of 0.
        return {count, 0};
    }

  private:
    std::string bytes_;
    std::size_t chunk_;
    int error_;
    std::size_t at_ = 0;
};

// Collects lines until next() returns false, and asks for the error number only then, when the end
// has been reached.
std::vector<std::string> read_lines(ByteSource& in, int* error_number = nullptr) {
    InputLines lines(in);
    std::vector<std::string> out;
    std::string_view line;
    while (lines.next(line)) {
        // A string_view owns no characters, so each line is copied before the next call can change
        // what it refers to.
        out.emplace_back(line);
    }
    if (error_number != nullptr) {
        *error_number = lines.error_number();
    }
    return out;
}

TEST(InputLines, EndsLinesAtLfCrLfAndALoneCrWhereverTheReadsSplitThem) {
    const std::string long_line(1'000'000, 'x');
    struct Case {
        const char* name;
        std::string input;
        std::vector<std::string> lines;
    };
    // The input of "empty lines" splits into LF, CR LF, CR and CR LF, which makes four. The NUL
    // case passes its length of 4, as the string would otherwise end at the NUL.
    const Case cases[] = {
        {"three ends", "a\nb\r\nc\rd", {"a", "b", "c", "d"}},
        {"empty lines", "\n\r\n\r\r\n", {"", "", "", ""}},
        {"nothing", "", {}},
        {"a NUL is a character", std::string("2\0003\n", 4), {std::string("2\0003", 3)}},
        {"an overlong line is cut and its rest skipped",
         long_line + "\r\n" + "2+3\n",
         {long_line.substr(0, 256), "2+3"}},
        {"256 characters are cut too", std::string(256, '1') + "\r1", {std::string(256, '1'), "1"}},
        {"255 characters are kept", std::string(255, '1') + "\n", {std::string(255, '1')}},
        {"an overlong last line", long_line, {long_line.substr(0, 256)}},
    };
    for (const Case& c : cases) {
        // Chunks of 1 put the CR and LF of each pair into separate reads, 7 makes the cuts fall at
        // varying places, and size + 1 offers the whole input at once.
        for (std::size_t chunk : {std::size_t{1}, std::size_t{7}, c.input.size() + 1}) {
            SCOPED_TRACE(std::string(c.name) + ", chunks of " + std::to_string(chunk));
            ChunkedSource in(c.input, chunk);
            EXPECT_EQ(read_lines(in), c.lines);
        }
    }
}

TEST(InputLines, AFailedReadEndsTheLinesWithItsError) {
    ChunkedSource in("1\n2", 1, EIO);
    int error_number = 0;
    // The "2" has no line end, yet it is still handed out before the error ends the lines.
    EXPECT_EQ(read_lines(in, &error_number), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(error_number, EIO);
}

}  // namespace
}  // namespace numora::cli
