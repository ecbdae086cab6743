// SPDX-License-Identifier: MIT
#include "units/base_conversion.h"

#include <gtest/gtest.h>

namespace numora {
namespace {

// Checks Convert by writing text into one field of a BaseTexts, running the conversion in place
// and reading all four fields back. A table of rows drives the main test, and texts_with prepares
// the input for most cases. The remaining tests pin down how much text is read, what an unknown
// source number does, and how FormatBinary writes its digits.
struct ConversionRow {
    BaseField source;
    const char* text;
    // Expected decimal, hexadecimal, octal, binary; the source's own entry is its text.
    const char* decimal;
    const char* hexadecimal;
    const char* octal;
    const char* binary;
};

// Sets the source field alone. The others start empty, so a result that Convert failed to write
// shows up as a mismatch wherever a row expects text.
BaseTexts texts_with(BaseField source, const char* text) {
    BaseTexts texts;
    switch (source) {
        case BaseField::decimal:
            texts.decimal = text;
            break;
        case BaseField::hexadecimal:
            texts.hexadecimal = text;
            break;
        case BaseField::octal:
            texts.octal = text;
            break;
        case BaseField::binary:
            texts.binary = text;
            break;
    }
    return texts;
}

// These messages are expected in place of digits in the fields other than the source, which keeps
// what was typed.
constexpr char big[] = "VALUE TOO BIG";
constexpr char negative[] = "VALUE >= 0";
constexpr char error[] = "INPUT ERROR";
constexpr char ones[] = "11111111111111111111111111111111";
constexpr auto dec = BaseField::decimal;
constexpr auto hex = BaseField::hexadecimal;
constexpr auto oct = BaseField::octal;
constexpr auto bin = BaseField::binary;

// Decimal reads a leading number and drops the fraction: 12.9 counts as 12, giving C, 14 and 1100.
// Hexadecimal and binary can be too big by length alone: +12345678 and a long run of zeros ending
// in 1 both are. A minus sign is refused in decimal and hexadecimal, but octal -1 wraps to
// 4294967295.
const ConversionRow conversion_rows[] = {
    {dec, "255", "255", "FF", "377", "11111111"},
    {dec, "0", "0", "0", "0", ""},
    {dec, "", "", "0", "0", ""},
    {dec, "4294967295", "4294967295", "FFFFFFFF", "37777777777", ones},
    {dec, "4294967296", "4294967296", big, big, big},
    {dec, "12.9", "12.9", "C", "14", "1100"},
    {dec, "  +7xyz", "  +7xyz", "7", "7", "111"},
    {dec, "1e3", "1e3", "3E8", "1750", "1111101000"},
    {dec, "1e999", "1e999", big, big, big},
    {dec, "1e-999", "1e-999", negative, negative, negative},
    {dec, "-5", "-5", negative, negative, negative},
    {dec, "5-3", "5-3", negative, negative, negative},
    {dec, "abc", "abc", "0", "0", ""},
    {hex, "0x1F", "31", "0x1F", "37", "11111"},
    {hex, "ff", "255", "ff", "377", "11111111"},
    {hex, "FFFFFFFF", "4294967295", "FFFFFFFF", "37777777777", ones},
    {hex, "123456789", big, "123456789", big, big},
    {hex, "+12345678", big, "+12345678", big, big},
    {hex, "-1", negative, "-1", negative, negative},
    {hex, "1G", error, "1G", error, error},
    {hex, "0x", error, "0x", error, error},
    {hex, "  ", error, "  ", error, error},
    {hex, "", "0", "", "0", ""},
    {oct, "377", "255", "FF", "377", "11111111"},
    {oct, "8", error, error, "8", error},
    {oct, "40000000000", big, big, "40000000000", big},
    {oct, "37777777777", "4294967295", "FFFFFFFF", "37777777777", ones},
    {oct, "-1", "4294967295", "FFFFFFFF", "-1", ones},
    {oct, "VALUE TOO BIG", error, error, "VALUE TOO BIG", error},
    {bin, "101", "5", "5", "5", "101"},
    {bin, "", "0", "0", "0", ""},
    {bin, "000000000000000000000000000000001", big, big, big, "000000000000000000000000000000001"},
    {bin, "102", error, error, error, "102"},
};

TEST(BaseConversion, ConvertsFromEachField) {
    for (const ConversionRow& row : conversion_rows) {
        BaseTexts texts = texts_with(row.source, row.text);
        // The cast relies on BaseField having the numbers Convert expects; the tests below write
        // them out as 1 for decimal and 4 for binary.
        Convert(static_cast<std::int32_t>(row.source), texts);
        SCOPED_TRACE(std::string("field ") + std::to_string(static_cast<int>(row.source)) +
                     ", text '" + row.text + "'");
        EXPECT_EQ(texts.decimal, row.decimal);
        EXPECT_EQ(texts.hexadecimal, row.hexadecimal);
        EXPECT_EQ(texts.octal, row.octal);
        EXPECT_EQ(texts.binary, row.binary);
    }
}

TEST(BaseConversion, ReadsOnlyTheFirst39Characters) {
    // 40 characters: the trailing 'x' lies beyond what the conversion reads.
    BaseTexts texts = texts_with(bin, "000000000000000000000000000000000000101x");
    Convert(4, texts);
    EXPECT_EQ(texts.decimal, big);  // 39 digits were read
    // Decimal is judged by value and not by length, so the leading zeros do no harm and 12 comes
    // out as C.
    texts = texts_with(dec, "000000000000000000000000000000000000012x");
    Convert(1, texts);
    EXPECT_EQ(texts.hexadecimal, "C");
}

TEST(BaseConversion, UnknownSourceChangesNothing) {
    BaseTexts texts = texts_with(dec, "255");
    // 0 and 5 lie just outside the source numbers 1 to 4.
    Convert(0, texts);
    Convert(5, texts);
    EXPECT_EQ(texts.hexadecimal, "");
    EXPECT_EQ(texts.decimal, "255");
}

TEST(BaseConversion, FormatBinaryDropsLeadingZeros) {
    // Zero has no leading 1 to start from, hence the empty binary entries in the table above.
    EXPECT_EQ(FormatBinary(0), "");
    EXPECT_EQ(FormatBinary(1), "1");
    EXPECT_EQ(FormatBinary(0x80000000u), "10000000000000000000000000000000");
}

}  // namespace
}  // namespace numora
