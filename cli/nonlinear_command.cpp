// SPDX-License-Identifier: MIT
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/json_output.h"
#include "cli/system_command.h"
#include "solvers/nonlinear_solve.h"
#include "solvers/nonlinear_system_texts.h"
#include "solvers/stored_system_input.h"
#include "storage/system_files.h"

namespace numora::cli {
namespace {

// Line 3r + k of the file is the equation, the unknown's name or the guess of row r.
std::string field_of_line(int line) {
    static constexpr const char* fields[] = {"the equation", "the unknown's name",
                                             "the guess value"};
    return std::string(fields[line % 3]) + " on row " + std::to_string(line / 3 + 1);
}

// The table reader numbers a cut cell as 3 times its row plus its position, the same count as the
// lines of the file, so field_of_line names the texts of both kinds of input.
constexpr SystemReaders<NonlinearSystemTexts> nonlinear_readers = {
    read_nonlinear_system_file, read_nonlinear_table, "nonlinear-system file",
    "the equation, the unknown's name, its guess value", field_of_line};

// The names come from the global nonlinear_system_texts and the values from the report, matched by
// index, so the global rows must still be those of the solved system when this runs. Only the
// first n rows are printed.
void print_solution(const NonlinearReport& report, int n, bool json) {
    if (!json) {
        for (int j = 0; j < n; ++j) {
            std::printf("%s = %s\n", nonlinear_system_texts.rows[j].unknown_name,
                        report.results[j]);
        }
        return;
    }
    std::string unknowns;
    for (int j = 0; j < n; ++j) {
        if (j > 0) {
            unknowns += ',';
        }
        unknowns += "{\"name\":" + json_string(nonlinear_system_texts.rows[j].unknown_name) +
                    ",\"re\":" + json_number(report.solution[j].re) +
                    ",\"im\":" + json_number(report.solution[j].im) +
                    ",\"text\":" + json_string(report.results[j]) + "}";
    }
    std::printf("{\"status\":\"ok\",\"complex\":%s,\"unknowns\":[%s]}\n",
                report.complex ? "true" : "false", unknowns.c_str());
}

// The message goes to standard output in both forms, as a solution does; the exit status marks the
// failure.
void print_rejection(const NonlinearReport& report, bool json) {
    if (!json) {
        std::printf("%s\n", report.message);
        return;
    }
    // The row is 1-based, as the message counts; a fault of the whole system names no row.
    const bool names_row =
        report.field != NonlinearField::all || report.status == NonlinearStatus::illegal_operation;
    // The status is printed as the number of its enumerator, so renumbering NonlinearStatus would
    // change what readers of the JSON see. An illegal operation keeps its row even when the field
    // is all. The temporary strings last until printf returns, including the one made inside the
    // conditional.
    std::printf(
        "{\"status\":\"error\",\"input_error_status\":%d,\"field\":\"%s\",\"row\":%s,"
        "\"message\":%s}\n",
        static_cast<int>(report.status), names_of(report.field).name,
        names_row ? std::to_string(report.row + 1).c_str() : "null",
        json_string(report.message).c_str());
}

int solve_and_print(const NonlinearSystemTexts& texts, const SystemCommand& command) {
    StoredNonlinearFields fields(texts);
    const Preferences preferences = preferences_from(command.common);
    const NonlinearReport report = solve_nonlinear_system(
        fields, command.unknowns, preferences.trig_mode, preferences.answer_format);
    // Any status but none means there is no solution to print, so the results in the report are
    // read only after this test.
    if (report.status != NonlinearStatus::none) {
        print_rejection(report, command.common.json);
        return exit_failure;
    }
    print_solution(report, command.unknowns, command.common.json);
    return exit_ok;
}

}  // namespace

int run_nonlinear(const CommandLine& line) {
    return run_system_command(line, nonlinear_readers, solve_and_print);
}

}  // namespace numora::cli
