// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "common/math_constants.h"
#include "core/process_state.h"
#include "tests/units/expected_catalog.h"
#include "units/unit_catalog.h"

namespace numora {
namespace {

using testing::expected_categories;
using testing::expected_units;

// Holds the built unit catalog against an independent list of expected categories and units, then
// checks its accessors, setters and AddUnit at their limits. The catalog is process-wide state, so
// the fixture clears and builds it before a test and clears it again afterwards. Factors are
// mostly compared exactly, since a change in the last bit would alter conversion results. The
// AddUnit test works without the fixture and does its own resets.
class UnitCatalogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_process_state();
        BuildUnitCatalog();
    }
    void TearDown() override { reset_process_state(); }
};

// The whole text must be a number: trailing characters are reported as a failure, but the test
// goes on with whatever was read, or 0.0 if nothing was.
double parse(const char* text) {
    double value = 0.0;
    const char* end = text + std::strlen(text);
    const auto result = std::from_chars(text, end, value);
    EXPECT_TRUE(result.ec == std::errc() && result.ptr == end) << text;
    return value;
}

std::string row_label(int category, int unit) {
    return "category " + std::to_string(category) + " \"" + category_name(category) + "\", unit " +
           std::to_string(unit) + " \"" + unit_name(category, unit) + "\"";
}

// Names must match exactly, including trailing spaces as in "d (day) ". A missing name is recorded
// as a failure, and 0 is returned so that the caller can continue with a valid index.
int index_of(int category, const char* name) {
    for (int unit = 0; unit < unit_count(category); ++unit) {
        if (std::strcmp(unit_name(category, unit), name) == 0) {
            return unit;
        }
    }
    ADD_FAILURE() << "no unit \"" << name << "\" in category " << category;
    return 0;
}

TEST_F(UnitCatalogTest, HoldsThirtyTwoCategoriesAndTheExpectedUnits) {
    EXPECT_EQ(category_count(), 32);
    EXPECT_EQ(unit_catalog.categoryCount, 32);
    int total = 0;
    for (int category = 0; category < category_count(); ++category) {
        total += unit_count(category);
    }
    EXPECT_EQ(total, static_cast<int>(expected_units().size()));
    // Slots after the last category must stay blank, so that a stray unit or selection there does
    // not go unnoticed.
    for (int slot = 32; slot < unit_category_slots; ++slot) {
        const UnitCategory& empty = unit_catalog.categories[slot];
        EXPECT_EQ(empty.unitCount, 0) << slot;
        EXPECT_EQ(empty.fromIndex, 0) << slot;
        EXPECT_EQ(empty.toIndex, 0) << slot;
        EXPECT_STREQ(empty.name, "") << slot;
    }
}

TEST_F(UnitCatalogTest, CategoriesHaveTheirNamesCountsAndStartingUnits) {
    // This has to stop the test, because the loop indexes the expected list up to 31 without
    // checking its size.
    ASSERT_EQ(expected_categories().size(), 32u);
    for (int category = 0; category < 32; ++category) {
        const auto& expected = expected_categories()[category];
        SCOPED_TRACE("category " + std::to_string(category) + " \"" + expected.name + "\"");
        EXPECT_STREQ(category_name(category), expected.name);
        EXPECT_EQ(unit_count(category), expected.unit_count);
        EXPECT_EQ(from_index(category), expected.initial_unit);
        EXPECT_EQ(to_index(category), expected.initial_unit);
    }
    EXPECT_STREQ(category_name(21), "Stress Intensity ");
}

TEST_F(UnitCatalogTest, EveryUnitHasItsNameAndTheExactFactor) {
    for (const auto& expected : expected_units()) {
        const std::string label = row_label(expected.category, expected.index);
        EXPECT_STREQ(unit_name(expected.category, expected.index), expected.name) << label;
        // An empty factor marks a computed one, for which there is no decimal text to parse; the
        // next test covers those by formula.
        if (expected.factor[0] != '\0') {
            EXPECT_EQ(unit_factor(expected.category, expected.index), parse(expected.factor))
                << label;
        }
    }
    EXPECT_STREQ(unit_name(3, 1), "barn ");
}

TEST_F(UnitCatalogTest, ComputedFactorsComeFromTheirFormulas) {
    const double pi = 4.0 * std::atan(1.0);
    EXPECT_EQ(pi, PI);
    // The products are compared exactly, so the order of operations counts: grouping 180.0 / pi *
    // 0.000001 differently could change the last bit.
    EXPECT_EQ(unit_factor(2, index_of(2, "microRadian")), 180.0 / pi * 0.000001);
    EXPECT_EQ(unit_factor(2, index_of(2, "radian")), 180.0 / pi);
    EXPECT_EQ(unit_factor(3, index_of(3, "circular mil")), pi * 1.6129e-10);
    const double root = std::sqrt(0.0254);
    EXPECT_EQ(unit_factor(21, index_of(21, "ksi-in^(0.5)")), root * 6894757.293168361);
    EXPECT_EQ(unit_factor(21, index_of(21, "psi-in^(0.5)")), root * 6894.757293168361);
}

