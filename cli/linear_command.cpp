#include <cstdio>
#include <cstring>
#include <string>

#include "cli/captured_messages.h"
#include "cli/commands.h"
#include "cli/json_output.h"
#include "cli/system_command_options.h"
#include "solvers/input_error_status.h"
#include "solvers/linear_solve.h"
#include "solvers/linear_system_cells.h"
#include "storage/system_files.h"

namespace numora::cli {
namespace {

constexpr char linear_usage[] =
    "usage: numora-cli linear --unknowns N [--degrees | --radians] [--precision N] "
    "[--e-format] [--json] [FILE]\n";

// The input window of the linear system, its cells taken from a linear-system file.
class FileLinearWindow final : public LinearSystemWindow {
  public:
    FileLinearWindow(const LinearSystemCells& cells, bool json) : cells_(cells), json_(json) {}

    std::size_t read_cell(int row, int column, char* slot) override {
        const char* text = column == vector_b_column ? cells_.b[row] : cells_.a[row][column];
        std::strcpy(slot, text);
        return std::strlen(text);
    }
    void focus_cell(int, int) override {}
    void enable_debug(bool) override {}
    WindowId owner() const override { return no_window; }
    int show_results(const LinearResultTexts& texts, const LinearSolution& solution) override {
        json_ ? print_json(texts, solution) : print_text(texts);
        return 1;
    }

  private:
    static std::string lines(const char* text) {
        std::string out;
        for (; *text != '\0'; ++text) {
            if (*text != '\r') {
                out += *text;
            }
        }
        return out;
    }
    static void print_text(const LinearResultTexts& t) {
        std::printf("{x}=\n%s\nDet(A)=\n%s\nCondf(A)=\n%s\n[A]=\n%s\n{b}=\n%s\n[A]^-1=\n%s\n",
                    lines(t.x).c_str(), t.determinant, t.condition, lines(t.a).c_str(),
                    lines(t.b).c_str(), lines(t.inverse).c_str());
    }
    static std::string json_complex(double re, double im) {
        return "{\"re\":" + json_number(re) + ",\"im\":" + json_number(im) + "}";
    }
    static void print_json(const LinearResultTexts& t, const LinearSolution& s) {
        std::string x;
        for (int i = 0; i < s.n; ++i) {
            if (i > 0) {
                x += ',';
            }
            x += json_complex(s.working_re[i][s.n], s.complex ? s.working_im[i][s.n] : 0.0);
        }
        const std::string out =
            std::string("{\"status\":\"ok\",\"complex\":") + (s.complex ? "true" : "false") +
            ",\"x\":[" + x + "],\"det\":" + json_complex(s.determinant.re, s.determinant.im) +
            ",\"cond\":" + json_number(s.condition) + ",\"texts\":{\"x\":" + json_string(t.x) +
            ",\"det\":" + json_string(t.determinant) + ",\"cond\":" + json_string(t.condition) +
            ",\"a\":" + json_string(t.a) + ",\"b\":" + json_string(t.b) +
            ",\"inverse\":" + json_string(t.inverse) + "}}";
        std::printf("%s\n", out.c_str());
    }

    const LinearSystemCells& cells_;
    bool json_;
};

void print_rejection(const std::string& message, LinearSolveOutcome outcome, bool json) {
    if (!json) {
        std::printf("%s\n", message.c_str());
        return;
    }
    // Every error object has the same keys; a singular matrix blames no cell: row and column -1.
    const bool rejected = outcome == LinearSolveOutcome::rejected;
    const int row = rejected ? linear_error_location.row : -1;
    const int column = rejected ? linear_error_location.column : -1;
    std::printf(
        "{\"status\":\"error\",\"input_error_status\":%d,\"message\":%s,\"row\":%d,"
        "\"column\":%d}\n",
        static_cast<int>(input_error_status), json_string(message).c_str(), row, column);
}

}  // namespace

int run_linear(int argc, char** argv) {
    SystemCommandOptions options;
    if (!parse_system_command(linear_usage, argc, argv, options)) {
        return exit_usage;
    }
    static LinearSystemCells file_cells;
    if (!read_system_input("linear", options, read_linear_system_file, file_cells)) {
        return exit_failure;
    }
    apply_common_options(options.common);

    CapturingPlatform capture;
    Platform& previous = install_platform(capture);
    FileLinearWindow window(file_cells, options.common.json);
    const LinearSolveOutcome outcome = solve_linear_system(window, options.unknowns);
    install_platform(previous);
    if (outcome != LinearSolveOutcome::solved) {
        print_rejection(capture.last_message, outcome, options.common.json);
        return exit_failure;
    }
    return exit_ok;
}

}  // namespace numora::cli
