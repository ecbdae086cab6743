// SPDX-License-Identifier: MIT
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "cli/function_list.h"
#include "cli/json_output.h"

namespace numora::cli {
namespace {

// Prints the function list as one JSON object or as a table of two columns. The JSON is gathered
// in a string and printed at once, while the table takes two passes, one to find the widest call
// and one to print.
std::string call_of(const FunctionEntry& function) {
    return std::string(function.name) + "(" + function.argument_names + ")";
}

// The argument names as a JSON list: "pv, r, n" becomes ["pv","r","n"].
std::string json_arguments(std::string_view names) {
    std::string out = "[";
    // For "pv, r, n" start is 0, 4 and 7, with commas found at 2 and 5 and none after that.
    for (std::size_t start = 0;;) {
        const std::size_t comma = names.find(", ", start);
        // For the last name comma is npos, and the huge count that results is clamped by substr to
        // the end of the text. Empty names give one empty string, not an empty list.
        out += json_string(names.substr(start, comma - start));
        if (comma == std::string_view::npos) {
            break;
        }
        out += ',';
        start = comma + 2;
    }
    return out + "]";
}

}  // namespace

int run_functions(const CommandLine& line) {
    const std::vector<FunctionEntry>& functions = function_list();
    if (line.common.json) {
        std::string out = "{\"status\":\"ok\",\"functions\":[";
        for (const FunctionEntry& function : functions) {
            // Comparing addresses finds the first entry, which takes no comma before it; this
            // needs the loop variable to be a reference.
            out += &function == &functions.front() ? "{" : ",{";
            out += "\"name\":" + json_string(function.name) +
                   ",\"arguments\":" + json_arguments(function.argument_names) +
                   ",\"description\":" + json_string(function.description) +
                   ",\"iteration\":" + (function.iteration ? "true" : "false") + "}";
        }
        std::printf("%s]}\n", out.c_str());
        return exit_ok;
    }
    std::size_t width = 0;
    for (const FunctionEntry& function : functions) {
        width = std::max(width, call_of(function).size());
    }
    for (const FunctionEntry& function : functions) {
        // The * takes its width as an int, hence the cast; the minus sign pads on the right, so
        // the descriptions line up.
        std::printf("%-*s  %s\n", static_cast<int>(width), call_of(function).c_str(),
                    function.description);
    }
    return exit_ok;
}

}  // namespace numora::cli
