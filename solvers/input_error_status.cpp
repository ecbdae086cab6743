// SPDX-License-Identifier: MIT
#include "solvers/input_error_status.h"

#include "engine/text_chars.h"

namespace numora {

// Holds the status and the text of the last failed input; the reset writes its blank through
// set_debug_expression, which cuts to the buffer size.
std::int32_t input_error_status = 0;
char debug_expression[debug_expression_capacity] = " ";

void reset_input_error_state() {
    input_error_status = 0;
    set_debug_expression(" ");
}

void set_debug_expression(const char* text) {
    copy_cut(debug_expression, debug_expression_capacity, text);
}

}  // namespace numora