// These five are physical definitions, not the values of the older table.
TEST_F(UnitCatalogTest, CorrectedFactorsAgreeWithTheirDefinitions) {
    EXPECT_EQ(unit_factor(8, 2), 0.004184);
    EXPECT_DOUBLE_EQ(ConvertUnits(8, 2, 1, 1.0), 0.001);  // 1 cal/kg is 0.001 cal/g

    const int day = index_of(25, "day (sidereal)");
    const int hour = index_of(25, "hour (sidereal)");
    const int minute = index_of(25, "minutes (sidereal)");
    const int second = index_of(25, "seconds (sidereal)");
    const double solar_day = unit_factor(25, index_of(25, "d (day) "));
    // 23 h 56 min 4.0905 s is 82800 + 3360 + 4.0905 = 86164.0905 seconds, a little less than the
    // solar day tested below.
    EXPECT_EQ(unit_factor(25, day), 23 * 3600 + 56 * 60 + 4.0905);
    EXPECT_LT(unit_factor(25, day), solar_day);
    // The smaller sidereal units are derived by division, so these checks allow for a few
    // last-place rounding steps.
    EXPECT_DOUBLE_EQ(unit_factor(25, hour), unit_factor(25, day) / 24);
    EXPECT_DOUBLE_EQ(unit_factor(25, minute), unit_factor(25, hour) / 60);
    EXPECT_DOUBLE_EQ(unit_factor(25, second), unit_factor(25, minute) / 60);
}

TEST_F(UnitCatalogTest, EveryNameFitsItsField) {
    std::size_t longest_unit = 0;
    std::size_t longest_category = 0;
    for (int category = 0; category < category_count(); ++category) {
        longest_category = std::max(longest_category, std::strlen(category_name(category)));
        for (int unit = 0; unit < unit_count(category); ++unit) {
            longest_unit = std::max(longest_unit, std::strlen(unit_name(category, unit)));
        }
    }
    // Unit names are cut at 31 characters, as the AddUnit test shows, so a longest name of 24
    // means that none was shortened.
    EXPECT_EQ(longest_unit, 24u);
    EXPECT_EQ(longest_category, 20u);
}

TEST_F(UnitCatalogTest, BuildingAgainRestoresTheStartingSelections) {
    // Unit 30 is the last of the 31 in this category, so both selections are valid and differ from
    // the starting unit 6.
    set_from_index(6, 2);
    set_to_index(6, 30);
    EXPECT_EQ(from_index(6), 2);
    EXPECT_EQ(to_index(6), 30);
    BuildUnitCatalog();
    EXPECT_EQ(from_index(6), 6);
    EXPECT_EQ(to_index(6), 6);
    // The count must not grow on a second build: units are written over the old ones and not
    // appended.
    EXPECT_EQ(unit_count(6), 31);
    EXPECT_EQ(category_count(), 32);
}

TEST_F(UnitCatalogTest, AccessOutsideTheSlotsReadsEmptyAndWritesNothing) {
    EXPECT_STREQ(category_name(-1), "");
    EXPECT_STREQ(category_name(unit_category_slots), "");
    EXPECT_EQ(unit_count(35), 0);
    EXPECT_STREQ(unit_name(1, 40), "");
    EXPECT_STREQ(unit_name(1, -1), "");
    EXPECT_EQ(unit_factor(1, 40), 0.0);
    EXPECT_EQ(from_index(-1), 0);
    // None of these three calls may store anything: the first two name a bad unit, the third a bad
    // category. Category 1 therefore keeps its starting unit 5.
    set_from_index(1, 40);
    set_to_index(1, -1);
    set_from_index(35, 0);
    EXPECT_EQ(from_index(1), 5);
    EXPECT_EQ(to_index(1), 5);
}

TEST(AddUnitTest, StoresTheUnitAndReturnsTheNextIndex) {
    reset_process_state();
    // Category 33 lies beyond the 32 built ones, so the slots are blank. The result is the index
    // just filled plus one, which lets a caller feed it into the next call.
    EXPECT_EQ(AddUnit(0, 33, "first", 2.5), 1);
    EXPECT_EQ(AddUnit(1, 33, "second", 0.5), 2);
    EXPECT_STREQ(unit_name(33, 0), "first");
    EXPECT_EQ(unit_factor(33, 1), 0.5);

    const std::string long_name(40, 'x');
    // A 40-character name is cut to its first 31 and still ends in a null, which the string_view
    // below needs to find its length.
    EXPECT_EQ(AddUnit(2, 33, long_name.c_str(), 1.0), 3);
    EXPECT_EQ(std::string_view(unit_name(33, 2)), std::string(31, 'x'));

    EXPECT_EQ(AddUnit(39, 33, "last slot", 1.0), 40);
    // A refused call returns the index it was given, so 40 stays 40 where a stored unit would have
    // given 41. The same holds for a bad category or a negative unit.
    EXPECT_EQ(AddUnit(40, 33, "one too many", 1.0), 40);
    EXPECT_EQ(AddUnit(0, 35, "no such category", 1.0), 0);
    EXPECT_EQ(AddUnit(-1, 0, "no such unit", 1.0), -1);
    EXPECT_STREQ(unit_name(0, 0), "");
    reset_process_state();
}

}  // namespace
}  // namespace numora
