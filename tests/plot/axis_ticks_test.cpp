// SPDX-License-Identifier: MIT
#include "plot/axis_ticks.h"

#include <gtest/gtest.h>

namespace numora {
namespace {

// Checks the choice of axis ticks from a range and a wanted maximum: the step, the first tick and
// the count. A table covers ordinary, tiny, huge and negative ranges, and a second test follows
// the coarser steps from 0.1 up to 1.
struct TickRow {
    double low;
    double high;
    int max_count;
    double step;
    double first;
    int count;
};

TEST(AxisTicks, StepsOfOneTwoOrFiveTimesAPowerOfTen) {
    const TickRow rows[] = {
        {-10, 10, 10, 2, -10, 11},
        {0, 100, 10, 10, 0, 11},
        {0, 1, 10, 0.1, 0, 11},
        {-0.37, 0.82, 5, 0.5, 0, 2},
        {0.001, 0.0042, 4, 0.001, 0.001, 4},
        {1e15, 1e15 + 30, 6, 5, 1e15, 7},
        {-7, -3, 20, 0.2, -7, 21},
        {3, 3.5, 1, 0.5, 3, 2},
    };
    for (const TickRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.low) + " to " + std::to_string(row.high));
        const AxisTicks ticks = axis_ticks(row.low, row.high, row.max_count);
        EXPECT_DOUBLE_EQ(ticks.step(), row.step);
        EXPECT_DOUBLE_EQ(ticks.value(0), row.first);
        EXPECT_EQ(ticks.count, row.count);
        // One more than max_count is allowed because both ends can carry a tick: 0 to 100 in steps
        // of 10 has 10 intervals but 11 ticks.
        EXPECT_LE(ticks.count, row.max_count + 1);
    }
}

TEST(AxisTicks, ValuesAreTheNearestDoublesAndCoarserStepsFollowOneTwoFive) {
    const AxisTicks ticks = axis_ticks(0, 1, 10);
    // Exact equality on purpose: adding up or multiplying 0.1 gives 0.30000000000000004, which
    // would fail here.
    EXPECT_EQ(ticks.value(3), 0.3);
    EXPECT_EQ(ticks.value(7), 0.7);
    AxisTicks coarser = coarser_ticks(ticks, 0, 1);
    EXPECT_DOUBLE_EQ(coarser.step(), 0.2);
    coarser = coarser_ticks(coarser, 0, 1);
    EXPECT_DOUBLE_EQ(coarser.step(), 0.5);
    coarser = coarser_ticks(coarser, 0, 1);
    EXPECT_DOUBLE_EQ(coarser.step(), 1.0);
    EXPECT_EQ(coarser.count, 2);
    // A range of no width gives no ticks.
    EXPECT_EQ(axis_ticks(1, 1, 10).count, 0);
}

}  // namespace
}  // namespace numora
