// SPDX-License-Identifier: MIT
// Both runners of a compiled program, one point at a time and many points at once, against the
// written algorithm: every instruction in order through apply_operation. Bit for bit, signed
// zeros and infinities included, and failures with their code and position. A NaN only has to
// be a NaN: which of two NaN operands a sum passes on follows the order the compiler gives the
// operands, and no answer shows it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/process_state.h"
#include "engine/engine_state.h"
#include "engine/evaluator.h"
#include "engine/lexer.h"
#include "engine/operations.h"
#include "engine/token_list.h"

namespace numora {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();

bool same_bits(double u, double v) {
    return std::memcmp(&u, &v, sizeof u) == 0 || (std::isnan(u) && std::isnan(v));
}

struct Outcome {
    int ok = 0;
    ComplexValue value;
    EngineError error;
};

// Every instruction the long way, its result in work slot token_capacity + g; @x at x, b at its
// value in iteration_values.
Outcome run_as_written(const CompiledProgram& program, ComplexValue x) {
    std::vector<ComplexValue> work(program.work, program.work + work_capacity);
    for (std::int32_t k = 0; k < program.variable_count; ++k) {
        const std::int32_t entry = program.variable_entries[k];
        work[program.variable_slots[k]] = entry == 0 ? x : iteration_values[entry];
    }
    engine.error = {};
    for (std::int32_t g = 0; g < program.count; ++g) {
        double re[max_operands];
        double im[max_operands];
        for (std::int32_t k = 0; k < program.operand_count[g]; ++k) {
            re[k] = work[program.operands[g][k]].re;
            im[k] = work[program.operands[g][k]].im;
        }
        ComplexValue& out = work[token_capacity + g];
        const OperationOutcome outcome =
            apply_operation(program.code[g], program.trig_mode, re, im, out.re, out.im);
        if (outcome != OperationOutcome::applied) {
            return {
                0,
                {},
                {outcome == OperationOutcome::failed ? engine.error.code : error_invalid_function,
                 program.position[g]}};
        }
    }
    return {1, work[program.result_slot], {}};
}

const char* const formulas[] = {
    "3*@x^3-2*@x^2+5*@x-7",
    "1/(@x+1)+2/(@x+2)-@x/3",
    "-@x",
    "-(@x-@x)+0",
    "@x",
    "2",
    "sqrt(@x)*ln(@x)",
    "atan2(@x,-@x)+pow(@x,0.5)",
    "fact(@x)",
    "sin(@x)/cos(@x)+tan(@x)",
    "@x*1e308*10",
    "1e-300*@x/1e300",
    "pmt(@x,10,1000)+fv(0.05,@x,100,0)",
    "(@x+1i)*(@x-1i)",
    "abs(@x)^(-1)-@x^@x",
    "asin(@x)+acos(@x)-atan(@x)",
    "exp(-@x)*cosh(@x)/sinh(@x)",
    // Powers with a written whole exponent, and a product or quotient fused with the sum or
    // difference that is its only reader, with b all points share.
    "@x^4-3*@x^3+2*@x^2+5*@x-7",
    "@x^5+@x^6+@x^7+@x^8+@x^9+@x^10+@x^11",
    "pow(@x,4)*(-@x)^3+@x^b+b^@x+@x^(b+2)",
    "@x*b+3",
    "3+@x*b",
    "@x*b-3",
    "3-@x*b",
    "@x*b+0",
    "@x*b-0",
    "0-@x*b",
    "@x*b+(-0)",
    "b-@x*@x",
    "@x*@x+@x",
    "@x/b+3",
    "3+@x/b",
    "@x/b-3",
    "3-b/@x",
    "@x/b+0",
    "b/@x-b",
    "0-@x/b+(@x/0+1)",
    // Chains of Horner's scheme, and what stops one.
    "((((0.3*@x-1.1)*@x+2.2)*@x-0.7)*@x+1.5)*@x-4",
    "((2*@x+1)*@x-3)*@x+0",
    "((b*@x+1)*@x+2)*@x+3",
    "((@x*b+1)*b+2)*b+3",
    "(((@x*@x-1)*@x-2)*@x+b)*@x+3",
    "((2*@x+1)*@x+(-0))*@x-1e308",
    "((0.3*@x-1.1)*@x+2.2)*@x+@x",
    "((@x+1)*@x+2)*@x*((@x+1)*@x+2)",
    "((@x*@x+1)*@x+2)*@x+3+((@x*@x+1)*@x+2)",
    "1-@x^2+b^2-(@x+2)",
    // Steps all points share, computed once.
    "sin(2)*@x+b",
    "sqrt(b)*@x",
    "sqrt(-1)+@x",
    "b*b+@x",
    "sqrt(@x^2+1)",
    "atan2(@x^2-1,2*@x+1)",
};

// The values b takes.
const ComplexValue others[] = {{0.0, 0.0}, {-0.0, 0.0},      {2.5, 0.0}, {-1e308, 0.0},
                               {inf, 0.0}, {nan_value, 0.0}, {1.0, 1.0}};

std::vector<ComplexValue> points() {
    const double reals[] = {0.0,    -0.0, 1.0,  -1.0,      0.5,   2.5, 1e-310, -1e-310, 1e300,
                            -1e300, inf,  -inf, nan_value, 170.5, 3.0, -170.0, 1e-5};
    std::vector<ComplexValue> result;
    for (double x : reals) {
        result.push_back({x, 0.0});
    }
    for (ComplexValue z : {ComplexValue{0.5, 1.0}, ComplexValue{-2.0, -0.0},
                           ComplexValue{1.0, 1e-300}, ComplexValue{0.0, -inf}}) {
        result.push_back(z);
    }
    // Enough points for several chunks of the batch runner.
    for (int k = 0; k < 150; ++k) {
        result.push_back({-3.0 + 0.04 * k, 0.0});
    }
    return result;
}

class CompiledRuns : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_process_state();
        std::strcpy(iteration_names.names[1], "b");
        iteration_names.count = 2;
    }
    void TearDown() override { reset_process_state(); }

    void compile(const char* text, TrigMode mode) {
        std::int32_t positions[token_capacity];
        for (int k = 0; k < token_capacity; ++k) {
            positions[k] = k;
        }
        const int complex_mode = engine.complex_mode;
        ASSERT_EQ(tokenize_statement({text, positions}, list), 1) << text;
        ASSERT_EQ(compile_expression(list, mode, program), 1) << text;
        engine.complex_mode = complex_mode;
    }

    void expect_runs_as_written(const char* text, const std::vector<ComplexValue>& xs);

    TokenList list;
    CompiledProgram program;
};

