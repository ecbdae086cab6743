#include "solvers/is_blank_text.h"

namespace numora {

bool is_blank_text(const char* text) {
    for (; *text != '\0'; ++text) {
        switch (*text) {
            case ' ':
            case '\t':
            case '\n':
            case '\v':
            case '\f':
            case '\r':
                continue;
            default:
                return false;
        }
    }
    return true;
}

}  // namespace numora
