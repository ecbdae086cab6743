// Argument patterns of the built-in functions that take more than one argument.
#include "engine/engine_state.h"
#include "engine/evaluator.h"

namespace numora {
namespace {

struct ArgumentPattern {
    TokenType code;
    int extra_arguments;       // values after the first, each behind a comma
    std::int32_t any_error;    // raised at the first argument for any departure
    std::int32_t comma_error;  // when set: missing first comma, at the first argument
    std::int32_t value_error;  // when set: missing second value, at the token after the comma
};

constexpr ArgumentPattern patterns[] = {
    {token_atan2, 1, 0, error_atan2_missing_comma, error_atan2_missing_y},
    {token_pow, 1, 0, error_pow_missing_comma, error_pow_missing_y},
    {token_pmt, 2, error_pmt_argument_count, 0, 0},
    {token_fv, 3, error_fv_argument_count, 0, 0},
    {token_pv, 2, error_pv_argument_count, 0, 0},
};

int check_pattern(const TokenList& list, std::int32_t first_argument,
                  const ArgumentPattern& pattern) {
    std::int32_t s = first_argument;
    for (int k = 0; k < pattern.extra_arguments; ++k) {
        const std::int32_t comma = list.next[s];
        if (comma < 0 || list.type[comma] != token_comma) {
            raise_error(pattern.comma_error ? pattern.comma_error : pattern.any_error,
                        list.position[first_argument]);
            return 0;
        }
        s = list.next[comma];
        if (s < 0 || !is_operand(list.type[s])) {
            if (pattern.value_error) {
                raise_error(pattern.value_error, s >= 0 ? list.position[s] : -1);
            } else {
                raise_error(pattern.any_error, list.position[first_argument]);
            }
            return 0;
        }
    }
    return 1;
}

}  // namespace

int bind_function_arguments(TokenList& list, std::int32_t& function_slot, std::int32_t lo,
                            std::int32_t hi) {
    const TokenType code = list.type[function_slot];
    const std::int32_t first_argument = list.next[list.next[function_slot]];
    if (code < token_cos || code > token_ln) {
        raise_error(error_invalid_function, list.position[function_slot]);
        return 0;
    }
    for (const ArgumentPattern& pattern : patterns) {
        if (pattern.code == code && !check_pattern(list, first_argument, pattern)) {
            return 0;
        }
    }
    if (!Squish1(list, function_slot, lo, hi)) {
        return 0;
    }
    while (list.next[first_argument] >= 0 && list.type[list.next[first_argument]] == token_comma) {
        std::int32_t comma = list.next[first_argument];
        if (!Squish2(list, comma, lo, hi)) {
            return 0;
        }
    }
    function_slot = first_argument;
    return 1;
}

}  // namespace numora
