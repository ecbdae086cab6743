// Placeholder until the formatting rules land: plain %G without the three-digit exponent.
#include "engine/answer_format.h"

#include <cstdio>
#include <cstring>

namespace numora {

AnswerFormat answer_format;

void format_number(double value, bool, char* out) {
    std::snprintf(out, formatted_number_capacity, "%.*G", answer_format.precision, value);
}

void append_imaginary_part(double im, char* text, bool trimmed) {
    char part[formatted_number_capacity];
    format_number(im, trimmed, part);
    const bool negative = part[0] == '-';
    std::strcat(text, negative ? " - " : " + ");
    std::strcat(text, negative ? part + 1 : part);
    std::strcat(text, "i");
}

}  // namespace numora
