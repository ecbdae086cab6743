// SPDX-License-Identifier: MIT
// The runners take shortcuts for real operands; they must give bit for bit what
// apply_operation gives, signed zeros, infinities, NaNs and errors included, one point at a time
// and many points at once.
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

// Compiles short expressions over a and b, runs them through run_program and run_program_batch,
// and compares results and error codes with apply_operation called on the same operands. Operands
// reach the single runner through the global iteration_values, while the batch runner takes the
// first variable from an array of points and the second from iteration_values. The calculation
// mode is shared as well, through engine.complex_mode, so it and the operands must be set before
// either side runs. The fixture keeps one token list and one program, which compile refills for
// each text. A last test replaces apply_operation as the reference with a table of known powers.
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();

// The magnitudes sit where intermediate results leave the normal range: 1e160 squared overflows to
// infinity, 1e-160 squared becomes the subnormal 1e-320, and 5e-324 is the smallest positive
// double. With the 7 imaginary parts these 22 values make 154 complex points.
const double real_parts[] = {0.0,       -0.0,   1.0,    -1.0,  0.5,   3.0,    -7.25, 1e-300,
                             -1e-300,   5e-324, 1e-160, 1e160, 1e308, -1e308, inf,   -inf,
                             nan_value, 2.0,    9e-320, 10.0,  4.0,   7.0};
const double imaginary_parts[] = {0.0, -0.0, 1.0, -2.5, 1e-300, inf, nan_value};

// Compares the stored bytes because == would accept 0.0 for -0.0 and would reject a NaN that
// matches itself.
bool same_bits(double u, double v) {
    return std::memcmp(&u, &v, sizeof u) == 0;
}

struct Case {
    const char* text;  // over the iteration variables a and b
    // Handed to apply_operation directly, so it must name the same operation that the text
    // compiles to.
    std::int32_t code;
    // With 1 the loops stop after the first value of b, since repeating the run for others would
    // test nothing new.
    int arguments;
};

class RunProgramShortcuts : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_process_state();
        // The order of the names is the order of the values: a is read from iteration_values[0]
        // and b from iteration_values[1]. The reset comes first so that it cannot wipe these
        // names.
        std::strcpy(iteration_names.names[0], "a");
        std::strcpy(iteration_names.names[1], "b");
        iteration_names.count = 2;
    }
    // The names and the mode live in global state, so they are cleared before another test can see
    // them.
    void TearDown() override { reset_process_state(); }

    // The assertions here end this helper but not the test that called it, which is why callers
    // wrap it in ASSERT_NO_FATAL_FAILURE. Otherwise a text that failed to compile would go on to
    // be run.
    void compile(const char* text, TrigMode mode) {
        std::int32_t positions[64];
        for (int k = 0; k < 64; ++k) {
            // Position k stands for itself. The texts compiled here are far shorter than 64
            // characters.
            positions[k] = k;
        }
        ASSERT_EQ(tokenize_statement({text, positions}, list), 1) << text;
        // The program object is reused from text to text, so the old count is cleared before the
        // check below relies on it.
        program.count = 0;
        ASSERT_EQ(compile_expression(list, mode, program), 1) << text;
        ASSERT_EQ(program.count, 1) << text;
    }

    TokenList list;
    CompiledProgram program;
};

const Case cases[] = {
    {"a*b", op_multiply, 2},      {"a/b", op_divide, 2},      {"a^b", op_power, 2},
    {"a+b", op_add, 2},           {"a-b", op_subtract, 2},    {"-a", op_negate, 1},
    {"pow(a,b)", token_pow, 2},   {"sin(a)", token_sin, 1},   {"sqrt(a)", token_sqrt, 1},
    {"abs(a)", token_abs, 1},     {"ln(a)", token_ln, 1},     {"atan2(a,b)", token_atan2, 2},
    {"cos(a)", token_cos, 1},     {"tan(a)", token_tan, 1},   {"acos(a)", token_acos, 1},
    {"asin(a)", token_asin, 1},   {"atan(a)", token_atan, 1}, {"log(a)", token_log, 1},
    {"log10(a)", token_log10, 1}, {"exp(a)", token_exp, 1},   {"cosh(a)", token_cosh, 1},
    {"sinh(a)", token_sinh, 1},   {"tanh(a)", token_tanh, 1}, {"fact(a)", token_fact, 1},
    {"nint(a)", token_nint, 1},
};

