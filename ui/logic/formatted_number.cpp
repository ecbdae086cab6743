// SPDX-License-Identifier: MIT
#include "ui/logic/formatted_number.h"

namespace numora {

// Turns format_number's character buffer into a string that the caller owns.
std::string formatted_number(double value, const AnswerFormat& format) {
    char text[formatted_number_capacity];
    format_number(value, format, true, text);
    return text;
}

}  // namespace numora
