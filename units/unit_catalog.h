#pragma once

#include <cstdint>

namespace numora {

inline constexpr int unit_category_slots = 35;  // 32 in use; the preferences file stores all 35
inline constexpr int units_per_category = 40;

struct UnitEntry {
    double factor = 0.0;  // one of this unit in the category's base unit
    char name[32] = {};
};

struct UnitCategory {
    std::int32_t unitCount = 0;
    std::int32_t fromIndex = 0;
    std::int32_t toIndex = 0;
    char name[28] = {};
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

}  // namespace numora
