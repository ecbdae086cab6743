// SPDX-License-Identifier: MIT
#pragma once

#include <span>

namespace numora {

// How BuildUnitCatalog turns a row's factor into the stored one.
enum class FactorFormula {
    as_written,
    times_root_of_0254,  // sqrt(0.0254) * factor: stress intensity in inch^(0.5)
};

struct CategoryRow {
    const char* name;
    int initial_unit;  // starting Convert From and Convert To
};

struct UnitRow {
    int category;
    const char* name;
    double factor;
    FactorFormula formula = FactorFormula::as_written;
};

// The categories in index order, and every unit in category order and, within its category,
// in index order.
[[nodiscard]] std::span<const CategoryRow> catalog_categories();
[[nodiscard]] std::span<const UnitRow> catalog_units();

}  // namespace numora