TEST_F(RunProgramShortcuts, AgreeWithApplyOperation) {
    for (const Case& row : cases) {
        for (int mode = 0; mode <= 3; ++mode) {
            // One counter covers four settings: its upper half selects degrees and its low bit
            // selects complex mode. Mode 2 is degrees with complex_mode 0, and mode 3 is degrees
            // with complex_mode 1.
            const TrigMode trig_mode = mode < 2 ? TrigMode::radians : TrigMode::degrees;
            ASSERT_NO_FATAL_FAILURE(compile(row.text, trig_mode));
            for (double a : real_parts) {
                for (double b : imaginary_parts) {
                    for (double c : real_parts) {
                        for (double d : imaginary_parts) {
                            engine.complex_mode = mode % 2;
                            iteration_values[0] = {a, b};
                            iteration_values[1] = {c, d};
                            const double re_args[] = {a, c};
                            const double im_args[] = {b, d};
                            double want_re = 0.0;
                            double want_im = 0.0;
                            // Both sides start from the same code, so an error left by the
                            // previous point cannot pass for one raised here, and a call that
                            // leaves the code alone shows -1.
                            engine.error.code = -1;
                            const bool want =
                                apply_operation(row.code, trig_mode, re_args, im_args, want_re,
                                                want_im) == OperationOutcome::applied;
                            const std::int32_t want_code = engine.error.code;
                            double got_re = 0.0;
                            double got_im = 0.0;
                            engine.error.code = -1;
                            const int got = run_program(program, got_re, got_im);
                            // The bool converts to 0 or 1, so run_program must return exactly 1 on
                            // success and 0 on failure.
                            ASSERT_EQ(got, want)
                                << row.text << " " << a << "," << b << " " << c << "," << d;
                            // Checked on success too: the two sides must leave the same code even
                            // when no error is reported.
                            ASSERT_EQ(engine.error.code, want_code) << row.text;
                            if (got == 1) {
                                ASSERT_TRUE(same_bits(got_re, want_re) &&
                                            same_bits(got_im, want_im))
                                    << row.text << " mode " << mode << " (" << a << "," << b
                                    << ") (" << c << "," << d << "): " << got_re << "," << got_im
                                    << " instead of " << want_re << "," << want_im;
                            }
                            // Leaves the loop over d, and the matching test below leaves the loop
                            // over c. A one-argument case then takes 154 runs per mode instead of
                            // 154 * 154 = 23716.
                            if (row.arguments == 1) {
                                break;  // c and d are not read
                            }
                        }
                        if (row.arguments == 1) {
                            break;
                        }
                    }
                }
            }
        }
    }
}

