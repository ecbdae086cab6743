// SPDX-License-Identifier: MIT
#include "engine/builtin_functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "common/math_constants.h"
#include "tests/engine/engine_math_fixture.h"

namespace numora::testing {
namespace {

using BuiltinFunctions = EngineMath;
using Complex = std::complex<double>;

// With the complex flag at 0 and no imaginary parts, the real formulas run and the angle mode
// matters: it scales the argument of sin, cos and tan and the result of the inverse functions, so
// acos(0) is 90 in degrees.
TEST_F(BuiltinFunctions, RealBranchesInDegreesAndRadians) {
    // A row holds a label, the operation code, the complex flag, the angle mode, the real and the
    // imaginary arguments, the expected real and imaginary parts and, where needed, a tolerance
    // and an error code. The cos(90) row expects 6.1e-17 and not 0 because PI / 2 is itself
    // rounded. The atan2 rows need the signs of both arguments: 1 and -1 give 135 degrees, while
    // the arctangent of their quotient alone would give -45.
    const OperationCase cases[] = {
        {"sin(30) deg", token_sin, 0, deg, {30}, {}, 0.5, 0, 1e-15},
        {"sin(pi/6) rad", token_sin, 0, rad, {PI / 6}, {}, 0.5, 0, 1e-15},
        {"cos(60) deg", token_cos, 0, deg, {60}, {}, 0.5, 0, 1e-15},
        {"cos(90) deg is a tiny non-zero", token_cos, 0, deg, {90}, {}, 6.123233995736766e-17, 0},
        {"cos(1) rad", token_cos, 0, rad, {1}, {}, std::cos(1.0), 0},
        {"tan(45) deg", token_tan, 0, deg, {45}, {}, 1, 0, 1e-15},
        {"tan(1) rad", token_tan, 0, rad, {1}, {}, std::tan(1.0), 0},
        {"acos(0) deg", token_acos, 0, deg, {0}, {}, 90, 0},
        {"acos(0.5) rad", token_acos, 0, rad, {0.5}, {}, std::acos(0.5), 0},
        {"asin(0.5) deg", token_asin, 0, deg, {0.5}, {}, 30, 0, 1e-15},
        {"asin(-1) rad", token_asin, 0, rad, {-1}, {}, -PI / 2, 0},
        {"atan(1) deg", token_atan, 0, deg, {1}, {}, 45, 0},
        {"atan(1) rad", token_atan, 0, rad, {1}, {}, PI / 4, 0},
        {"atan2(1,1) deg", token_atan2, 0, deg, {1, 1}, {}, 45, 0},
        {"atan2(1,0) deg", token_atan2, 0, deg, {1, 0}, {}, 90, 0},
        {"atan2(1,-1) deg", token_atan2, 0, deg, {1, -1}, {}, 135, 0},
        {"atan2(-1,-1) rad", token_atan2, 0, rad, {-1, -1}, {}, -3 * PI / 4, 0},
        {"log(e)", token_log, 0, deg, {std::numbers::e}, {}, 1, 0},
        {"ln(10)", token_ln, 0, deg, {10}, {}, std::numbers::ln10, 0},
        {"log10(1000)", token_log10, 0, deg, {1000}, {}, 3, 0},
        {"exp(1)", token_exp, 0, deg, {1}, {}, std::numbers::e, 0},
        {"sqrt(2)", token_sqrt, 0, deg, {2}, {}, std::numbers::sqrt2, 0},
        {"abs(-3)", token_abs, 0, deg, {-3}, {}, 3, 0},
        {"hyperbolic functions never convert: cosh",
         token_cosh,
         0,
         deg,
         {1},
         {},
         std::cosh(1.0),
         0},
        {"sinh", token_sinh, 0, deg, {1}, {}, std::sinh(1.0), 0},
        {"tanh", token_tanh, 0, deg, {1}, {}, std::tanh(1.0), 0},
    };
    for (const OperationCase& c : cases) {
        check_operation(c);
    }
}

TEST_F(BuiltinFunctions, DomainErrors) {
    // The complex flag changes both the outcome and the code: log(0) is a domain error, log(0+0i)
    // has its own code for zero, and acos(2), refused here, has a value in a complex line. A NaN
    // passed to fact is reported as not an integer. The financial functions and fact refuse a
    // non-zero imaginary part, not a complex line as such; later tables hold rows with the flag
    // set and zero imaginary parts that succeed.
    const OperationCase cases[] = {
        {"acos(2)", token_acos, 0, deg, {2}, {}, 0, 0, 0, error_acos_domain},
        {"acos(-1.5)", token_acos, 0, rad, {-1.5}, {}, 0, 0, 0, error_acos_domain},
        {"asin(2)", token_asin, 0, deg, {2}, {}, 0, 0, 0, error_asin_domain},
        {"log(-1)", token_log, 0, deg, {-1}, {}, 0, 0, 0, error_log_domain},
        {"log(0)", token_log, 0, deg, {0}, {}, 0, 0, 0, error_log_domain},
        {"ln(0)", token_ln, 0, deg, {0}, {}, 0, 0, 0, error_log_domain},
        {"log(0+0i)", token_log, 1, deg, {0}, {0}, 0, 0, 0, error_log_of_zero},
        {"log10(0)", token_log10, 0, deg, {0}, {}, 0, 0, 0, error_log10_domain},
        {"log10(0+0i)", token_log10, 1, deg, {0}, {0}, 0, 0, 0, error_log10_of_zero},
        {"sqrt(-4)", token_sqrt, 0, deg, {-4}, {}, 0, 0, 0, error_sqrt_domain},
        {"fact(2.5)", token_fact, 0, deg, {2.5}, {}, 0, 0, 0, error_fact_not_integer},
        {"fact(-1)", token_fact, 0, deg, {-1}, {}, 0, 0, 0, error_fact_negative},
        {"fact(3+1i)", token_fact, 1, deg, {3}, {1}, 0, 0, 0, error_fact_complex},
        {"fact(NaN)", token_fact, 0, deg, {nan}, {}, 0, 0, 0, error_fact_not_integer},
        {"pmt(1i,0.01,12)",
         token_pmt,
         1,
         deg,
         {0, 0.01, 12},
         {1, 0, 0},
         0,
         0,
         0,
         error_pmt_complex},
        {"fv with complex n",
         token_fv,
         1,
         deg,
         {100, 0.01, 12, 0},
         {0, 0, 2, 0},
         0,
         0,
         0,
         error_fv_complex},
        {"fv with complex pv",
         token_fv,
         1,
         deg,
         {100, 0.01, 12, 0},
         {0, 0, 0, 1},
         0,
         0,
         0,
         error_fv_complex},
        {"pv with complex r",
         token_pv,
         1,
         deg,
         {100, 0.01, 12},
         {0, 1, 0},
         0,
         0,
         0,
         error_pv_complex},
    };
    for (const OperationCase& c : cases) {
        check_operation(c);
    }
}

// In a line such as sqrt(-4)+0i the lexer sets complex_mode and the sign makes the argument
// -(4+0i) = -4 - 0i; the imaginary parts below carry that -0.
TEST_F(BuiltinFunctions, ComplexBranchEdgeCases) {
    // A zero imaginary part of either sign selects the same side of a cut, unlike the signed zeros
    // of std::complex: sqrt gives +2i for -4 with both +0 and -0, and -2i once the part is really
    // negative. For acos the axis beyond 1 belongs to the lower half plane, so acos(2) has a
    // positive imaginary part while 5.3+1e-20i gets a negative one; the axis below -1 belongs to
    // the upper half plane. Rows in degrees still expect radians, since complex branches do not
    // convert.
    const OperationCase cases[] = {
        {"sqrt(-4)+0i is +2i", token_sqrt, 1, deg, {-4}, {-0.0}, 0, 2},
        {"sqrt(-4) with 1i in the line", token_sqrt, 1, deg, {-4}, {0}, 0, 2},
        {"sqrt(-4-1e-300i) takes the lower root",
         token_sqrt,
         0,
         deg,
         {-4},
         {-1e-300},
         0,
         -2,
         1e-15},
        {"sqrt(4-1e-7i): r - x cancels", token_sqrt, 0, deg, {4}, {-1e-7}, 2, -2.5e-8, 1e-15},
        {"sqrt(-5+1e-3i): r + x cancels",
         token_sqrt,
         0,
         deg,
         {-5},
         {1e-3},
         0.00022360679663194498,
         2.2360679886801296,
         1e-15},
        {"sqrt(0+0i)", token_sqrt, 1, deg, {0}, {0}, 0, 0},
        {"log(-1)+0i is PI i", token_log, 1, deg, {-1}, {-0.0}, 0, PI},
        {"ln(-1)+0i is PI i", token_ln, 1, deg, {-1}, {-0.0}, 0, PI},
        {"log10(-10)+0i", token_log10, 1, deg, {-10}, {-0.0}, 1, PI / std::numbers::ln10, 1e-15},
        {"acos(2)+0i", token_acos, 1, deg, {2}, {0}, 0, 1.3169578969248166, 1e-15},
        {"asin(2)+0i", token_asin, 1, deg, {2}, {0}, PI / 2, -1.3169578969248166, 1e-15},
        {"acos(-3.48)+0i stays a number",
         token_acos,
         1,
         deg,
         {-3.48},
         {-0.0},
         PI,
         -1.9188658207170435,
         1e-15},
        {"asin(-3.48)+0i stays a number",
         token_asin,
         1,
         deg,
         {-3.48},
         {-0.0},
         -PI / 2,
         1.9188658207170435,
         1e-15},
        {"atan(0+2i)", token_atan, 1, deg, {0}, {2}, PI / 2, 0.5493061443340549, 1e-15},
        {"atan(-0+2i) takes +0",
         token_atan,
         1,
         deg,
         {-0.0},
         {2},
         PI / 2,
         0.5493061443340549,
         1e-15},
        {"atan2(1,0)+0i is PI/2 in radians", token_atan2, 1, deg, {1, 0}, {0, 0}, PI / 2, 0},
        {"atan2(2,1)+0i is atan(2) in radians",
         token_atan2,
         1,
         deg,
         {2, 1},
         {0, 0},
         std::atan(2.0),
         0,
         1e-15},
        {"atan2 of a zero complex Y", token_atan2, 1, rad, {3, 0}, {4, -0.0}, PI / 2, 0},
        {"sin(30)+0i works in radians", token_sin, 1, deg, {30}, {0}, std::sin(30.0), 0},
        {"cos(0+1i)", token_cos, 1, deg, {0}, {1}, std::cosh(1.0), -0.0},
        {"abs(3+4i)", token_abs, 1, deg, {3}, {4}, 5, 0},
        {"abs(-3) in a complex line", token_abs, 1, deg, {-3}, {0}, 3, 0},
        {"exp(1i*pi)", token_exp, 1, deg, {0}, {PI}, -1, 1.2246467991473532e-16, 1e-15},
        {"tanh(400)+0i, whose sinh^2 overflows", token_tanh, 1, deg, {400}, {0}, 1, 0},
        {"tanh(-400-1i)", token_tanh, 1, deg, {-400}, {-1}, -1, -0.0},
        {"tan(1+400i), whose sinh^2 overflows", token_tan, 1, deg, {1}, {400}, 0, 1},
        {"tan(1-400i)", token_tan, 1, deg, {1}, {-400}, 0, -1},
        {"atan(1e300)+0i, whose x^2 overflows", token_atan, 1, deg, {1e300}, {0}, PI / 2, 0},
        {"acos(0.5+1e9i): A and B nearly equal",
         token_acos,
         1,
         deg,
         {0.5},
         {1e9},
         1.5707963262948967,
         -21.416413017506354,
         1e-15},
        {"asin(0.5+1e9i)", token_asin, 1, deg, {0.5}, {1e9}, 5e-10, 21.416413017506354, 1e-15},
        {"acos(1e17+1e17i)", token_acos, 1, deg, {1e17}, {1e17}, PI / 4, -40.1836673517387, 1e-15},
        {"acos(1e17)+0i", token_acos, 1, deg, {1e17}, {0}, 0, 39.837093761458725, 1e-15},
        {"acos(5.3+1e-20i) stays on the axis",
         token_acos,
         1,
         deg,
         {5.3},
         {1e-20},
         0,
         -2.35183,
         1e-5},
        {"acos(-3.48-1e-300i)",
         token_acos,
         1,
         deg,
         {-3.48},
         {-1e-300},
         PI,
         1.9188658207170435,
         1e-15},
        {"acos(0.3+1e-6i): A + B is nearly 1",
         token_acos,
         1,
         deg,
         {0.3},
         {1e-6},
         1.2661036727796717,
         -1.0482848367216694e-06,
         1e-15},
        {"acos(2e-9+6.6e-9i)",
         token_acos,
         1,
         deg,
         {2e-9},
         {6.6e-9},
         1.5707963247948966,
         -6.6e-9,
         1e-15},
        {"asin(0.9+1e-9i)",
         token_asin,
         1,
         deg,
         {0.9},
         {1e-9},
         1.1197695149986342,
         2.2941573387056183e-09,
         1e-15},
        {"acos(1+1e-300i) near the branch point",
         token_acos,
         1,
         deg,
         {1},
         {1e-300},
         1e-150,
         -1e-150,
         1e-15},
        {"acos(1)+0i", token_acos, 1, deg, {1}, {0}, 0, 0},
        {"asin(-1)+0i", token_asin, 1, deg, {-1}, {0}, -PI / 2, 0},
        {"atan2(1e200,1)+0i", token_atan2, 1, deg, {1e200, 1}, {0, 0}, PI / 2, 0},
        {"atan(1e-200+1i) near the pole",
         token_atan,
         1,
         deg,
         {1e-200},
         {1},
         PI / 4,
         0.5 * (std::log(2.0) + 200 * std::numbers::ln10),
         1e-15},
    };
    // Several points above defeat the direct formulas. For sqrt(4-1e-7i) the modulus exceeds 4 by
    // about 1.25e-15, little more than one step between doubles there, so r - x keeps hardly a
    // digit. For 0.5+1e9i the distances to -1 and 1 differ by 1e-9, while doubles near 1e9 are
    // about 1.2e-7 apart. For atan(1e-200+1i) the square of x underflows to 0, although the
    // logarithm is finite.
    for (const OperationCase& c : cases) {
        check_operation(c);
    }
}

// The imaginary part of the complex atan against high-precision reference values, at points
// where the written quotient of the two sums of squares cancels (the formula's value beside).
TEST_F(BuiltinFunctions, ComplexAtanImaginaryPartWithinAnUlp) {
    // A point x + yi and the imaginary part of its arctangent.
    struct Case {
        double x, y, im;
    };
    // Hexadecimal literals fix the inputs and references to the bit, which a comparison within one
    // ulp needs. In the last row x^2 is near 2^786 and the two sums differ by 4y, near 2^373, so
    // their quotient rounds to 1 and its logarithm to 0, while the true value is about -1.2 *
    // 2^-415.
    const Case cases[] = {
        {-0x1.ff9d075127af3p-17, 0x1.02b89b56e9657p-54, 0x1.02b89b55e710dp-54},  // 5.6e-17
        {0x1.000b04310205dp+0, 0x1.c53884ad44851p-39, 0x1.c525043f59253p-40},    // 1.6e-12
        {0x1.3e7752842f3c8p+14, 0x1.44da111f43500p+1, 0x1.a3d35328a077fp-28},    // 6.1e-09
        {-0x1.0dd4b62d57023p-10, 0x1.00000045751b0p+0, 0x1.e49baa7236908p+1},
        {0x1.678ab7f2074c0p-5, 0x1.01d00f254d156p+1, 0x1.16a3539b2ac54p-1},
        {-0x1.ebe891b3abfbdp+392, -0x1.1e60c9f0bca53p+371, -0x1.363fdf3ab0358p-415},  // 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::hexfloat << c.x << " " << c.y);
        double re = 0.0;
        double im = 0.0;
        // The function is called directly, so its return value has to be checked before the parts
        // are used; the non-zero y selects the complex branch.
        ASSERT_TRUE(function_atan(c.x, c.y, TrigMode::radians, re, im));
        // The allowance is the distance from the reference to its neighbour towards zero. Taking
        // absolute values makes this work for negative references as well.
        EXPECT_LE(std::fabs(im - c.im), std::fabs(std::nextafter(c.im, 0.0) - c.im)) << im;
    }
}

TEST_F(BuiltinFunctions, ComplexBranchesAgreeWithPrincipalValues) {
    // Pairs an operation code with the standard library function that supplies its expected value.
    struct Function {
        std::int32_t code;
        const char* name;
        Complex (*reference)(const Complex&);
    };
    // The standard functions are overloaded templates, so each is wrapped in a lambda without
    // captures, which converts to the plain function pointer. Both log and ln map to the natural
    // logarithm.
    const Function functions[] = {
        {token_cos, "cos", [](const Complex& z) { return std::cos(z); }},
        {token_sin, "sin", [](const Complex& z) { return std::sin(z); }},
        {token_tan, "tan", [](const Complex& z) { return std::tan(z); }},
        {token_acos, "acos", [](const Complex& z) { return std::acos(z); }},
        {token_asin, "asin", [](const Complex& z) { return std::asin(z); }},
        {token_atan, "atan", [](const Complex& z) { return std::atan(z); }},
        {token_log, "log", [](const Complex& z) { return std::log(z); }},
        {token_ln, "ln", [](const Complex& z) { return std::log(z); }},
        {token_log10, "log10", [](const Complex& z) { return std::log10(z); }},
        {token_exp, "exp", [](const Complex& z) { return std::exp(z); }},
        {token_sqrt, "sqrt", [](const Complex& z) { return std::sqrt(z); }},
        {token_cosh, "cosh", [](const Complex& z) { return std::cosh(z); }},
        {token_sinh, "sinh", [](const Complex& z) { return std::sinh(z); }},
        {token_tanh, "tanh", [](const Complex& z) { return std::tanh(z); }},
    };
    // There is one point in each quadrant, and none lies on an axis. That keeps the comparison
    // away from the branch cuts, where the engine and std::complex treat signed zeros differently.
    const Complex points[] = {{0.5, 0.5}, {2, -1}, {-3, 0.25}, {-0.7, -1.3}};
    for (const Function& f : functions) {
        for (const Complex& z : points) {
            // The expected value is computed without regard to the mode, so a complex branch that
            // converted degrees would fail in the first pass.
            for (const TrigMode mode : {deg, rad}) {
                const Complex expected = f.reference(z);
                // std::to_string writes the minus of a negative imaginary part itself, so a plus
                // is inserted just for the others.
                const std::string name = std::string(f.name) + " at " + std::to_string(z.real()) +
                                         (z.imag() < 0 ? "" : "+") + std::to_string(z.imag()) +
                                         "i" + (mode == deg ? " deg" : " rad");
                // The complex flag stays 0 here, so the non-zero imaginary part alone must lead to
                // the complex branch. The case borrows the characters of name, which lives until
                // the call has returned.
                check_operation({name.c_str(),
                                 f.code,
                                 0,
                                 mode,
                                 {z.real()},
                                 {z.imag()},
                                 expected.real(),
                                 expected.imag(),
                                 1e-13});
            }
        }
    }
}

// |z| of huge or tiny parts: x^2 + y^2 leaves the double range, |z| and ln|z| do not.
TEST_F(BuiltinFunctions, ComplexMagnitudesBeyondTheRangeOfTheirSquares) {
    // One direct call of apply_operation. Rows for functions of one argument leave w at zero.
    struct Row {
        const char* name;
        std::int32_t code;
        Complex z;
        Complex w;  // second argument of the power
        Complex expected;
    };
    // These are 3-4-5 triangles scaled by 1e200 and 1e-200. The squares would be near 1e401, which
    // overflows, and near 1e-399, which underflows to 0, while the moduli 5e200 and 5e-200 are
    // ordinary doubles.
    const Complex big{3e200, 4e200};
    const Complex tiny{3e-200, 4e-200};
    // The power rows have the exponents 0.5 and -0.5, so their expected values can be taken from
    // the square root and its reciprocal.
    const Row rows[] = {
        {"abs of huge parts", token_abs, big, {}, {5e200, 0}},
        {"abs of tiny parts", token_abs, tiny, {}, {5e-200, 0}},
        {"sqrt of huge parts", token_sqrt, big, {}, std::sqrt(big)},
        {"sqrt of tiny parts", token_sqrt, tiny, {}, std::sqrt(tiny)},
        {"log of huge parts", token_log, big, {}, std::log(big)},
        {"log10 of tiny parts", token_log10, tiny, {}, std::log10(tiny)},
        {"power of a huge base", op_power, big, {0.5, 0}, std::sqrt(big)},
        {"power of a tiny base", op_power, tiny, {-0.5, 0}, 1.0 / std::sqrt(tiny)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The flag lives in the shared engine state and is not a parameter of apply_operation, so
        // it must be set before the call.
        engine.complex_mode = 1;
        // Operands are passed as two parallel arrays, real parts in one and imaginary parts in the
        // other, with the operand number as index.
        const double re_args[] = {row.z.real(), row.w.real()};
        const double im_args[] = {row.z.imag(), row.w.imag()};
        double re = 0.0;
        double im = 0.0;
        ASSERT_EQ(apply_operation(row.code, TrigMode::radians, re_args, im_args, re, im),
                  OperationOutcome::applied);
        // The tolerance is scaled by the modulus of the expected value. A fixed one would accept
        // almost anything at 1e-200 and nearly nothing but equality at 1e200. Using the modulus
        // also leaves room for rounding in a part that is much smaller than the other.
        EXPECT_NEAR(re, row.expected.real(), 1e-12 * std::abs(row.expected));
        EXPECT_NEAR(im, row.expected.imag(), 1e-12 * std::abs(row.expected));
    }
}

TEST_F(BuiltinFunctions, Atan2ComplexBranchIsTheAtanOfTheQuotient) {
    // The first argument is the numerator: (1+2i)/(3-1i) = 0.1+0.7i. Swapping the operands would
    // give a different arctangent.
    const Complex x{1, 2};
    const Complex y{3, -1};
    const Complex expected = std::atan(x / y);
    // The braces group by part and not by operand: {1, 3} are the real parts of x and y, {2, -1}
    // their imaginary parts. The mode is degrees, yet the result is expected in radians.
    check_operation({"atan2(1+2i,3-1i)",
                     token_atan2,
                     1,
                     deg,
                     {1, 3},
                     {2, -1},
                     expected.real(),
                     expected.imag(),
                     1e-14});
}

TEST_F(BuiltinFunctions, FactorialAndWholeNumbers) {
    // nint rounds halves away from zero, int drops the fraction and floor goes down, so -2.5 gives
    // -3 with nint and floor, while int(-2.7) is -2. Adding 0.5 to 0.49999999999999994 rounds up
    // to 1, so nint cannot be a floor of that sum. The rows with 5e9 and 3000000000 exceed a
    // signed 32-bit integer. 170! is the last factorial below the double limit; fact(1e15) must
    // reach infinity without multiplying its way through the factors.
    const OperationCase cases[] = {
        {"fact(5)", token_fact, 0, deg, {5}, {}, 120, 0},
        {"fact(0)", token_fact, 0, deg, {0}, {}, 1, 0},
        {"fact(5) in a complex line", token_fact, 1, deg, {5}, {0}, 120, 0},
        {"fact(170) is finite", token_fact, 0, deg, {170}, {}, 7.257415615307994e306, 0, 1e-14},
        {"fact(171) overflows", token_fact, 0, deg, {171}, {}, inf, 0},
        {"fact(1e15) answers at once", token_fact, 0, deg, {1e15}, {}, inf, 0},
        {"nint(2.5)", token_nint, 0, deg, {2.5}, {}, 3, 0},
        {"nint(-2.5)", token_nint, 0, deg, {-2.5}, {}, -3, 0},
        {"nint(0)", token_nint, 0, deg, {0}, {}, 0, 0},
        {"nint(0.49999999999999994)", token_nint, 0, deg, {0.49999999999999994}, {}, 0, 0},
        {"nint(5e9)", token_nint, 0, deg, {5e9}, {}, 5e9, 0},
        {"nint(2.5-3.5i) rounds both parts", token_nint, 1, deg, {2.5}, {-3.5}, 3, -4},
        {"nint(NaN)", token_nint, 0, deg, {nan}, {}, nan, 0},
        {"int(-2.7)", token_int, 0, deg, {-2.7}, {}, -2, 0},
        {"int(3000000000)", token_int, 0, deg, {3000000000.0}, {}, 3000000000.0, 0},
        {"int(-1e300)", token_int, 0, deg, {-1e300}, {}, -1e300, 0},
        {"int(1.9+2.9i)", token_int, 1, deg, {1.9}, {2.9}, 1, 2},
        {"int(NaN)", token_int, 0, deg, {nan}, {}, nan, 0},
        {"floor(-2.5)", token_floor, 0, deg, {-2.5}, {}, -3, 0},
        {"floor(1.5+2.5i)", token_floor, 1, deg, {1.5}, {2.5}, 1, 2},
        {"ceil(-2.5)", token_ceil, 0, deg, {-2.5}, {}, -2, 0},
        {"ceil(1.5-2.5i)", token_ceil, 1, deg, {1.5}, {-2.5}, 2, -2},
        {"real(3+4i)", token_real, 1, deg, {3}, {4}, 3, 0},
        {"imag(3+4i)", token_imag, 1, deg, {3}, {4}, 4, 0},
        {"imag(3)", token_imag, 0, deg, {3}, {}, 0, 0},
        {"conjg(3+4i)", token_conjg, 1, deg, {3}, {4}, 3, -4},
    };
    for (const OperationCase& c : cases) {
        check_operation(c);
    }
}

TEST_F(BuiltinFunctions, WholeNumberResultsAreNeverNegativeZero) {
    // Starting from 1 ensures that the zeros checked below were written by the calls.
    double re = 1.0;
    double im = 1.0;
    // Dropping the fraction of -0.5 with std::trunc would yield -0. Since -0.0 == 0.0 holds,
    // signbit is needed to tell them apart.
    ASSERT_TRUE(function_int(-0.5, -0.2, re, im));
    EXPECT_FALSE(std::signbit(re));
    EXPECT_FALSE(std::signbit(im));
    // The imaginary argument is already -0 here, so handing a whole number through unchanged is
    // not enough.
    ASSERT_TRUE(function_nint(-0.3, -0.0, re, im));
    EXPECT_FALSE(std::signbit(re));
    EXPECT_FALSE(std::signbit(im));
}

TEST_F(BuiltinFunctions, FinancialFunctions) {
    // This is the growth (1 + r)^N for r = 0.01 and N = 12, about 1.1268, from which the fv and pv
    // expectations are built.
    const double x = std::pow(1.01, 12.0);
    // The value equals 1000 * 0.01 * x / (x - 1), roughly 10 * 1.1268 / 0.1268.
    const double pmt = 88.84878867834166;
    // For fv the division by r = 0.01 turns 100 * (x - 1) into (x - 1) * 1e4, and a starting
    // amount of 500 adds 500 * x. With r = 0 the growth is 1, so pmt becomes 0 / 0 and the
    // expected value is NaN.
    const OperationCase cases[] = {
        {"pmt(1000,0.01,12)", token_pmt, 0, deg, {1000, 0.01, 12}, {}, pmt, 0, 1e-14},
        {"pmt(1000,0.01+0i,12)", token_pmt, 1, deg, {1000, 0.01, 12}, {0, 0, 0}, pmt, 0, 1e-14},
        {"pmt with r = 0 is not guarded", token_pmt, 0, deg, {1000, 0, 12}, {}, nan, 0},
        {"fv(100,0.01,12,0)", token_fv, 0, deg, {100, 0.01, 12, 0}, {}, (x - 1) * 1e4, 0, 1e-14},
        {"fv(100,0.01,12,500)",
         token_fv,
         0,
         deg,
         {100, 0.01, 12, 500},
         {},
         (x - 1) * 1e4 + 500 * x,
         0,
         1e-14},
        {"pv(100,0.01,12)",
         token_pv,
         0,
         deg,
         {100, 0.01, 12},
         {},
         100 * (x - 1) / (x * 0.01),
         0,
         1e-14},
    };
    for (const OperationCase& c : cases) {
        check_operation(c);
    }
}

// Where (1 + r)^N overflows, pmt and pv tend to pv r and pmt / r; an intermediate overflow
// must not turn a finite answer into NaN (reference values from high-precision arithmetic).
TEST_F(BuiltinFunctions, FinancialFunctionsBeyondTheRangeOfTheirGrowth) {
    // 1.01^100000 is about e^995, past the double limit near e^709.8. In the rows with 1e300 the
    // growth 1.5^1000 is only about 1.2e176, but its product with the amount overflows. The
    // expected values for r = 0.07 lie one double away from -24.5 and -5000 because the stored
    // 0.07 is slightly larger than 7/100; the quotient therefore shrinks as the product grows.
    // With N = 0 the growth minus one is 0, and pmt divides by it.
    const OperationCase cases[] = {
        {"pmt(1000,0.01,100000)", token_pmt, 0, deg, {1000, 0.01, 100000}, {}, 10, 0, 4e-16},
        {"pv(1000,0.01,100000)", token_pv, 0, deg, {1000, 0.01, 100000}, {}, 1e5, 0, 4e-16},
        {"pmt(2.5,0.3,4000)", token_pmt, 0, deg, {2.5, 0.3, 4000}, {}, 0.75, 0, 4e-16},
        {"pmt(1e300,0.5,1000)", token_pmt, 0, deg, {1e300, 0.5, 1000}, {}, 5e299, 0, 4e-16},
        {"pv(1e300,0.5,1000)", token_pv, 0, deg, {1e300, 0.5, 1000}, {}, 2e300, 0, 4e-16},
        {"pmt(-350,0.07,12000)",
         token_pmt,
         0,
         deg,
         {-350, 0.07, 12000},
         {},
         -0x1.8800000000001p+4,
         0,
         4e-16},
        {"pv(-350,0.07,12000)",
         token_pv,
         0,
         deg,
         {-350, 0.07, 12000},
         {},
         -0x1.387ffffffffffp+12,
         0,
         4e-16},
        {"fv overflows with the sign of its answer",
         token_fv,
         0,
         deg,
         {-100, 0.05, 1e6, 0},
         {},
         -inf,
         0},
        {"pv of a vanishing growth overflows", token_pv, 0, deg, {1, -0.5, 3000}, {}, inf, 0},
        {"pmt with N = 0 stays unguarded", token_pmt, 0, deg, {1000, 0.01, 0}, {}, inf, 0},
    };
    for (const OperationCase& c : cases) {
        check_operation(c);
    }
}

TEST_F(BuiltinFunctions, FinancialPeriodsAreWholeNumbers) {
    const double im[max_operands] = {};
    // The arrays are as long as the largest operand list; the places after the third operand are
    // filled with zeros.
    const double twelve[max_operands] = {1000, 0.01, 12};
    const double twelve_and_a_bit[max_operands] = {1000, 0.01, 12.9};
    double whole = 0.0, truncated = 0.0, ignored = 0.0;
    ASSERT_TRUE(function_pmt(twelve, im, whole, ignored));
    ASSERT_TRUE(function_pmt(twelve_and_a_bit, im, truncated, ignored));
    // Exact equality shows that 12.9 periods are cut to 12 before the power is taken; rounding
    // would give 13 and a smaller payment.
    EXPECT_EQ(truncated, whole);
    ASSERT_TRUE(function_pv(twelve, im, whole, ignored));
    ASSERT_TRUE(function_pv(twelve_and_a_bit, im, truncated, ignored));
    EXPECT_EQ(truncated, whole);
}

TEST_F(BuiltinFunctions, SignWithTiebreak) {
    // The expected sign for p, with q consulted when p is zero.
    struct Case {
        double p;
        double q;
        int expected;
    };
    // For {2, -5} the sign of p wins and q is ignored; for {0, -2} q decides. A zero of either
    // sign counts as zero, and two zeros give 0. A NaN in p yields -1 even though q is positive,
    // so q does not break that case.
    const Case cases[] = {{0, 0, 0},    {-0.0, 0, 0}, {2, -5, 1},  {0, 2, 1},
                          {-0.0, 2, 1}, {0, -2, -1},  {-1, 5, -1}, {nan, 1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "p=" << c.p << " q=" << c.q);
        EXPECT_EQ(sign_with_tiebreak(c.p, c.q), c.expected);
    }
}

TEST_F(BuiltinFunctions, ModulusAsAPlainValue) {
    // Both results are whole numbers, so they are compared exactly. With a zero imaginary part the
    // modulus is the absolute value of the real part.
    EXPECT_EQ(complex_modulus(3.0, -4.0), 5.0);
    EXPECT_EQ(complex_modulus(-2.0, 0.0), 2.0);
}

}  // namespace
}  // namespace numora::testing
