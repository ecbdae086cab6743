// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace numora {

// InputErrorStatus: the outcome of the last input read by the main window or a system dialog.
// 0 none, 1 syntax error (the Debug view has an expression to show); the linear Solve adds 2 to
// 4 (LinearStatus), the nonlinear Solve 2 to 12 (NonlinearStatus). The Debug buttons act only when
// it is not 0.
extern std::int32_t input_error_status;

inline constexpr int debug_expression_capacity = 256;  // 255 characters and the terminator

// DebugExpression: the text of the last input that failed, or a single blank.
extern char debug_expression[debug_expression_capacity];

// Status 0 and DebugExpression " ", as at start-up.
void reset_input_error_state();

// Copies at most 255 characters of text into debug_expression.
void set_debug_expression(const char* text);

}  // namespace numora
