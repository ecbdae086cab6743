#pragma once

#include <cmath>

namespace numora {

// |re + i im| as the abs function computes it: sqrt(re^2 + im^2).
[[nodiscard]] inline double modulus(double re, double im) {
    return std::sqrt(re * re + im * im);
}

}  // namespace numora
