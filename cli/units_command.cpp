// SPDX-License-Identifier: MIT
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/json_output.h"
#include "units/unit_catalog.h"

namespace numora::cli {
namespace {

// {"status":"ok","categories":[{"index":C,"name":"...","units":[{"index":U,"name":"...",
// "factor":F},...]},...]}, the names as the catalog holds them.
void print_json() {
    std::string out = "{\"status\":\"ok\",\"categories\":[";
    for (int category = 0; category < category_count(); ++category) {
        // The comma goes before every object but the first, so the list needs no trimming at its
        // end.
        out += category == 0 ? "{" : ",{";
        out += "\"index\":" + std::to_string(category) +
               ",\"name\":" + json_string(category_name(category)) + ",\"units\":[";
        for (int unit = 0; unit < unit_count(category); ++unit) {
            out += unit == 0 ? "{" : ",{";
            out += "\"index\":" + std::to_string(unit) +
                   ",\"name\":" + json_string(unit_name(category, unit)) +
                   ",\"factor\":" + json_number(unit_factor(category, unit)) + "}";
        }
        out += "]}";
    }
    // The names pass through %s as data, so a percent sign in one is not read as a conversion.
    std::printf("%s]}\n", out.c_str());
}

}  // namespace

int run_units(const CommandLine& line) {
    // The catalog must be built before either form of output, since both take their counts and
    // names from it.
    BuildUnitCatalog();
    if (line.common.json) {
        print_json();
        return exit_ok;
    }
    for (int category = 0; category < category_count(); ++category) {
        for (int unit = 0; unit < unit_count(category); ++unit) {
            // The factor is written by json_number here too, so both forms show the same digits. A
            // category without units gives no line here, but an empty units list in JSON.
            const std::string factor = json_number(unit_factor(category, unit));
            std::printf("%d\t%s\t%d\t%s\t%s\n", category, category_name(category), unit,
                        unit_name(category, unit), factor.c_str());
        }
    }
    return exit_ok;
}

}  // namespace numora::cli
