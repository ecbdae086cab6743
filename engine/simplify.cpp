// SPDX-License-Identifier: MIT
// Operator precedence inside one parenthesis-free stretch of tokens.
#include "engine/engine_state.h"
#include "engine/evaluator.h"
#include "engine/program_builder.h"
#include "engine/step_guard.h"

namespace numora {
namespace {

// A two-operand operator t with its operands inside lo..hi: checks them, emits the
// instruction and leaves t on the left operand, which will hold the result.
bool compile_binary(TokenList& list, std::int32_t& t, std::int32_t lo, std::int32_t& hi,
                    CompiledProgram& program, std::int32_t missing_code) {
    const std::int32_t left = list.prev[t];
    const std::int32_t right = list.next[t];
    // The test against lo also covers a missing left neighbour, since -1 lies below any slot. A
    // missing right neighbour is -1 too and would pass right > hi, so it needs its own test.
    if (left < lo || right < 0 || right > hi) {
        raise_error(missing_code, list.position[t]);
        return false;
    }
    if (!check_operand(list, left, t) || !check_operand(list, right, t)) {
        return false;
    }
    if (!append_instruction(program, list.type[t], list.position[t], left, right)) {
        return false;
    }
    // Squish2 moves t back to the left operand, so the caller's walk goes on from the result. In
    // 8/2*3, slots 0 to 4, the division leaves t at 0; the next step reaches * in slot 3, whose
    // left neighbour is now slot 0.
    return Squish2(list, t, lo, hi);
}

// Walking from the right makes powers group to the right: in 2^3^2 the second ^ is compiled first
// and leaves 9 in slot 2, then the first gives 2^9 = 512.
bool compile_powers(TokenList& list, std::int32_t lo, std::int32_t& hi, CompiledProgram& program) {
    StepGuard guard(list);
    for (std::int32_t t = hi; t >= 0 && t >= lo; t = list.prev[t]) {
        if (!guard.step()) {
            return false;
        }
        if (list.type[t] == token_power &&
            !compile_binary(list, t, lo, hi, program, error_power_lacks_operand)) {
            return false;
        }
    }
    return true;
}

// One walk from the left takes / and * together, so they rank equally and group to the left.
bool compile_products(TokenList& list, std::int32_t lo, std::int32_t& hi,
                      CompiledProgram& program) {
    StepGuard guard(list);
    for (std::int32_t t = lo; t >= 0 && t <= hi; t = list.next[t]) {
        if (!guard.step()) {
            return false;
        }
        const TokenType type = list.type[t];
        if ((type == token_divide || type == token_multiply) &&
            !compile_binary(list, t, lo, hi, program, error_product_lacks_operand)) {
            return false;
        }
    }
    return true;
}

// A + or - at the start of the stretch or after a comma is a sign: - negates its operand,
// + is dropped.
bool compile_sign(TokenList& list, std::int32_t& t, std::int32_t& lo, std::int32_t& hi,
                  CompiledProgram& program) {
    const std::int32_t right = list.next[t];
    if (list.type[t] == token_minus) {
        const int g = append_instruction(program, token_negate, list.position[t]);
        if (g < 0) {
            return false;
        }
        program.operands[g][0] = right;
    }
    // If the sign opens the stretch, this moves lo to the operand. In -2+3 lo becomes 1, which the
    // later + accepts as its left operand.
    if (!Squish1(list, t, lo, hi)) {
        return false;
    }
    t = right;
    return true;
}

bool compile_sums(TokenList& list, std::int32_t& lo, std::int32_t& hi, CompiledProgram& program) {
    StepGuard guard(list);
    for (std::int32_t t = lo; t >= 0 && t <= hi; t = list.next[t]) {
        if (!guard.step()) {
            return false;
        }
        const TokenType type = list.type[t];
        if (type != token_plus && type != token_minus) {
            continue;
        }
        const std::int32_t right = list.next[t];
        if (right < 0 || right > hi) {
            raise_error(error_sum_lacks_operand, list.position[t]);
            return false;
        }
        // compile_sign has no operand check of its own. A second sign in a row, as in --2, is
        // refused here.
        if (!check_operand(list, right, t)) {
            return false;
        }
        // t == lo comes first because the token there may have no predecessor, and prev would then
        // be -1, no valid index.
        const bool is_sign = t == lo || list.type[list.prev[t]] == token_comma;
        if (is_sign ? !compile_sign(list, t, lo, hi, program)
                    : !compile_binary(list, t, lo, hi, program, error_sum_lacks_operand)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// lo and hi are copies that the passes narrow. The caller's lo may name an unlinked slot
// afterwards: compiling -5 leaves the result in slot 1, not 0.
bool Simplify(TokenList& list, std::int32_t lo, std::int32_t hi, CompiledProgram& program) {
    if (hi < lo) {
        raise_error(error_simplify_range, lo >= 0 ? list.position[lo] : -1);
        return false;
    }
    // A lone token needs no instruction but must be an operand, so a single + is refused here.
    if (lo == hi) {
        if (!is_operand(list.type[lo])) {
            raise_error(error_missing_values, list.position[lo]);
            return false;
        }
        return true;
    }
    // Signs are handled with the sums, after the powers, so -2^2 is -(2^2) = -4.
    return compile_powers(list, lo, hi, program) && compile_products(list, lo, hi, program) &&
           compile_sums(list, lo, hi, program);
}

}  // namespace numora
