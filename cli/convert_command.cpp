// SPDX-License-Identifier: MIT
#include <cstdio>
#include <string>

#include "cli/catalog_name_match.h"
#include "cli/commands.h"
#include "cli/engine_error_output.h"
#include "cli/json_output.h"
#include "engine/answer_evaluation.h"
#include "engine/answer_format.h"
#include "engine/engine_state.h"
#include "units/unit_catalog.h"

namespace numora::cli {
namespace {

// What was not found or not told apart, and the names to choose from: an ambiguous name's
// candidates, or every name when none fitted.
template <typename NameOf>
void report_choices(const std::string& subject, const NameMatch& match, int count, NameOf name_of) {
    const bool ambiguous = !match.candidates.empty();
    std::fprintf(stderr, "numora-cli convert: %s is %s; choose an index or a name:\n",
                 subject.c_str(), ambiguous ? "ambiguous" : "unknown");
    for (int index = 0; index < count; ++index) {
        bool listed = !ambiguous;
        for (const int candidate : match.candidates) {
            listed = listed || candidate == index;
        }
        if (listed) {
            std::fprintf(stderr, "  %2d  %s\n", index, name_of(index));
        }
    }
}

// The index that an argument names, or -1 after reporting the choices.
int resolve_unit(int category, const char* argument) {
    const NameMatch match = match_unit(category, argument);
    if (match.index < 0) {
        report_choices(
            "unit '" + std::string(argument) + "' of \"" + category_name(category) + "\"", match,
            unit_count(category), [category](int unit) { return unit_name(category, unit); });
    }
    return match.index;
}

// Evaluates the value as the main window's "=" does, in degrees. Returns 0, 1 after an engine
// error has been printed, or 2 when there was nothing to evaluate.
int evaluate_value(const CommandLine& line, double& value) {
    const Answer answer = evaluate_answer(line.operands[3], TrigMode::degrees);
    if (answer.status == AnswerStatus::error) {
        print_engine_error(line.common.json);
        return exit_failure;
    }
    if (answer.status == AnswerStatus::nothing) {
        return usage_error(*line.command, "VALUE holds nothing to evaluate");
    }
    value = answer.value.re;  // the main window converts the real part
    return exit_ok;
}

// With json the names that the arguments chose come along, as units lists them.
void print_value(double value, int category, int from, int to, bool json) {
    if (json) {
        std::printf("{\"status\":\"ok\",\"value\":%s,\"category\":%s,\"from\":%s,\"to\":%s}\n",
                    json_number(value).c_str(), json_string(category_name(category)).c_str(),
                    json_string(unit_name(category, from)).c_str(),
                    json_string(unit_name(category, to)).c_str());
        return;
    }
    char text[formatted_number_capacity];
    format_number(value, AnswerFormat{}, true, text);
    std::printf("%s\n", text);
}

}  // namespace

int run_convert(const CommandLine& line) {
    BuildUnitCatalog();
    const char* category_argument = line.operands[0];
    const NameMatch category = match_category(category_argument);
    if (category.index < 0) {
        report_choices("category '" + std::string(category_argument) + "'", category,
                       category_count(), category_name);
        return exit_usage;
    }
    const int from = resolve_unit(category.index, line.operands[1]);
    if (from < 0) {
        return exit_usage;
    }
    const int to = resolve_unit(category.index, line.operands[2]);
    if (to < 0) {
        return exit_usage;
    }
    double value = 0.0;
    if (const int status = evaluate_value(line, value); status != exit_ok) {
        return status;
    }
    print_value(ConvertUnits(category.index, from, to, value), category.index, from, to,
                line.common.json);
    return exit_ok;
}

}  // namespace numora::cli
