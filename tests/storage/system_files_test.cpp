#include "storage/system_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

namespace numora {
namespace {

std::string text_of(int row, int column) {
    std::string text = "r0c0+1";
    text[1] = static_cast<char>('0' + row);
    text[3] = static_cast<char>('0' + column);
    return text;
}

LinearSystemCells sample_cells() {
    LinearSystemCells cells;
    for (int row = 0; row < max_unknowns; ++row) {
        for (int column = 0; column < max_unknowns; ++column) {
            std::strcpy(cells.a[row][column], text_of(row, column).c_str());
        }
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

TEST(LinearSystemFile, WritesFortyTwoCrLfLinesAndReadsThemBack) {
    std::ostringstream out;
    ASSERT_TRUE(write_linear_system_file(out, sample_cells()));
    EXPECT_EQ(out.str(), sample_linear_file("\r\n"));

    std::istringstream in(out.str());
    LinearSystemCells read;
    read_linear_system_file(in, read);
    expect_same_cells(read, sample_cells());
}

TEST(LinearSystemFile, ReadsBareLineFeeds) {
    std::istringstream in(sample_linear_file("\n"));
    LinearSystemCells read;
    read_linear_system_file(in, read);
    expect_same_cells(read, sample_cells());
}

TEST(LinearSystemFile, ShortFileEmptiesWhatItDoesNotSupply) {
    LinearSystemCells read = sample_cells();
    std::istringstream in("1\r\n2\r\n3");  // the last line has no line end
    read_linear_system_file(in, read);
    EXPECT_STREQ(read.a[0][0], "1");
    EXPECT_STREQ(read.a[0][1], "2");
    EXPECT_STREQ(read.a[0][2], "3");
    EXPECT_STREQ(read.a[0][3], "");
    EXPECT_STREQ(read.b[5], "");

    std::istringstream empty("");
    read_linear_system_file(empty, read);
    EXPECT_STREQ(read.a[0][0], "");
}

TEST(LinearSystemFile, OverlongLineIsCutAndTheNextLinesKeepTheirPlaces) {
    const std::string overlong(300, 'x');
    std::istringstream in(overlong + "\r\nsecond\r\n" + std::string(255, 'y') + "\r\nfourth\r\n");
    LinearSystemCells read;
    read_linear_system_file(in, read);
    EXPECT_EQ(std::string(read.a[0][0]), std::string(255, 'x'));
    EXPECT_STREQ(read.a[0][1], "second");
    EXPECT_EQ(std::string(read.a[0][2]), std::string(255, 'y'));
    EXPECT_STREQ(read.a[0][3], "fourth");
}

TEST(LinearSystemFile, LoneCarriageReturnAndSubstituteByteAreText) {
    std::istringstream in(
        std::string("a\rb\x1A"
                    "c\r\nnext\r\n"));
    LinearSystemCells read;
    read_linear_system_file(in, read);
    EXPECT_STREQ(read.a[0][0],
                 "a\rb\x1A"
                 "c");
    EXPECT_STREQ(read.a[0][1], "next");
}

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

TEST(NonlinearSystemFile, WritesEighteenLinesAndReadsThemBackWithEitherLineEnd) {
    std::ostringstream out;
    ASSERT_TRUE(write_nonlinear_system_file(out, sample_texts()));
    const std::string written = out.str();
    EXPECT_EQ(written.rfind("x0^2-0\r\nx0\r\n1.0\r\nx1^2-1\r\n", 0), 0u);
    EXPECT_EQ(written.substr(written.size() - 19), "\r\nabcdefghij\r\n1.5\r\n");

    std::string bare;
    for (char c : written) {
        if (c != '\r') {
            bare += c;
        }
    }
    for (const std::string& variant : {written, bare}) {
        std::istringstream in(variant);
        NonlinearSystemTexts read;
        read_nonlinear_system_file(in, read);
        expect_same_texts(read, sample_texts());
    }
}

TEST(NonlinearSystemFile, OverlongUnknownNameIsLeftEmptyAndRowsKeepTheirPlaces) {
    std::istringstream in("x^2-1\r\nabcdefghijk\r\n2\r\ny-1\r\ny\r\n3\r\n");
    NonlinearSystemTexts read = sample_texts();
    read_nonlinear_system_file(in, read);
    EXPECT_STREQ(read.rows[0].equation, "x^2-1");
    EXPECT_STREQ(read.rows[0].unknown_name, "");
    EXPECT_STREQ(read.rows[0].guess, "2");
    EXPECT_STREQ(read.rows[1].unknown_name, "y");
    EXPECT_STREQ(read.rows[1].guess, "3");
    EXPECT_STREQ(read.rows[2].equation, "");
    EXPECT_STREQ(read.rows[5].guess, "");
}

}  // namespace
}  // namespace numora
