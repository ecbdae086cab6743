#pragma once

// What one instruction of a compiled program does to one point, for the two runners: one run
// at a time (run_program.cpp) and many points at once (run_program_batch.cpp). Written once so
// that the two give the same bits.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>

#include "engine/builtin_function_table.h"
#include "engine/complex_arithmetic.h"
#include "engine/evaluator.h"
#include "engine/real_branches.h"

namespace numora::run_steps {

// The real branch of the function of run_kind `kind` at x in the trig mode, called directly so
// that it is inlined: false when the function has none, or x lies outside its domain.
template <std::size_t row = 0>
[[nodiscard, gnu::always_inline]] inline bool take_real_branch(std::int32_t kind, TrigMode mode,
                                                               double& x) {
    if constexpr (row == std::size(builtin_functions)) {
        return false;
    } else {
        if constexpr (is_real_branch<builtin_functions[row].real>) {
            if (kind == run_kind(builtin_functions[row].code)) {
                return real_branch_in_mode<builtin_functions[row].code>(x, mode);
            }
        }
        return take_real_branch<row + 1>(kind, mode, x);
    }
}

// std::isfinite as a comparison, which a loop can run side by side (NaN fails every
// comparison).
[[nodiscard, gnu::always_inline]] inline bool is_finite(double x) {
    return std::fabs(x) <= std::numeric_limits<double>::max();
}

// What instruction kind `kind` gives for real operands a and b (b repeats a for one operand) in
// the trig mode, with `taken` telling whether that is its shortcut, which gives bit for bit what
// the operation gives: with a finite a*c (so finite a and c), a product's cleaned imaginary part is
// +0 and its real part a*c, a zero of either sign becoming +0; a quotient of reals is a/c, a zero
// again +0; powers and functions in a real line take their real branches. Where `taken` is false
// the value means nothing: the instruction must run the long way, through apply_operation (failures
// included). The value is computed either way, so that a loop over many points runs without early
// exits.
[[nodiscard, gnu::always_inline]] inline double real_shortcut(std::int32_t kind, TrigMode mode,
                                                              double a, double b, bool& taken) {
    taken = true;
    switch (kind) {
        case run_kind(op_add):
            return a + b;
        case run_kind(op_subtract):
            return a - b;
        case run_kind(op_negate):
            return -a;
        case run_kind(op_multiply): {
            // product + 0.0 is the product, a zero of either sign becoming +0 (rounding to
            // nearest).
            const double product = a * b;
            taken = is_finite(product);
            return product + 0.0;
        }
        case run_kind(op_divide):
            // A zero divisor runs the long way, which raises the division by zero.
            taken = b != 0.0;
            return a / b + 0.0;
        case run_kind(op_power):
        case run_kind(token_pow):
            return real_power(a, b);
        case run_kind(token_atan2):
            return real_atan2(a, b, mode);
        default: {
            double x = a;
            taken = take_real_branch(kind, mode, x);
            return x;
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
        bool taken = false;
        const double value = real_shortcut(kind, mode, a_re, b_re, taken);
        if (taken) {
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
    const bool sum_or_difference =
        kind == run_kind(op_add) || kind == run_kind(op_subtract) || kind == run_kind(op_negate);
    bool taken = false;
    return sum_or_difference ? real_shortcut(kind, TrigMode::radians, a, b, taken) : 0.0;
}

// Whether an imaginary part is +0 to the bit, as a run over real parts alone assumes of the
// iteration variables.
[[nodiscard]] inline bool is_plus_zero(double x) {
    return x == 0.0 && !std::signbit(x);
}

// Instruction g the long way, through the operation itself, over its operands' values.
// Returns true with the result, or false with the error set at the instruction.
[[nodiscard]] bool run_long_way(const CompiledProgram& program, std::int32_t g,
                                const double* arguments_re, const double* arguments_im,
                                ComplexValue& result);

}  // namespace numora::run_steps
