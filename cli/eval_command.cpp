// SPDX-License-Identifier: MIT
#include <unistd.h>

#include "cli/commands.h"
#include "cli/eval_answer_output.h"
#include "cli/input_lines.h"
#include "cli/interactive_eval.h"
#include "cli/system_input.h"
#include "storage/input_file.h"

namespace numora::cli {
namespace {

// Evaluates every line of FILE (standard input for nullptr or "-"). Returns exit_ok,
// exit_failure after a failed line or read, or exit_usage when FILE cannot be opened.
int evaluate_lines(const char* file, bool json, Preferences& preferences) {
    // Answers the expressions of the command line first, then the lines of a file, of standard
    // input or of an interactive session. One Preferences object is handed by reference through
    // all of them, so the trig mode carries over. A failed line does not stop the run; it only
    // shows in the exit status.
    InputFile input;
    if (!open_input("eval", file, input)) {
        return exit_usage;
    }
    InputLines lines(input);
    std::string_view line;
    bool all_succeeded = true;
    while (lines.next(line)) {
        // With &= the call is made even after a failure, where && would skip the remaining lines.
        all_succeeded &= evaluate_and_print(line, json, preferences);
    }
    // next returns false for a failed read as well as for the end, so the two are told apart here.
    if (lines.error_number() != 0) {
        return refuse_input("eval", file, {ReadStatus::read_error, lines.error_number()}, "");
    }
    return all_succeeded ? exit_ok : exit_failure;
}

}  // namespace

int run_eval(const CommandLine& line) {
    Preferences preferences = preferences_from(line.common);
    bool all_succeeded = true;
    for (const char* expression : line.expressions) {
        all_succeeded &= evaluate_and_print(expression, line.common.json, preferences);
    }
    const char* file = line.operands.empty() ? nullptr : line.operands[0];
    // Expressions alone leave standard input unread; an explicit "-" after them still reads it.
    if (!line.expressions.empty() && file == nullptr) {
        return all_succeeded ? exit_ok : exit_failure;
    }
    int status = exit_ok;
    if (is_standard_input(file) && isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1) {
        status = run_interactive_eval(line.common.json, preferences);
    } else {
        status = evaluate_lines(file, line.common.json, preferences);
    }
    // A failed expression only turns exit_ok into exit_failure; an exit_usage from the file is
    // kept.
    return status == exit_ok && !all_succeeded ? exit_failure : status;
}

}  // namespace numora::cli
