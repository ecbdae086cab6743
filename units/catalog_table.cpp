// SPDX-License-Identifier: MIT
// The unit catalog as data: the categories, then one row per unit (category, name, factor).
// Order is part of the data: the unit-preferences file and the combo boxes use the indexes.
#include "units/catalog_table.h"

#include <iterator>
#include <string_view>

#include "common/math_constants.h"
#include "units/unit_catalog.h"

namespace numora {
namespace {

// Supplies the constant tables from which BuildUnitCatalog fills the catalog, and checks their
// layout while compiling. A unit row names its category by number, but the unit's own index is
// written nowhere: it is the row's position among the rows of its category, because the builder
// appends them in table order. A category's initial_unit counts positions in the same way, so
// inserting, removing or moving a unit row means rechecking that number. Two constexpr functions
// walk the tables inside static_asserts, and two accessors at the end hand out read-only views.
// This alias lets the two inch-based stress intensity rows name their formula without the enum's
// prefix.
constexpr FactorFormula times_root_of_0254 = FactorFormula::times_root_of_0254;

// clang-format off
constexpr CategoryRow category_rows[] = {
    {"None",                   0},  //  0, starts on "None"
    {"Acceleration",           5},  //  1, starts on "m/s^2"
    {"Angle",                  0},  //  2, starts on "degree"
    {"Area",                   7},  //  3, starts on "m^2 (square meter)"
    {"Area Mom. of Inertia",   3},  //  4, starts on "m^4"
    {"Computer Storage",       1},  //  5, starts on "byte"
    {"Density",                6},  //  6, starts on "kg/m^3"
    {"Energy, Work or Heat",   8},  //  7, starts on "J (Joule)"
    {"Energy/Mass",            5},  //  8, starts on "kJ/kg"
    {"Force",                  7},  //  9, starts on "N (Newtons)"
    {"Force/Length",           9},  // 10, starts on "N/m"
    {"Length or Distance",    15},  // 11, starts on "m (meter)"
    {"Light Intensity",        4},  // 12, starts on "lux (lumens/m^2)"
    {"Mass",                   4},  // 13, starts on "kg (kilogram)"
    {"Mass Flow Rate",         5},  // 14, starts on "kg/s"
    {"Mass Mom. of Inertia",   0},  // 15, starts on "kg-m^2"
    {"Mass/Area",              4},  // 16, starts on "kg/m^2"
    {"Mass/Length",            5},  // 17, starts on "kg/m"
    {"Power or Energy/Time",  22},  // 18, starts on "W (Watt)"
    {"Pressure or Stress",    24},  // 19, starts on "Pa (Pascal)"
    {"Specific Heat",          5},  // 20, starts on "kJ/(kg-K)"
    {"Stress Intensity ",      4},  // 21, starts on "Pa-m^(0.5)"
    {"Temperature",            0},  // 22, starts on "Centigrade (C)"
    {"Thermal Conductance",    4},  // 23, starts on "W/(m^2-K)"
    {"Thermal Conductivity",   6},  // 24, starts on "W/(m-K)"
    {"Time",                   9},  // 25, starts on "s (Seconds)"
    {"Torque or Moment",       9},  // 26, starts on "N-m"
    {"Velocity or Speed",     15},  // 27, starts on "m/s (Meters/Seconds)"
    {"Viscosity, Dynamic",     6},  // 28, starts on "Pa-s (Pascal-second)"
    {"Viscosity, Kinematic",   3},  // 29, starts on "m^2/s"
    {"Volume",                14},  // 30, starts on "m^3 (cubic meter)"
    {"Volume Flow Rate",      21},  // 31, starts on "m^3/s"
};

// Each factor is the size of one unit in its category's base unit, and a conversion multiplies by
// the source factor and divides by the target's: 2 ft to inches is 0.3048 * 2 / 0.0254 = 24.
// Factors in one category therefore have to share a base; Energy/Mass counts in kJ/kg, so J/kg is
// 0.001 there. Temperature factors hold only the size of a degree, 5/9 for Fahrenheit, and not the
// shifted zero point, so ConvertTemperature goes by index and its four rows must keep the order
// Centigrade, Fahrenheit, Kelvin, Rankine.
constexpr UnitRow unit_rows[] = {
    // 0 "None"
    { 0, "None",                     1.0},
    // 1 "Acceleration"
    { 1, "cm/s^2",                   0.01},
    { 1, "ft/s^2",                   0.3048},
    { 1, "g (standard gravity)",     9.80665},
    { 1, "in/s^2",                   0.0254},
    { 1, "km/s^2",                   1000.0},
    { 1, "m/s^2",                    1.0},
    { 1, "mm/s^2",                   0.001},
    // 2 "Angle"
    { 2, "degree",                   1.0},
    { 2, "microRadian",              180.0 / PI * 0.000001},
    { 2, "minute",                   0.016666666666666666},
    { 2, "radian",                   180.0 / PI},
    { 2, "second",                   0.0002777777777777778},
    // 3 "Area"
    { 3, "acre (US Survey ft)",      4046.8726098742513},
    { 3, "barn ",                    1e-28},
    { 3, "circular mil",             PI * 1.6129e-10},
    { 3, "cm^2 (square cm)",         0.0001},
    { 3, "ft^2 (square feet)",       0.09290304},
    { 3, "in^2 (square inch)",       0.00064516},
    { 3, "km^2 (square km)",         1000000.0},
    { 3, "m^2 (square meter)",       1.0},
    { 3, "mi^2 (square mile)",       2589988.110336},
    { 3, "mm^2 (square mm)",         1e-06},
    { 3, "yd^2 (square yard)",       0.8361273600000002},
    // 4 "Area Mom. of Inertia"
    { 4, "cm^4",                     1e-08},
    { 4, "ft^4",                     0.008630974841241602},
    { 4, "in^4",                     4.1623142559999997e-07},
    { 4, "m^4",                      1.0},
    { 4, "mm^4",                     1e-12},
    // 5 "Computer Storage"
    { 5, "bit",                      0.125},
    { 5, "byte",                     1.0},
    { 5, "GB (gigabyte)",            1073741824.0},
    { 5, "gigabit",                  134217728.0},
    { 5, "KB (kilobyte)",            1024.0},
    { 5, "kilobit",                  128.0},
    { 5, "MB (megabyte)",            1048576.0},
    { 5, "megabit",                  131072.0},
    { 5, "TB (terabyte)",            1099511627776.0},
    { 5, "terabit",                  137438953472.0},
    // 6 "Density"
    { 6, "grain/gallon (US)",        0.01711806104527095},
    { 6, "g/cm^3",                   1000.0},
    { 6, "g/liter",                  1.0},
    { 6, "g/mm^3",                   1000000.0},
    { 6, "kg/cm^3",                  1000000.0},
    { 6, "kg/liter",                 1000.0},
    { 6, "kg/m^3",                   1.0},
    { 6, "kg/mm^3",                  1000000000.0},
    { 6, "lbm/ft^3",                 16.018463373960138},
    { 6, "lbm/gal (UK)",             99.7763726631017},
    { 6, "lbm/gal (US)",             119.82642731689664},
    { 6, "lbm/in^3",                 27679.904710203125},
    { 6, "lbm/yd^3",                 0.5932764212577828},
    { 6, "mg/cm^3",                  1.0},
    { 6, "mg/liter",                 0.001},
    { 6, "mg/mm^3",                  1000.0},
    { 6, "oz(avdp.)/ft^3 ",          1.0011539608725086},
    { 6, "oz(avdp.)/gal(UK)",        6.236023291443856},
    { 6, "oz(avdp.)/gal(US)",        7.48915170730604},
    { 6, "oz(avdp.)/in^3 ",          1729.9940443876953},
    { 6, "oz(avdp.)/yd^3 ",          0.037079776328611425},
    { 6, "slug/ft^3",                515.3788183931961},
    { 6, "slug/gal (UK)",            3210.209858847133},
    { 6, "slug/gal (US)",            3855.3012908374158},
    { 6, "slug/in^3",                890574.5981834431},
    { 6, "slug/yd^3",                19.088104384933185},
    { 6, "ton(2000 lbm)/ft^3",       32036.926747920275},
    { 6, "ton(2000 lbm)/gal(UK)",    199552.7453262034},
    { 6, "ton(2000 lbm)/gal(US)",    239652.8546337933},
    { 6, "ton(2000 lbm)/in^3",       55359809.420406245},
    { 6, "ton(2000 lbm)/yd^3",       1186.5528425155655},
    // 7 "Energy, Work or Heat"
    { 7, "BTU (international)",      1055.05585262},
    { 7, "BTU (thermal)",            1054.350264488889},
    { 7, "cal (international, gm)",  4.1868},
    { 7, "cal (thermal, gm)",        4.184},
    { 7, "ergs",                     1e-07},
    { 7, "eV",                       1.602177e-19},
    { 7, "ft-lbf",                   1.3558179483314003},
    { 7, "hp-h",                     2684519.537696173},
    { 7, "J (Joule)",                1.0},
    { 7, "kcal (international)",     4186.8},
    { 7, "kcal (thermal)",           4184.0},
    { 7, "kJ",                       1000.0},
    { 7, "kW-h",                     3600000.0},
    { 7, "mJ",                       0.001},
    { 7, "MJ",                       1000000.0},
    { 7, "quad (10^15 BTU IT.)",     1.05505585262e+18},
    { 7, "therm (Europe)",           105506000.0},
    { 7, "therm (US)",               105480400.0},
    { 7, "ton of TNT (equivalent)",  4184000000.0},
    { 7, "W-h",                      3600.0},
    // 8 "Energy/Mass"
    { 8, "BTU/lbm",                  2.326},
    { 8, "cal/g ",                   4.184},
    { 8, "cal/kg ",                  0.004184},  // 4.184 J/kg; 4184 is the kilocalorie
    { 8, "J/g",                      1.0},
    { 8, "J/kg",                     0.001},
    { 8, "kJ/kg",                    1.0},
    // 9 "Force"
    { 9, "dyne",                     1e-05},
    { 9, "kip (1000 lbf)",           4448.2216152605},
    { 9, "kgf (kilogram force)",     9.80665},
    { 9, "kN (10^3 N)",              1000.0},
    { 9, "lbf (Pound force)",        4.4482216152605},
    { 9, "mN (10^-3 N)",             0.001},
    { 9, "MN (10^6 N)",              1000000.0},
    { 9, "N (Newtons)",              1.0},
    { 9, "oz avdp. (ounce)",         0.2780138509537812},
    // 10 "Force/Length"
    {10, "dyne/cm",                  0.001},
    {10, "dyne/mm",                  0.01},
    {10, "kip/in",                   175126.83524647637},
    {10, "kip/ft",                   14593.902937206363},
    {10, "kN/cm",                    100000.0},
    {10, "kN/m",                     1000.0},
    {10, "kN/mm",                    1000000.0},
    {10, "lbf/in",                   175.12683524647636},
    {10, "lbf/ft",                   14.593902937206362},
    {10, "N/m",                      1.0},
    {10, "N/cm",                     100.0},
    {10, "N/mm",                     1000.0},
    {10, "oz/in, avdp.",             10.945427202904773},
    {10, "oz/ft, avdp.",             0.9121189335753976},
    // 11 "Length or Distance"
    {11, "angstrom",                 1e-10},
    {11, "astronomical unit",        149597900000.0},
    {11, "caliber",                  0.000254},
    {11, "chain",                    20.1168},
    {11, "chain, US survey",         20.116840233680467},
    {11, "cm (centimeter)",          0.01},
    {11, "fathom",                   1.8288000000000002},
    {11, "fermi",                    1e-15},
    {11, "ft (feet)",                0.3048},
    {11, "ft, US survey",            0.3048006096012192},
    {11, "furlong",                  201.168},
    {11, "in (inch)",                0.0254},
    {11, "km (kilometer)",           1000.0},
    {11, "leagues",                  5556.0},
    {11, "light year",               9460730000000000.0},
    {11, "m (meter)",                1.0},
    {11, "mi (mile)",                1609.344},
    {11, "mi, US survey",            1609.3472186944373},
    {11, "microinch",                2.54e-08},
    {11, "micron",                   1e-06},
    {11, "mil (0.001 in)",           2.54e-05},
    {11, "mm",                       0.001},
    {11, "nm (nautical mile)",       1852.0},
    {11, "parsec",                   3.085678e+16},
    {11, "rod ",                     5.0292},
    {11, "rod, US survey",           5.029210058420117},
    {11, "yd (yard)",                0.9144000000000001},
    // 12 "Light Intensity"
    {12, "footcandle",               10.763910416709722},
    {12, "lumens/ft^2",              10.763910416709722},
    {12, "lumens/in^2",              1550.0031000062002},
    {12, "lumens/cm^2",              10000.0},
    {12, "lux (lumens/m^2)",         1.0},
    {12, "phots",                    10000.0},
    // 13 "Mass"
    {13, "carat, metric",            0.0002},
    {13, "grain (troy)",             6.479891000000001e-05},
    {13, "g (gram)",                 0.001},
    {13, "hundredweight, short",     45.359237},
    {13, "kg (kilogram)",            1.0},
    {13, "lbf-s^2/in",               175.12683524647636},
    {13, "lbm, avdp. (pound)",       0.45359237},
    {13, "mg (milligram)",           1e-06},
    {13, "oz, avdp. (lbm=16 oz)",    0.028349523125},
    {13, "oz, troy (ounce)",         0.031103476800000005},
    {13, "pennyweight",              0.00155517384},
    {13, "slug (lbf-s^2/ft)",        14.593902937206364},
    {13, "ton, long, (2240 lbm)",    1016.0469088000001},
    {13, "ton, metric (tonne)",      1000.0},
    {13, "ton, short (2000 lbm)",    907.18474},
    // 14 "Mass Flow Rate"
    {14, "g/h",                      2.7777777777777776e-07},
    {14, "g/min",                    1.6666666666666667e-05},
    {14, "g/s",                      0.001},
    {14, "kg/h",                     0.0002777777777777778},
    {14, "kg/min",                   0.016666666666666666},
    {14, "kg/s",                     1.0},
    {14, "lbm/h",                    0.00012599788055555556},
    {14, "lbm/min",                  0.007559872833333333},
    {14, "lbm/s",                    0.45359237},
    {14, "oz(avdp.)/h",              7.874867534722223e-06},
    {14, "oz(avdp.)/min",            0.00047249205208333334},
    {14, "oz(avdp.)/s",              0.028349523125},
    {14, "slug/h",                   0.004053861927001768},
    {14, "slug/min",                 0.24323171562010606},
    {14, "slug/s",                   14.593902937206364},
    {14, "ton(2000 lbm)/h",          0.2519957611111111},
    {14, "ton(2000 lbm)/min",        15.119745666666667},
    {14, "ton(2000 lbm)/s",          907.18474},
    // 15 "Mass Mom. of Inertia"
    {15, "kg-m^2",                   1.0},
    {15, "lbm-in^2",                 0.0002926396534292},
    {15, "lbm-ft^2",                 0.042140110093804806},
    {15, "slug-ft^2",                1.3558179483314003},
    // 16 "Mass/Area"
    {16, "g/cm^2",                   10.0},
    {16, "g/m^2",                    0.001},
    {16, "g/mm^2",                   1000.0},
    {16, "kg/cm^2",                  10000.0},
    {16, "kg/m^2",                   1.0},
    {16, "kg/mm^2",                  1000000.0},
    {16, "lbm/ft^2",                 4.88242763638305},
    {16, "lbm/in^2",                 703.0695796391593},
    {16, "lbm/yd^2",                 0.5424919595981166},
    {16, "oz(avdp.)/ft^2",           0.30515172727394063},
    {16, "oz(avdp.)/in^2",           43.94184872744746},
    {16, "oz(avdp.)/yd^2",           0.033905747474882286},
    {16, "slug/ft^2",                157.08746384624618},
    {16, "slug/in^2",                22620.59479385945},
    {16, "slug/yd^2",                17.454162649582905},
    {16, "ton(2000 lbm)/ft^2",       9764.8552727661},
    {16, "ton(2000 lbm)/in^2",       1406139.1592783188},
    {16, "ton(2000 lbm)/yd^2",       1084.9839191962333},
    // 17 "Mass/Length"
    {17, "denier",                   1.1111111111111111e-07},
    {17, "g/cm",                     0.1},
    {17, "g/m",                      0.001},
    {17, "g/mm",                     1.0},
    {17, "kg/cm",                    100.0},
    {17, "kg/m",                     1.0},
    {17, "kg/mm",                    1000.0},
    {17, "lbm/ft",                   1.4881639435695537},
    {17, "lbm/in",                   17.857967322834646},
    {17, "lbm/yd",                   0.4960546478565179},
    {17, "oz(avdp.)/ft",             0.09301024647309711},
    {17, "oz(avdp.)/in",             1.1161229576771654},
    {17, "oz(avdp.)/yd",             0.03100341549103237},
    {17, "slug/ft",                  47.88025898033584},
    {17, "slug/in",                  574.5631077640301},
    {17, "slug/yd",                  15.960086326778612},
    {17, "tex",                      1e-06},
    {17, "ton(2000 lbm)/ft",         2976.3278871391076},
    {17, "ton(2000 lbm)/in",         35715.934645669295},
    {17, "ton(2000 lbm)/yd",         992.1092957130357},
    // 18 "Power or Energy/Time"
    {18, "BTU/h",                    0.2930710701722222},
    {18, "BTU/min",                  17.584264210333334},
    {18, "BTU/s",                    1055.05585262},
    {18, "cal/h",                    0.0011622222222222223},
    {18, "cal/min",                  0.06973333333333334},
    {18, "cal/s",                    4.184},
    {18, "erg/h",                    2.7777777777777777e-11},
    {18, "erg/min",                  1.6666666666666665e-09},
    {18, "erg/s",                    1e-07},
    {18, "ft-lbf/h",                 0.0003766160967587223},
    {18, "ft-lbf/min",               0.02259696580552334},
    {18, "ft-lbf/s",                 1.3558179483314003},
    {18, "hp (horsepower)",          745.6998715822702},
    {18, "hp (boiler hp)",           9809.5},
    {18, "J/h",                      0.0002777777777777778},
    {18, "J/min",                    0.016666666666666666},
    {18, "J/s",                      1.0},
    {18, "kcal/h",                   1.1622222222222223},
    {18, "kcal/min",                 69.73333333333333},
    {18, "kcal/s",                   4184.0},
    {18, "kW (kiloWatt)",            1000.0},
    {18, "tons of refrig.",          3516.8528420666667},
    {18, "W (Watt)",                 1.0},
    // 19 "Pressure or Stress"
    {19, "atmosphere",               101325.0},
    {19, "bar",                      100000.0},
    {19, "cm Hg (0 C)",              1333.224},
    {19, "cm water (4 C)",           98.06649999999999},
    {19, "dyne/cm^2",                0.1},
    {19, "ft Hg (32 F)",             40636.668000000005},
    {19, "ft Hg (60 F)",             40522.2},
    {19, "ft water (39.2 F)",        2988.984},
    {19, "ft water (60 F)",          2986.08},
    {19, "GPa",                      1000000000.0},
    {19, "inch Hg (32 F)",           3386.389},
    {19, "inch Hg (60 F)",           3376.85},
    {19, "inch water (39.2 F)",      249.082},
    {19, "inch water (60 F)",        248.84},
    {19, "kgf/cm^2",                 98066.5},
    {19, "kgf/m^2",                  9.80665},
    {19, "kgf/mm^2",                 9806650.0},
    {19, "kPa ",                     1000.0},
    {19, "ksi (1000 psi)",           6894757.293168361},
    {19, "lbf/ft^2",                 47.88025898033584},
    {19, "mbar (millibar)",          100.0},
    {19, "mm Hg (0 C)",              133.3224},
    {19, "mm water (4 C)",           9.80665},
    {19, "MPa ",                     1000000.0},
    {19, "Pa (Pascal)",              1.0},
    {19, "psi (lbf/in^2)",           6894.757293168361},
    {19, "torr",                     133.3224},
    // 20 "Specific Heat"
    {20, "BTU/(lbm-F)",              4.1868},
    {20, "cal/(g-C)",                4.184},
    {20, "cal/(kg-C)",               0.004184},
    {20, "kcal/(g-C)",               4184.0},
    {20, "kcal/(kg-C)",              4.184},
    {20, "kJ/(kg-K)",                1.0},
    {20, "J/(kg-K)",                 0.001},
    {20, "J/(g-K)",                  1.0},
    // 21 "Stress Intensity "
    {21, "kPa-m^(0.5)",              1000.0},
    {21, "ksi-in^(0.5)",             6894757.293168361, times_root_of_0254},
    {21, "MPa-m^(0.5)",              1000000.0},
    {21, "psi-in^(0.5)",             6894.757293168361, times_root_of_0254},
    {21, "Pa-m^(0.5)",               1.0},
    // 22 "Temperature"
    {22, "Centigrade (C)",           1.0},
    {22, "Fahrenheit (F)",           0.5555555555555556},
    {22, "Kelvin (K)",               1.0},
    {22, "Rankine (R)",              0.5555555555555556},
    // 23 "Thermal Conductance"
    {23, "BTU/(ft^2-h-F)",           5.678263341113488},
    {23, "BTU/(ft^2-s-F)",           20441.748028008555},
    {23, "cal/(cm^2-h-C)",           11.622222222222222},
    {23, "cal/(cm^2-s-C)",           41840.0},
    {23, "W/(m^2-K)",                1.0},
    // 24 "Thermal Conductivity"
    {24, "BTU-in/(ft^2-h-F)",        0.14422788886428256},
    {24, "BTU-in/(ft^2-s-F)",        519.2203999114172},
    {24, "BTU/(ft-h-F)",             1.7307346663713912},
    {24, "BTU/(ft-s-F)",             6230.644798937008},
    {24, "cal/(cm-h-C)",             0.11622222222222223},
    {24, "cal/(cm-s-C)",             418.40000000000003},
    {24, "W/(m-K)",                  1.0},
    // 25 "Time"
    {25, "d (day) ",                 86400.0},
    {25, "day (sidereal)",           86164.0905},  // 23 h 56 min 4.0905 s
    {25, "h (hour)",                 3600.0},
    {25, "hour (sidereal)",          3590.1704375},  // a sidereal day / 24
    {25, "microsecond",              1e-06},
    {25, "min (minutes)",            60.0},
    {25, "minutes (sidereal)",       59.83617395833334},  // a sidereal hour / 60
    {25, "ms (milisecond)",          0.001},
    {25, "nanosecond",               1e-09},
    {25, "s (Seconds)",              1.0},
    {25, "seconds (sidereal)",       0.9972695659722223},  // a sidereal minute / 60
    {25, "Week ",                    604800.0},
    {25, "year (365 days) ",         31536000.0},
    {25, "year (sidereal) ",         31558149.504},
    // 26 "Torque or Moment"
    {26, "dyne-mm",                  1e-08},
    {26, "dyne-cm",                  1.0000000000000001e-07},
    {26, "kip-ft",                   1355.8179483314004},
    {26, "kip-in",                   112.98482902761668},
    {26, "lbf-ft",                   1.3558179483314003},
    {26, "lbf-in",                   0.11298482902761668},
    {26, "ozf-ft (avdp.)",           0.08473862177071252},
    {26, "ozf-in (avdp.)",           0.007061551814226043},
    {26, "N-cm",                     0.01},
    {26, "N-m",                      1.0},
    {26, "N-mm",                     0.001},
    // 27 "Velocity or Speed"
    {27, "cm/h",                     2.777777777777778e-06},
    {27, "cm/min",                   0.00016666666666666666},
    {27, "cm/s",                     0.01},
    {27, "ft/h ",                    8.466666666666667e-05},
    {27, "ft/min ",                  0.00508},
    {27, "ft/s ",                    0.3048},
    {27, "in/h ",                    7.055555555555555e-06},
    {27, "in/min ",                  0.00042333333333333334},
    {27, "in/s ",                    0.0254},
    {27, "km/h",                     0.2777777777777778},
    {27, "km/min",                   16.666666666666668},
    {27, "km/s",                     1000.0},
    {27, "knots (naut. mi/h)",       0.5144444444444445},
    {27, "m/h",                      0.0002777777777777778},
    {27, "m/min",                    0.016666666666666666},
    {27, "m/s (Meters/Seconds)",     1.0},
    {27, "miles/h ",                 0.44704},
    {27, "miles/min",                26.822400000000002},
    {27, "miles/s ",                 1609.344},
    {27, "mm/h",                     2.7777777777777776e-07},
    {27, "mm/min",                   1.6666666666666667e-05},
    {27, "mm/s",                     0.001},
    // 28 "Viscosity, Dynamic"
    {28, "centipoise ",              0.001},
    {28, "lbf-h/in^2",               24821126.2554061},
    {28, "lbf-s/ft^2",               47.88025898033584},
    {28, "lbf-s/in^2",               6894.757293168361},
    {28, "lbm/(ft-s)",               1.4881639435695537},
    {28, "lbm/(ft-h)",               0.0004133788732137649},
    {28, "Pa-s (Pascal-second)",     1.0},
    {28, "poise ",                   0.1},
    {28, "slug/(ft-s)",              47.88025898033584},
    // 29 "Viscosity, Kinematic"
    {29, "centistokes",              1e-06},
    {29, "ft^2/s",                   0.09290304},
    {29, "in^2/s",                   0.00064516},
    {29, "m^2/s",                    1.0},
    {29, "stokes ",                  0.0001},
    // 30 "Volume"
    {30, "acre-ft (US Survey ft)",   1233.4892384681486},
    {30, "acre-in (US Survey ft)",   102.79076987234572},
    {30, "barrel (42 US gal)",       0.15898729492799998},
    {30, "bushel (US dry)",          0.03523907016688},
    {30, "cm^3 (cubic cm)",          1e-06},
    {30, "cord (128 ft^3)",          3.6245563637760005},
    {30, "cup (US liquid)",          0.00023658823649999998},
    {30, "fl oz (US fluid oz)",      2.9573529562499998e-05},
    {30, "ft^3 (cubic feet)",        0.028316846592000004},
    {30, "gallon (US dry)",          0.00440488377086},
    {30, "gallon (US liquid)",       0.0037854117839999997},
    {30, "gallon (UK & Can.)",       0.00454609},
    {30, "in^3 (cubic inch)",        1.6387064e-05},
    {30, "liter",                    0.001},
    {30, "m^3 (cubic meter)",        1.0},
    {30, "mi^3 (cubic mile)",        4168181825.4405804},
    {30, "ml (milliliter)",          1e-06},
    {30, "mm^3 (cubic mm)",          1e-09},
    {30, "peck (US dry)",            0.00880976754172},
    {30, "pint (US liquid)",         0.00047317647299999996},
    {30, "pint (US dry)",            0.0005506104713575},
    {30, "quart (US liquid)",        0.0009463529459999999},
    {30, "quart (US dry)",           0.001101220942715},
    {30, "tablespoon",               1.4786764781249999e-05},
    {30, "teaspoon",                 4.92892159375e-06},
    {30, "yd^3 (cubic yard)",        0.7645548579840002},
    // 31 "Volume Flow Rate"
    {31, "acre-ft/h (US Survey ft)", 0.34263589957448576},
    {31, "acre-ft/min (US Survey)",  20.558153974469143},
    {31, "barrel/h (42 gal)",        4.416313748e-05},
    {31, "barrel/min (42 gal)",      0.0026497882488},
    {31, "cm^3/h",                   2.7777777777777777e-10},
    {31, "cm^3/min",                 1.6666666666666667e-08},
    {31, "cm^3/s",                   1e-06},
    {31, "ft^3/h",                   7.86579072e-06},
    {31, "ft^3/min",                 0.0004719474432000001},
    {31, "ft^3/s",                   0.028316846592000004},
    {31, "gallon/h (US liq.)",       1.0515032733333332e-06},
    {31, "gallon/min (US liq.)",     6.309019639999999e-05},
    {31, "gallon/s (US liq.)",       0.0037854117839999997},
    {31, "in^3/h",                   4.551962222222222e-09},
    {31, "in^3/min",                 2.7311773333333333e-07},
    {31, "in^3/s",                   1.6387064e-05},
    {31, "liter/h",                  2.7777777777777776e-07},
    {31, "liter/min",                1.6666666666666667e-05},
    {31, "liter/s",                  0.001},
    {31, "m^3/h",                    0.0002777777777777778},
    {31, "m^3/min",                  0.016666666666666666},
    {31, "m^3/s",                    1.0},
    {31, "mm^3/h",                   2.777777777777778e-13},
    {31, "mm^3/min",                 1.6666666666666667e-11},
    {31, "mm^3/s",                   1e-09},
    {31, "quart/h (US liq.)",        2.628758183333333e-07},
    {31, "quart/min (US liq.)",      1.5772549099999997e-05},
    {31, "quart/s (US liq.)",        0.0009463529459999999},
    {31, "yd^3/h",                   0.00021237634944000006},
    {31, "yd^3/min",                 0.012742580966400003},
    {31, "yd^3/s",                   0.7645548579840002},
};
// clang-format on

// Rows grouped by category in index order, every category with 1 to 40 units, its starting
// unit among them, and every name within its field.
constexpr bool rows_fit_the_catalog() {
    // The walk assumes category 0 before it has seen a row. A table whose first row belonged to
    // category 1 would still fail: the step from 0 to 1 looks like a proper one, but category 0
    // then has no units and is not complete.
    int category = 0;
    // Counts the rows seen so far in the current category. After a row has been counted, this is
    // also the index the next unit of that category would get, which is why it can be compared
    // directly with initial_unit.
    int units_in_category = 0;
    // Captures by reference, so each call sees the two counters as they stand at that moment. It
    // has to be called while they still describe the finished category: before both are changed
    // when a new category begins, and once more after the loop for the last one.
    auto category_complete = [&] {
        // The count is tested first, so an empty category fails whatever its initial_unit is.
        // Otherwise the starting index has to lie below the count. "Stress Intensity " starts on 4
        // and has 5 units, so 4 < 5 holds, and deleting any one of its rows would stop the build.
        // The test compares positions, not names: a row inserted ahead of a starting unit pushes
        // that unit up by one, and initial_unit must be raised by hand. In the present table every
        // starting unit has factor 1.0.
        return units_in_category > 0 && category_rows[category].initial_unit < units_in_category;
    };
    // A single pass is enough because the rows of one category have to be adjacent. The only state
    // carried from row to row is the pair of counters, and the first broken rule ends the walk.
    for (const UnitRow& row : unit_rows) {
        // A different number marks the border between two categories. This is the only place in
        // the loop where a finished category can be judged, since its total is not known until the
        // next one starts.
        if (row.category != category) {
            // Only a step of exactly one is accepted. Going from 4 to 6 would leave category 5
            // without units, and going from 6 back to 5 would mean that the rows of 5 are split;
            // both are refused. The step is tested before the finished category, so a bad step
            // returns without calling the lambda. At the first border, from "None" to "cm/s^2",
            // category is 0 with one unit and a starting index of 0, so 0 < 1 lets the walk go on.
            if (row.category != category + 1 || !category_complete()) {
                return false;
            }
            // Moves on only after the test above, because category_complete looks up
            // category_rows[category]. Changing the number earlier would compare the old
            // category's unit count with the new category's starting index.
            category = row.category;
            // Starts from 0 and not 1, because the row that opened the category has not been
            // counted yet; the increment below counts it like any other row.
            units_in_category = 0;
        }
        // Counting comes before the limit test, so the number compared there includes the current
        // row. It also means that the counter is at least 1 whenever a later border or the end of
        // the table is reached.
        ++units_in_category;
        // A fortieth unit passes and a forty-first gives 41 > 40 and fails, matching the 40 slots
        // of a category. AddUnit stores nothing beyond them, so an excess unit would be missing
        // from the catalog at run time instead of stopping the build. The name test uses >=
        // because the field also needs its terminator: 31 characters fit in 32, while 32 would be
        // cut by copy_name. Trailing spaces count as well. The longest name now, "acre-ft/h (US
        // Survey ft)", has 24 characters, and the fullest categories have 31 units.
        if (units_in_category > units_per_category ||
            std::string_view(row.name).size() >= unit_name_capacity) {
            return false;
        }
    }
    // The last category has no border after it, so it is judged here. The number test also catches
    // rows that stop too early or run one category too far: with 32 categories the walk must end
    // on 31, since 31 + 1 == 32. It stands first so that a final category of 32 is refused before
    // the lambda would read past the end of category_rows. std::ssize gives a signed count, which
    // keeps the comparison with an int free of signed and unsigned mixing.
    return category + 1 == std::ssize(category_rows) && category_complete();
}

// Separate from the row walk because category names have a smaller field, 28 characters against 32
// for units. Without this test a longer name would still compile and copy_name would shorten it,
// so the window and any comparison by name would see the cut text. ConvertUnits depends on such a
// comparison to recognize "Temperature".
constexpr bool categories_fit_the_catalog() {
    for (const CategoryRow& row : category_rows) {
        // As with unit names, a length equal to the capacity is already too long, because one
        // character is kept for the terminator: 27 passes and 28 fails. The longest names at
        // present, such as "Thermal Conductivity", have 20 characters. std::string_view measures a
        // literal up to its terminator and can do so in a constant expression, unlike a plain
        // strlen call in standard C++.
        if (std::string_view(row.name).size() >= category_name_capacity) {
            return false;
        }
    }
    return true;
}

// Pins the number of categories, so that adding or dropping one is a deliberate change here too.
// BuildUnitCatalog uses the position in this table as an index into the catalog's 35 slots without
// testing it, so the count must never pass 35. A new category belongs at the end: one placed in
// the middle would renumber those after it, along with the category numbers in their unit rows and
// any stored index.
static_assert(std::size(category_rows) == 32);
// Catches what the walk cannot see. Losing one row from the middle of a large category, or pasting
// one twice, leaves the numbering unbroken and the starting index in range, yet shifts the units
// after it. The total then becomes 423 or 425 and the build stops. Two opposite slips would cancel
// out, and so would two rows changing places, so the order itself still has to be compared by eye.
static_assert(std::size(unit_rows) == 424);
// Runs the whole walk in the compiler, at no cost when the program starts. The build stops if the
// function returns false, and also if the walk would read outside category_rows, because such an
// access is not allowed in a constant expression. Both tables have to stay constexpr for this to
// work, which is why a factor may use PI and arithmetic, but the square root for stress intensity
// is left to stored_factor at run time.
static_assert(rows_fit_the_catalog());
// Together with the assertion above, this means that copy_name shortens no name coming from these
// tables. Its cutting matters only for names passed to AddUnit from elsewhere.
static_assert(categories_fit_the_catalog());

}  // namespace

// The array turns into a span that carries its length, so callers need no separate count and
// cannot get one that disagrees with the table. Nothing is copied. The arrays and the literals
// they point to last as long as the program, so the view may be kept, and its elements are const.
// Being constant-initialized, the table can also be read during the start-up of other globals.
std::span<const CategoryRow> catalog_categories() {
    return category_rows;
}

// Gives all units as one flat sequence. A caller that needs a unit's index within its category has
// to count rows from the category's first one, as BuildUnitCatalog does through unitCount.
// Position 3 of this span, for example, is "g (standard gravity)", which is unit 2 of category 1,
// because "None" takes position 0.
std::span<const UnitRow> catalog_units() {
    return unit_rows;
}

}  // namespace numora