// Many points at once: each point as apply_operation gives it, and a batch with a failing point
// fails with that point's error, the points before it filled.
TEST_F(RunProgramShortcuts, BatchesAgreeWithApplyOperation) {
    // The first operand varies inside a batch, while the second stays fixed for the whole of it.
    std::vector<ComplexValue> points;
    for (double a : real_parts) {
        for (double b : imaginary_parts) {
            points.push_back({a, b});
        }
    }
    const int n = static_cast<int>(points.size());
    for (const Case& row : cases) {
        for (int mode = 0; mode <= 3; ++mode) {
            const TrigMode trig_mode = mode < 2 ? TrigMode::radians : TrigMode::degrees;
            ASSERT_NO_FATAL_FAILURE(compile(row.text, trig_mode));
            engine.complex_mode = mode % 2;
            for (double c : real_parts) {
                for (double d : imaginary_parts) {
                    // Slot 0 is left alone because the batch call supplies that variable from
                    // points.
                    iteration_values[1] = {c, d};
                    std::vector<ComplexValue> want(points.size());
                    // The value n means that no point failed. The loop below stops at the first
                    // failure, so later entries of want are never computed.
                    int first_failure = n;
                    std::int32_t failure_code = -1;
                    for (int k = 0; k < n && first_failure == n; ++k) {
                        const double re_args[] = {points[k].re, c};
                        const double im_args[] = {points[k].im, d};
                        engine.error.code = -1;
                        if (apply_operation(row.code, trig_mode, re_args, im_args, want[k].re,
                                            want[k].im) != OperationOutcome::applied) {
                            first_failure = k;
                            failure_code = engine.error.code;
                        }
                    }
                    std::vector<ComplexValue> got(points.size());
                    engine.error.code = -1;
                    // The 0 is the index of the iteration variable that takes its value from
                    // points, here a.
                    const int outcome = run_program_batch(program, 0, points.data(), n, got.data());
                    ASSERT_EQ(outcome, first_failure == n ? 1 : 0) << row.text << " mode " << mode;
                    if (outcome == 0) {
                        ASSERT_EQ(engine.error.code, failure_code) << row.text;
                    }
                    // Results from the failing point onward are not compared. A failure at index 5
                    // checks 0 to 4, and a batch without failures checks all n.
                    for (int k = 0; k < first_failure; ++k) {
                        ASSERT_TRUE(same_bits(got[k].re, want[k].re) &&
                                    same_bits(got[k].im, want[k].im))
                            << row.text << " mode " << mode << " (" << points[k].re << ","
                            << points[k].im << ") (" << c << "," << d << "): " << got[k].re << ","
                            << got[k].im << " instead of " << want[k].re << "," << want[k].im;
                    }
                    if (row.arguments == 1) {
                        break;  // c and d are not read
                    }
                }
                if (row.arguments == 1) {
                    break;
                }
            }
        }
    }
}

// A whole power written in the line, from the cube to largest_exact_power, at bases where pow
// misses: the correctly rounded power (exact_answer_tables.py powers), one point at a time, many
// at once and through apply_operation.
struct WholePower {
    double base;
    int exponent;
    // The expected result, compared bit for bit, so an answer one unit off in the last place
    // fails.
    double power;
};

#include "tests/iteration/whole_power_table.inc"

TEST_F(RunProgramShortcuts, WrittenWholePowersAreCorrectlyRounded) {
    for (const WholePower& row : whole_powers) {
        for (const char* form : {"a^", "pow(a,"}) {
            // The second character tells the forms apart: "a^" has '^' there and needs no ending,
            // while "pow(a," has 'o' and gets a closing bracket. Exponent 3 gives "a^3" and
            // "pow(a,3)".
            const std::string text =
                form + std::to_string(row.exponent) + (form[1] == '^' ? "" : ")");
            // Hexadecimal floats show the base exactly, where the default six digits could make
            // different bases look alike.
            SCOPED_TRACE(::testing::Message() << text << " at " << std::hexfloat << row.base);
            ASSERT_NO_FATAL_FAILURE(compile(text.c_str(), TrigMode::radians));
            iteration_values[0] = {row.base, 0.0};
            double re = 0.0;
            double im = 0.0;
            ASSERT_TRUE(run_program(program, re, im));
            EXPECT_TRUE(same_bits(re, row.power)) << std::hexfloat << re;
            // The same base fills all 20 places, and the last result stands for the batch.
            const std::vector<ComplexValue> points(20, ComplexValue{row.base, 0.0});
            std::vector<ComplexValue> values(points.size());
            ASSERT_TRUE(run_program_batch(program, 0, points.data(), 20, values.data()));
            EXPECT_TRUE(same_bits(values[19].re, row.power)) << std::hexfloat << values[19].re;
            // Here the exponent arrives as an ordinary double operand rather than as a number
            // written in the text, and it must still give the same bits.
            const double re_args[] = {row.base, static_cast<double>(row.exponent)};
            const double im_args[] = {0.0, 0.0};
            ASSERT_EQ(apply_operation(op_power, TrigMode::radians, re_args, im_args, re, im),
                      OperationOutcome::applied);
            EXPECT_TRUE(same_bits(re, row.power)) << std::hexfloat << re;
        }
    }
}

}  // namespace
}  // namespace numora
