// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "common/math_constants.h"
#include "core/process_state.h"
#include "tests/support/allocation_counter.h"
#include "units/unit_catalog.h"

namespace numora {
namespace {

// Tests ConvertTemperature and ConvertUnits on a freshly built catalog. Temperatures go through
// formulas chosen by the category's name, while other categories multiply by the source factor and
// divide by the target factor. Many expected values are exact to the last bit, so they fix the
// order of the arithmetic as well as its result. The remaining tests cover bad indexes, overflow
// and memory allocation.
constexpr int temperature = 22;
// These four numbers must follow the order of the units in the temperature category, because they
// serve both as ConvertTemperature arguments and as catalog indexes.
constexpr int centigrade = 0;
constexpr int fahrenheit = 1;
constexpr int kelvin = 2;
constexpr int rankine = 3;

// Rebuilding for each test matters here, since one test overwrites category names in the shared
// catalog.
class UnitConversionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_process_state();
        BuildUnitCatalog();
    }
    void TearDown() override { reset_process_state(); }
};

struct TemperatureCase {
    int from;
    int to;
    double x;
    double expected;  // bit for bit
};

// Results of the formulas with their exact constants, evaluated left to right: 98.6 F is 37.0
// only when multiplying by 5/9 (dividing by 1.8 gives 36.99999999999999), and 100 C is
// 671.6700000000001 R only when adding 32 before 459.67.
constexpr TemperatureCase temperature_cases[] = {
    {centigrade, centigrade, -40.0, -40.0},
    {centigrade, fahrenheit, 100.0, 212.0},
    {centigrade, kelvin, 0.0, 273.15},
    {centigrade, rankine, 100.0, 671.6700000000001},
    {fahrenheit, centigrade, 98.6, 37.0},
    {fahrenheit, fahrenheit, -40.0, -40.0},
    {fahrenheit, kelvin, 212.0, 373.15},
    {fahrenheit, rankine, 32.0, 491.67},
    {kelvin, centigrade, 0.0, -273.15},
    {kelvin, fahrenheit, 373.15, 212.0},
    {kelvin, kelvin, 300.0, 300.0},
    {kelvin, rankine, 300.0, 540.0},
    {rankine, centigrade, 491.67, 5.684341886080802e-14},
    {rankine, fahrenheit, 491.67, 32.0},
    {rankine, kelvin, 540.0, 300.0},
    {rankine, rankine, 671.67, 671.67},
};

TEST_F(UnitConversionTest, TemperatureInAllSixteenDirections) {
    for (const TemperatureCase& row : temperature_cases) {
        const std::string label = std::to_string(row.x) + " from " +
                                  unit_name(temperature, row.from) + " to " +
                                  unit_name(temperature, row.to);
        EXPECT_EQ(ConvertTemperature(row.from, row.to, row.x), row.expected) << label;
        // The general entry point must reach the same formulas, with no extra rounding on the way.
        EXPECT_EQ(ConvertUnits(temperature, row.from, row.to, row.x), row.expected) << label;
    }
}

TEST_F(UnitConversionTest, TemperatureIndexOutsideTheTableGivesTheBadResult) {
    // The pairs step just below and just above the range 0 to 3, first on one side, then on the
    // other, and finally on both.
    const int bad[][2] = {{-1, 0}, {4, 0}, {0, -1}, {0, 4}, {7, 9}};
    for (const auto& pair : bad) {
        EXPECT_EQ(ConvertTemperature(pair[0], pair[1], 10.0), -99999999.0)
            << pair[0] << " to " << pair[1];
    }
    // Unit 4 is within the catalog's slots but is no temperature unit, so the result is the
    // special value and not the NaN that an index outside the slots gives.
    EXPECT_EQ(ConvertUnits(temperature, 4, 0, 10.0), -99999999.0);
}

// The stored temperature factors (1, 5/9, 1, 5/9) would make 100 C come out as 180 F.
TEST_F(UnitConversionTest, TemperatureIsRecognisedByNameInAnyLetterCase) {
    std::strcpy(unit_catalog.categories[temperature].name, "TEMPERATURE");
    EXPECT_EQ(ConvertUnits(temperature, centigrade, fahrenheit, 100.0), 212.0);

    // Only letter case is forgiven. With a trailing space the name no longer matches, and the
    // factors are used: 100 * 1 / (5/9) = 180.
    std::strcpy(unit_catalog.categories[temperature].name, "Temperature ");
    EXPECT_DOUBLE_EQ(ConvertUnits(temperature, centigrade, fahrenheit, 100.0), 180.0);

    // The name decides, not the category number: category 1 now gets the temperature formulas,
    // with 0 and 1 read as centigrade and fahrenheit.
    std::strcpy(unit_catalog.categories[1].name, "temperaTure");
    EXPECT_EQ(ConvertUnits(1, 0, 1, 100.0), 212.0);
}

