// SPDX-License-Identifier: MIT
// Typed lines checked to the ulp against their true values: the tables of
// exact_answer_tables.inc, written by exact_answer_tables.py from exact rational arithmetic and
// 2600-bit arithmetic.
#include <gtest/gtest.h>

#include <cmath>

#include "core/process_state.h"
#include "engine/answer_evaluation.h"
#include "engine/engine_state.h"
#include "platform/recording_platform.h"

namespace numora {
namespace {

constexpr double inf = HUGE_VAL;

// A line and the true value of each part as hi + lo (hi the nearest double).
struct ExactRow {
    const char* line;
    double re;
    double re_lo;
    double im;
    double im_lo;
};

#include "tests/engine/exact_answer_tables.inc"

class ExactAnswers : public ::testing::Test {
  protected:
    void SetUp() override { reset_process_state(); }
    void TearDown() override { reset_process_state(); }

    // Each part is the double nearest its true value.
    static void expect_correctly_rounded(const ExactRow& row) {
        SCOPED_TRACE(row.line);
        const Answer answer = evaluate_answer(row.line, TrigMode::degrees);
        ASSERT_EQ(answer.status, AnswerStatus::value)
            << "code " << engine.error.code << " at " << engine.error.position;
        EXPECT_EQ(answer.value.re, row.re) << std::hexfloat << answer.value.re;
        EXPECT_EQ(answer.value.im, row.im) << std::hexfloat << answer.value.im;
    }

    ScopedRecordingPlatform recording;
};

TEST_F(ExactAnswers, RealQuotientsAreCorrectlyRounded) {
    for (const ExactRow& row : real_quotient_rows) {
        expect_correctly_rounded(row);
    }
}

TEST_F(ExactAnswers, SubnormalTermsAndPartsOfQuotientsKeepTheirBits) {
    for (const ExactRow& row : subnormal_quotient_rows) {
        expect_correctly_rounded(row);
    }
}

TEST_F(ExactAnswers, QuotientsBeyondTheirSquaresAreCorrectlyRounded) {
    for (const ExactRow& row : scaled_quotient_rows) {
        expect_correctly_rounded(row);
    }
}

TEST_F(ExactAnswers, FinancialFunctionsAtLargeRates) {
    for (const ExactRow& row : large_rate_rows) {
        expect_correctly_rounded(row);
    }
}

// Each row is a point where the written formulas miss the correctly rounded value.
TEST_F(ExactAnswers, ComplexInverseFunctionsAreCorrectlyRounded) {
    for (const ExactRow& row : inverse_function_rows) {
        expect_correctly_rounded(row);
    }
}

}  // namespace
}  // namespace numora
