/*
 * Prints the unit catalog to standard output, one tab-separated line per unit: category index and
 * name, unit index and name, then the factor as JSON number text.
 */
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/json_output.h"
#include "units/unit_catalog.h"

namespace numora::cli {

int run_units(int argc, char**) {
    if (argc != 0) {
        std::fputs("usage: numora-cli units\n", stderr);
        return exit_usage;
    }
    // The catalog is empty in a fresh process, so it must be built before the loops ask for its
    // counts.
    BuildUnitCatalog();
    for (int category = 0; category < category_count(); ++category) {
        for (int unit = 0; unit < unit_count(category); ++unit) {
            const std::string factor = json_number(unit_factor(category, unit));
            std::printf("%d\t%s\t%d\t%s\t%s\n", category, category_name(category), unit,
                        unit_name(category, unit), factor.c_str());
        }
    }
    return exit_ok;
}

}  // namespace numora::cli
