// SPDX-License-Identifier: MIT
// Argument patterns of the built-in functions that take more than one argument.
#include "engine/builtin_function_table.h"
#include "engine/engine_state.h"
#include "engine/evaluator.h"

namespace numora {
namespace {

// Each argument after the first stands behind a comma and is a value.
bool check_pattern(const TokenList& list, std::int32_t first_argument,
                   const BuiltinFunction& function) {
    const ArgumentErrors& errors = function.argument_errors;
    std::int32_t s = first_argument;
    // A function of one argument skips the loop; pmt, with three, goes round twice, each round
    // stepping over one comma and one value.
    for (int k = 1; k < function.arguments; ++k) {
        const std::int32_t comma = list.next[s];
        if (comma < 0 || list.type[comma] != token_comma) {
            // A code of 0 means none, so atan2 reports its own missing-comma code while pmt falls
            // back to its general one.
            raise_error(errors.comma ? errors.comma : errors.any, list.position[first_argument]);
            return false;
        }
        s = list.next[comma];
        // A negative link ends the list, so s is tested before it indexes type.
        if (s < 0 || !is_operand(list.type[s])) {
            if (errors.value) {
                // With no token after the comma there is no position to report, hence -1.
                raise_error(errors.value, s >= 0 ? list.position[s] : -1);
            } else {
                raise_error(errors.any, list.position[first_argument]);
            }
            return false;
        }
    }
    return true;
}

}  // namespace

// Checks the whole pattern before the first Squish call, so a pattern error leaves the list
// unchanged. On success function_slot comes back as the first argument's slot.
bool bind_function_arguments(TokenList& list, std::int32_t& function_slot, std::int32_t lo,
                             std::int32_t hi) {
    const TokenType code = list.type[function_slot];
    const std::int32_t first_argument = list.next[list.next[function_slot]];
    const BuiltinFunction* function = find_builtin_function(code);
    if (function == nullptr) {
        raise_error(error_invalid_function, list.position[function_slot]);
        return false;
    }
    if (!check_pattern(list, first_argument, *function)) {
        return false;
    }
    if (!Squish1(list, function_slot, lo, hi)) {
        return false;
    }
    // Looks again at the link behind first_argument each round, so the loop ends only once no
    // comma follows it.
    while (list.next[first_argument] >= 0 && list.type[list.next[first_argument]] == token_comma) {
        std::int32_t comma = list.next[first_argument];
        if (!Squish2(list, comma, lo, hi)) {
            return false;
        }
    }
    function_slot = first_argument;
    return true;
}

}  // namespace numora
