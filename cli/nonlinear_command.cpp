#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/json_output.h"
#include "cli/system_command_options.h"
#include "solvers/nonlinear_solve.h"
#include "solvers/nonlinear_system_texts.h"
#include "solvers/stored_system_input.h"
#include "storage/system_files.h"

namespace numora::cli {
namespace {

constexpr char nonlinear_usage[] =
    "usage: numora-cli nonlinear [--table] [--unknowns N] [--degrees | --radians] "
    "[--precision N] [--e-format] [--json] [FILE]\n";

// Line 3r + k of the file is the equation, the unknown's name or the guess of row r.
std::string field_of_line(int line) {
    static constexpr const char* fields[] = {"the equation", "the unknown's name",
                                             "the guess value"};
    return std::string(fields[line % 3]) + " on row " + std::to_string(line / 3 + 1);
}

constexpr SystemReaders<NonlinearSystemTexts> nonlinear_readers = {
    read_nonlinear_system_file, read_nonlinear_table, "nonlinear-system file",
    "the equation, the unknown's name, its guess value", field_of_line};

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

void print_rejection(const NonlinearReport& report, bool json) {
    if (!json) {
        std::printf("%s\n", report.message);
        return;
    }
    std::printf(
        "{\"status\":\"error\",\"input_error_status\":%d,\"field\":\"%s\",\"row\":%d,"
        "\"message\":%s}\n",
        static_cast<int>(report.status), names_of(report.field).name, report.row,
        json_string(report.message).c_str());
}

int solve_and_print(const NonlinearSystemTexts& texts, const SystemCommandOptions& options) {
    StoredNonlinearFields fields(texts);
    const Preferences preferences = preferences_from(options.common);
    const NonlinearReport report = solve_nonlinear_system(
        fields, options.unknowns, preferences.trig_mode, preferences.answer_format);
    if (report.status != NonlinearStatus::none) {
        print_rejection(report, options.common.json);
        return exit_failure;
    }
    print_solution(report, options.unknowns, options.common.json);
    return exit_ok;
}

}  // namespace

int run_nonlinear(int argc, char** argv) {
    return run_system_command("nonlinear", nonlinear_usage, argc, argv, nonlinear_readers,
                              solve_and_print);
}

}  // namespace numora::cli
