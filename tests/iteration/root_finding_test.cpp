// SPDX-License-Identifier: MIT
#include "engine/root_finding.h"

#include <gtest/gtest.h>

#include <cmath>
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

constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// Each test gets its own recording platform and a reset process state. No trig mode is needed
// here, since the root functions called below do not take one.
class RootFindingTest : public ::testing::Test {
  protected:
    void SetUp() override { reset_process_state(); }
    ScopedRecordingPlatform recording;
};

struct RootCase {
    const char* name;
    double (*f)(double);
    double a;
    double b;
    double expected;
    double tolerance;
};

TEST_F(RootFindingTest, FindsTheFirstRootFromTheStartOfTheInterval) {
    // The expected root depends on which limit comes first. The roots of cos within 0..10 are
    // about 1.57, 4.71 and 7.85: starting at 0 gives PI / 2, and starting at 10 gives 2.5 * PI.
    // Tolerances in these rows are absolute, and the 0 in the last row demands that the start
    // point itself is returned when f is 0 there.
    const RootCase cases[] = {
        {"x^2-2 forwards", [](double x) { return x * x - 2.0; }, 0.0, 2.0, std::sqrt(2.0), 1e-14},
        {"x^2-2 backwards", [](double x) { return x * x - 2.0; }, 2.0, 0.0, std::sqrt(2.0), 1e-14},
        {"straight line", [](double x) { return x - 0.5; }, 0.0, 1.0, 0.5, 1e-15},
        {"cos, first of three", [](double x) { return std::cos(x); }, 0.0, 10.0, PI / 2, 1e-12},
        {"cos from the far end", [](double x) { return std::cos(x); }, 10.0, 0.0, 2.5 * PI, 1e-12},
        {"cos(x)-x", [](double x) { return std::cos(x) - x; }, 0.0, 10.0, 0.7390851332151607,
         1e-12},
        {"x^3+x-1 on a wide interval", [](double x) { return x * x * x + x - 1.0; }, -100.0, 100.0,
         0.6823278038280193, 1e-12},
        {"f(a) = 0 at once", [](double x) { return x; }, 0.0, 1.0, 0.0, 0.0},
    };
    for (const RootCase& row : cases) {
        auto f = real_function(row.f);
        ComplexValue root;
        ASSERT_EQ(find_first_root(integrand_of(f), row.a, row.b, root), 1)
            << row.name << " error " << engine.error.code;
        EXPECT_NEAR(root.re, row.expected, row.tolerance) << row.name;
        EXPECT_EQ(root.im, 0.0) << row.name;
    }
}

TEST_F(RootFindingTest, HugeValuesDoNotStallTheScan) {
    // The parabola of the smoothness test overflows here: a panel whose test gives no number
    // is not too coarse, so the scan goes on at full width.
    auto f = real_function([](double x) { return x - 1e300; });
    ComplexValue root;
    ASSERT_EQ(find_first_root(integrand_of(f), 0.0, 1e301, root), 1) << engine.error.code;
    // 1e288 is a relative error of 1e-12 at 1e300. The bound on runs below is what shows that the
    // scan did not shrink its panels.
    EXPECT_NEAR(root.re, 1e300, 1e288);
    EXPECT_LT(f.runs, 1000);
}

TEST_F(RootFindingTest, ADoubleRootIsFoundByTheTouchingSearchInBothDirections) {
    // x^2 has no sign change, so there is nothing to bracket and the root can come only from
    // following the minimum down. f shrinks with the square of the distance, which lets the search
    // get within 1e-100 of 0.
    auto f = real_function([](double x) { return x * x; });
    ComplexValue root;
    ASSERT_EQ(find_first_root(integrand_of(f), -1.0, 1.0, root), 1);
    EXPECT_LT(std::fabs(root.re), 1e-100);
    ASSERT_EQ(find_first_root(integrand_of(f), 1.0, -1.0, root), 1);
    EXPECT_LT(std::fabs(root.re), 1e-100);
}

