// SPDX-License-Identifier: MIT
#include "cli/function_list.h"

#include <algorithm>
#include <cstring>

#include "engine/builtin_function_table.h"

namespace numora::cli {
namespace {

// The iteration functions have no row of the engine's table: the evaluator handles them before
// it compiles. Their names are the lexer's.
constexpr FunctionEntry iteration_functions[] = {
    {"integ", "f, a, b", "integral of f, an expression in @x, from a to b; needs radians", true},
    {"slope", "f, x", "derivative of f, an expression in @x, at x; needs radians", true},
    {"root", "f, a, b", "first real root of f, an expression in @x, from a towards b", true},
    {"rootc", "f, z", "a root of f, an expression in @x, near the guess z (may be complex)", true},
};

std::vector<FunctionEntry> sorted_functions() {
    std::vector<FunctionEntry> list;
    for (const BuiltinFunction& function : builtin_functions) {
        list.push_back({function.name, function.argument_names, function.description, false});
    }
    list.insert(list.end(), std::begin(iteration_functions), std::end(iteration_functions));
    std::sort(list.begin(), list.end(), [](const FunctionEntry& a, const FunctionEntry& b) {
        return std::strcmp(a.name, b.name) < 0;
    });
    return list;
}

}  // namespace

const std::vector<FunctionEntry>& function_list() {
    static const std::vector<FunctionEntry> list = sorted_functions();
    return list;
}

}  // namespace numora::cli
