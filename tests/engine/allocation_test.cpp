// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstddef>

#include "core/process_state.h"
#include "engine/engine_state.h"
#include "engine/evaluate_line.h"
#include "tests/support/allocation_counter.h"

namespace numora {
namespace {

// Checks that evaluating a line takes no heap memory, for lines with results, for faulty ones and
// for those that integrate or search for a root. The allocation counter is first shown to notice a
// plain new, and is then read right before and right after each evaluation.
TEST(EngineAllocation, EvaluatingLinesAllocatesNothing) {
    reset_process_state();
    const std::size_t start = numora::testing::allocation_count();
    // A compiler may drop a matching new and delete. The volatile pointer makes it keep the pair.
    int* volatile probe = new int(1);
    delete probe;
    ASSERT_GT(numora::testing::allocation_count(), start) << "the counter must see allocations";

    const char* lines[] = {
        "1+2*3",
        "a=4; a*3",
        "b = (a+1i)^2 - 3:30pm",
        "2/0",
        "abcdefghijk=1",
        "(1+2",
        "x=1;;2",
        "pow(2,)",
        "integ(@x,0,1)",
        "integ(((0.3*@x-1.1)*@x+2.2)*@x+@x^4/(@x+1),0,1)",
        "slope(sin(@x)*exp(-@x),1)+root(cos(@x)-@x,0,10)",
        "   ",
        "1e5*.5D-2 ! note",
        "a=b=1",
        "sin(30)+atan2(1,1)*fact(5)",
        "sqrt(-1)",
    };
    for (const char* line : lines) {
        // Preparation stands before the first count, so only evaluate_line itself is measured.
        prepare_evaluation();
        int nothing_evaluated = 0;
        const std::size_t before = numora::testing::allocation_count();
        const bool result = evaluate_line(line, TrigMode::degrees, nothing_evaluated);
        // The count is stored before the expectation runs, as the test library may allocate memory
        // of its own.
        const std::size_t after = numora::testing::allocation_count();
        EXPECT_EQ(after, before) << line;
        (void)result;
    }
    reset_process_state();
}

}  // namespace
}  // namespace numora
