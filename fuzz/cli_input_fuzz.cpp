// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the readers of numora-cli's own input: the tables of --table and the
// lines of eval, as they are, after a failing read and repeated for ever. Every reader must end,
// keep its texts terminated and within their size, and report what it refused.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "cli/input_lines.h"
#include "cli/system_input.h"
#include "cli/system_table.h"
#include "engine/answer_evaluation.h"
#include "fuzz/fuzz_check.h"
#include "tests/storage/byte_sources.h"

namespace numora {
namespace {

bool terminated(const char (&text)[cell_text_capacity]) {
    return std::memchr(text, '\0', sizeof text) != nullptr;
}

void check_table(const cli::TableRead& read) {
    CHECK(read.rows >= 0 && read.rows <= max_unknowns);
    CHECK(read.result.ok() || read.rows == 0);
    CHECK(read.first_cut_line < 0 || read.wrong_line < 0);
}

template <typename Make>
void read_tables(Make make) {
    {
        auto source = make();
        cli::NulAsSubstitute in(source);
        LinearSystemCells cells;
        check_table(cli::read_linear_table(in, cells));
        for (const auto& row : cells.a) {
            for (const auto& cell : row) {
                CHECK(terminated(cell));
            }
        }
        for (const auto& cell : cells.b) {
            CHECK(terminated(cell));
        }
    }
    {
        auto source = make();
        NonlinearSystemTexts texts;
        check_table(cli::read_nonlinear_table(source, texts));
        for (const NonlinearSystemRow& row : texts.rows) {
            CHECK(terminated(row.equation) && terminated(row.unknown_name) &&
                  terminated(row.guess));
        }
    }
}

void read_lines(ByteSource& source, std::size_t most_lines) {
    cli::InputLines lines(source);
    std::string_view line;
    for (std::size_t count = 0; count < most_lines && lines.next(line); ++count) {
        CHECK(line.size() <= static_cast<std::size_t>(max_expression_length) + 1);
        CHECK(line.find_first_of("\r\n") == std::string_view::npos);
    }
}

}  // namespace
}  // namespace numora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace numora;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    read_tables([bytes] { return MemorySource(bytes); });
    read_tables([bytes] { return testing::FailingSource(bytes); });
    read_tables([bytes] { return testing::EndlessSource(bytes); });

    MemorySource whole(bytes);
    read_lines(whole, size + 1);
    testing::FailingSource failing(bytes);
    read_lines(failing, size + 1);
    // Endless input gives lines without end, some of which will do, or one endless
    // line, which is handed out cut and whose rest is then skipped for as long as it goes on.
    testing::EndlessSource endless(bytes);
    read_lines(endless, bytes.find_first_of("\r\n") == std::string_view::npos ? 1 : 64);
    return 0;
}
