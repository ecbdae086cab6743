// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace numora {

// The numbered string table: the engine's error catalog (2001 to 2471), tooltips and captions.
// Returns the text with that number, or "" when the table has none (never null).
[[nodiscard]] const char* string_resource(std::int32_t id);

}  // namespace numora
