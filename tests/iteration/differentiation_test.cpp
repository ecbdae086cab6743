// SPDX-License-Identifier: MIT
#include "engine/differentiation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/process_state.h"
#include "engine/engine_state.h"
#include "tests/iteration/test_integrand.h"

namespace numora {
namespace {

using testing::integrand_of;
using testing::real_function;

// Checks differentiate against slopes known in closed form and in the cases where it must give up.
// Each test wraps a callable with integrand_of, optionally giving the position that errors should
// carry, and expects 1 with a result or 0 with engine.error filled in. Counts of runs pin down how
// much work a pass does and when the search ends. Process state is reset before each test, so an
// error left by one does not reach the next.
class DifferentiationTest : public ::testing::Test {
  protected:
    void SetUp() override { reset_process_state(); }

    TrigMode trig_mode = TrigMode::radians;
};

struct SlopeCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    double (*f)(double);
    double x;
    double expected;
};

TEST_F(DifferentiationTest, SmoothFunctionsMatchTheirDerivatives) {
    const SlopeCase cases[] = {
        {"x^3 at 2", [](double x) { return x * x * x; }, 2.0, 12.0},
        {"exp at 1", [](double x) { return std::exp(x); }, 1.0, std::exp(1.0)},
        {"sin at 1", [](double x) { return std::sin(x); }, 1.0, std::cos(1.0)},
        {"sqrt at 4", [](double x) { return std::sqrt(x); }, 4.0, 0.25},
        {"1/x at -3", [](double x) { return 1.0 / x; }, -3.0, -1.0 / 9.0},
        {"x^2 near 0", [](double x) { return x * x; }, 1e-3, 2e-3},
    };
    for (const SlopeCase& row : cases) {
        auto f = real_function(row.f);
        ComplexValue result;
        ASSERT_EQ(differentiate(integrand_of(f), row.x, trig_mode, result), 1) << row.name;
        // The tolerance is relative: for the slope 2e-3 it is 2e-13. A slope of zero would leave
        // no tolerance at all.
        EXPECT_NEAR(result.re, row.expected, 1e-10 * std::fabs(row.expected)) << row.name;
        EXPECT_EQ(result.im, 0.0) << row.name;
    }
}

TEST_F(DifferentiationTest, ACubicSettlesInTheFirstPass) {
    auto f = real_function([](double x) { return x * x * x; });
    ComplexValue result;
    ASSERT_EQ(differentiate(integrand_of(f), 2.0, trig_mode, result), 1);
    // One pass takes ten runs, the figure the test of differences that never settle builds on.
    EXPECT_EQ(f.runs, 10);
}

TEST_F(DifferentiationTest, AnEvenFunctionHasSlopeExactlyZeroAtZero) {
    auto f = real_function([](double x) { return x * x; });
    ComplexValue result;
    ASSERT_EQ(differentiate(integrand_of(f), 0.0, trig_mode, result), 1);
    // Compared exactly: x * x gives the same bits at h and -h, so differences between mirrored
    // points cancel without a rounding residue.
    EXPECT_EQ(result.re, 0.0);
    EXPECT_EQ(result.im, 0.0);
}

TEST_F(DifferentiationTest, ComplexValuesAreDifferentiatedPartByPart) {
    auto f = [](ComplexValue z, ComplexValue& value) {
        // At 1.5 the real part z^2 has slope 2 * 1.5 = 3 and the imaginary part 3z has slope 3
        // everywhere.
        value = {z.re * z.re, 3.0 * z.re};
        return 1;
    };
    ComplexValue result;
    ASSERT_EQ(differentiate(integrand_of(f), 1.5, trig_mode, result), 1);
    EXPECT_NEAR(result.re, 3.0, 1e-10);
    EXPECT_NEAR(result.im, 3.0, 1e-10);
}

TEST_F(DifferentiationTest, DegreesModeFailsAtTheIntegrandPosition) {
    trig_mode = TrigMode::degrees;
    auto f = real_function([](double x) { return std::sin(x); });
    ComplexValue result;
    EXPECT_EQ(differentiate(integrand_of(f, 4), 0.0, trig_mode, result), 0);
    EXPECT_EQ(engine.error.code, error_slope_needs_radians);
    EXPECT_EQ(engine.error.position, 4);
    // The mode is checked before the function is run even once.
    EXPECT_EQ(f.runs, 0);
}

TEST_F(DifferentiationTest, DifferencesThatNeverSettleFailOnThe1002ndPass) {
    // Every run returns a new value, so D(h) and D(2h) never agree.
    int runs = 0;
    auto f = [&runs](ComplexValue, ComplexValue& value) {
        // The value depends on the number of the call and not on the point.
        value = {static_cast<double>(++runs), 0.0};
        return 1;
    };
    ComplexValue result;
    EXPECT_EQ(differentiate(integrand_of(f, 8), 1.0, trig_mode, result), 0);
    EXPECT_EQ(engine.error.code, error_slope_no_convergence);
    EXPECT_EQ(engine.error.position, 8);
    // Ten runs in each of 1002 passes, 10020 in all, so the failure comes at the end of the last
    // pass and not before it.
    EXPECT_EQ(runs, 10 * 1002);
}

TEST_F(DifferentiationTest, AFailedRunEndsTheSlopeWithItsOwnError) {
    auto f = [](ComplexValue z, ComplexValue& value) {
        // The slope is taken at 2.0, right on this border, so points to its right succeed and the
        // first one to its left fails.
        if (z.re < 2.0) {
            raise_error(error_division_by_zero, 1);
            return 0;
        }
        value = z;
        return 1;
    };
    ComplexValue result;
    EXPECT_EQ(differentiate(integrand_of(f), 2.0, trig_mode, result), 0);
    // The code and position are those raised inside f, and differentiate must not replace them
    // with an error of its own.
    EXPECT_EQ(engine.error.code, error_division_by_zero);
    EXPECT_EQ(engine.error.position, 1);
}

}  // namespace
}  // namespace numora
