// SPDX-License-Identifier: MIT
#include "solvers/is_blank_text.h"

#include "engine/text_chars.h"

namespace numora {

// Returns at the first character that is not white space; an empty text never enters the loop and
// so is blank.
bool is_blank_text(const char* text) {
    for (; *text != '\0'; ++text) {
        if (!is_white_space(*text)) {
            return false;
        }
    }
    return true;
}

}  // namespace numora
