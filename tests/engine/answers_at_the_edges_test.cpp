// SPDX-License-Identifier: MIT
// Typed lines whose answers lie at the edges of the double range, or whose written formulas
// cancel or meet inf * 0 on the way: the value to the last bit and the text the main window
// shows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "core/process_state.h"
#include "engine/answer_evaluation.h"
#include "engine/answer_format.h"
#include "engine/engine_state.h"
#include "platform/recording_platform.h"

namespace numora {
namespace {

// Besides being an expected value, this is the distance doubles_between returns for values that
// cannot be compared, which is larger than whatever allowance a row gives in ulps.
constexpr double inf = HUGE_VAL;
constexpr double half_pi = std::numbers::pi / 2.0;

// One typed line with the parts of its answer and the exact text shown for it. A row that leaves
// ulps at 0 demands equal parts; a looser ulps does not loosen the text comparison.
struct EdgeRow {
    const char* line;
    double re;
    double im;
    const char* text;
    int ulps = 0;  // how far from the given values each part may lie
};

// How many doubles lie between u and v (0 when they are the same, infinities and NaNs
// included).
double doubles_between(double u, double v) {
    // The == also holds for +0 against -0, so the sign of a zero passes here and is caught by the
    // text instead, as in "INF - 0i".
    if (u == v || (std::isnan(u) && std::isnan(v))) {
        return 0.0;
    }
    // An infinity against a finite number, a NaN against a number, or two values of opposite sign
    // never count as near.
    if (!std::isfinite(u) || !std::isfinite(v) || std::signbit(u) != std::signbit(v)) {
        return inf;
    }
    // The gap between neighbouring doubles in [2^e, 2^(e+1)) is 2^(e-52). For 10 and the next
    // double up, ilogb gives 3, the gap is 2^-49 and the result is 1.
    return std::fabs(std::fabs(u) - std::fabs(v)) /
           std::ldexp(1.0, std::ilogb(std::fmax(std::fabs(u), std::fabs(v))) - 52);
}

// The evaluator reports errors through the shared engine object, so process state is reset on both
// sides of each test. The recording member is built before SetUp and destroyed after TearDown, so
// both resets run while it exists.
class AnswersAtTheEdges : public ::testing::Test {
  protected:
    void SetUp() override { reset_process_state(); }
    void TearDown() override { reset_process_state(); }

    void check(const EdgeRow& row) {
        SCOPED_TRACE(row.line);
        const Answer answer = evaluate_answer(row.line, TrigMode::radians);
        // In this helper a failed ASSERT returns from check alone, so the calling loop still goes
        // on to its next row.
        ASSERT_EQ(answer.status, AnswerStatus::value)
            << "code " << engine.error.code << " at " << engine.error.position;
        EXPECT_LE(doubles_between(answer.value.re, row.re), row.ulps)
            << answer.value.re << " instead of " << row.re;
        EXPECT_LE(doubles_between(answer.value.im, row.im), row.ulps)
            << answer.value.im << " instead of " << row.im;
        // A complex answer prints two numbers, hence twice the capacity of one.
        char text[2 * formatted_number_capacity];
        format_answer(answer, AnswerFormat{}, text);
        EXPECT_STREQ(text, row.text);
    }

