// SPDX-License-Identifier: MIT
#pragma once

namespace numora {

// Computed as 4*atan(1) in the original design; that is exactly the closest double to pi,
// so it can be a compile-time constant and nothing depends on start-up order.
inline constexpr double PI = 3.141592653589793;

}  // namespace numora
