// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "engine/trig_mode.h"

namespace numora {

inline constexpr int max_operands = 5;

// Instruction codes beside the TokenType codes of the built-in functions (token_cos to
// token_last_function).
inline constexpr std::int32_t op_add = 1;
inline constexpr std::int32_t op_subtract = 2;
inline constexpr std::int32_t op_divide = 3;
inline constexpr std::int32_t op_multiply = 4;
inline constexpr std::int32_t op_power = 5;
inline constexpr std::int32_t op_negate = 9;

enum class OperationOutcome {
    applied,       // the result is written
    failed,        // the operation has set the error code; the result is 0 + 0i
    unknown_code,  // no operation has the code
};

// Applies one instruction to its arguments (re[k] + im[k]i, as many as the operation takes), in
// the trig mode.
[[nodiscard]] OperationOutcome apply_operation(std::int32_t code, TrigMode mode, const double* re,
                                               const double* im, double& result_re,
                                               double& result_im);

}  // namespace numora
