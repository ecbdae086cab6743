// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace numora {

inline constexpr int unit_category_slots = 35;  // 32 in use; the preferences file stores all 35
inline constexpr int units_per_category = 40;
inline constexpr int unit_name_capacity = 32;      // 31 characters and the terminator
inline constexpr int category_name_capacity = 28;  // 27 characters and the terminator

struct UnitEntry {
    double factor = 0.0;  // one of this unit in the category's base unit
    char name[unit_name_capacity] = {};
};

struct UnitCategory {
    std::int32_t unitCount = 0;
    std::int32_t fromIndex = 0;
    std::int32_t toIndex = 0;
    char name[category_name_capacity] = {};
    UnitEntry units[units_per_category];
};

struct UnitCatalog {
    UnitCategory categories[unit_category_slots];
    std::int32_t categoryCount = 0;
};

// The main window's current choice; category 0 is "None".
struct UnitSelection {
    std::int32_t category = 0;
    std::int32_t from = 0;
    std::int32_t to = 0;
};

extern UnitCatalog unit_catalog;
extern UnitSelection unit_selection;

inline constexpr double bad_temperature_result = -99999999.0;

// Fills categories 0 to 31 with their names, units, factors and starting from/to selections and
// sets categoryCount to 32. Slots 32 to 34 are left empty. Everything is written afresh, so a
// second call gives the same catalog as the first.
void BuildUnitCatalog();

// The builder's single step: stores name (cut to 31 characters) and factor in slot `unit` of
// `category` and returns unit + 1, the index of the next unit. A unit index outside 0 to 39 or a
// category outside 0 to 34 stores nothing and returns `unit` unchanged.
[[nodiscard]] int AddUnit(int unit, int category, const char* name, double factor);

// value in unit `from` expressed in unit `to` of `category`: (factor(from) * value) / factor(to),
// or ConvertTemperature when the category is named "Temperature" in any letter case. The caller
// keeps the indexes within the category; an index outside the table's slots gives NaN.
[[nodiscard]] double ConvertUnits(int category, int from, int to, double value);

// Temperature between 0 Centigrade, 1 Fahrenheit, 2 Kelvin and 3 Rankine;
// bad_temperature_result when from or to is outside 0 to 3.
[[nodiscard]] double ConvertTemperature(int from, int to, double value);

// Empties the catalog and the selection, the state before BuildUnitCatalog (for tests).
void reset_unit_catalog();

// Read access for the windows. A category outside 0 to 34 or a unit outside 0 to 39 reads as
// empty: "" for a name, 0 for a count, factor or index; setting one changes nothing.
[[nodiscard]] int category_count();
[[nodiscard]] const char* category_name(int category);
[[nodiscard]] int unit_count(int category);
[[nodiscard]] const char* unit_name(int category, int unit);
[[nodiscard]] double unit_factor(int category, int unit);
[[nodiscard]] int from_index(int category);
[[nodiscard]] int to_index(int category);
void set_from_index(int category, int unit);
void set_to_index(int category, int unit);

}  // namespace numora
