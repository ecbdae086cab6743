// SPDX-License-Identifier: MIT
// integ against its written rules on integrals near 0 with a steep point, where the agreement
// test asks for panels narrower than the doubles: it must converge wherever the rules do, and
// never land farther from the true value (steep_integral_table.inc, from mpmath's quadrature).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "core/process_state.h"
#include "engine/engine_state.h"
#include "engine/evaluator.h"
#include "engine/integration.h"
#include "engine/lexer.h"
#include "engine/program_integrand.h"
#include "engine/token_list.h"
#include "platform/recording_platform.h"
#include "tests/iteration/written_integration.h"

namespace numora {
namespace {

// An integrand as typed, its limits and its true integral as hi + lo.
struct SteepIntegral {
    const char* integrand;
    double a;
    double b;
    double truth;
    double truth_lo;
};

#include "tests/iteration/steep_integral_table.inc"

// |value - truth|, exact enough to tell two doubles near the truth apart.
double distance(double value, const SteepIntegral& row) {
    return std::fabs((value - row.truth) - row.truth_lo);
}

class SteepIntegrals : public ::testing::Test {
  protected:
    void SetUp() override { reset_process_state(); }
    void TearDown() override { reset_process_state(); }

    ScopedRecordingPlatform recording;
    TokenList list;
    CompiledProgram program;
};

TEST_F(SteepIntegrals, ConvergeWhereTheRulesDoAndNoFartherFromTheTruth) {
    for (const SteepIntegral& row : steep_integrals) {
        SCOPED_TRACE(::testing::Message()
                     << "integ(" << row.integrand << "," << row.a << "," << row.b << ")");
        std::int32_t positions[token_capacity];
        for (int k = 0; k < token_capacity; ++k) {
            positions[k] = k;
        }
        ASSERT_EQ(tokenize_statement({row.integrand, positions}, list), 1);
        ASSERT_EQ(compile_expression(list, TrigMode::radians, program), 1);
        const Integrand f = program_integrand(program, 0);
        const testing::WrittenIntegral written = testing::written_integral(f, row.a, row.b);
        ComplexValue result;
        const bool status = integrate(f, row.a, row.b, TrigMode::radians, result);
        if (!written.converged) {
            continue;
        }
        ASSERT_TRUE(status) << "code " << engine.error.code << "; the rules give "
                            << written.value.re;
        EXPECT_LE(distance(result.re, row), distance(written.value.re, row))
            << result.re << " where the rules give " << written.value.re;
        EXPECT_EQ(result.im, 0.0);
    }
}

}  // namespace
}  // namespace numora