TEST_F(RootFindingTest, TheProgressWindowFollowsTheScan) {
    // x^2 + 1 is at least 1, so the scan covers the whole interval and fails at its end. The
    // window must still reach 100 and be closed once.
    auto f = real_function([](double x) { return x * x + 1.0; });
    ComplexValue root;
    EXPECT_EQ(find_first_root(integrand_of(f, 3), -1.0, 1.0, root), 0);
    EXPECT_EQ(engine.error.code, error_root_not_found);
    EXPECT_EQ(engine.error.position, 3);
    EXPECT_EQ(recording->progress_caption, root_progress_caption);
    EXPECT_EQ(recording->first_progress_position, 0);
    EXPECT_EQ(recording->last_progress_position, 100);
    EXPECT_EQ(recording->progress_opens, 1);
    EXPECT_EQ(recording->progress_closes, 1);
}

struct RootErrorCase {
    const char* name;
    double re;
    double im;
    double a;
    double b;
    int code;
};

TEST_F(RootFindingTest, BadValuesOfFFailAtTheIntegrandPosition) {
    // f is constant in each row, so the error comes from the very first values. The two infinities
    // have different codes: plus infinity is an infinite value, while minus infinity is grouped
    // with NaN as invalid. The first row has a valid f and fails on its limits alone.
    const RootErrorCase cases[] = {
        {"equal limits", 1.0, 0.0, 1.0, 1.0, error_root_equal_limits},
        {"complex value", 1.0, 1.0, 0.0, 1.0, error_root_complex_value},
        {"plus infinity", infinity, 0.0, 0.0, 1.0, error_root_infinite_value},
        {"minus infinity", -infinity, 0.0, 0.0, 1.0, error_root_invalid_value},
        {"not a number", nan_value, 0.0, 0.0, 1.0, error_root_invalid_value},
        {"no root", 1.0, 0.0, 0.0, 1.0, error_root_not_found},
    };
    for (const RootErrorCase& row : cases) {
        auto f = [&row](ComplexValue, ComplexValue& value) {
            value = {row.re, row.im};
            return 1;
        };
        ComplexValue root;
        EXPECT_EQ(find_first_root(integrand_of(f, 6), row.a, row.b, root), 0) << row.name;
        EXPECT_EQ(engine.error.code, row.code) << row.name;
        // The position given to integrand_of is used for the equal limits too, not only for bad
        // values of f.
        EXPECT_EQ(engine.error.position, 6) << row.name;
        EXPECT_FALSE(recording->progress_open) << row.name;
    }
}

TEST_F(RootFindingTest, CancelStopsTheScan) {
    auto f = real_function([](double x) { return x * x + 1.0; });
    // The first two queries answer no, so the scan is under way when it is stopped. f has no root
    // and cannot end the scan with a success before the third query.
    recording->cancel_at_query = 3;
    ComplexValue root;
    EXPECT_EQ(find_first_root(integrand_of(f, 2), 0.0, 100.0, root), 0);
    EXPECT_EQ(engine.error.code, error_root_cancelled);
    EXPECT_EQ(engine.error.position, 2);
    EXPECT_EQ(recording->cancel_queries, 3);
    EXPECT_FALSE(recording->progress_open);
}

TEST_F(RootFindingTest, ARoughFunctionGivesUpAfter100000Panels) {
    // f stays between 1 and 3, so there is no root to find. One period is about 6.3e-9 long, while
    // 100000 panels could cover 0..1 only at an average width of 1e-5, some 1600 periods each.
    // Panels narrow enough for f to look smooth therefore use up the limit long before the end of
    // the interval.
    auto f = real_function([](double x) { return 2.0 + std::sin(1e9 * x); });
    ComplexValue root;
    EXPECT_EQ(find_first_root(integrand_of(f, 1), 0.0, 1.0, root), 0);
    EXPECT_EQ(engine.error.code, error_root_too_many_iterations);
    EXPECT_EQ(recording->last_progress_position, 100);
    EXPECT_FALSE(recording->progress_open);
}

