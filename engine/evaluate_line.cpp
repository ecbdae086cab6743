// Placeholder until the lexer and evaluator land: reads a single real number.
#include "engine/evaluate_line.h"

#include <charconv>
#include <cstring>

#include "engine/engine_state.h"

namespace numora {

int evaluate_line(const char* text, int& nothing_evaluated) {
    const char* end = text + std::strlen(text);
    if (text == end) {
        nothing_evaluated = 1;
        return 0;
    }
    double value = 0.0;
    auto result = std::from_chars(text, end, value);
    if (result.ec != std::errc() || result.ptr != end) {
        raise_error(2003, 0);
        return 1;
    }
    engine.last_result = {value, 0.0};
    return 0;
}

}  // namespace numora
