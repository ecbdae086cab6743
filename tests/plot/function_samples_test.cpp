// SPDX-License-Identifier: MIT
#include "plot/function_samples.h"

#include <algorithm>
#include <cmath>

#include "tests/plot/plot_fixture.h"

namespace numora::testing {
namespace {

// Samples typed functions over an x range and checks where points are placed, which neighbours may
// be joined by a line and which y range is fitted. The sample helper reads the line into the
// fixture's function, completes the goal and fills sampled, which the tests then inspect. Goal
// settings that sample does not overwrite, such as extra points or a fixed y range, must be set
// before it is called.
class FunctionSamplesTest : public PlotTest {
  protected:
    void sample(const char* line, double x_min, double x_max, int columns = 500) {
        read(line);
        goal.x_min = x_min;
        goal.x_max = x_max;
        goal.columns = columns;
        goal.rows = 300;
        sample_function(f, goal, sampled);
    }
    // The stretches no line of the real part crosses, though both ends have a value.
    [[nodiscard]] std::vector<double> real_breaks() const {
        std::vector<double> at;
        for (const FunctionSample& s : sampled.samples) {
            if (s.real_break) {
                at.push_back(s.x);
            }
        }
        return at;
    }
    // Because the comparison is <=, two neighbours with the same x count as out of order, so x
    // must strictly rise.
    [[nodiscard]] bool ascending() const {
        return std::is_sorted(
            sampled.samples.begin(), sampled.samples.end(),
            [](const FunctionSample& a, const FunctionSample& b) { return a.x <= b.x; });
    }