TEST_F(RootFindingTest, AFailedRunEndsTheScanWithItsOwnError) {
    auto f = [](ComplexValue z, ComplexValue& value) {
        // f is 1 up to 0.3, so the scan starts normally and fails part of the way along. Its code
        // and the position 11 must reach the caller unchanged.
        if (z.re > 0.3) {
            raise_error(error_division_by_zero, 11);
            return 0;
        }
        value = {1.0, 0.0};
        return 1;
    };
    ComplexValue root;
    EXPECT_EQ(find_first_root(integrand_of(f), 0.0, 1.0, root), 0);
    EXPECT_EQ(engine.error.code, error_division_by_zero);
    EXPECT_EQ(engine.error.position, 11);
    EXPECT_FALSE(recording->progress_open);
}

TEST_F(RootFindingTest, RefiningABracketThatNeverClosesFailsAfter1001Steps) {
    // A sign step at 0, approached from a bracket of 1e300: halving needs more than 1001 steps.
    auto f = real_function([](double x) { return x < 0.0 ? -1.0 : 1.0; });
    double root = 0.0;
    // Each end of the bracket is followed by the value of f there. The bracket is 4e300 wide, and
    // halving it 1001 times still leaves about 0.19, so the step limit is reached before the ends
    // meet.
    EXPECT_EQ(refine_bracket(integrand_of(f, 5), -1e300, -1.0, 3e300, 1.0, root), 0);
    EXPECT_EQ(engine.error.code, error_root_too_many_iterations);
    EXPECT_EQ(engine.error.position, 5);
}

TEST_F(RootFindingTest, NotANumberInsideABracketFails) {
    auto f = real_function([](double) { return nan_value; });
    double root = 0.0;
    // The end values passed in are valid and of opposite sign. The function itself gives only NaN,
    // so the failure must come from a point inside the bracket.
    EXPECT_EQ(refine_bracket(integrand_of(f, 5), 0.0, -1.0, 1.0, 1.0, root), 0);
    EXPECT_EQ(engine.error.code, error_root_invalid_value);
    EXPECT_EQ(engine.error.position, 5);
}

TEST_F(RootFindingTest, TheTouchingSearchGivesUpOnFlatOrInvalidValues) {
    auto flat = real_function([](double) { return 1.0; });
    double root = 0.0;
    EXPECT_FALSE(find_touching_root(integrand_of(flat), 0.0, 1.0, 0.1, -1.0, 1.0, root));
    // With f constant there is no way down, and the search stops after 200 runs. It returns false
    // rather than raising a failure of its own, because the caller's scan may still find a root
    // further on.
    EXPECT_EQ(flat.runs, 200);

    auto invalid = real_function([](double) { return nan_value; });
    EXPECT_FALSE(find_touching_root(integrand_of(invalid), 0.0, 1.0, 0.1, -1.0, 1.0, root));
    // One NaN ends the search at once.
    EXPECT_EQ(invalid.runs, 1);

    auto touching = real_function([](double x) { return (x - 0.25) * (x - 0.25); });
    // The second and third arguments are the starting point and the value of f there: (0 - 0.25)^2
    // = 0.0625. They have to agree with the function, since the search compares later values
    // against them.
    ASSERT_TRUE(find_touching_root(integrand_of(touching), 0.0, 0.0625, 0.1, -0.2, 0.5, root));
    // At a distance of 1e-7 from the root f is only 1e-14, so the position is known far less
    // sharply than the value.
    EXPECT_NEAR(root, 0.25, 1e-7);
}

