#include "solvers/input_error_status.h"

#include <cstring>

namespace numora {

std::int32_t input_error_status = 0;
char debug_expression[debug_expression_capacity] = " ";

void reset_input_error_state() {
    input_error_status = 0;
    set_debug_expression(" ");
}

void set_debug_expression(const char* text) {
    std::size_t length = std::strlen(text);
    if (length > debug_expression_capacity - 1) {
        length = debug_expression_capacity - 1;
    }
    std::memmove(debug_expression, text, length);
    debug_expression[length] = '\0';
}

}  // namespace numora