void expect_same(const Outcome& want, int got, ComplexValue value, const char* text,
                 ComplexValue x) {
    ASSERT_EQ(got, want.ok) << text << " at " << x.re << "," << x.im;
    if (got == 1) {
        ASSERT_TRUE(same_bits(value.re, want.value.re) && same_bits(value.im, want.value.im))
            << text << " at " << x.re << "," << x.im << ": " << value.re << "," << value.im
            << " instead of " << want.value.re << "," << want.value.im;
    } else {
        ASSERT_EQ(engine.error.code, want.error.code) << text;
        ASSERT_EQ(engine.error.position, want.error.position) << text;
    }
}

// Both runners against run_as_written at every point of xs, one at a time and all at once.
void CompiledRuns::expect_runs_as_written(const char* text, const std::vector<ComplexValue>& xs) {
    std::vector<Outcome> want;
    for (ComplexValue x : xs) {
        want.push_back(run_as_written(program, x));
        iteration_values[0] = x;
        ComplexValue value;
        engine.error = {};
        const int got = run_program(program, value.re, value.im);
        expect_same(want.back(), got, value, text, x);
    }
    // Many points at once: the values up to the first failure, and that failure's error.
    std::vector<ComplexValue> values(xs.size());
    engine.error = {};
    const int got =
        run_program_batch(program, 0, xs.data(), static_cast<int>(xs.size()), values.data());
    std::size_t first_failure = 0;
    while (first_failure < xs.size() && want[first_failure].ok == 1) {
        ++first_failure;
    }
    ASSERT_EQ(got, first_failure == xs.size() ? 1 : 0) << text;
    const EngineError batch_error = engine.error;
    for (std::size_t k = 0; k < first_failure; ++k) {
        expect_same(want[k], 1, values[k], text, xs[k]);
    }
    if (got == 0) {
        engine.error = batch_error;
        expect_same(want[first_failure], 0, {}, text, xs[first_failure]);
    }
}