TEST_F(RootFindingTest, ARootAfterAFailedTouchingSearchLeavesNoErrorBehind) {
    // The touching search near the minimum at 0.05 steps below 0, where f cannot be evaluated;
    // the scan goes on to the crossing near 1.33, and the statement succeeds with no error.
    auto f = [](ComplexValue z, ComplexValue& value) {
        const double x = z.re;
        if (x < 0.0) {
            raise_error(error_sqrt_domain, 0);
            return 0;
        }
        // Up to 1 this is a parabola whose lowest value is 0.001, at 0.05, which looks like a
        // touching root but is none. Beyond 1 the extra term pulls f down through 0.
        value = {(x - 0.05) * (x - 0.05) + 0.001 - (x > 1.0 ? 5.0 * (x - 1.0) : 0.0), 0.0};
        return 1;
    };
    // Puts a known error in place beforehand. The sqrt error raised inside the touching search
    // must be undone, so that this one is found again at the end, code and position alike.
    raise_error(error_unknown, 0);
    ComplexValue root;
    ASSERT_EQ(find_first_root(integrand_of(f), 0.0, 2.0, root), 1);
    // For x > 1 the equation is x^2 - 5.1x + 5.0035 = 0, and the smaller solution is 2.55 -
    // sqrt(1.499), about 1.3257.
    EXPECT_NEAR(root.re, 2.55 - std::sqrt(2.55 * 2.55 - 5.0035), 1e-12);
    EXPECT_EQ(engine.error.code, error_unknown);
    EXPECT_EQ(engine.error.position, 0);
}

struct ComplexRootCase {
    const char* name;
    ComplexValue (*f)(ComplexValue);
    ComplexValue guess;
    ComplexValue expected;
};

// Complex product: (1+i) times (1+i) gives 1 - 1 = 0 and 1 + 1 = 2, that is 2i.
ComplexValue times(ComplexValue u, ComplexValue v) {
    return {u.re * v.re - u.im * v.im, u.re * v.im + u.im * v.re};
}

TEST_F(RootFindingTest, TheComplexSecantConvergesToTheNearestRoot) {
    // The guess decides which root is returned. The roots of z^3 + 1 are -1 and 0.5 with an
    // imaginary part of plus or minus 0.866; from 1+i the upper one is nearest. A real guess with
    // a real f has to stay on the real axis, as in the second row.
    const ComplexRootCase cases[] = {
        {"z^2+1 from 1+i",
         [](ComplexValue z) {
             return ComplexValue{times(z, z).re + 1.0, times(z, z).im};
         },
         {1.0, 1.0},
         {0.0, 1.0}},
        {"z^2-2 from 1",
         [](ComplexValue z) {
             return ComplexValue{times(z, z).re - 2.0, times(z, z).im};
         },
         {1.0, 0.0},
         {std::sqrt(2.0), 0.0}},
        {"z^3+1 from 1+i",
         [](ComplexValue z) {
             const ComplexValue cube = times(times(z, z), z);
             return ComplexValue{cube.re + 1.0, cube.im};
         },
         {1.0, 1.0},
         {0.5, std::sqrt(3.0) / 2}},
    };
    for (const ComplexRootCase& row : cases) {
        auto f = [&row](ComplexValue z, ComplexValue& value) {
            value = row.f(z);
            return 1;
        };
        ComplexValue root;
        ASSERT_EQ(find_complex_root(integrand_of(f), row.guess, root), 1) << row.name;
        EXPECT_NEAR(root.re, row.expected.re, 1e-15) << row.name;
        EXPECT_NEAR(root.im, row.expected.im, 1e-15) << row.name;
    }
}

