// SPDX-License-Identifier: MIT
#include "engine/complex_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "engine/real_branches.h"
#include "tests/engine/engine_math_fixture.h"

namespace numora::testing {
namespace {

using ComplexArithmetic = EngineMath;

// Tables of operands and expected parts drive the engine's two-part arithmetic: roundoff cleaning,
// the four operators, negation and powers. Most rows go through check_operation, which resets the
// process state, sets engine.complex_mode, calls apply_operation and compares both parts, while
// the other tests call clean_roundoff, complex_divide, complex_negate or real_power directly. For
// operands a+bi and c+di a row lists {a, c} and then {b, d}, so the real parts stand together in
// the first braces. Comparison is exact unless a row gives a tolerance.
struct RoundoffCase {
    const char* name;
    double p;
    double q;
    // Passed to clean_roundoff apart from p and q, so a row may hold a result that p and q would
    // not produce, as 0, 0 and 3 do.
    double r;
    double expected;
};

TEST_F(ComplexArithmetic, CleanRoundoffZeroesOnlyCancellationNoise) {
    // This is about 5.55e-16, taken relative to the larger of |p| and |q|. With p = 1e10 it allows
    // noise up to about 5.55e-6, so 1e-6 goes to 0; scaled by the smaller term, 3, it would have
    // stayed. The comparison is strict: at p = 1 a result equal to the limit is kept.
    const double limit = 2.5 * 2.220446049250313e-16;
    const RoundoffCase cases[] = {
        {"both terms zero", 0.0, 0.0, 3.0, 0.0},
        {"noise of a cancellation", 0.30000000000000004, 0.3, 5.551115123125783e-17, 0.0},
        {"noise scaled by the larger term", 1e10, -3.0, 1e-6, 0.0},
        {"just below the limit", 1.0, 0.5, limit * 0.99, 0.0},
        {"at the limit stays", 1.0, 0.5, limit, limit},
        {"a real difference stays", 1.0, 0.25, 0.75, 0.75},
        {"negative noise", -2.0, 2.0, -1e-16, 0.0},
        {"a NaN stays", nan, 0.0, nan, nan},
        {"an infinity stays", inf, 1.0, inf, inf},
    };
    for (const RoundoffCase& c : cases) {
        SCOPED_TRACE(c.name);
        // clean_roundoff changes its argument in place, so it works on a copy of the constant row.
        double r = c.r;
        clean_roundoff(c.p, c.q, r);
        // With tolerance 0, matches compares by ==, but it also lets a NaN match a NaN, which
        // EXPECT_EQ would refuse.
        EXPECT_PRED3(matches, r, c.expected, 0.0);
    }
}

TEST_F(ComplexArithmetic, OperatorsFollowTheirFormulas) {
    // One step above 0.3, so taking 0.3 away leaves 5.55e-17, which is below the cleaning limit of
    // about 1.67e-16 at this size. Add and subtract must still return it, while multiply must turn
    // the same difference into 0.
    const double three_tenths = 0.1 * 3.0;  // 0.30000000000000004
    // For multiply, (1+2i)*(3+4i) gives 3-8 = -5 and 4+6 = 10. A zero part of a nonzero factor
    // adds nothing against an infinity, but a factor that is zero in both parts gives NaN. For the
    // extreme divisors, 4e200 squared leaves the double range although the quotient is only
    // (3+4i)/(1+2i) = 2.2-0.4i. The values after the expected parts are the tolerance and then the
    // error code.
    const OperationCase cases[] = {
        {"add", op_add, 0, deg, {1.5, -2}, {2, 0.5}, -0.5, 2.5},
        {"add is never cleaned",
         op_add,
         0,
         deg,
         {three_tenths, -0.3},
         {},
         5.551115123125783e-17,
         0},
        {"subtract", op_subtract, 0, deg, {1, 4}, {2, -3}, -3, 5},
        {"subtract is never cleaned",
         op_subtract,
         0,
         deg,
         {three_tenths, 0.3},
         {},
         5.551115123125783e-17,
         0},
        {"multiply", op_multiply, 0, deg, {1, 3}, {2, 4}, -5, 10},
        {"1i*1i is exactly -1", op_multiply, 1, deg, {0, 0}, {1, 1}, -1, 0},
        {"multiply cleans the real part",
         op_multiply,
         1,
         deg,
         {three_tenths, 1},
         {0.3, 1},
         0,
         0.6000000000000001},
        {"(inf+1i)*0 keeps its NaN", op_multiply, 1, deg, {inf, 0}, {1, 0}, nan, nan},
        {"a zero part times inf contributes nothing",
         op_multiply,
         1,
         deg,
         {2, 0},
         {0, inf},
         0,
         inf},
        {"(inf+0i)*1i", op_multiply, 1, deg, {inf, 0}, {0, 1}, 0, inf},
        {"(inf+inf i)*2", op_multiply, 1, deg, {inf, 2}, {inf, 0}, inf, inf},
        {"0*inf i stays NaN", op_multiply, 1, deg, {0, 0}, {0, inf}, nan, nan},
        {"divide", op_divide, 0, deg, {1, 3}, {2, 4}, 0.44, 0.08, 1e-15},
        {"divide by itself", op_divide, 1, deg, {1, 1}, {1, 1}, 1, 0},
        {"divide real", op_divide, 0, deg, {6, 2}, {}, 3, 0},
        {"1/0", op_divide, 0, deg, {1, 0}, {}, 0, 0, 0, error_division_by_zero},
        {"(1+1i)/(0i)", op_divide, 1, deg, {1, 0}, {1, 0}, 0, 0, 0, error_division_by_zero},
        {"divisor whose square underflows", op_divide, 0, deg, {1, 1e-200}, {}, 1e200, 0, 1e-15},
        {"divisor whose square overflows", op_divide, 0, deg, {1e200, 1e200}, {}, 1, 0, 1e-15},
        {"complex parts beyond the square's range",
         op_divide,
         1,
         deg,
         {3e200, 1e200},
         {4e200, 2e200},
         2.2,
         -0.4,
         1e-15},
        {"tiny complex parts",
         op_divide,
         1,
         deg,
         {3e-200, 1e-200},
         {4e-200, 2e-200},
         2.2,
         -0.4,
         1e-15},
        {"real infinity over a real stays real", op_divide, 0, deg, {inf, 2}, {}, inf, 0},
        {"a number over infinity is 0", op_divide, 0, deg, {3, -inf}, {}, 0, 0},
        {"a complex number over infinity is 0", op_divide, 1, deg, {3, inf}, {-2, 1}, 0, 0},
        {"infinity over infinity stays NaN", op_divide, 0, deg, {inf, inf}, {}, nan, 0},
        {"an infinite part over a real", op_divide, 1, deg, {0, 2}, {inf, 0}, 0, inf},
        {"an infinite real part over i", op_divide, 1, deg, {inf, 0}, {0, 1}, 0, -inf},
        {"a huge dividend over a tiny divisor",
         op_divide,
         1,
         deg,
         {1, 0},
         {1e300, 1e-300},
         inf,
         -1e300,
         1e-15},
        {"a subnormal dividend", op_divide, 0, deg, {0x1p-1074, 1}, {}, 0x1p-1074, 0},
        {"a subnormal quotient of a tiny dividend",
         op_divide,
         0,
         deg,
         {1e-308, 2},
         {},
         0x0.3986b3c0cf469p-1022,
         0},
        {"real infinity times a real stays real", op_multiply, 0, deg, {inf, 2}, {}, inf, 0},
        {"real infinity times 0 is a real NaN", op_multiply, 0, deg, {inf, 0}, {}, nan, 0},
        {"negate", op_negate, 0, deg, {2}, {-3}, -2, 3},
    };
    for (const OperationCase& c : cases) {
        // Both outputs are preset to 7 in there, so a division by zero passes only if the failing
        // call itself wrote 0 to both parts.
        check_operation(c);
    }
}

// Subnormal dividends over divisors in [1, 10] whose products fall among the subnormals, each a
// case the plain formula misrounds: the quotient's parts are the correctly rounded ones
// (reference values from exact rational arithmetic).
TEST_F(ComplexArithmetic, SubnormalQuotientsAreCorrectlyRounded) {
    struct Case {
        // The dividend is a+bi and the divisor c+di, the order complex_divide takes them in.
        double a, b, c, d;
        double re, im;
    };
    // In units of 2^-1074, the smallest subnormal, the first row divides -40 by about 1.2603. That
    // is about -31.74, so the correctly rounded answer is -32, written 0x20 in the last digits.
    const Case cases[] = {
        {-0x0.0000000000028p-1022, 0, 0x1.42a18b947cc30p+0, 0, -0x0.0000000000020p-1022, 0},
        {-0x0.000000000003ap-1022, 0x0.51775481b0745p-1022, -0x1.923873367766ep+1,
         -0x1.856468cca62cap+1, -0x0.0cf4b059029f9p-1022, -0x0.0d61f481a8f75p-1022},
        {-0x0.00000d5d04931p-1022, 0x0.000d2e0353a41p-1022, 0x1.9752f173fd91bp+1,
         0x1.32b9c8251a9bfp+1, 0x0.0001fad209967p-1022, 0x0.0002a69f16d7ep-1022},
        {-0x0.03a120d125c2ap-1022, 0, 0x1.5e84d84d4f48ep+0, 0, -0x0.02a695b5d4ab7p-1022, 0},
        {-0x0.cdc210d2e1089p-1022, 0x0.000337b938309p-1022, 0x1.f8ddd2da5485ep+2,
         0x1.762178b87c454p+2, -0x0.10d6169c2c7e2p-1022, 0x0.0c7a64db4dee4p-1022},
        {-0x0.006d919046d95p-1022, 0, 0x1.59aa0dafed19bp+1, 0, -0x0.002892cbad82cp-1022, 0},
        {-0x0.059ee5fab0fe1p-1022, -0x0.00006bcbea31ep-1022, 0x1.6c84de73838c1p+0,
         0x1.8833f8a559aaap+0, -0x0.01d47e47aa28dp-1022, 0x0.01f7c72e1a8dap-1022},
    };
    for (const Case& c : cases) {
        // Hexadecimal output shows every bit of the operands, so a failing case can be copied back
        // exactly.
        SCOPED_TRACE(::testing::Message()
                     << std::hexfloat << c.a << "," << c.b << " / " << c.c << "," << c.d);
        // Rows without an imaginary part run as a real line and the others as a complex line, so
        // both modes are covered.
        engine.complex_mode = c.b != 0.0 ? 1 : 0;
        double re = 0.0;
        double im = 0.0;
        ASSERT_TRUE(complex_divide(c.a, c.b, c.c, c.d, re, im));
        // No tolerance is allowed here: in the first row a single unit of the last place is
        // already about 3% of the result.
        EXPECT_EQ(re, c.re);
        EXPECT_EQ(im, c.im);
    }
}

TEST_F(ComplexArithmetic, NegationFlipsTheSignOfZero) {
    double re = 0.0;
    double im = 0.0;
    ASSERT_TRUE(complex_negate(4.0, 0.0, re, im));
    EXPECT_EQ(re, -4.0);
    // A comparison with 0 cannot tell -0 from +0, so the sign bit is read. The sign matters to
    // powers: the row for -8 with an imaginary part of -0.0 expects a root below the real axis,
    // 1-1.732i.
    EXPECT_TRUE(std::signbit(im));
}

TEST_F(ComplexArithmetic, PowerTakesTheRealBranchOnlyForARealLine) {
    // The real branch needs both complex_mode 0 and operands without imaginary parts; an imaginary
    // base goes to the complex branch even in a real line. The branches differ on purpose:
    // pow(0,0) is 1 in a real line and 0 in a complex one, and pow(-8,1/3) is NaN in one and a
    // complex root in the other. Unlike 1/0, 0^-1 gives infinity and sets no error. The 1.22e-16
    // expected for (1i)^2 is the sine of the double nearest to pi.
    const OperationCase cases[] = {
        {"2^3", op_power, 0, deg, {2, 3}, {}, 8, 0},
        {"2^0.5", op_power, 0, deg, {2, 0.5}, {}, std::sqrt(2.0), 0},
        {"pow(-8,1/3) is NaN", token_pow, 0, deg, {-8, 1.0 / 3.0}, {}, nan, 0},
        {"0^-1 is inf without an error", op_power, 0, deg, {0, -1}, {}, inf, 0},
        {"pow(0,0) real", token_pow, 0, deg, {0, 0}, {}, 1, 0},
        {"pow(0,0)+0i", token_pow, 1, deg, {0, 0}, {}, 0, 0},
        {"2^3 in a complex line", op_power, 1, deg, {2, 3}, {}, 8, 0, 1e-15},
        {"(1i)^2 keeps its residue",
         op_power,
         1,
         deg,
         {0, 2},
         {1, 0},
         -1,
         1.2246467991473532e-16,
         1e-15},
        {"imaginary base takes the complex branch",
         op_power,
         0,
         deg,
         {0, 2},
         {1, 0},
         -1,
         1.2246467991473532e-16,
         1e-15},
        {"pow(-8,1/3)+0i",
         token_pow,
         1,
         deg,
         {-8, 1.0 / 3.0},
         {-0.0, 0},
         1.0000000000000002,
         -1.7320508075688772,
         1e-15},
        {"(1+1i)^(1i)",
         op_power,
         1,
         deg,
         {1, 0},
         {1, 1},
         0.4288290062943679,
         0.1548717524642468,
         1e-14},
    };
    for (const OperationCase& c : cases) {
        check_operation(c);
    }
}

// Tells +0 from -0, which == treats as equal. Two NaNs may differ in their bits, so callers have
// to test for NaN first.
bool same_bits(double u, double v) {
    return std::memcmp(&u, &v, sizeof u) == 0;
}

// Whole powers up to largest_exact_power are multiplied out; where pow has a special case, or
// the power comes near overflow or underflow, they must give what pow gives.
TEST_F(ComplexArithmetic, RealWholePowersKeepPowsSpecialCases) {
    // The finite bases sit on both sides of the range limits: 1e154 squared is 1e308 and still
    // finite, 1e155 squared overflows, 1e-160 squared is subnormal and -1e-170 squared underflows
    // to 0. For odd powers the signed zeros and infinities must keep their sign.
    const double bases[] = {0.0,    -0.0,     1.0,     -1.0,  inf,    -inf,   nan,      -nan,
                            1e154,  1e155,    -1e155,  1e200, 1e-154, 1e-160, -1e-170,  5e-324,
                            1e-300, 0x1p-300, 0x1p300, 1e103, -1e103, 1e-103, 2.5e-308, 1.7e308};
    for (double a : bases) {
        for (int n = 2; n <= largest_exact_power; ++n) {
            const double c = n;
            SCOPED_TRACE(::testing::Message() << a << "^" << c);
            const double want = std::pow(a, c);
            const double got = real_power(a, c);
            // Only being NaN counts here, since the sign and payload of a NaN are not part of the
            // result.
            if (std::isnan(want)) {
                EXPECT_TRUE(std::isnan(got));
            } else {
                EXPECT_TRUE(same_bits(got, want)) << got << " instead of " << want;
            }
        }
    }
    // Fractional and negative exponents lie outside the loop above, so they get checks of their
    // own.
    EXPECT_TRUE(std::isnan(real_power(-8.0, 1.0 / 3.0)));
    EXPECT_EQ(real_power(0.0, -1.0), inf);
    EXPECT_EQ(real_power(2.0, 10.0), 1024.0);
}

// The powers' steps take the exact error of each product from the splits, or from a fused
// multiply-add where the processor has one: the same values, so the same powers.
TEST_F(ComplexArithmetic, WholePowersAreTheSameWithAndWithoutFusedMultiplyAdds) {
    // The fused variant may only be called where the processor has the instruction, so the check
    // must come before the loops.
    if (!real_branch_detail::has_fused_multiply_add()) {
        GTEST_SKIP() << "the processor has no fused multiply-add";
    }
    // The fixed seed makes each run draw the same sample with a given standard library, so a
    // failure can be repeated.
    std::mt19937_64 random(20270101);
    std::uniform_real_distribution<double> mantissa(1.0, 2.0);
    for (int n = 3; n <= largest_exact_power; ++n) {
        // Keeps the power well inside the double range. For n = 3 the exponent runs from -300 to
        // 299, so |a|^3 lies between 2^-900 and 2^900.
        std::uniform_int_distribution<int> exponent(-900 / n, 900 / n - 1);
        for (int k = 0; k < 100000; ++k) {
            // Odd draws are negative, so both signs are covered for each n.
            const double a = std::ldexp(mantissa(random), exponent(random)) * (k % 2 ? -1.0 : 1.0);
            // The two variants are compared only on bases that within_exact_power accepts for this
            // n.
            if (!real_branch_detail::within_exact_power(a, n)) {
                continue;
            }
            const double split = real_branch_detail::integer_power(a, n);
            const double fused = real_branch_detail::fused_integer_power(a, n);
            ASSERT_TRUE(same_bits(split, fused)) << a << "^" << n;
        }
    }
}

// The square is rounded once, so it is exact to half an ulp; the cube must never be farther from
// the true value than pow's, over a sample spread across the range of exponents.
TEST_F(ComplexArithmetic, RealSquaresAndCubesAreAtLeastAsExactAsPow) {
    // Where long double is no wider than double, the reference cube would be rounded as coarsely
    // as the results it has to judge.
    if constexpr (std::numeric_limits<long double>::digits < 64) {
        GTEST_SKIP() << "needs a long double wider than double as the reference";
    }
    std::mt19937_64 random(20261218);
    std::uniform_real_distribution<double> mantissa(1.0, 2.0);
    // The cube stays between 2^-990 and 2^993, so neither overflow nor subnormal rounding disturbs
    // the comparison.
    std::uniform_int_distribution<int> exponent(-330, 330);
    for (int k = 0; k < 200000; ++k) {
        const double a = std::ldexp(mantissa(random), exponent(random)) * (k % 2 ? -1.0 : 1.0);
        const long double exact_cube = static_cast<long double>(a) * a * a;  // to 2^-62 or so
        const double cube = real_power(a, 3.0);
        const long double ours = std::fabs(static_cast<long double>(cube) - exact_cube);
        const long double theirs =
            std::fabs(static_cast<long double>(std::pow(a, 3.0)) - exact_cube);
        // The factor allows for the reference's own error. Near a tie both cubes are about half an
        // ulp, roughly 2^-53, from the true value, and an error of 2^-62 in the reference is 2^-9
        // of that. If pow's cube equals the reference, ours must equal it too.
        ASSERT_LE(ours, theirs * (1.0L + 0x1p-9L))
            << a << ": " << cube << " against pow's " << std::pow(a, 3.0);
    }
}

}  // namespace
}  // namespace numora::testing
