// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/process_state.h"
#include "engine/answer_format.h"
#include "engine/engine_state.h"
#include "engine/operations.h"
#include "engine/token_list.h"

namespace numora::testing {

class EngineMath : public ::testing::Test {
  protected:
    void SetUp() override { reset_process_state(); }
    void TearDown() override { reset_process_state(); }
};

// One call of apply_operation as a compiled line makes it: the line's complex_mode, the trig
// mode, and up to five arguments.
struct OperationCase {
    const char* name;
    std::int32_t code;
    int complex_mode;
    TrigMode trig_mode;
    std::array<double, 5> re;
    std::array<double, 5> im;
    double expected_re;
    double expected_im;
    double tolerance = 0.0;  // relative to max(1, |expected|); 0 asks for the exact double
    std::int32_t error = 0;  // the code a failing call must set
};

inline bool matches(double actual, double expected, double tolerance) {
    if (std::isnan(expected)) {
        return std::isnan(actual);
    }
    if (std::isinf(expected) || tolerance == 0.0) {
        return actual == expected;
    }
    return std::fabs(actual - expected) <= tolerance * std::fmax(1.0, std::fabs(expected));
}

inline void check_operation(const OperationCase& c) {
    SCOPED_TRACE(c.name);
    reset_process_state();
    engine.complex_mode = c.complex_mode;
    double re = 7.0;
    double im = 7.0;
    const OperationOutcome outcome =
        apply_operation(c.code, c.trig_mode, c.re.data(), c.im.data(), re, im);
    if (c.error != 0) {
        EXPECT_EQ(outcome, OperationOutcome::failed);
        EXPECT_EQ(engine.error.code, c.error);
        EXPECT_EQ(re, 0.0);
        EXPECT_EQ(im, 0.0);
        return;
    }
    EXPECT_EQ(outcome, OperationOutcome::applied);
    EXPECT_PRED3(matches, re, c.expected_re, c.tolerance);
    EXPECT_PRED3(matches, im, c.expected_im, c.tolerance);
}

inline constexpr TrigMode deg = TrigMode::degrees;
inline constexpr TrigMode rad = TrigMode::radians;
inline constexpr double nan = NAN;
inline constexpr double inf = INFINITY;

}  // namespace numora::testing