TEST_F(RootFindingTest, TheComplexSecantStepsOverTinyAndHugeDifferencesOfF) {
    // f = scale * (z - root): moduli and differences of f whose squares leave the doubles must
    // still give the starting pair and the secant step.
    struct Row {
        const char* name;
        ComplexValue scale;
        ComplexValue root;
        ComplexValue guess;
    };
    // Squaring 1e-170 gives 0 and squaring 1e200 gives infinity, so a modulus or a division built
    // on plain squares would break down here. f is linear, so apart from rounding one good secant
    // step lands on the root.
    const Row rows[] = {
        {"tiny real", {1e-170, 0.0}, {1.0, 0.0}, {3.0, 0.0}},
        {"huge real", {1e200, 0.0}, {1.0, 0.0}, {3.0, 0.0}},
        {"tiny imaginary", {0.0, 1e-170}, {1.0, 0.0}, {3.0, 0.0}},
        {"huge imaginary", {0.0, 1e200}, {1.0, 0.0}, {3.0, 0.0}},
        {"tiny complex", {1e-170, 3e-170}, {1.0, 2.0}, {3.0, 1.0}},
        {"huge complex", {1e200, -2e200}, {2.0, -1.0}, {-1.0, 1.0}},
    };
    for (const Row& row : rows) {
        auto f = [&row](ComplexValue z, ComplexValue& value) {
            value = times(row.scale, {z.re - row.root.re, z.im - row.root.im});
            return 1;
        };
        ComplexValue root;
        ASSERT_EQ(find_complex_root(integrand_of(f), row.guess, root), 1)
            << row.name << " error " << engine.error.code;
        EXPECT_NEAR(root.re, row.root.re, 1e-14) << row.name;
        EXPECT_NEAR(root.im, row.root.im, 1e-14) << row.name;
    }

    // Differences of f below the normal doubles lose no precision in the step either.
    auto quadratic = [](ComplexValue z, ComplexValue& value) {
        const ComplexValue square = times(z, z);
        // 1e-160 squared is 1e-320, a subnormal with only about three digits left. The root i must
        // nevertheless come out to 1e-15, as it does for the unscaled function.
        value = {1e-160 * (square.re + 1.0), 1e-160 * square.im};
        return 1;
    };
    ComplexValue root;
    ASSERT_EQ(find_complex_root(integrand_of(quadratic), {1.0, 1.0}, root), 1);
    EXPECT_NEAR(root.re, 0.0, 1e-15);
    EXPECT_NEAR(root.im, 1.0, 1e-15);
}

TEST_F(RootFindingTest, AGuessThatIsARootIsReturnedAtOnce) {
    int runs = 0;
    auto f = [&runs](ComplexValue z, ComplexValue& value) {
        ++runs;
        // At the guess i this is 0 - 1 + 1 = 0 with an imaginary part of 0, exactly. The search
        // has to test the guess before it takes a second point, hence a single run.
        value = {z.re * z.re - z.im * z.im + 1.0, 2.0 * z.re * z.im};
        return 1;
    };
    ComplexValue root;
    ASSERT_EQ(find_complex_root(integrand_of(f), {0.0, 1.0}, root), 1);
    EXPECT_EQ(root.re, 0.0);
    EXPECT_EQ(root.im, 1.0);
    EXPECT_EQ(runs, 1);
}

TEST_F(RootFindingTest, TheComplexSecantFailsOnInvalidValues) {
    auto invalid = [](ComplexValue z, ComplexValue& value) {
        // The root would be at 2, but f is NaN beyond 1.05, so steps from 1 towards the root must
        // meet an invalid value.
        value = {z.re > 1.05 ? nan_value : z.re - 2.0, 0.0};
        return 1;
    };
    ComplexValue root;
    EXPECT_EQ(find_complex_root(integrand_of(invalid, 4), {1.0, 0.0}, root), 0);
    EXPECT_EQ(engine.error.code, error_root_invalid_value);
    EXPECT_EQ(engine.error.position, 4);

    // Rootless and oscillating: the secant steps run out.
    auto rootless = [](ComplexValue z, ComplexValue& value) {
        value = {std::cos(z.re) + 2.0, 0.0};
        return 1;
    };
    EXPECT_EQ(find_complex_root(integrand_of(rootless, 4), {1.0, 0.0}, root), 0);
    // For real z the cosine plus 2 is at least 1, and the imaginary part of z is ignored, so no z
    // gives a root. Either code is accepted, because the steps may run out or may first be thrown
    // to a point where f is not a number.
    EXPECT_TRUE(engine.error.code == error_rootc_too_many_iterations ||
                engine.error.code == error_root_invalid_value)
        << engine.error.code;
}

}  // namespace
}  // namespace numora
