// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include "core/process_state.h"
#include "engine/engine_state.h"
#include "engine/evaluate_line.h"

namespace numora::testing {

// Every test starts from the engine's start-up state and evaluates lines the way the
// windows do: preset error first, then evaluate_line.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override { reset_process_state(); }
    void TearDown() override { reset_process_state(); }

    bool evaluate(const char* line) {
        prepare_evaluation();
        nothing_evaluated = 0;
        return evaluate_line(line, trig_mode, nothing_evaluated);
    }

    int nothing_evaluated = 0;
    TrigMode trig_mode = TrigMode::degrees;
};

// One line and what it gives: a value (code 0) or an error code at a typed-line position.
struct LineRow {
    const char* line;
    double re;
    double im;
    int code;
    int position;
};

inline void expect_row(bool evaluated, const LineRow& row) {
    if (row.code == 0) {
        ASSERT_TRUE(evaluated) << "code " << engine.error.code << " at " << engine.error.position;
        EXPECT_DOUBLE_EQ(engine.last_result.re, row.re);
        EXPECT_DOUBLE_EQ(engine.last_result.im, row.im);
    } else {
        ASSERT_FALSE(evaluated);
        EXPECT_EQ(engine.error.code, row.code);
        EXPECT_EQ(engine.error.position, row.position);
    }
}

}  // namespace numora::testing
