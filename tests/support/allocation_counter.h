// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace numora::testing {

// Number of calls to the global operator new since the program started. A test reads it
// before and after the code under watch; the difference is what that code allocated.
[[nodiscard]] std::size_t allocation_count();

}  // namespace numora::testing
