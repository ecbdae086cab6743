// SPDX-License-Identifier: MIT
#pragma once

// What one instruction of a compiled program does to one point, for the two runners: one run
// at a time (run_program.cpp) and many points at once (run_program_batch.cpp). Written once so
// that the two give the same bits.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>

#include "engine/builtin_function_table.h"
#include "engine/complex_arithmetic.h"
#include "engine/evaluator.h"
#include "engine/real_branches.h"

namespace numora::run_steps {

// The real branch of a function at x in the trig mode, as a step calls it: its value, and false
// where x lies outside the domain or the function has no real branch. Returned in registers, so
// that a chain of functions keeps its values out of memory.
struct FunctionValue {
    double value;
    bool in_domain;
};

using FunctionStep = FunctionValue (*)(double x, TrigMode mode);

template <TokenType code>
[[nodiscard]] FunctionValue function_step(double x, TrigMode mode) {
    const bool in_domain = real_branch_in_mode<code>(x, mode);
    return {x, in_domain};
}

[[nodiscard]] inline FunctionValue no_real_branch(double x, TrigMode) {
    return {x, false};
}

template <std::size_t row>
[[nodiscard]] constexpr FunctionStep function_step_of_row() {
    if constexpr (is_real_branch<builtin_functions[row].real>) {
        return function_step<builtin_functions[row].code>;
    } else {
        return no_real_branch;
    }
}

template <std::size_t... rows>
[[nodiscard]] constexpr std::array<FunctionStep, real_kind_count> function_steps_by_kind(
    std::index_sequence<rows...>) {
    std::array<FunctionStep, real_kind_count> steps{};
    for (FunctionStep& step : steps) {
        step = no_real_branch;
    }
    ((steps[run_kind(builtin_functions[rows].code)] = function_step_of_row<rows>()), ...);
    return steps;
}

// By run_kind: the function's step, no_real_branch for any other kind.
inline constexpr std::array<FunctionStep, real_kind_count> function_steps =
    function_steps_by_kind(std::make_index_sequence<std::size(builtin_functions)>());

// What kind `kind` gives for the real operands a, b and c = third() (a and b repeating a where the
// kind takes fewer; only the fused kinds call third) in the trig mode, written to `value`, and
// whether that is its shortcut, which gives bit for bit what the operations give: a product's
// imaginary part is +0 and its real part a*b, a zero of either sign becoming +0 (complex_multiply's
// cleaned real part, infinities and NaNs included); a quotient of reals is a/b, a zero again +0;
// powers and functions in a real line take their real branches. Where it returns false the value
// means nothing: the instruction must run the long way, through apply_operation (failures
// included). The value is computed either way, so that a loop over many points runs without early
// exits.
template <typename Third>
[[nodiscard, gnu::always_inline]] inline bool real_step(std::int32_t kind, TrigMode mode, double a,
                                                        double b, Third third, double& value) {
    // a*b + 0.0 is the product, a zero of either sign becoming +0 (rounding to nearest).
    switch (kind) {
        case run_kind(op_add):
            value = a + b;
            return true;
        case run_kind(op_subtract):
            value = a - b;
            return true;
        case run_kind(op_negate):
            value = -a;
            return true;
        case run_kind(op_multiply):
            value = a * b + 0.0;
            return true;
        case run_kind(op_divide):
            // A zero divisor runs the long way, which raises the division by zero.
            value = a / b + 0.0;
            return b != 0.0;
        case run_kind(op_power):
        case run_kind(token_pow):
            value = real_power(a, b);
            return true;
        case run_kind(token_atan2):
            value = real_atan2(a, b, mode);
            return true;
        case real_square:
            value = a * a;
            return true;
        case real_whole_power:
            value = whole_power(a, static_cast<int>(b));
            return true;
        case real_product_plus:
            value = (a * b + 0.0) + third();
            return true;
        case real_plus_product:
            value = third() + (a * b + 0.0);
            return true;
        case real_product_minus:
            value = (a * b + 0.0) - third();
            return true;
        case real_minus_product:
            value = third() - (a * b + 0.0);
            return true;
        case real_quotient_plus:
            value = (a / b + 0.0) + third();
            return b != 0.0;
        case real_plus_quotient:
            value = third() + (a / b + 0.0);
            return b != 0.0;
        case real_quotient_minus:
            value = (a / b + 0.0) - third();
            return b != 0.0;
        case real_minus_quotient:
            value = third() - (a / b + 0.0);
            return b != 0.0;
        // The functions integrands use most, called directly; any other through its step.
        case run_kind(token_sin):
            value = a;
            return real_branch_in_mode<token_sin>(value, mode);
        case run_kind(token_cos):
            value = a;
            return real_branch_in_mode<token_cos>(value, mode);
        case run_kind(token_tan):
            value = a;
            return real_branch_in_mode<token_tan>(value, mode);
        case run_kind(token_exp):
            value = a;
            return real_branch_in_mode<token_exp>(value, mode);
        case run_kind(token_sqrt):
            value = a;
            return real_branch_in_mode<token_sqrt>(value, mode);
        case run_kind(token_log):
        case run_kind(token_ln):
            value = a;
            return real_branch_in_mode<token_log>(value, mode);
        case run_kind(token_atan):
            value = a;
            return real_branch_in_mode<token_atan>(value, mode);
        case run_kind(token_abs):
            value = a;
            return real_branch_in_mode<token_abs>(value, mode);
        default: {
            const FunctionValue result = function_steps[static_cast<std::size_t>(kind)](a, mode);
            value = result.value;
            return result.in_domain;
        }
    }
}

// The shortcut for operands a and b: the complex sum, difference and negation as they are, the
// real shortcut where both imaginary parts are 0 and, for powers and functions, the line is
// real (real_line; nothing in a run changes it), and the complex product, quotient and power.
// Returns false where the instruction must run the long way.
[[nodiscard, gnu::always_inline]] inline bool take_shortcut(std::int32_t kind, TrigMode mode,
                                                            double a_re, double a_im, double b_re,
                                                            double b_im, bool real_line, double& re,
                                                            double& im) {
    switch (kind) {
        case run_kind(op_add):
            re = a_re + b_re;
            im = a_im + b_im;
            return true;
        case run_kind(op_subtract):
            re = a_re - b_re;
            im = a_im - b_im;
            return true;
        case run_kind(op_negate):
            re = -a_re;
            im = -a_im;
            return true;
        default:
            break;
    }
    const bool needs_real_line = kind != run_kind(op_multiply) && kind != run_kind(op_divide);
    if (a_im == 0.0 && b_im == 0.0 && (real_line || !needs_real_line)) {
        double value = 0.0;
        if (real_step(
                kind, mode, a_re, b_re, [a_re] { return a_re; }, value)) {
            re = value;
            im = 0.0;
            return true;
        }
    }
    // Products, quotients and powers otherwise: the operations themselves, called directly. A
    // failure runs the long way, which raises its error.
    switch (kind) {
        case run_kind(op_multiply):
            return complex_multiply(a_re, a_im, b_re, b_im, re, im);
        case run_kind(op_divide):
            return complex_divide(a_re, a_im, b_re, b_im, re, im);
        case run_kind(op_power):
        case run_kind(token_pow):
            return complex_power(a_re, a_im, b_re, b_im, re, im);
        default:
            return false;
    }
}

// The imaginary part take_shortcut gives when it succeeds on operands whose imaginary parts are
// the zeros a and b: their sum, difference or negation, else +0.
[[nodiscard]] inline double shortcut_imaginary_part(std::int32_t kind, double a, double b) {
    switch (kind) {
        case run_kind(op_add):
            return a + b;
        case run_kind(op_subtract):
            return a - b;
        case run_kind(op_negate):
            return -a;
        default:
            return 0.0;
    }
}

// Whether an imaginary part is +0 to the bit, as a run over real parts alone assumes of the
// iteration variables.
[[nodiscard, gnu::always_inline]] inline bool is_plus_zero(double x) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits == 0;
}

// Instruction g the long way, through the operation itself, over its operands' values.
// Returns true with the result, or false with the error set at the instruction.
[[nodiscard]] bool run_long_way(const CompiledProgram& program, std::int32_t g,
                                const double* arguments_re, const double* arguments_im,
                                ComplexValue& result);

}  // namespace numora::run_steps
