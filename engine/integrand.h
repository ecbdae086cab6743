// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "engine/complex_value.h"

namespace numora {

// The first argument of an iteration function as the numeric routines see it: something that
// gives f(point), together with the position their own errors are reported at (the position
// the compiled expression records for its first operation).
//
// `run` returns true with the value, or false with the EngineError of the failed run already set;
// the routines then stop at once and keep that error.
//
// `run_batch`, where given, evaluates f at many points at once, with the values `run` gives one
// at a time; it returns true with every value, or false with the EngineError that evaluating the
// points in order leaves.
struct Integrand {
    using RunFunction = bool (*)(void* context, ComplexValue point, ComplexValue& value);
    using RunBatchFunction = bool (*)(void* context, const ComplexValue* points, int count,
                                      ComplexValue* values);

    RunFunction run = nullptr;
    void* context = nullptr;
    std::int32_t position = -1;
    RunBatchFunction run_batch = nullptr;

    [[nodiscard]] bool evaluate(ComplexValue point, ComplexValue& value) const {
        return run(context, point, value);
    }
    // f at a real point (imaginary part 0), as integ, slope and root use it.
    [[nodiscard]] bool evaluate(double point, ComplexValue& value) const {
        return run(context, ComplexValue{point, 0.0}, value);
    }
    // f at count points, values[k] at points[k]; stops at the first failed run.
    [[nodiscard]] bool evaluate(const ComplexValue* points, int count, ComplexValue* values) const {
        if (run_batch != nullptr) {
            return run_batch(context, points, count, values);
        }
        for (int k = 0; k < count; ++k) {
            if (!run(context, points[k], values[k])) {
                return false;
            }
        }
        return true;
    }
};

}  // namespace numora
