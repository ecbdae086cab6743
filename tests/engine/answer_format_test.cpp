// SPDX-License-Identifier: MIT
#include "engine/answer_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <random>
#include <string>

#include "tests/engine/engine_math_fixture.h"
#include "tests/support/allocation_counter.h"

namespace numora::testing {
namespace {

using AnswerFormatting = EngineMath;

// Lets the tests compare results as text: format_number fills a fixed buffer, and the return value
// copies it into a string, so == looks at the characters. Most checks below go through here, while
// those for the imaginary part and for allocations use a buffer directly.
std::string formatted(double value, const AnswerFormat& format, bool trimmed) {
    char out[formatted_number_capacity];
    format_number(value, format, trimmed, out);
    return out;
}

// One value with its expected texts at one precision. There is a single exponential text because
// trimming changes nothing in that form: 2 at precision 15 is "2" trimmed and "2.00000000000000"
// padded, but "2.000000000000000E+000" either way.
struct FormatCase {
    int precision;
    double value;
    const char* trimmed;
    const char* padded;
    const char* exponential;
};

void check_formats(const FormatCase& c) {
    SCOPED_TRACE(::testing::Message() << "precision " << c.precision << ", value " << c.value);
    AnswerFormat format;
    format.precision = c.precision;
    format.e_format = false;
    EXPECT_EQ(formatted(c.value, format, true), c.trimmed);
    EXPECT_EQ(formatted(c.value, format, false), c.padded);
    format.e_format = true;
    EXPECT_EQ(formatted(c.value, format, true), c.exponential);
    EXPECT_EQ(formatted(c.value, format, false), c.exponential);
}

TEST_F(AnswerFormatting, DefaultPrecisionExamples) {
    // These cases sit at the switch to an exponent. 123456789012345 has 15 digits and stays plain,
    // while 1e15 would need 16; 0.0001 stays plain, while 0.00001 does not. 999999999999999.5
    // rounds up to 1E+015 at 15 significant digits, but the exponential form has 15 digits after
    // the point, 16 in all, and still shows 9.999999999999995E+014.
    const FormatCase cases[] = {
        {15, 2, "2", "2.00000000000000", "2.000000000000000E+000"},
        {15, 0.1, "0.1", "0.100000000000000", "1.000000000000000E-001"},
        {15, 1.0 / 3.0, "0.333333333333333", "0.333333333333333", "3.333333333333333E-001"},
        {15, -2.5, "-2.5", "-2.50000000000000", "-2.500000000000000E+000"},
        {15, 0, "0", "0.00000000000000", "0.000000000000000E+000"},
        {15, 1e15, "1E+015", "1.00000000000000E+015", "1.000000000000000E+015"},
        {15, 123456789012345, "123456789012345", "123456789012345.", "1.234567890123450E+014"},
        {15, 1.5e-5, "1.5E-005", "1.50000000000000E-005", "1.500000000000000E-005"},
        {15, 0.0001, "0.0001", "0.000100000000000000", "1.000000000000000E-004"},
        {15, 0.00001, "1E-005", "1.00000000000000E-005", "1.000000000000000E-005"},
        {15, 1.7976931348623157e308, "1.79769313486232E+308", "1.79769313486232E+308",
         "1.797693134862316E+308"},
        {15, -4.9406564584124654e-324, "-4.94065645841247E-324", "-4.94065645841247E-324",
         "-4.940656458412465E-324"},
        {15, 999999999999999.5, "1E+015", "1.00000000000000E+015", "9.999999999999995E+014"},
        {15, 0.1 + 0.2, "0.3", "0.300000000000000", "3.000000000000000E-001"},
    };
    for (const FormatCase& c : cases) {
        check_formats(c);
    }
}

TEST_F(AnswerFormatting, OtherPrecisions) {
    // The choice of form follows the rounded value. At precision 4, 9999.5 rounds to 10000, which
    // has five digits, so it becomes 1E+004. At precision 2, 9.96 rounds to 10, which still fits
    // and stays plain, while 99.6 rounds to 100 and does not.
    const FormatCase cases[] = {
        {4, 2.0 / 3.0, "0.6667", "0.6667", "6.6667E-001"},
        {4, 1234567, "1.235E+006", "1.235E+006", "1.2346E+006"},
        {4, 1234, "1234", "1234.", "1.2340E+003"},
        {4, 9999.5, "1E+004", "1.000E+004", "9.9995E+003"},
        {2, 99.6, "1E+002", "1.0E+002", "9.96E+001"},
        {3, 999.5, "1E+003", "1.00E+003", "9.995E+002"},
        {2, 9.96, "10", "10.", "9.96E+000"},
        {1, 2, "2", "2.", "2.0E+000"},
        {1, 26, "3E+001", "3.E+001", "2.6E+001"},
        {1, 0.5, "0.5", "0.5", "5.0E-001"},
        {1, -0.00001, "-1E-005", "-1.E-005", "-1.0E-005"},
        {6, 100, "100", "100.000", "1.000000E+002"},
        {6, 1e100, "1E+100", "1.00000E+100", "1.000000E+100"},
    };
    for (const FormatCase& c : cases) {
        check_formats(c);
    }
}

TEST_F(AnswerFormatting, NotANumberAndInfinities) {
    // The sign of a NaN is dropped and that of an infinity is kept. Neither the precision nor the
    // form changes these texts.
    const FormatCase cases[] = {
        {15, nan, "NAN", "NAN", "NAN"},
        {15, -nan, "NAN", "NAN", "NAN"},
        {15, inf, "INF", "INF", "INF"},
        {4, -inf, "-INF", "-INF", "-INF"},
    };
    for (const FormatCase& c : cases) {
        check_formats(c);
    }
}

// What the C library's printf writes in the "C" locale, its exponent widened to three digits.
// With %#G, glibc loses trailing zeros when rounding carries into the next power of ten
// (%#.2G of 99.6 gives 1.E+02, not 1.0E+02); the reference puts them back.
std::string printf_reference(const char* conversion, int precision, double value) {
    char text[64];
    std::snprintf(text, sizeof text, conversion, precision, value);
    std::string result = text;
    // Without an E the number is in plain form, or is an infinity, and needs no correction.
    const std::size_t e = result.find('E');
    if (e == std::string::npos) {
        return result;
    }
    std::string mantissa = result.substr(0, e);
    // Skips the E and the sign, so "1.5E-05" leaves "05".
    const std::string digits = result.substr(e + 2);
    if (std::strcmp(conversion, "%#.*G") == 0) {
        // With an exponent present, each digit of the mantissa is significant, so the count tells
        // how many zeros are missing. "1.E+02" at precision 2 has one digit and gets one zero,
        // which gives "1.0E+002" in the end.
        const auto significant = std::count_if(mantissa.begin(), mantissa.end(),
                                               [](char c) { return c >= '0' && c <= '9'; });
        mantissa.append(static_cast<std::size_t>(precision - significant), '0');
    }
    // printf writes an exponent of at least two digits, and a double's has at most three, so one
    // zero or none is put in front: "05" becomes "005".
    return mantissa + result.substr(e, 2) + std::string(3 - digits.size(), '0') + digits;
}

TEST_F(AnswerFormatting, MatchesTheCLibraryAcrossPrecisionsAndMagnitudes) {
    // The fixed seed gives the same sequence on each run with the same library, so a failure can
    // be repeated.
    std::mt19937_64 generator(20261218);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-320, 307);
    // Exact ties first: printf rounds them to even.
    const double ties[] = {0.5, 2.5, 3.5, 0.125, 0.375, 99.5, 1.25, -2.5, 1e22, 5e-324};
    for (int k = 0; k < 3000; ++k) {
        // The integer division by 1 to 4 draws more values towards everyday sizes: with a divisor
        // of 4 the exponents run from -80 to 76 instead of -320 to 307. Without it, few values
        // would reach the plain form.
        double value = mantissa(generator) * std::pow(10.0, exponent(generator) / (k % 4 + 1));
        // The first ten rounds use the listed ties in place of the random value.
        if (k < static_cast<int>(std::size(ties))) {
            value = ties[k];
        } else if (k % 7 == 0) {
            // Rounds to four decimals, so 3.14159 becomes 3.1416, to test the removal of trailing
            // zeros on numbers with few digits. Very small values become 0 here.
            value = std::round(value * 1e4) / 1e4;  // short decimals
        }
        for (int p = 1; p <= 15; ++p) {
            SCOPED_TRACE(::testing::Message() << "precision " << p << ", value " << value);
            AnswerFormat format;
            format.precision = p;
            format.e_format = false;
            ASSERT_EQ(formatted(value, format, true), printf_reference("%.*G", p, value));
            // The # flag makes printf keep trailing zeros and the decimal point, which is what the
            // untrimmed form does.
            ASSERT_EQ(formatted(value, format, false), printf_reference("%#.*G", p, value));
            format.e_format = true;
            // For %E the precision counts the digits after the point, so p here means p + 1
            // significant digits, as in our exponential form.
            ASSERT_EQ(formatted(value, format, true), printf_reference("%.*E", p, value));
        }
    }
}

TEST_F(AnswerFormatting, ExponentialLengthsAreFixed) {
    AnswerFormat format;
    format.e_format = true;
    for (int p = 1; p <= 15; ++p) {
        format.precision = p;
        for (const double value : {1.5, 0.0, 1e300, 1e-300, 7.0, 123456.789}) {
            SCOPED_TRACE(::testing::Message() << "precision " << p << ", value " << value);
            // One digit, the point, p digits, the E, a sign and three exponent digits make p + 7
            // characters, 22 at precision 15.
            EXPECT_EQ(formatted(value, format, true).size(), static_cast<std::size_t>(p + 7));
            // The minus sign adds one character. This holds for 0.0 as well, because its negation
            // is a negative zero and keeps its sign in the text.
            EXPECT_EQ(formatted(-value, format, false).size(), static_cast<std::size_t>(p + 8));
        }
    }
}

TEST_F(AnswerFormatting, NeverABlankAtEitherEnd) {
    AnswerFormat format;
    for (int p = 1; p <= 15; ++p) {
        format.precision = p;
        for (const bool e_format : {false, true}) {
            format.e_format = e_format;
            for (const double value : {0.0, 1.0, -1e-7, 12345.678, 1e22}) {
                for (const bool trimmed : {false, true}) {
                    const std::string text = formatted(value, format, trimmed);
                    // An assertion and not an expectation, since front() and back() must not be
                    // called on an empty string.
                    ASSERT_FALSE(text.empty());
                    EXPECT_NE(text.front(), ' ') << text;
                    EXPECT_NE(text.back(), ' ') << text;
                }
            }
        }
    }
}

TEST_F(AnswerFormatting, ImaginaryPart) {
    // The sign of the imaginary part becomes the operator between the two parts and the number
    // follows without it, so -3 gives " - 3i". Zero and the NaN used here take a plus.
    struct Case {
        const char* real;
        double im;
        bool trimmed;
        const char* expected;
    };
    const Case cases[] = {
        {"2", -3, true, "2 - 3i"},
        {"1.5", 0, true, "1.5 + 0i"},
        {"1.5", 0, false, "1.5 + 0.00000000000000i"},
        {"0", 2.5, false, "0 + 2.50000000000000i"},
        {"1", -1.5e-5, true, "1 - 1.5E-005i"},
        {"1", -inf, true, "1 - INFi"},
        {"1", nan, true, "1 + NANi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Room for two formatted numbers. The real part has to be in the buffer first, because the
        // imaginary part is added after the text already there.
        char text[2 * formatted_number_capacity];
        std::strcpy(text, c.real);
        append_imaginary_part(c.im, AnswerFormat{}, text, c.trimmed);
        EXPECT_STREQ(text, c.expected);
    }
}

TEST_F(AnswerFormatting, ImaginaryPartInExponentialForm) {
    AnswerFormat format;
    format.e_format = true;
    format.precision = 3;
    char text[2 * formatted_number_capacity] = "2.000E+000";
    // The real part is taken as it stands; the format given applies only to the part that is
    // added.
    append_imaginary_part(-0.25, format, text, true);
    EXPECT_STREQ(text, "2.000E+000 - 2.500E-001i");
}

TEST_F(AnswerFormatting, NothingIsAllocated) {
    char text[2 * formatted_number_capacity];
    AnswerFormat format;
    // No expectation stands inside the loops, because the test library could allocate and spoil
    // the count. One comparison after the loops covers the calls together.
    const std::size_t before = allocation_count();
    for (const bool e_format : {false, true}) {
        format.e_format = e_format;
        for (const double value : {0.0, -2.5, 1e15, 1.5e-5, inf, nan}) {
            format_number(value, format, true, text);
            format_number(value, format, false, text);
            // format_number has just written the buffer anew, so each append follows a single
            // number and the text does not grow from round to round.
            append_imaginary_part(value, format, text, true);
        }
    }
    EXPECT_EQ(allocation_count(), before);
}

// A locale with a decimal comma must not reach the formatting.
TEST_F(AnswerFormatting, IndependentOfTheLocale) {
    const char* chosen = nullptr;
    // The same locale has different names on different systems, so several are tried. setlocale
    // returns null for one that is missing, and the decimal point is checked as well, so that a
    // locale without a comma does not count.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR"}) {
        if (std::setlocale(LC_ALL, name) != nullptr &&
            std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
            chosen = name;
            break;
        }
    }
    // A locale that could be set but had no decimal comma would still be active here, so it is
    // undone before the test ends.
    if (chosen == nullptr) {
        std::setlocale(LC_ALL, "C");
    }
    if (chosen == nullptr) {
        // scripts/install-deps.sh generates de_DE.UTF-8, so CI must never skip this test.
        if (std::getenv("CI") != nullptr) {
            FAIL() << "no locale with a decimal comma is installed";
        }
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    AnswerFormat format;
    // The three texts are made while the locale with the comma is active, as that is the condition
    // under test.
    const std::string trimmed = formatted(-2.5, format, true);
    const std::string padded = formatted(1.0 / 3.0, format, false);
    format.e_format = true;
    const std::string exponential = formatted(1.5e-5, format, true);
    // The locale belongs to the whole process, so it is put back before the results are compared
    // and before later tests run.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(trimmed, "-2.5");
    EXPECT_EQ(padded, "0.333333333333333");
    EXPECT_EQ(exponential, "1.500000000000000E-005");
}

}  // namespace
}  // namespace numora::testing
