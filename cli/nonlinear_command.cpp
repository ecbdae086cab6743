#include <cstdio>
#include <cstring>
#include <string>

#include "cli/captured_messages.h"
#include "cli/commands.h"
#include "cli/json_output.h"
#include "cli/system_command_options.h"
#include "solvers/nonlinear_solve.h"
#include "solvers/nonlinear_system_texts.h"
#include "storage/system_files.h"

namespace numora::cli {
namespace {

constexpr char nonlinear_usage[] =
    "usage: numora-cli nonlinear --unknowns N [--degrees | --radians] [--precision N] "
    "[--e-format] [--json] [FILE]\n";

// The fields of the nonlinear-system window, taken from a nonlinear-system file.
class FileNonlinearFields final : public NonlinearSystemFields {
  public:
    explicit FileNonlinearFields(const NonlinearSystemTexts& texts) : texts_(texts) {}

    std::size_t read_field(NonlinearField kind, int row, char* out, std::size_t capacity) override {
        const NonlinearSystemRow& r = texts_.rows[row];
        const char* text = kind == NonlinearField::unknown_name ? r.unknown_name
                           : kind == NonlinearField::guess      ? r.guess
                                                                : r.equation;
        const std::size_t length = std::strlen(text);
        const std::size_t copied = length < capacity ? length : capacity - 1;
        std::memcpy(out, text, copied);
        out[copied] = '\0';
        return length;
    }
    void write_result(int row, const char* text) override { results[row] = text; }
    WindowId owner() const override { return no_window; }

    std::string results[6];

  private:
    const NonlinearSystemTexts& texts_;
};

const char* field_name(NonlinearField field) {
    switch (field) {
        case NonlinearField::equation:
            return "equation";
        case NonlinearField::unknown_name:
            return "name";
        case NonlinearField::guess:
            return "guess";
        case NonlinearField::all:
            break;
    }
    return "all";
}

void print_solution(const NonlinearReport& report, const FileNonlinearFields& fields, int n,
                    bool json) {
    if (!json) {
        for (int j = 0; j < n; ++j) {
            std::printf("%s = %s\n", nonlinear_system_texts.rows[j].unknown_name,
                        fields.results[j].c_str());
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
                    ",\"text\":" + json_string(fields.results[j]) + "}";
    }
    std::printf("{\"status\":\"ok\",\"complex\":%s,\"unknowns\":[%s]}\n",
                report.complex ? "true" : "false", unknowns.c_str());
}

void print_rejection(const NonlinearReport& report, bool json) {
    char message[nonlinear_message_capacity];
    build_nonlinear_error_message(report, message);
    if (!json) {
        std::printf("%s\n", message);
        return;
    }
    std::printf(
        "{\"status\":\"error\",\"input_error_status\":%d,\"field\":\"%s\",\"row\":%d,"
        "\"message\":%s}\n",
        static_cast<int>(report.status), field_name(report.field), report.row,
        json_string(message).c_str());
}

}  // namespace

int run_nonlinear(int argc, char** argv) {
    SystemCommandOptions options;
    if (!parse_system_command(nonlinear_usage, argc, argv, options)) {
        return exit_usage;
    }
    static NonlinearSystemTexts file_texts;
    if (!read_system_input("nonlinear", options, read_nonlinear_system_file, file_texts)) {
        return exit_failure;
    }
    apply_common_options(options.common);

    CapturingPlatform capture;
    Platform& previous = install_platform(capture);
    FileNonlinearFields fields(file_texts);
    const NonlinearReport report = solve_nonlinear_system(fields, options.unknowns);
    install_platform(previous);
    if (report.status != 0) {
        print_rejection(report, options.common.json);
        return exit_failure;
    }
    print_solution(report, fields, options.unknowns, options.common.json);
    return exit_ok;
}

}  // namespace numora::cli
