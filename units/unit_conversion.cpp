// SPDX-License-Identifier: MIT
#include <limits>

#include "units/unit_catalog.h"

namespace numora {
namespace {

constexpr double five_ninths = 0.5555555555555556;

using TemperatureFormula = double (*)(double);

// Row: from Centigrade, Fahrenheit, Kelvin, Rankine; column: to the same. Each formula is
// evaluated left to right as written, multiplying by 5/9 rather than dividing by 1.8.
// clang-format off
constexpr TemperatureFormula temperature_formulas[4][4] = {
    {[](double x) { return x; },
     [](double x) { return x * 1.8 + 32; },
     [](double x) { return x + 273.15; },
     [](double x) { return (x * 1.8 + 32) + 459.67; }},
    {[](double x) { return (x - 32) * five_ninths; },
     [](double x) { return x; },
     [](double x) { return (x - 32) * five_ninths + 273.15; },
     [](double x) { return x + 459.67; }},
    {[](double x) { return x - 273.15; },
     [](double x) { return (x - 273.15) * 1.8 + 32; },
     [](double x) { return x; },
     [](double x) { return x * 1.8; }},
    {[](double x) { return x * five_ninths - 273.15; },
     [](double x) { return x - 459.67; },
     [](double x) { return x * five_ninths; },
     [](double x) { return x; }},
};
// clang-format on

bool is_temperature(const char* name) {
    // Only ASCII capitals are folded, so the match ignores case without depending on the locale.
    // The name must be a non-null, terminated string.
    constexpr char temperature[] = "temperature";
    int index = 0;
    for (; temperature[index] != '\0'; ++index) {
        char c = name[index];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        // A shorter name stops here, because its terminator differs from the expected letter, so
        // nothing past its end is read.
        if (c != temperature[index]) {
            return false;
        }
    }
    // Rejects longer names: "temperatures" matches every letter but still has an "s" at this
    // index.
    return name[index] == '\0';
}

}  // namespace

double ConvertTemperature(int from, int to, double x) {
    // The formula table is 4 by 4, so this check must precede the lookup. For example, from 0, to
    // 1 and x 100 give 100 * 1.8 + 32 = 212.
    if (from < 0 || from > 3 || to < 0 || to > 3) {
        return bad_temperature_result;
    }
    return temperature_formulas[from][to](x);
}

double ConvertUnits(int category, int from, int to, double value) {
    if (category < 0 || category >= unit_category_slots || from < 0 || from >= units_per_category ||
        to < 0 || to >= units_per_category) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const UnitCategory& entry = unit_catalog.categories[category];
    // Temperature scales differ by an offset as well as a factor, so they bypass the factor
    // arithmetic below. The choice rests on the entry's name, not its index.
    if (is_temperature(entry.name)) {
        return ConvertTemperature(from, to, value);
    }
    // Each factor is the unit's size in a shared base: with factors 1000 and 10, a value of 2
    // becomes 2000, then 200.
    const double in_base_units = entry.units[from].factor * value;
    return in_base_units / entry.units[to].factor;
}

}  // namespace numora
