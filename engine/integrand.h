#pragma once

#include <cstdint>

#include "engine/complex_value.h"

namespace numora {

// The first argument of an iteration function as the numeric routines see it: something that
// gives f(point), together with the position their own errors are reported at (the position
// the compiled expression records for its first operation).
//
// `run` returns 1 with the value, or 0 with the EngineError of the failed run already set; the
// routines then stop at once and keep that error.
struct Integrand {
    using RunFunction = int (*)(void* context, ComplexValue point, ComplexValue& value);

    RunFunction run = nullptr;
    void* context = nullptr;
    std::int32_t position = -1;

    [[nodiscard]] int evaluate(ComplexValue point, ComplexValue& value) const {
        return run(context, point, value);
    }
    // f at a real point (imaginary part 0), as integ, slope and root use it.
    [[nodiscard]] int evaluate(double point, ComplexValue& value) const {
        return run(context, ComplexValue{point, 0.0}, value);
    }
};

}  // namespace numora
