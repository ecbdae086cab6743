// SPDX-License-Identifier: MIT
#include "engine/operations.h"

#include <gtest/gtest.h>

#include "tests/engine/engine_math_fixture.h"
#include "tests/support/allocation_counter.h"

namespace numora::testing {
namespace {

using Operations = EngineMath;

// Calls apply_operation directly with operand arrays, with no lexer or evaluator in between. The
// call reports through three channels: the returned outcome, the two result references and, on
// failure, engine.error. The tests cover which codes are known, which pairs of codes must agree,
// and that no operation allocates memory.
TEST_F(Operations, UnknownCodesReturnMinusOneAndSetNoError) {
    const double re[max_operands] = {1, 2, 3, 4, 5};
    const double im[max_operands] = {};
    // Code 400 is what the lexer gives the first iteration name, so it stands for a value and not
    // for an operation.
    for (const std::int32_t code :
         {0, 6, 7, 8, 10, 200, 210, token_last_function + 1, 400, 420, -1}) {
        SCOPED_TRACE(code);
        // A planted code shows whether the call overwrote the error state.
        engine.error.code = error_unknown;
        double result_re = 7.0;
        double result_im = 7.0;
        EXPECT_EQ(apply_operation(code, TrigMode::degrees, re, im, result_re, result_im),
                  OperationOutcome::unknown_code);
        EXPECT_EQ(engine.error.code, error_unknown);
    }
}

TEST_F(Operations, EveryBuiltInCodeIsKnown) {
    const double re[max_operands] = {0.5, 0.25, 3, 0.5, 0};
    const double im[max_operands] = {};
    // Relies on the function codes running without gaps from token_cos to token_ln.
    for (std::int32_t code = token_cos; code <= token_ln; ++code) {
        SCOPED_TRACE(code);
        double result_re = 0.0;
        double result_im = 0.0;
        // A domain error would also pass: only recognition of the code is tested.
        EXPECT_NE(apply_operation(code, TrigMode::degrees, re, im, result_re, result_im),
                  OperationOutcome::unknown_code);
    }
}

TEST_F(Operations, LogAndLnAndPowAndCaretAgree) {
    const double re[max_operands] = {2.5, 1.5};
    const double im[max_operands] = {};
    double log_re = 0.0, log_im = 0.0, ln_re = 0.0, ln_im = 0.0;
    ASSERT_EQ(apply_operation(token_log, TrigMode::degrees, re, im, log_re, log_im),
              OperationOutcome::applied);
    ASSERT_EQ(apply_operation(token_ln, TrigMode::degrees, re, im, ln_re, ln_im),
              OperationOutcome::applied);
    // Compared exactly, so the two codes may not differ even in the last bit.
    EXPECT_EQ(log_re, ln_re);
    double pow_re = 0.0, pow_im = 0.0, caret_re = 0.0, caret_im = 0.0;
    ASSERT_EQ(apply_operation(token_pow, TrigMode::degrees, re, im, pow_re, pow_im),
              OperationOutcome::applied);
    ASSERT_EQ(apply_operation(op_power, TrigMode::degrees, re, im, caret_re, caret_im),
              OperationOutcome::applied);
    EXPECT_EQ(pow_re, caret_re);
    EXPECT_EQ(pow_re, std::pow(2.5, 1.5));
}

TEST_F(Operations, NothingIsAllocated) {
    const double re[max_operands] = {-0.5, 0.25, 3, 0.5, 2};
    const double im[max_operands] = {0.5, -1, 0, 0, 0};
    double result_re = 0.0;
    double result_im = 0.0;
    // Read just before the loops, which hold no gtest macros because their messages could allocate
    // and be counted.
    const std::size_t before = allocation_count();
    for (const int mode : {0, 1}) {
        engine.complex_mode = mode;
        // Starts at 1 instead of token_cos, so codes below the functions are run as well.
        for (std::int32_t code = 1; code <= token_ln; ++code) {
            (void)apply_operation(code, TrigMode::degrees, re, im, result_re, result_im);
        }
    }
    EXPECT_EQ(allocation_count(), before);
}

}  // namespace
}  // namespace numora::testing
