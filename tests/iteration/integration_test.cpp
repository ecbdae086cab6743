// SPDX-License-Identifier: MIT
#include "engine/integration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "common/math_constants.h"
#include "core/process_state.h"
#include "engine/engine_state.h"
#include "platform/recording_platform.h"
#include "tests/iteration/test_integrand.h"

namespace numora {
namespace {

using testing::integrand_of;
using testing::real_function;

// GoogleTest builds a new fixture for each test, so the counters behind recording do not carry
// over and trig_mode is back to radians. The members are built before SetUp runs, so the recording
// platform is in place when the process state is reset.
class IntegrationTest : public ::testing::Test {
  protected:
    void SetUp() override { reset_process_state(); }
    ScopedRecordingPlatform recording;
    TrigMode trig_mode = TrigMode::radians;
};

struct IntegralCase {
    const char* name;
    double (*f)(double);
    double a;
    double b;
    double expected;
};

TEST_F(IntegrationTest, SmoothIntegrandsMatchTheirClosedForms) {
    // Reversed limits negate the integral, so x^2 on 3..0 gives -9. The long expected values come
    // from antiderivatives: that of sin(x)exp(-x) is -exp(-x)(sin(x)+cos(x))/2, which at 0
    // contributes the leading 0.5.
    const IntegralCase cases[] = {
        {"x^2 on 0..3", [](double x) { return x * x; }, 0.0, 3.0, 9.0},
        {"x^2 backwards", [](double x) { return x * x; }, 3.0, 0.0, -9.0},
        {"sin on 0..pi", [](double x) { return std::sin(x); }, 0.0, PI, 2.0},
        {"sin(x)exp(-x) on 0..50", [](double x) { return std::sin(x) * std::exp(-x); }, 0.0, 50.0,
         0.5 * (1.0 - std::exp(-50.0) * (std::sin(50.0) + std::cos(50.0)))},
        {"sqrt(x^2+1) on 0..1", [](double x) { return std::sqrt(x * x + 1.0); }, 0.0, 1.0,
         0.5 * (std::sqrt(2.0) + std::asinh(1.0))},
        {"exp on -1..1", [](double x) { return std::exp(x); }, -1.0, 1.0,
         std::exp(1.0) - std::exp(-1.0)},
        {"cos backwards over 0", [](double x) { return std::cos(x); }, 2.0, -1.0,
         std::sin(-1.0) - std::sin(2.0)},
        {"constant 1 on 0..2", [](double) { return 1.0; }, 0.0, 2.0, 2.0},
        {"1/x on 1..100", [](double x) { return 1.0 / x; }, 1.0, 100.0, std::log(100.0)},
    };
    for (const IntegralCase& row : cases) {
        auto f = real_function(row.f);
        ComplexValue result;
        ASSERT_EQ(integrate(integrand_of(f), row.a, row.b, trig_mode, result), 1) << row.name;
        // The bound is relative: 9 allows 9e-10. An expected value of 0 would allow no error at
        // all, so a row with a zero integral needs another check. The fabs keeps the bound
        // positive for the backwards rows.
        EXPECT_NEAR(result.re, row.expected, 1e-10 * std::fabs(row.expected)) << row.name;
        EXPECT_EQ(result.im, 0.0) << row.name;
    }
}

TEST_F(IntegrationTest, PanelsFarFromZeroCoverTheIntervalExactly) {
    // Far from 0 a panel's end is rounded to the doubles there; the panels must still add up
    // to the interval, neither overlapping nor leaving gaps.
    const IntegralCase cases[] = {
        {"1 on 1e10..1e10+1", [](double) { return 1.0; }, 1e10, 1e10 + 1.0, 1.0},
        {"1 on 1e15..1e15+1", [](double) { return 1.0; }, 1e15, 1e15 + 1.0, 1.0},
        {"1 backwards on -1e12-3..-1e12", [](double) { return 1.0; }, -1e12, -1e12 - 3.0, -3.0},
        {"x on 1e6..1e6+1", [](double x) { return x; }, 1e6, 1e6 + 1.0, 1e6 + 0.5},
    };
    for (const IntegralCase& row : cases) {
        auto f = real_function(row.f);
        ComplexValue result;
        ASSERT_EQ(integrate(integrand_of(f), row.a, row.b, trig_mode, result), 1) << row.name;
        // At 1e15 neighbouring doubles are 0.125 apart, so one misplaced panel end would be off by
        // far more than the 1e-12 allowed here. The last row expects ((1e6+1)^2 - 1e12)/2 = 1e6 +
        // 0.5.
        EXPECT_NEAR(result.re, row.expected, 1e-12 * std::fabs(row.expected)) << row.name;
    }
}

TEST_F(IntegrationTest, AQuadraticTakesThePrePassAndTwoPanels) {
    auto f = real_function([](double x) { return x * x; });
    ComplexValue result;
    ASSERT_EQ(integrate(integrand_of(f), 0.0, 3.0, trig_mode, result), 1);
    EXPECT_NEAR(result.re, 9.0, 9e-12);
    // One pass costs 1025 runs, so the pre-pass and two panels make 3075. A change in the number
    // of points or in the convergence test shows up here first.
    EXPECT_EQ(f.runs, 3 * 1025);
    EXPECT_EQ(recording->progress_caption, 104);
    EXPECT_EQ(recording->first_progress_position, 0);
    EXPECT_EQ(recording->last_progress_position, 100);
    EXPECT_EQ(recording->cancel_queries, 2);
    EXPECT_EQ(recording->progress_opens, 1);
    EXPECT_EQ(recording->progress_closes, 1);
}

TEST_F(IntegrationTest, ComplexIntegrandsIntegrateBothParts) {
    auto f = [](ComplexValue z, ComplexValue& value) {
        // The integrand is x + 2x^2 i, so 0..3 gives 9/2 = 4.5 and 2 * 27/3 = 18. Returning 1
        // reports a successful run.
        value = {z.re, 2.0 * z.re * z.re};
        return 1;
    };
    ComplexValue result;
    ASSERT_EQ(integrate(integrand_of(f), 0.0, 3.0, trig_mode, result), 1);
    EXPECT_NEAR(result.re, 4.5, 1e-12);
    EXPECT_NEAR(result.im, 18.0, 1e-11);
}

TEST_F(IntegrationTest, EqualLimitsFailBeforeTheTrigModeIsLookedAt) {
    auto f = real_function([](double x) { return x; });
    ComplexValue result;
    trig_mode = TrigMode::degrees;
    // Both faults are present in this call, equal limits and degrees, and the limits must win. The
    // next call has distinct limits, so only the mode is left to complain about. The zero counts
    // at the end cover both calls: neither runs the integrand nor opens a window.
    EXPECT_EQ(integrate(integrand_of(f, 5), 1.0, 1.0, trig_mode, result), 0);
    EXPECT_EQ(engine.error.code, error_integ_equal_limits);
    EXPECT_EQ(engine.error.position, 5);

    EXPECT_EQ(integrate(integrand_of(f, 6), 0.0, 1.0, trig_mode, result), 0);
    EXPECT_EQ(engine.error.code, error_integ_needs_radians);
    EXPECT_EQ(engine.error.position, 6);
    EXPECT_EQ(f.runs, 0);
    EXPECT_EQ(recording->progress_opens, 0);
}

TEST_F(IntegrationTest, CancelEndsWithTheWindowClosed) {
    auto f = real_function([](double x) { return std::sin(x) * std::exp(-x); });
    recording->cancel_at_query = 1;
    ComplexValue result;
    EXPECT_EQ(integrate(integrand_of(f, 9), 0.0, 50.0, trig_mode, result), 0);
    EXPECT_EQ(engine.error.code, error_integ_cancelled);
    EXPECT_EQ(engine.error.position, 9);
    EXPECT_EQ(recording->cancel_queries, 1);
    EXPECT_EQ(recording->progress_opens, 1);
    EXPECT_EQ(recording->progress_closes, 1);
    EXPECT_FALSE(recording->progress_open);
}

TEST_F(IntegrationTest, AnIntegrandThatNeverSettlesGivesUpAfter4000Panels) {
    auto f = real_function([](double) { return std::numeric_limits<double>::quiet_NaN(); });
    ComplexValue result;
    EXPECT_EQ(integrate(integrand_of(f, 4), 0.0, 1.0, trig_mode, result), 0);
    EXPECT_EQ(engine.error.code, error_integ_no_convergence);
    EXPECT_EQ(engine.error.position, 4);
    // 1025 * 4002 = 4,102,050 runs: the pre-pass and 4001 further passes, so the limit takes
    // effect only once the count has gone past 4000.
    EXPECT_EQ(f.runs, 1025 * 4002);
    EXPECT_EQ(recording->last_progress_position, 100);
    EXPECT_EQ(recording->progress_closes, 1);
}

TEST_F(IntegrationTest, AFailedRunEndsTheIntegrationWithItsOwnError) {
    int runs = 0;
    auto f = [&runs](ComplexValue z, ComplexValue& value) {
        // The first 1025 runs are the pre-pass and must succeed, so the failure falls in a panel,
        // with the window already open. The increment stands on the left of && so that every run
        // is counted.
        if (++runs > 1025 && z.re > 0.7) {
            raise_error(error_division_by_zero, 3);
            return 0;
        }
        value = {z.re, 0.0};
        return 1;
    };
    ComplexValue result;
    EXPECT_EQ(integrate(integrand_of(f), 0.0, 1.0, trig_mode, result), 0);
    // The integrand's code and position must come through unchanged, not be replaced by an
    // integration error.
    EXPECT_EQ(engine.error.code, error_division_by_zero);
    EXPECT_EQ(engine.error.position, 3);
    EXPECT_EQ(recording->progress_opens, 1);
    EXPECT_FALSE(recording->progress_open);
}

}  // namespace
}  // namespace numora
