#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/common_options.h"
#include "cli/engine_error_output.h"
#include "cli/input_lines.h"
#include "cli/json_output.h"
#include "cli/standard_output.h"
#include "engine/answer_evaluation.h"
#include "storage/input_file.h"

namespace numora::cli {
namespace {

constexpr char eval_usage[] =
    "usage: numora-cli eval [--degrees | --radians] [--precision N] [--e-format] [--json] "
    "[-e EXPR]...\n";

std::string answer_text(const Answer& answer, const AnswerFormat& format) {
    char text[2 * formatted_number_capacity];
    format_answer(answer, format, text);
    return text;
}

void print_text(const Answer& answer, const AnswerFormat& format) {
    switch (answer.status) {
        case AnswerStatus::value:
            std::printf("%s\n", answer_text(answer, format).c_str());
            break;
        case AnswerStatus::nothing:
            std::putchar('\n');
            break;
        case AnswerStatus::error:
            print_engine_error(false);
            break;
    }
}

void print_json(const Answer& answer, const AnswerFormat& format) {
    std::string out;
    switch (answer.status) {
        case AnswerStatus::value:
            out = "{\"status\":\"ok\",\"re\":" + json_number(answer.value.re) +
                  ",\"im\":" + json_number(answer.value.im) +
                  ",\"complex\":" + (answer.complex ? "true" : "false") +
                  ",\"text\":" + json_string(answer_text(answer, format)) + "}";
            break;
        case AnswerStatus::nothing:
            out = "{\"status\":\"empty\"}";
            break;
        case AnswerStatus::error:
            print_engine_error(true);
            return;
    }
    std::printf("%s\n", out.c_str());
}

// Evaluates one line and prints its answer; returns false when the line failed. A complex
// answer leaves the preferences in radians for the lines after it, as in the main window.
bool evaluate_and_print(std::string_view line, bool json, Preferences& preferences) {
    const Answer answer = evaluate_answer(line, preferences.trig_mode);
    preferences.trig_mode = answer.trig_mode;
    json ? print_json(answer, preferences.answer_format)
         : print_text(answer, preferences.answer_format);
    flush_standard_output();
    return answer.status != AnswerStatus::error;
}

}  // namespace

int run_eval(int argc, char** argv) {
    CommonOptions options;
    std::vector<std::string> expressions;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-e" && i + 1 < argc) {
            expressions.emplace_back(argv[++i]);
            continue;
        }
        switch (parse_common_option(argc, argv, i, options)) {
            case OptionMatch::matched:
                continue;
            case OptionMatch::invalid:
                std::fputs(eval_usage, stderr);
                return exit_usage;
            case OptionMatch::not_common:
                std::fprintf(stderr, "numora-cli eval: unknown argument '%s'\n%s", argv[i],
                             eval_usage);
                return exit_usage;
        }
    }
    Preferences preferences = preferences_from(options);

    bool all_succeeded = true;
    if (!expressions.empty()) {
        for (const std::string& expression : expressions) {
            all_succeeded &= evaluate_and_print(expression, options.json, preferences);
        }
        return all_succeeded ? exit_ok : exit_failure;
    }

    const bool interactive = isatty(STDIN_FILENO) == 1;
    InputFile standard_input;
    standard_input.read_from(STDIN_FILENO);
    InputLines lines(standard_input);
    std::string_view line;
    for (;;) {
        if (interactive) {
            std::fputs("numora> ", stdout);
            flush_standard_output();
        }
        if (!lines.next(line)) {
            break;
        }
        all_succeeded &= evaluate_and_print(line, options.json, preferences);
    }
    if (interactive) {
        std::putchar('\n');
    }
    if (lines.error_number() != 0) {
        std::fprintf(stderr, "numora-cli eval: cannot read standard input: %s\n",
                     std::strerror(lines.error_number()));
        return exit_failure;
    }
    return all_succeeded ? exit_ok : exit_failure;
}

}  // namespace numora::cli
