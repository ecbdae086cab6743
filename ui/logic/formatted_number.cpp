#include "ui/logic/formatted_number.h"

#include "engine/answer_format.h"

namespace numora {

std::string formatted_number(double value) {
    char text[formatted_number_capacity];
    format_number(value, true, text);
    return text;
}

}  // namespace numora
