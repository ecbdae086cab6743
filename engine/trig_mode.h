// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace numora {

// Whether the real branches of cos, sin and tan take their argument, and those of acos, asin,
// atan and atan2 give their result, in degrees. Every evaluation takes the mode it runs in.
enum class TrigMode : std::int32_t { radians = 0, degrees = 1 };

}  // namespace numora