TEST_F(CompiledRuns, BothRunnersGiveWhatTheInstructionsGiveInOrder) {
    const std::vector<ComplexValue> xs = points();
    for (int mode = 0; mode < 4; ++mode) {
        for (const char* text : formulas) {
            for (ComplexValue other : others) {
                SCOPED_TRACE(::testing::Message()
                             << "mode " << mode << ", b = " << other.re << "," << other.im);
                iteration_values[1] = other;
                engine.complex_mode = mode % 2;
                ASSERT_NO_FATAL_FAILURE(
                    compile(text, mode < 2 ? TrigMode::radians : TrigMode::degrees));
                ASSERT_NO_FATAL_FAILURE(expect_runs_as_written(text, xs));
            }
        }
    }
}

// A line of 256 tokens, whose first step to run (2^b, the longest chain of steps coming last)
// reads the list's last slot.
TEST_F(CompiledRuns, AFullListRunsAsWritten) {
    std::string text = "-1";
    for (int k = 0; k < 124; ++k) {
        text += "+1";
    }
    text += "+2^2^b";
    ASSERT_EQ(text.size(), static_cast<std::size_t>(token_capacity));  // a token a character
    for (ComplexValue other : others) {
        iteration_values[1] = other;
        ASSERT_NO_FATAL_FAILURE(compile(text.c_str(), TrigMode::radians));
        ASSERT_NO_FATAL_FAILURE(expect_runs_as_written(text.c_str(), points()));
    }
}

// A batch plans its steps once for the batches after it of the same program and values: a
// changed value written in the line or of another variable is one it must see.
TEST_F(CompiledRuns, ABatchFollowsTheValuesItRunsWith) {
    const std::vector<ComplexValue> xs = points();
    iteration_values[1] = {1.0, 0.0};
    for (const char* text : {"2*@x+sqrt(b)*@x^b", "3*@x+sqrt(b)*@x^b"}) {
        ASSERT_NO_FATAL_FAILURE(compile(text, TrigMode::radians));
        for (double b : {1.0, 4.0, 2.0, 2.0}) {
            SCOPED_TRACE(::testing::Message() << "b = " << b);
            iteration_values[1] = {b, 0.0};
            ASSERT_NO_FATAL_FAILURE(expect_runs_as_written(text, xs));
        }
    }
}

// A batch that does not fail leaves the error state as it found it, as runs one at a time do.
TEST_F(CompiledRuns, ASucceedingBatchLeavesTheErrorAlone) {
    ASSERT_NO_FATAL_FAILURE(compile("1/@x", TrigMode::radians));
    const ComplexValue xs[] = {{1.0, 0.0}, {2.0, 0.0}, {1e-200, 0.0}};
    ComplexValue values[3];
    engine.error = {error_root_not_found, 42};
    ASSERT_EQ(run_program_batch(program, 0, xs, 3, values), 1);
    EXPECT_EQ(engine.error.code, error_root_not_found);
    EXPECT_EQ(engine.error.position, 42);
    EXPECT_EQ(values[2].re, 1e200);
}

}  // namespace
}  // namespace numora
