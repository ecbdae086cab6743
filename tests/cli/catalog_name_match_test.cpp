// SPDX-License-Identifier: MIT
#include "cli/catalog_name_match.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/process_state.h"
#include "units/unit_catalog.h"

namespace numora::cli {
namespace {

// Checks how typed text picks a category, or a unit within a category, out of the unit catalog.
// The fixture builds the catalog anew before each test, and names() turns the indices of a match
// back into names, so that a table of cases can state its results as plain strings. One name in
// such a list may be a chosen index or a lone candidate; the comparison does not tell them apart.
// For units, category() first finds the index of the category, since unit indices count within it.
class CatalogNameMatch : public testing::Test {
  protected:
    // The reset comes first, so that the catalog is built on fresh state and not on what an
    // earlier test left.
    void SetUp() override {
        reset_process_state();
        BuildUnitCatalog();
    }

    // The comparison is exact, letter case and blanks included, so a case must spell its category
    // as the catalog does. A miss marks the test as failed and returns -1, without stopping it.
    static int category(const char* name) {
        for (int index = 0; index < category_count(); ++index) {
            if (std::string(category_name(index)) == name) {
                return index;
            }
        }
        ADD_FAILURE() << "no category " << name;
        return -1;
    }

    // The names a match found: the one chosen, or the candidates.
    static std::vector<std::string> names(const NameMatch& match, int in_category = -1) {
        // An index means a category when in_category is negative and a unit of that category
        // otherwise, so a unit match must be passed together with the category it was made in.
        auto name_of = [in_category](int index) -> std::string {
            return in_category < 0 ? category_name(index) : unit_name(in_category, index);
        };
        // A chosen index takes precedence, and the candidates are looked at only without one.
        if (match.index >= 0) {
            return {name_of(match.index)};
        }
        std::vector<std::string> out;
        for (const int candidate : match.candidates) {
            out.push_back(name_of(candidate));
        }
        return out;
    }
};

TEST_F(CatalogNameMatch, ACategoryByItsNameTheStartOfItOrOfOneOfItsWords) {
    struct Case {
        const char* argument;
        std::vector<std::string> found;  // one name, several candidates, or none
    };
    // A number picks a category by position, and 32 finds none. "Mass" gives one result although
    // "Mass/Length" starts with it too, while "Energy" starts two names and "Heat" starts a word
    // in two, so both are candidates. The trailing blank of "Stress Intensity " belongs to the
    // catalog's name and need not be typed.
    const Case cases[] = {
        {"Length or Distance", {"Length or Distance"}},
        {"  length or distance ", {"Length or Distance"}},
        {"11", {"Length or Distance"}},
        {"Length", {"Length or Distance"}},  // not Mass/Length: a name's start comes first
        {"len", {"Length or Distance"}},
        {"Distance", {"Length or Distance"}},
        {"speed", {"Velocity or Speed"}},
        {"Mass", {"Mass"}},  // the whole name before any start
        {"Stress Intensity", {"Stress Intensity "}},
        {"Temp", {"Temperature"}},
        {"work", {"Energy, Work or Heat"}},
        {"Energy", {"Energy, Work or Heat", "Energy/Mass"}},
        {"Thermal", {"Thermal Conductance", "Thermal Conductivity"}},
        {"Heat", {"Energy, Work or Heat", "Specific Heat"}},
        {"ngth", {}},  // the middle of a word is no start
        {"32", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(names(match_category(c.argument)), c.found) << "'" << c.argument << "'";
    }
}

TEST_F(CatalogNameMatch, AUnitByItsNameItsSymbolOrTheStartOfItsName) {
    struct Case {
        const char* category;
        const char* argument;
        std::vector<std::string> found;
    };
    // Letter case decides only where it has to: "mJ" and "MJ" each pick one unit, "mj" fits both,
    // and "k" still finds Kelvin. The symbol may stand before the parenthesis, as in "m (meter)",
    // or inside it, as in "Centigrade (C)". Unlike categories, units are not picked by number
    // here, so "7" finds nothing.
    const Case cases[] = {
        {"Length or Distance", "m", {"m (meter)"}},
        {"Length or Distance", "meter", {"m (meter)"}},
        {"Length or Distance", "ft", {"ft (feet)"}},  // not "ft, US survey"
        {"Length or Distance", "FT", {"ft (feet)"}},
        {"Length or Distance", "mm", {"mm"}},
        {"Length or Distance", "kilom", {"km (kilometer)"}},
        {"Length or Distance", "fur", {"furlong"}},
        {"Length or Distance", "mi", {"mi (mile)"}},
        {"Length or Distance", "chain", {"chain"}},
        {"Length or Distance", "ch", {"chain", "chain, US survey"}},
        {"Temperature", "C", {"Centigrade (C)"}},
        {"Temperature", "F", {"Fahrenheit (F)"}},
        {"Temperature", "k", {"Kelvin (K)"}},
        {"Temperature", "Centigrade (C)", {"Centigrade (C)"}},
        {"Energy, Work or Heat", "mJ", {"mJ"}},
        {"Energy, Work or Heat", "MJ", {"MJ"}},
        {"Energy, Work or Heat", "mj", {"mJ", "MJ"}},
        {"Power or Energy/Time", "hp", {"hp (horsepower)", "hp (boiler hp)"}},
        {"Power or Energy/Time", "horse", {"hp (horsepower)"}},
        {"Time", "min", {"min (minutes)"}},
        {"Time", "s", {"s (Seconds)"}},
        {"Time", "sec", {"s (Seconds)", "seconds (sidereal)"}},
        // A parenthesis within a name is no symbol's.
        {"Specific Heat", "cal/", {"cal/(g-C)", "cal/(kg-C)"}},
        {"Specific Heat", "g-C", {}},
        {"Area", "barn", {"barn "}},
        {"Acceleration", "7", {}},
    };
    for (const Case& c : cases) {
        const int in = category(c.category);
        EXPECT_EQ(names(match_unit(in, c.argument), in), c.found)
            << c.category << ": '" << c.argument << "'";
    }
}

}  // namespace
}  // namespace numora::cli
