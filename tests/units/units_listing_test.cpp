// SPDX-License-Identifier: MIT
// numora-cli's `units` lists the catalog, as lines and with --json as one object; both are held
// here against the one independent statement of it, tests/units/expected_catalog.cpp.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "core/process_state.h"
#include "tests/units/expected_catalog.h"
#include "units/unit_catalog.h"

namespace numora {
namespace {

using testing::expected_categories;
using testing::expected_units;

// What `numora-cli units` with the arguments writes on standard output.
std::string listing(const char* arguments) {
    // NUMORA_CLI must be a string literal, since it is joined to " units" at compile time. The
    // arguments are appended as they stand, so they need their own leading space, as in " --json".
    const std::string command = std::string(NUMORA_CLI " units") + arguments;
    FILE* output = ::popen(command.c_str(), "r");
    if (output == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return {};
    }
    std::string text;
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, output)) > 0;) {
        // fread adds no terminating null, so the length has to be passed along.
        text.append(chunk, n);
    }
    // The output has been read to its end by now, so the command is not left blocked on a full
    // pipe. A nonzero status fails the test, but the text is still returned for the later checks.
    EXPECT_EQ(::pclose(output), 0) << command;
    return text;
}

std::vector<std::string> listed_lines() {
    std::vector<std::string> lines;
    std::istringstream in(listing(""));
    // getline drops the line ends, and a final newline adds no empty line, so the size of the
    // result is the number of units listed.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> fields_of(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Empty fields are kept, so a line with four tabs always gives five fields. Spaces are left
    // alone because some names end in one.
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
        fields.push_back(line.substr(start, tab - start));
    }
    // The last field has no tab after it and is added here; a line without tabs becomes a single
    // field.
    fields.push_back(line.substr(start));
    return fields;
}

double parse(const std::string& text) {
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(result.ec == std::errc() && result.ptr == text.data() + text.size()) << text;
    return value;
}

// Category, its name, unit, its name and the factor with enough digits to give its bits back.
TEST(UnitsListing, ListsEveryUnitOfTheCatalogWithItsExactFactor) {
    // The command runs as a separate process with its own catalog; this one is built for the
    // comparison with unit_factor.
    reset_process_state();
    BuildUnitCatalog();
    const std::vector<std::string> lines = listed_lines();
    // The loop uses the same index for both lists, so unequal sizes must stop the test here.
    ASSERT_EQ(lines.size(), expected_units().size());
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const auto& expected = expected_units()[k];
        SCOPED_TRACE(lines[k]);
        const std::vector<std::string> fields = fields_of(lines[k]);
        ASSERT_EQ(fields.size(), 5u);
        EXPECT_EQ(fields[0], std::to_string(expected.category));
        EXPECT_EQ(fields[1], expected_categories()[expected.category].name);
        EXPECT_EQ(fields[2], std::to_string(expected.index));
        EXPECT_EQ(fields[3], expected.name);
        const double factor = parse(fields[4]);
        // Exact equality shows that the printed digits are enough to restore the double.
        EXPECT_EQ(factor, unit_factor(expected.category, expected.index));
        if (expected.factor[0] != '\0') {
            EXPECT_EQ(factor, parse(expected.factor));
        }
    }
}

// {"status":"ok","categories":[{"index":C,"name":"...","units":[{"index":U,"name":"...",
// "factor":F},...]},...]}, each factor giving back the catalog's bits.
TEST(UnitsListing, TheJsonObjectHoldsTheSameCatalog) {
    reset_process_state();
    BuildUnitCatalog();
    const std::string json = listing(" --json");
    std::string expected = "{\"status\":\"ok\",\"categories\":[";
    std::size_t at = 0;
    // No category has this number, so the first unit opens one.
    int category = -1;
    for (const auto& unit : expected_units()) {
        if (unit.category != category) {
            // Closes the previous category's units and object before the next one opens; the first
            // has nothing to close. This needs the expected units to be grouped by category.
            expected += category < 0 ? "" : "]},";
            category = unit.category;
            expected += "{\"index\":" + std::to_string(category) + ",\"name\":\"" +
                        expected_categories()[category].name + "\",\"units\":[";
        } else {
            expected += ",";
        }
        const std::string object = "{\"index\":" + std::to_string(unit.index) + ",\"name\":\"" +
                                   unit.name + "\",\"factor\":";
        // The factor as the listing writes it, which must give back the catalog's value.
        at = json.find(object, at);
        ASSERT_NE(at, std::string::npos) << unit.name;
        // Moving past each match keeps the search going forward, so a unit with the same index and
        // name in a later category is not confused with an earlier one.
        at += object.size();
        const std::string factor = json.substr(at, json.find('}', at) - at);
        EXPECT_EQ(parse(factor), unit_factor(unit.category, unit.index)) << unit.name;
        // The factor is copied from the listing, so its spelling is left open while its value has
        // been checked above.
        expected += object + factor + "}";
    }
    expected += "]}]}\n";
    // Comparing the whole text also catches extra, missing or reordered parts that the searches
    // would skip over.
    EXPECT_EQ(json, expected);
}

}  // namespace
}  // namespace numora
