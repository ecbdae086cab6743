#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "cli/engine_error_output.h"
#include "cli/json_output.h"
#include "engine/answer_evaluation.h"
#include "engine/answer_format.h"
#include "engine/engine_state.h"
#include "units/unit_catalog.h"

namespace numora::cli {
namespace {

constexpr char convert_usage[] = "usage: numora-cli convert [--json] CATEGORY FROM TO VALUE\n";
constexpr int not_found = -1;
constexpr int ambiguous = -2;

struct ConvertRequest {
    bool json = false;
    const char* category = nullptr;
    const char* from = nullptr;
    const char* to = nullptr;
    const char* value = nullptr;
};

bool parse_arguments(int argc, char** argv, ConvertRequest& request) {
    const char** positional[] = {&request.category, &request.from, &request.to, &request.value};
    int count = 0;
    for (int index = 0; index < argc; ++index) {
        if (std::strcmp(argv[index], "--json") == 0) {
            request.json = true;
        } else if (count < 4) {
            *positional[count++] = argv[index];
        } else {
            return false;
        }
    }
    return count == 4;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool same_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t index = 0; index < a.size(); ++index) {
        char x = a[index];
        char y = b[index];
        x = (x >= 'A' && x <= 'Z') ? static_cast<char>(x - 'A' + 'a') : x;
        y = (y >= 'A' && y <= 'Z') ? static_cast<char>(y - 'A' + 'a') : y;
        if (x != y) {
            return false;
        }
    }
    return true;
}

// An index in 0..count-1, or a name: an exact match wins (blanks around either side ignored),
// else the one name equal without regard to case. "mJ" and "MJ" differ only in case, so "mj"
// is ambiguous rather than silently the first of them.
template <typename NameOf>
int resolve(const char* argument, int count, NameOf name_of) {
    const std::string_view wanted = trimmed(argument);
    int index = 0;
    const auto [end, error] = std::from_chars(wanted.data(), wanted.data() + wanted.size(), index);
    if (!wanted.empty() && error == std::errc() && end == wanted.data() + wanted.size()) {
        return (index >= 0 && index < count) ? index : not_found;
    }
    int match = not_found;
    for (int candidate = 0; candidate < count; ++candidate) {
        const std::string_view name = trimmed(name_of(candidate));
        if (name == wanted) {
            return candidate;
        }
        if (same_ignoring_case(name, wanted)) {
            match = (match == not_found) ? candidate : ambiguous;
        }
    }
    return match;
}

template <typename NameOf>
void report_choices(const std::string& subject, int found, int count, NameOf name_of) {
    std::fprintf(stderr, "numora-cli convert: %s is %s; choose an index or a name:\n",
                 subject.c_str(), found == ambiguous ? "ambiguous" : "unknown");
    for (int index = 0; index < count; ++index) {
        std::fprintf(stderr, "  %2d  %s\n", index, name_of(index));
    }
}

// Evaluates the value as the main window's "=" does, in degrees. Returns 0, 1 after an engine
// error has been printed, or 2 when there was nothing to evaluate.
int evaluate_value(const ConvertRequest& request, double& value) {
    const Answer answer = evaluate_answer(request.value, TrigMode::degrees);
    if (answer.status == AnswerStatus::error) {
        print_engine_error(request.json);
        return exit_failure;
    }
    if (answer.status == AnswerStatus::nothing) {
        std::fprintf(stderr, "numora-cli convert: VALUE holds nothing to evaluate\n%s",
                     convert_usage);
        return exit_usage;
    }
    value = answer.value.re;  // the main window converts the real part
    return exit_ok;
}

void print_value(double value, bool json) {
    if (json) {
        std::printf("{\"status\":\"ok\",\"value\":%s}\n", json_number(value).c_str());
        return;
    }
    char text[formatted_number_capacity];
    format_number(value, AnswerFormat{}, true, text);
    std::printf("%s\n", text);
}

}  // namespace

int run_convert(int argc, char** argv) {
    ConvertRequest request;
    if (!parse_arguments(argc, argv, request)) {
        std::fputs(convert_usage, stderr);
        return exit_usage;
    }
    BuildUnitCatalog();
    const int category = resolve(request.category, category_count(), category_name);
    if (category < 0) {
        report_choices("category '" + std::string(request.category) + "'", category,
                       category_count(), category_name);
        return exit_usage;
    }
    auto unit_of = [category](int unit) { return unit_name(category, unit); };
    auto unit_subject = [category](const char* argument) {
        return "unit '" + std::string(argument) + "' of \"" + category_name(category) + "\"";
    };
    const int count = unit_count(category);
    const int from = resolve(request.from, count, unit_of);
    if (from < 0) {
        report_choices(unit_subject(request.from), from, count, unit_of);
        return exit_usage;
    }
    const int to = resolve(request.to, count, unit_of);
    if (to < 0) {
        report_choices(unit_subject(request.to), to, count, unit_of);
        return exit_usage;
    }
    double value = 0.0;
    if (const int status = evaluate_value(request, value); status != exit_ok) {
        return status;
    }
    print_value(ConvertUnits(category, from, to, value), request.json);
    return exit_ok;
}

}  // namespace numora::cli
