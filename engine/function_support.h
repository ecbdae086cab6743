// SPDX-License-Identifier: MIT
#pragma once

// Helpers shared by the files of the built-in functions; not part of the engine's interface.

#include <cstdint>

#include "engine/complex_value.h"
#include "engine/engine_state.h"

namespace numora::function_support {

// 180 / PI after the result, (PI * x) * (1 / 180) before the argument: the degree conversions.
inline constexpr double one_180th = 1.0 / 180.0;  // 0.005555555555555556

// The complex formula applies once the line is complex or an argument has an imaginary part.
[[nodiscard]] inline bool complex_branch(double y) {
    return engine.complex_mode != 0 || y != 0.0;
}

[[nodiscard]] inline bool fail(std::int32_t code, double& re, double& im) {
    re = 0.0;
    im = 0.0;
    set_error_code(code);
    return false;
}

[[nodiscard]] inline bool real_result(double value, double& re, double& im) {
    re = value;
    im = 0.0;
    return true;
}

[[nodiscard]] inline bool complex_result(double real, double imaginary, double& re, double& im) {
    re = real;
    im = imaginary;
    return true;
}

}  // namespace numora::function_support