    ScopedRecordingPlatform recording;
};

TEST_F(AnswersAtTheEdges, InfinitePartsTimesZeroParts) {
    // 1e400 overflows to infinity when read. Dividing 0+INFi by 2+0i with the textbook formula
    // would add INF * 0 to the real part and give NaN; the expected real part is 0. In the atan2
    // row the quotient is -4e308i, which overflows to -INFi, whose arctangent is -PI/2.
    const EdgeRow rows[] = {
        {"1e400i/2", 0, inf, "0 + INFi"},
        {"2/1e-308i", 0, -inf, "0 - INFi"},
        {"(1+1e300i)/1e-300i", inf, -1e300, "INF - 1E+300i", 1},
        {"2*1e400i", 0, inf, "0 + INFi"},
        {"1e400*1i", 0, inf, "0 + INFi"},
        {"(1e400+1e400i)*2", inf, inf, "INF + INFi"},
        {"atan2(4,1e-308i)", -half_pi, 0, "-1.5707963267949 + 0i"},
    };
    for (const EdgeRow& row : rows) {
        check(row);
    }
}

// Where a part is infinite, sin, cos, tan and their hyperbolic kin give the limits C99 Annex G
// gives (sin z = -i sinh iz, cos z = cosh iz, tan z = -i tanh iz), zeros with their signs; and
// a cosh or sinh that overflowed times an exact zero is that zero.
TEST_F(AnswersAtTheEdges, InfinitePartsOfTrigonometricAndHyperbolicFunctions) {
    // The rows with 1000 have finite arguments: sinh(1000) and cosh(1000) overflow while the sine
    // of the zero part is exactly 0, so a plain product would be NaN.
    const EdgeRow rows[] = {
        {"sin(1e400i)", 0, inf, "0 + INFi"},
        {"cos(1e400i)", inf, -0.0, "INF - 0i"},
        {"tan(1e400i)", 0, 1, "0 + 1i"},
        {"sin(1+1e400i)", inf, inf, "INF + INFi"},
        {"cos(2+1e400i)", -inf, -inf, "-INF - INFi"},
        {"tan(1e400+1e400i)", 0, 1, "0 + 1i"},
        {"sin(1e400+0i)", NAN, 0, "NAN + 0i"},
        {"tan(1e400+1i)", NAN, NAN, "NAN + NANi"},
        {"sinh(1e400+0i)", inf, 0, "INF + 0i"},
        {"cosh(-1e400+0i)", inf, -0.0, "INF - 0i"},
        {"cosh(1e400+2i)", -inf, inf, "-INF + INFi"},
        {"tanh(1e400+2i)", 1, -0.0, "1 - 0i"},
        {"tanh(1e400+1e400i)", 1, 0, "1 + 0i"},
        {"cosh(1e400i)", NAN, 0, "NAN + 0i"},
        {"sinh(1e400i)", 0, NAN, "0 + NANi"},
        {"sinh(1e400+1e400i)", inf, NAN, "INF + NANi"},
        {"sin(1000i)", 0, inf, "0 + INFi"},
        {"cos(1000i)", inf, -0.0, "INF - 0i"},
        {"sinh(1000+0i)", inf, 0, "INF + 0i"},
        {"exp(1e400+0i)", inf, 0, "INF + 0i"},
    };
    for (const EdgeRow& row : rows) {
        check(row);
    }
}

TEST_F(AnswersAtTheEdges, ZeroTimesAnInfinityStaysNaN) {
    // Here the zero is a factor the user typed, so no limit applies. Just the real part is
    // checked.
    for (const char* line : {"0*1e400i", "(1e400+1i)*0i", "1e400*0"}) {
        SCOPED_TRACE(line);
        const Answer answer = evaluate_answer(line, TrigMode::radians);
        ASSERT_EQ(answer.status, AnswerStatus::value);
        EXPECT_TRUE(std::isnan(answer.value.re));
    }
}

TEST_F(AnswersAtTheEdges, FactorialOfAnInfiniteImaginaryPartIsComplex) {
    // The product has to come out as 0 + INFi, whose imaginary part is not zero, for fact to
    // refuse it as complex.
    const Answer answer = evaluate_answer("fact(2*1e400i)", TrigMode::radians);
    ASSERT_EQ(answer.status, AnswerStatus::error);
    EXPECT_EQ(engine.error.code, error_fact_complex);
    EXPECT_EQ(engine.error.position, 3);
}

TEST_F(AnswersAtTheEdges, SubnormalDividendsKeepTheirBits) {
    // Hexadecimal values pin the bits. 9e-320 is stored as 18217 units of 2^-1074; a tenth of that
    // rounds to 1822 units, which is 0x71e and prints as 9.00187606722751E-321.
    const EdgeRow rows[] = {
        {"5e-324/1", 0x1p-1074, 0, "4.94065645841247E-324"},
        {"log10(5e-324/1)", std::log10(0x1p-1074), 0, "-323.306215343116"},
        {"9e-320/10", 0x0.000000000071ep-1022, 0, "9.00187606722751E-321"},
        {"1e-308/2", 0x0.3986b3c0cf469p-1022, 0, "5E-309"},
        {"-1e-310/3", -0x0.00622d925a20ep-1022, 0, "-3.33333333333316E-311"},
        {"(9e-320+9e-320i)/(10+10i)", 0x0.000000000071ep-1022, 0, "9.00187606722751E-321 + 0i"},
    };
    for (const EdgeRow& row : rows) {
        check(row);
    }
}

TEST_F(AnswersAtTheEdges, ComplexAtanWithoutCancellation) {
    // Adding 1e-20 to 1 gives 1 again, so a logarithm of a quotient built from y + 1 and y - 1
    // would return 0 instead of 1e-20. For 1+1e-10i the imaginary part is close to y / (1 + x^2) =
    // 5e-11.
    const EdgeRow rows[] = {
        {"atan(1e-20i)", 0, 1e-20, "0 + 1E-020i"},
        {"atan(-1e-20i)", 0, -1e-20, "0 - 1E-020i"},
        {"atan(1e-10i)", 0, 1e-10, "0 + 1E-010i"},
        {"atan(1+1e-10i)", std::numbers::pi / 4, 5e-11, "0.785398163397448 + 5E-011i"},
        {"atan(1e8+1i)", 1.5707963167948966, 9.999999999999999e-17, "1.5707963167949 + 1E-016i", 1},
        {"atan(1e300+1e300i)", half_pi, 5e-301, "1.5707963267949 + 5E-301i", 1},
        {"acos(1e400i)", half_pi, -inf, "1.5707963267949 - INFi"},
        {"asin(1e400i)", 0, inf, "0 + INFi"},
        {"acos(-1e400+1i)", std::numbers::pi, -inf, "3.14159265358979 - INFi"},
        {"asin(1e400+1e400i)", std::numbers::pi / 4, inf, "0.785398163397448 + INFi"},
        {"acos(1e308i)", half_pi, -709.889355822726, "1.5707963267949 - 709.889355822726i", 2},
    };
    for (const EdgeRow& row : rows) {
        check(row);
    }
}

TEST_F(AnswersAtTheEdges, FinancialFunctionsPastTheOverflowOfTheirGrowth) {
    // In the first row 3^1e8 overflows, so pmt tends to pv r = 2 * 2 = 4 and the line gives 8. In
    // the pv row with r = -0.5 the growth 0.5^3000 underflows to 0 instead, and the quotient
    // becomes infinite.
    const EdgeRow rows[] = {
        {"2*pmt(2,2,1e8)", 8, 0, "8"},
        {"pmt(1000,0.01,100000)", 10, 0, "10", 1},
        {"pv(100,0.05,1e6)", 2000, 0, "2000"},
        {"pmt(1e300,0.5,1000)", 5e299, 0, "5E+299"},
        {"fv(100,0.05,1e6,0)", inf, 0, "INF"},
        {"fv(-100,0.05,1e6,0)", -inf, 0, "-INF"},
        {"pv(1,-0.5,3000)", inf, 0, "INF"},
        {"pmt(1000,0,12)", NAN, 0, "NAN"},  // r = 0 stays unguarded
    };
    for (const EdgeRow& row : rows) {
        // The NaN row bypasses check, so neither its imaginary part nor its text is compared.
        if (std::isnan(row.re)) {
            const Answer answer = evaluate_answer(row.line, TrigMode::radians);
            EXPECT_TRUE(std::isnan(answer.value.re)) << row.line;
            continue;
        }
        check(row);
    }
}

TEST_F(AnswersAtTheEdges, IntegralsThatSimpsonsRuleTakesExactly) {
    // Simpson's rule has no error for polynomials up to the third degree. Swapped bounds negate
    // the result, so @x^2 from 3 to 0 gives -9. The sine is no such polynomial, yet its row allows
    // no deviation from 2 either.
    const EdgeRow rows[] = {
        {"integ(@x,0,1)", 0.5, 0, "0.5"},
        {"integ(@x,0,1)*2", 1, 0, "1"},
        {"integ(@x^3,0,2)", 4, 0, "4"},
        {"integ(@x^2,3,0)", -9, 0, "-9"},
        {"integ(3*@x^3-2*@x+1,-1,2)", 11.25, 0, "11.25"},
        {"integ(@x,1e10,1e10+2)", 20000000002, 0, "20000000002"},
        {"integ(1,1e15,1e15+1)", 1, 0, "1"},
        {"integ(sin(@x),0,PI)", 2, 0, "2"},
    };
    for (const EdgeRow& row : rows) {
        check(row);
    }
}

}  // namespace
}  // namespace numora