// 7 ft is 84 in only when multiplying first: 0.3048 * (7 / 0.0254) and 7 * (0.3048 / 0.0254)
// both give 84.00000000000001.
TEST_F(UnitConversionTest, LinearConversionMultipliesFirstAndDividesSecond) {
    constexpr int length = 11;
    EXPECT_EQ(ConvertUnits(length, 8, 11, 7.0), 84.0);
    EXPECT_EQ(ConvertUnits(length, 8, 11, 10.0), 120.0);
    // The last-place error is expected here: multiplying first rounds 3 * 0.3048 slightly, and the
    // division carries that through.
    EXPECT_EQ(ConvertUnits(length, 8, 11, 3.0), 36.00000000000001);
    const double huge = 1e306;
    // Equal units take no shortcut. The product is already infinite, and dividing it by 1000
    // cannot bring it back.
    EXPECT_TRUE(std::isinf(ConvertUnits(length, 12, 12, huge)));  // 1000 * 1e306 overflows
}

TEST_F(UnitConversionTest, NoneCategoryAndSameUnitGiveTheValueBack) {
    EXPECT_EQ(ConvertUnits(0, 0, 0, 123.456), 123.456);
    for (int category = 0; category < category_count(); ++category) {
        for (int unit = 0; unit < unit_count(category); ++unit) {
            // Multiplying and then dividing by the same factor may be off in the last place, so
            // exact equality is not asked for.
            EXPECT_DOUBLE_EQ(ConvertUnits(category, unit, unit, 2.75), 2.75)
                << category << " " << unit_name(category, unit);
        }
    }
}

TEST_F(UnitConversionTest, KnownConversions) {
    EXPECT_DOUBLE_EQ(ConvertUnits(12, 2, 1, 1.0), 144.0);  // lumens/in^2 to lumens/ft^2
    EXPECT_DOUBLE_EQ(ConvertUnits(8, 2, 1, 1.0), 0.001);   // cal/kg to cal/g
    EXPECT_DOUBLE_EQ(ConvertUnits(2, 3, 0, PI), 180.0);    // radian to degree
    // One solar day is about 1.0027 sidereal days.
    EXPECT_DOUBLE_EQ(ConvertUnits(25, 0, 1, 1.0), 86400.0 / 86164.0905);
    EXPECT_DOUBLE_EQ(ConvertUnits(19, 18, 25, 1.0), 1000.0);   // ksi to psi
    EXPECT_DOUBLE_EQ(ConvertUnits(21, 1, 3, 1.0), 1000.0);     // ksi-in^0.5 to psi-in^0.5
    // The expected figure has only six decimals, hence the fixed tolerance.
    EXPECT_NEAR(ConvertUnits(21, 1, 2, 1.0), 1.098843, 1e-6);  // ksi-in^0.5 to MPa-m^0.5
}

TEST_F(UnitConversionTest, IndexOutsideTheSlotsGivesNaN) {
    // NaN is unequal even to itself, so it has to be tested with isnan.
    EXPECT_TRUE(std::isnan(ConvertUnits(-1, 0, 0, 1.0)));
    EXPECT_TRUE(std::isnan(ConvertUnits(35, 0, 0, 1.0)));
    EXPECT_TRUE(std::isnan(ConvertUnits(1, 40, 0, 1.0)));
    EXPECT_TRUE(std::isnan(ConvertUnits(1, 0, -1, 1.0)));
}

TEST_F(UnitConversionTest, BuildingAndConvertingAllocateNothing) {
    // Taken after SetUp, so that only the rebuild and the conversions below are counted.
    const std::size_t before = testing::allocation_count();
    BuildUnitCatalog();
    double sum = 0.0;
    for (int category = 0; category < category_count(); ++category) {
        // Converts from the first unit to the last. An empty category would pass -1 and yield NaN,
        // which would spread through the sum and fail the final check.
        sum += ConvertUnits(category, 0, unit_count(category) - 1, 1.0);
    }
    EXPECT_EQ(testing::allocation_count(), before);
    EXPECT_GT(sum, 0.0);
}

}  // namespace
}  // namespace numora
