// SPDX-License-Identifier: MIT
// Writes the page of handy formulas and information: its hand-written template with the unit
// catalog put in place of the line "<!-- unit catalog -->". The catalog comes from the program's
// own tables at build time, so the help cannot disagree with the conversions.
//
// usage: numora_unit_catalog_page TEMPLATE OUTPUT

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "units/unit_catalog.h"

namespace {

constexpr std::string_view marker = "<!-- unit catalog -->";
constexpr std::string_view temperature = "Temperature";

std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// 15 significant digits, as the answer box shows a number, whatever the locale.
std::string factor_text(double factor) {
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, factor, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}

// The first unit of the category whose factor is 1: the unit every factor is expressed in.
int base_unit(int category) {
    for (int unit = 0; unit < numora::unit_count(category); ++unit) {
        if (numora::unit_factor(category, unit) == 1.0) {
            return unit;
        }
    }
    return -1;
}

std::string anchor(int category) {
    return "units-" + std::to_string(category);
}

void write_category_index(std::ostream& out) {
    out << "<p>";
    for (int category = 0; category < numora::category_count(); ++category) {
        out << (category > 0 ? " &middot; " : "") << "<a href=\"#" << anchor(category) << "\">"
            << escaped(trimmed(numora::category_name(category))) << "</a>";
    }
    out << "</p>\n";
}

// Temperatures have offsets as well as sizes: they convert by formula, so there is no factor
// to show. "None" has its one unit and no conversion at all.
void write_unit_names(std::ostream& out, int category) {
    out << "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
           "<tr><th>Unit</th></tr>\n";
    for (int unit = 0; unit < numora::unit_count(category); ++unit) {
        out << "<tr><td>" << escaped(trimmed(numora::unit_name(category, unit))) << "</td></tr>\n";
    }
    out << "</table>\n";
}

void write_units(std::ostream& out, int category) {
    const int base = base_unit(category);
    const std::string base_name = base < 0 ? std::string("the base unit")
                                           : escaped(trimmed(numora::unit_name(category, base)));
    out << "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
           "<tr><th>Unit</th><th>One unit is, in "
        << base_name << "</th></tr>\n";
    for (int unit = 0; unit < numora::unit_count(category); ++unit) {
        out << "<tr><td>" << escaped(trimmed(numora::unit_name(category, unit))) << "</td><td>"
            << factor_text(numora::unit_factor(category, unit)) << "</td></tr>\n";
    }
    out << "</table>\n";
}

void write_catalog(std::ostream& out) {
    numora::BuildUnitCatalog();
    write_category_index(out);
    for (int category = 0; category < numora::category_count(); ++category) {
        const std::string name = trimmed(numora::category_name(category));
        const int units = numora::unit_count(category);
        out << "<h3><a name=\"" << anchor(category) << "\"></a>" << escaped(name) << " (" << units
            << (units == 1 ? " unit" : " units") << ")</h3>\n";
        if (category == 0) {
            out << "<p>No conversion: the units boxes are off.</p>\n";
        } else if (name == temperature) {
            out << "<p>Converted with offsets, not by factors: &deg;F = &deg;C&times;1.8 + 32,"
                   " K = &deg;C + 273.15 and &deg;R = &deg;F + 459.67.</p>\n";
            write_unit_names(out, category);
        } else {
            write_units(out, category);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: numora_unit_catalog_page TEMPLATE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream page;
    page << in.rdbuf();
    const std::string text = page.str();
    const auto at = text.find(marker);
    if (!in || at == std::string::npos) {
        std::cerr << argv[1] << ": no line " << marker << '\n';
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << text.substr(0, at);
    write_catalog(out);
    out << text.substr(at + marker.size());
    out.close();
    if (!out) {
        std::cerr << argv[2] << ": cannot write\n";
        return 1;
    }
    return 0;
}
