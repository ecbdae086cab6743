// SPDX-License-Identifier: MIT
#include "units/unit_catalog.h"

#include <cmath>
#include <cstddef>

#include "units/catalog_table.h"

namespace numora {

// Keeps the one changeable catalog and the main window's selection as globals, fills the catalog
// from the constant tables and gives index-checked access to it. Until BuildUnitCatalog has run,
// counts are 0 and names are empty. Building again discards from and to choices made through the
// setters but leaves unit_selection alone, while reset_unit_catalog clears both. The checks test
// against the slot limits, 35 and 40, and not against the filled counts, so an unused slot within
// them reads as its zeroed contents.
UnitCatalog unit_catalog;
UnitSelection unit_selection;

namespace {

bool valid_category(int category) {
    return category >= 0 && category < unit_category_slots;
}

bool valid_unit(int category, int unit) {
    return valid_category(category) && unit >= 0 && unit < units_per_category;
}

// Copies at most capacity - 1 characters and always terminates.
void copy_name(char* field, int capacity, const char* name) {
    int length = 0;
    for (; length < capacity - 1 && name[length] != '\0'; ++length) {
        field[length] = name[length];
    }
    // Writes the terminator and also clears the rest of the field, so no tail of a longer earlier
    // name remains.
    for (; length < capacity; ++length) {
        field[length] = '\0';
    }
}

double stored_factor(const UnitRow& row) {
    switch (row.formula) {
        case FactorFormula::times_root_of_0254:
            // For "psi-in^(0.5)" this gives about 0.159374 * 6894.757 = 1098.84 Pa-m^(0.5), since
            // the inch under the root becomes 0.0254 m.
            return std::sqrt(0.0254) * row.factor;
        case FactorFormula::as_written:
            break;
    }
    return row.factor;
}

}  // namespace

void BuildUnitCatalog() {
    unit_catalog = UnitCatalog{};
    const auto categories = catalog_categories();
    for (std::size_t index = 0; index < categories.size(); ++index) {
        UnitCategory& category = unit_catalog.categories[index];
        copy_name(category.name, category_name_capacity, categories[index].name);
        category.fromIndex = categories[index].initial_unit;
        category.toIndex = categories[index].initial_unit;
    }
    for (const UnitRow& row : catalog_units()) {
        UnitCategory& category = unit_catalog.categories[row.category];
        // unitCount serves as both the total and the next free index: 0 goes in for the first
        // unit, which lands in slot 0, and 1 comes back.
        category.unitCount =
            AddUnit(category.unitCount, row.category, row.name, stored_factor(row));
    }
    unit_catalog.categoryCount = static_cast<std::int32_t>(categories.size());
}

int AddUnit(int unit, int category, const char* name, double factor) {
    if (!valid_unit(category, unit)) {
        return unit;
    }
    UnitEntry& entry = unit_catalog.categories[category].units[unit];
    copy_name(entry.name, unit_name_capacity, name);
    entry.factor = factor;
    return unit + 1;
}

void reset_unit_catalog() {
    unit_catalog = UnitCatalog{};
    unit_selection = UnitSelection{};
}

int category_count() {
    return unit_catalog.categoryCount;
}

const char* category_name(int category) {
    return valid_category(category) ? unit_catalog.categories[category].name : "";
}

int unit_count(int category) {
    return valid_category(category) ? unit_catalog.categories[category].unitCount : 0;
}

const char* unit_name(int category, int unit) {
    return valid_unit(category, unit) ? unit_catalog.categories[category].units[unit].name : "";
}

double unit_factor(int category, int unit) {
    return valid_unit(category, unit) ? unit_catalog.categories[category].units[unit].factor : 0.0;
}

int from_index(int category) {
    return valid_category(category) ? unit_catalog.categories[category].fromIndex : 0;
}

int to_index(int category) {
    return valid_category(category) ? unit_catalog.categories[category].toIndex : 0;
}

void set_from_index(int category, int unit) {
    if (valid_unit(category, unit)) {
        unit_catalog.categories[category].fromIndex = unit;
    }
}

void set_to_index(int category, int unit) {
    if (valid_unit(category, unit)) {
        unit_catalog.categories[category].toIndex = unit;
    }
}

}  // namespace numora