    SamplingGoal goal;
    SampledFunction sampled;
};

TEST_F(FunctionSamplesTest, SmoothCurvesAreJoinedAndRefinedWhereTheyBend) {
    sample("sin(@x)*exp(-@x/10)", 0, 100);
    // 1001 is two intervals for each of the 500 columns, plus the closing point.
    ASSERT_GE(sampled.samples.size(), 1001u);
    EXPECT_TRUE(ascending());
    EXPECT_EQ(sampled.samples.front().x, 0.0);
    EXPECT_EQ(sampled.samples.back().x, 100.0);
    EXPECT_TRUE(real_breaks().empty());
    EXPECT_FALSE(sampled.complex);
    for (std::size_t i = 0; i + 1 < sampled.samples.size(); ++i) {
        ASSERT_TRUE(joins_real(sampled.samples[i], sampled.samples[i + 1])) << i;
    }
    // The fitted range holds the curve with a margin.
    EXPECT_LT(sampled.y_min, -0.6);
    // The first peak is about 0.86 near x = 1.47, and the lowest dip about -0.63 near 4.6.
    EXPECT_GT(sampled.y_max, 0.8);
    EXPECT_LT(sampled.y_max, 1.0);

    // Where the curve bends hard, more points; a straight line keeps the grid.
    sample("@x", -10, 10);
    // Exactly the starting grid: nothing was added.
    EXPECT_EQ(sampled.samples.size(), 1001u);
    sample("sin(20*@x)", -10, 10);
    EXPECT_GT(sampled.samples.size(), 2000u);
    // Refinement is bounded at 24 intervals per column, here 12001 points.
    EXPECT_LE(sampled.samples.size(), 24u * 500 + 1);
}

struct GapRow {
    const char* line;
    double x_min;
    double x_max;
    double at;  // where the curve must not be joined
};

// A pole, a step and a run that fails: no line crosses them, and the curve goes on beyond.
TEST_F(FunctionSamplesTest, NoLineCrossesAPoleAStepOrAnError) {
    // The break must fall at the last value of each row. acos(0) is pi/2, the pole of tan, and at
    // 1.5 nint passes from 1 to 2, so the factorial jumps from 1 to 2.
    const GapRow rows[] = {
        {"1/@x", -10, 10, 0.0},
        {"1/(@x-0.123)", -10, 10, 0.123},
        {"tan(@x)", 0, 3, std::acos(0.0)},
        {"floor(@x)", -2.3, 2.3, 1.0},
        {"ln(abs(@x))", -5, 5, 0.0},
        {"fact(nint(@x))", 0.2, 3.2, 1.5},
    };
    for (const GapRow& row : rows) {
        SCOPED_TRACE(row.line);
        sample(row.line, row.x_min, row.x_max);
        EXPECT_TRUE(ascending());
        bool left = false;
        bool right = false;
        for (std::size_t i = 0; i + 1 < sampled.samples.size(); ++i) {
            const FunctionSample& a = sampled.samples[i];
            const FunctionSample& b = sampled.samples[i + 1];
            // Both comparisons include equality, so a sample lying exactly on the break has the
            // pairs on both sides of it checked.
            if (a.x <= row.at && b.x >= row.at) {
                EXPECT_FALSE(joins_real(a, b)) << a.x << " to " << b.x;
            }
            // Looks for a joined pair wholly on each side. Without this, a sampler that joined
            // nothing at all would pass.
            left = left || (b.x < row.at && joins_real(a, b));
            right = right || (a.x > row.at && joins_real(a, b));
        }
        EXPECT_TRUE(left && right);
    }
    // A steep but continuous curve is still one line.
    sample("atan(50*(@x-0.3))", -10, 10);
    // The slope reaches 50 at x = 0.3, yet no stretch may be marked as a break.
    EXPECT_TRUE(real_breaks().empty());
}

TEST_F(FunctionSamplesTest, ComplexValuesHaveBothParts) {
    sample("(@x+2i)^2", -4, 4);
    EXPECT_TRUE(sampled.complex);
    for (const FunctionSample& s : sampled.samples) {
        ASSERT_FALSE(s.failed);
        // (x + 2i)^2 is x^2 - 4 + 4xi, so the imaginary part is 4x.
        EXPECT_NEAR(s.value.im, 4 * s.x, 1e-12) << s.x;
    }
    // The real part goes no lower than -4, while the imaginary part reaches -16 at x = -4, so the
    // fitted range must take in both.
    EXPECT_LT(sampled.y_min, -16);
}

TEST_F(FunctionSamplesTest, ExtraPointsAndAGivenRange) {
    const double extra[] = {0.3333, 7.0, 20.0};
    // Set before sample, which leaves these fields as they are. The last extra point lies outside
    // 0 to 10 and must be dropped.
    goal.also_at = extra;
    goal.fit_y = false;
    goal.y_min = -5;
    goal.y_max = 5;
    sample("@x^2", 0, 10, 100);
    const auto has = [this](double x) {
        return std::any_of(sampled.samples.begin(), sampled.samples.end(),
                           [x](const FunctionSample& s) { return s.x == x; });
    };
    EXPECT_TRUE(has(0.3333));
    EXPECT_TRUE(has(7.0));
    EXPECT_FALSE(has(20.0));
    // With fit_y off, the given limits come back unchanged although x^2 reaches 100.
    EXPECT_EQ(sampled.y_min, -5);
    EXPECT_EQ(sampled.y_max, 5);
}

TEST_F(FunctionSamplesTest, TheFittedRangeLeavesOutAPolesFarValues) {
    sample("tan(@x)", -10, 10);
    EXPECT_GT(sampled.y_max, 3);
    // Samples close to a pole of tan can be arbitrarily large, and one of them would flatten the
    // rest of the curve.
    EXPECT_LT(sampled.y_max, 200);
    std::vector<FunctionSample> flat(10);
    for (FunctionSample& s : flat) {
        s.value.re = 4;
    }
    double low = 0;
    double high = 0;
    // Ten equal values have no spread of their own. The range must still reach down to 0 and leave
    // room above 4.
    fit_y_range(flat, false, true, low, high);
    EXPECT_LE(low, 0.0);
    EXPECT_GT(high, 4.0);
    // Without samples the range falls back to -1 to 1.
    fit_y_range({}, false, false, low, high);
    EXPECT_EQ(low, -1.0);
    EXPECT_EQ(high, 1.0);
}

}  // namespace
}  // namespace numora::testing
