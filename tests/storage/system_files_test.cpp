// SPDX-License-Identifier: MIT
#include "storage/system_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <string>

#include "core/process_state.h"
#include "solvers/nonlinear_solve.h"
#include "solvers/stored_system_input.h"
#include "storage/input_file.h"
#include "tests/storage/byte_sources.h"
#include "tests/storage/storage_test_support.h"

namespace numora {
namespace {

using testing::EndlessSource;
using testing::FailingSource;

// Checks how linear and nonlinear system files are written, read and refused. Sample builders fill
// the cells or texts with known values; these go through the writer or a hand-built string, come
// back through a byte source in memory or an opened file, and are compared field by field. Other
// tests feed endless, failing or irregular input to show that the readers stop at their limits and
// leave no partial data after a refusal.
std::string text_of(int row, int column) {
    std::string text = "r0c0+1";
    text[1] = static_cast<char>('0' + row);
    text[3] = static_cast<char>('0' + column);
    return text;
}

// Each filled cell names its own place, such as "r2c3+1", so a line read into the wrong cell shows
// up in the comparison.
LinearSystemCells sample_cells() {
    LinearSystemCells cells;
    for (int row = 0; row < max_unknowns; ++row) {
        for (int column = 0; column < max_unknowns; ++column) {
            std::strcpy(cells.a[row][column], text_of(row, column).c_str());
        }
        // No terminator is written after the digit, so this needs cells to start out filled with
        // zeros.
        cells.b[row][0] = 'b';
        cells.b[row][1] = static_cast<char>('0' + row);
    }
    std::strcpy(cells.a[0][1], "");  // an empty cell keeps its line
    return cells;
}

std::string sample_linear_file(const char* line_end) {
    std::string file;
    const LinearSystemCells cells = sample_cells();
    for (int row = 0; row < max_unknowns; ++row) {
        for (int column = 0; column < max_unknowns; ++column) {
            file += std::string(cells.a[row][column]) + line_end;
        }
        file += std::string(cells.b[row]) + line_end;
    }
    return file;
}

void expect_same_cells(const LinearSystemCells& got, const LinearSystemCells& expected) {
    for (int row = 0; row < max_unknowns; ++row) {
        for (int column = 0; column < max_unknowns; ++column) {
            EXPECT_STREQ(got.a[row][column], expected.a[row][column]) << row << "," << column;
        }
        EXPECT_STREQ(got.b[row], expected.b[row]) << "b" << row;
    }
}

void expect_all_empty(const LinearSystemCells& cells) {
    expect_same_cells(cells, LinearSystemCells{});
}

SystemFileRead read_linear(std::string_view bytes, LinearSystemCells& cells) {
    MemorySource source(bytes);
    return read_linear_system_file(source, cells);
}

TEST(LinearSystemFile, WritesFortyTwoCrLfLinesAndReadsThemBack) {
    std::ostringstream out;
    ASSERT_TRUE(write_linear_system_file(out, sample_cells()));
    EXPECT_EQ(out.str(), sample_linear_file("\r\n"));

    LinearSystemCells read;
    const SystemFileRead result = read_linear(out.str(), read);
    EXPECT_TRUE(result.result.ok());
    EXPECT_EQ(result.first_cut_line, -1);
    expect_same_cells(read, sample_cells());
}

TEST(LinearSystemFile, ALineEndsWithCrLfLfOrALoneCr) {
    for (const char* line_end : {"\r\n", "\n", "\r"}) {
        LinearSystemCells read;
        EXPECT_TRUE(read_linear(sample_linear_file(line_end), read).result.ok());
        expect_same_cells(read, sample_cells());
    }
    LinearSystemCells read;
    // The lone CR ends "a", while CR LF counts as one end, or "next" would land one cell later.
    // The literal is split because a c right after \x1A would be read as part of the hex escape.
    ASSERT_TRUE(read_linear(std::string("a\rb\x1A") + "c\r\nnext\r\n", read).result.ok());
    EXPECT_STREQ(read.a[0][0], "a");
    EXPECT_STREQ(read.a[0][1],
                 "b\x1A"
                 "c");  // 0x1A ends nothing
    EXPECT_STREQ(read.a[0][2], "next");
}

TEST(LinearSystemFile, ShortFileEmptiesWhatItDoesNotSupply) {
    // The cells start filled, so a place that the file does not reach has to be emptied for the
    // checks to pass.
    LinearSystemCells read = sample_cells();
    ASSERT_TRUE(read_linear("1\r\n2\r\n3", read).result.ok());  // no line end on the last
    EXPECT_STREQ(read.a[0][0], "1");
    EXPECT_STREQ(read.a[0][1], "2");
    EXPECT_STREQ(read.a[0][2], "3");
    EXPECT_STREQ(read.a[0][3], "");
    EXPECT_STREQ(read.b[5], "");

    ASSERT_TRUE(read_linear("", read).result.ok());
    expect_all_empty(read);
}

// 255 characters fit in a cell. The rest of a longer line is read and dropped, so "second" still
// lands in the third cell. The z line of 256 is cut too, but only the first cut is reported, as
// index 1 counted from 0.
TEST(LinearSystemFile, OverlongLineIsCutTheNextLinesKeepTheirPlacesAndTheFirstCutIsNamed) {
    const std::string file = "1\r\n" + std::string(300, 'x') + "\r\nsecond\r\n" +
                             std::string(255, 'y') + "\r\n" + std::string(256, 'z') + "\r\n";
    LinearSystemCells read;
    const SystemFileRead result = read_linear(file, read);
    ASSERT_TRUE(result.result.ok());
    EXPECT_EQ(result.first_cut_line, 1);
    EXPECT_EQ(std::string(read.a[0][1]), std::string(255, 'x'));
    EXPECT_STREQ(read.a[0][2], "second");
    EXPECT_EQ(std::string(read.a[0][3]), std::string(255, 'y'));
    EXPECT_EQ(std::string(read.a[0][4]), std::string(255, 'z'));
}

TEST(LinearSystemFile, MoreLinesOrBytesThanAValidFileHasAreRefused) {
    const std::string valid = sample_linear_file("\r\n");
    const std::string longest_line = std::string(255, '9') + "\r\n";
    std::string longest;
    for (int line = 0; line < linear_system_file_lines; ++line) {
        longest += longest_line;
    }
    struct Row {
        const char* name;
        std::string file;
        ReadStatus expected;
    };
    // Two limits apply. Empty lines after the 42nd are accepted, but text there is not; and the
    // whole file may hold 42 * 257 = 10794 bytes. The row with one byte too many adds only an
    // empty line, so it is the byte limit that refuses it.
    const Row rows[] = {
        {"empty lines after the last", valid + "\r\n\n\r", ReadStatus::ok},
        {"every line at its longest", longest, ReadStatus::ok},
        {"a 43rd line", valid + "1\r\n", ReadStatus::too_long},
        {"text after empty lines", valid + "\r\n\r\nx", ReadStatus::too_long},
        {"one byte too many", longest + "\n", ReadStatus::too_long},
        {"one endless line", std::string(100000, '1'), ReadStatus::too_long},
    };
    for (const Row& row : rows) {
        LinearSystemCells read = sample_cells();
        EXPECT_EQ(read_linear(row.file, read).result.status, row.expected) << row.name;
        if (row.expected != ReadStatus::ok) {
            expect_all_empty(read);
        }
    }
}

// The sources never run dry, so a reader without a byte limit would not return. The check on
// given() leaves room for reading ahead, but less than twice the full line count at full length.
TEST(SystemFiles, EndlessInputIsRefusedAtTheByteLimit) {
    for (const char* pattern : {"", "1\n", "\r", "x"}) {
        EndlessSource linear_source(std::string_view(pattern, std::strlen(pattern)));
        LinearSystemCells cells;
        EXPECT_EQ(read_linear_system_file(linear_source, cells).result.status, ReadStatus::too_long)
            << pattern;
        EXPECT_LT(linear_source.given(), 2 * linear_system_file_lines * system_file_line_bytes);

        EndlessSource nonlinear_source(std::string_view(pattern, std::strlen(pattern)));
        NonlinearSystemTexts texts;
        EXPECT_EQ(read_nonlinear_system_file(nonlinear_source, texts).result.status,
                  ReadStatus::too_long)
            << pattern;
    }
}

// Both sources hold two complete lines before the error, and those must be cleared too: a failed
// read leaves no partial system.
TEST(SystemFiles, AReadThatFailsEmptiesEveryTextAndSaysWhy) {
    FailingSource linear_source("1\r\n2\r\n");
    LinearSystemCells cells = sample_cells();
    const SystemFileRead linear = read_linear_system_file(linear_source, cells);
    EXPECT_EQ(linear.result.status, ReadStatus::read_error);
    EXPECT_EQ(linear.result.error_number, EIO);
    EXPECT_EQ(read_failure_reason(linear.result), "Input/output error");
    expect_all_empty(cells);

    FailingSource nonlinear_source("x-1\r\nx\r\n");
    NonlinearSystemTexts texts;
    // Row 3 lies beyond the lines supplied, so this shows that the whole struct is emptied and not
    // just what was read.
    std::strcpy(texts.rows[3].guess, "7");
    EXPECT_EQ(read_nonlinear_system_file(nonlinear_source, texts).result.status,
              ReadStatus::read_error);
    EXPECT_STREQ(texts.rows[0].equation, "");
    EXPECT_STREQ(texts.rows[3].guess, "");
}

TEST(SystemFiles, OnlyARegularFileOpensAndNothingElseIsWaitedForOrRead) {
    const testing::TemporaryFolder folder;
    const std::filesystem::path fifo = folder.path() / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);  // no writer: a blocking open would never return
    const std::filesystem::path file = folder.path() / "system.mat";
    testing::write_bytes(file, "5\r\n");
    struct Row {
        std::filesystem::path path;
        ReadStatus expected;
        const char* reason;
    };
    const Row rows[] = {
        {folder.path(), ReadStatus::not_regular_file, "not a regular file"},
        {"/dev/zero", ReadStatus::not_regular_file, "not a regular file"},
        {fifo, ReadStatus::not_regular_file, "not a regular file"},
        {folder.path() / "missing", ReadStatus::cannot_open, "No such file or directory"},
        {file, ReadStatus::ok, ""},
    };
    for (const Row& row : rows) {
        InputFile in;
        const ReadResult opened = in.open(row.path);
        EXPECT_EQ(opened.status, row.expected) << row.path;
        EXPECT_EQ(read_failure_reason(opened), row.reason) << row.path;
        LinearSystemCells cells = sample_cells();
        // After a refused open the InputFile reads as empty, so the read succeeds and the cells
        // come out blank. The failure is known only from the result of open(), which a caller has
        // to check.
        EXPECT_TRUE(read_linear_system_file(in, cells).result.ok()) << row.path;
        EXPECT_STREQ(cells.a[0][0], row.expected == ReadStatus::ok ? "5" : "") << row.path;
    }
}

// The file passes as regular when opened, so the error can only surface at the first read and must
// be reported from there.
TEST(SystemFiles, ARegularFileWhoseReadFailsIsAReadError) {
    if (!std::filesystem::is_regular_file("/proc/self/mem")) {
        GTEST_SKIP() << "no /proc/self/mem";
    }
    InputFile in;
    ASSERT_TRUE(in.open("/proc/self/mem").ok());  // a read at offset 0 fails with EIO
    NonlinearSystemTexts texts;
    const SystemFileRead read = read_nonlinear_system_file(in, texts);
    EXPECT_EQ(read.result.status, ReadStatus::read_error);
    EXPECT_EQ(read.result.error_number, EIO);
}

TEST(SystemFiles, StandardInputIsReadThroughTheSameLimits) {
    const int zeros = ::open("/dev/zero", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(zeros, 0);
    InputFile in;
    // read_from takes a descriptor without open()'s test for a regular file: /dev/zero is refused
    // there but read here, and the reader's own limits are what end it.
    in.read_from(zeros);  // as the caller does with STDIN_FILENO for "-"
    LinearSystemCells cells;
    EXPECT_EQ(read_linear_system_file(in, cells).result.status, ReadStatus::too_long);
    ::close(zeros);
}

// Row 2, for example, holds "x2^2-2", "x2" and "1.2", so swapped rows or fields show up. Row 5
// gets a name of ten characters, one less than the name the solver refuses below.
NonlinearSystemTexts sample_texts() {
    NonlinearSystemTexts texts;
    for (int k = 0; k < max_unknowns; ++k) {
        const char n = static_cast<char>('0' + k);
        const char equation[] = {'x', n, '^', '2', '-', n, '\0'};
        const char name[] = {'x', n, '\0'};
        const char guess[] = {'1', '.', n, '\0'};
        std::strcpy(texts.rows[k].equation, equation);
        std::strcpy(texts.rows[k].unknown_name, name);
        std::strcpy(texts.rows[k].guess, guess);
    }
    std::strcpy(texts.rows[5].unknown_name, "abcdefghij");
    return texts;
}

void expect_same_texts(const NonlinearSystemTexts& got, const NonlinearSystemTexts& expected) {
    for (int k = 0; k < max_unknowns; ++k) {
        EXPECT_STREQ(got.rows[k].equation, expected.rows[k].equation) << k;
        EXPECT_STREQ(got.rows[k].unknown_name, expected.rows[k].unknown_name) << k;
        EXPECT_STREQ(got.rows[k].guess, expected.rows[k].guess) << k;
    }
}

TEST(NonlinearSystemFile, WritesEighteenLinesAndReadsThemBackWithAnyLineEnd) {
    std::ostringstream out;
    ASSERT_TRUE(write_nonlinear_system_file(out, sample_texts()));
    const std::string written = out.str();
    // rfind at position 0 tests whether the text starts with these two rows of three lines; six
    // such rows make 18. The last 19 bytes are 2 + 10 + 2 + 3 + 2.
    EXPECT_EQ(written.rfind("x0^2-0\r\nx0\r\n1.0\r\nx1^2-1\r\n", 0), 0u);
    EXPECT_EQ(written.substr(written.size() - 19), "\r\nabcdefghij\r\n1.5\r\n");

    // Dropping the CRs leaves bare LF ends, and dropping the LFs leaves lone CR ends.
    std::string bare;
    std::string lone_cr;
    for (char c : written) {
        if (c != '\r') {
            bare += c;
        }
        if (c != '\n') {
            lone_cr += c;
        }
    }
    for (const std::string& variant : {written, bare, lone_cr}) {
        MemorySource source(variant);
        NonlinearSystemTexts read;
        EXPECT_TRUE(read_nonlinear_system_file(source, read).result.ok());
        expect_same_texts(read, sample_texts());
    }
}

// A name of eleven characters is more than the solver takes. The reader must still pass it on,
// since emptying it would make the solver report a blank field instead of the real reason. The
// reported row 1 is counted from 0, so it is the second equation.
TEST(NonlinearSystemFile, AnOverlongUnknownNameIsKeptSoThatSolveRefusesItAsTooLong) {
    MemorySource source("x-1\r\nx\r\n2\r\ny-1\r\nabcdefghijk\r\n3\r\n");
    NonlinearSystemTexts read = sample_texts();
    ASSERT_TRUE(read_nonlinear_system_file(source, read).result.ok());
    EXPECT_STREQ(read.rows[0].unknown_name, "x");
    EXPECT_STREQ(read.rows[1].unknown_name, "abcdefghijk");
    EXPECT_STREQ(read.rows[1].guess, "3");
    EXPECT_STREQ(read.rows[2].equation, "");

    reset_process_state();
    StoredNonlinearFields fields(read);
    const NonlinearReport report =
        solve_nonlinear_system(fields, 2, TrigMode::degrees, AnswerFormat{});
    EXPECT_EQ(report.status, NonlinearStatus::too_many_characters);  // not blank_field
    EXPECT_EQ(report.field, NonlinearField::unknown_name);
    EXPECT_EQ(report.row, 1);
}

}  // namespace
}  // namespace numora
