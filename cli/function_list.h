// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

namespace numora::cli {

// A function of the expression language, as its list and the completion show it.
struct FunctionEntry {
    const char* name;            // lower case, as typed before its '('
    const char* argument_names;  // "pv, r, n"
    const char* description;     // one line
    bool iteration;              // integ, slope, root, rootc: f is an expression in @x
};

// Every function in alphabetical order: the rows of the engine's table of built-in functions and
// the four iteration functions.
[[nodiscard]] const std::vector<FunctionEntry>& function_list();

}  // namespace numora::cli
