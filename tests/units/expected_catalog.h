// SPDX-License-Identifier: MIT
#pragma once

#include <span>

namespace numora::testing {

struct ExpectedCategory {
    const char* name;
    int unit_count;
    int initial_unit;
};

struct ExpectedUnit {
    int category;
    int index;
    const char* name;
    const char* factor;  // shortest decimal text; "" for a computed factor
};

[[nodiscard]] std::span<const ExpectedCategory> expected_categories();
[[nodiscard]] std::span<const ExpectedUnit> expected_units();

}  // namespace numora::testing
