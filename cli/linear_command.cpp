// SPDX-License-Identifier: MIT
#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/json_output.h"
#include "cli/system_command.h"
#include "solvers/linear_solve.h"
#include "solvers/stored_system_input.h"
#include "storage/system_files.h"

namespace numora::cli {
namespace {

// Line 7r + c of the file is [A](r, c) for c < 6 and {b}(r) for c = 6.
std::string cell_of_line(int line) {
    const int lines_per_row = max_unknowns + 1;
    const int row = line / lines_per_row + 1;
    const int column = line % lines_per_row + 1;
    return column > max_unknowns ? "the cell in vector b at row " + std::to_string(row)
                                 : "the cell in matrix A at row " + std::to_string(row) +
                                       ", column " + std::to_string(column);
}

constexpr SystemReaders<LinearSystemCells> linear_readers = {
    read_linear_system_file, read_linear_table, "linear-system file",
    "its cells of [A], then its {b} cell", cell_of_line};

// The results window: prints the six texts, or one JSON object, once.
class PrintedResults final : public LinearResultsWindow {
  public:
    explicit PrintedResults(bool json) : json_(json) {}

    // Only the JSON form needs the numbers in solution; the text form prints the prepared texts
    // alone.
    int show_results(const LinearResultTexts& texts, const LinearSolution& solution) override {
        json_ ? print_json(texts, solution) : print_text(texts);
        return 1;
    }

  private:
    // Drops every CR, so a text whose lines end in CR LF prints with plain LF. print_json hands
    // the same texts to json_string without this step.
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
        // The strings that lines returns live until the whole printf call has ended, so their
        // c_str pointers stay valid while it prints.
        std::printf("{x}=\n%s\nDet(A)=\n%s\nCondf(A)=\n%s\n[A]=\n%s\n{b}=\n%s\n[A]^-1=\n%s\n",
                    lines(t.x).c_str(), t.determinant, t.condition, lines(t.a).c_str(),
                    lines(t.b).c_str(), lines(t.inverse).c_str());
    }
    static std::string json_complex(double re, double im) {
        return "{\"re\":" + json_number(re) + ",\"im\":" + json_number(im) + "}";
    }
    static void print_json(const LinearResultTexts& t, const LinearSolution& s) {
        std::string x;
        // The solution stands in column n of the working matrix, right after the n columns of
        // coefficients: for n = 3 the first unknown is working_re[0][3]. A real system writes 0.0
        // as its imaginary part and leaves working_im unread.
        for (int i = 0; i < s.n; ++i) {
            if (i > 0) {
                x += ',';
            }
            x += json_complex(s.working_re[i][s.n], s.complex ? s.working_im[i][s.n] : 0.0);
        }
        // The first literal is made a std::string because two character pointers cannot be joined
        // with +; everything after it is then appended to a string.
        const std::string out =
            std::string("{\"status\":\"ok\",\"complex\":") + (s.complex ? "true" : "false") +
            ",\"x\":[" + x + "],\"det\":" + json_complex(s.determinant.re, s.determinant.im) +
            ",\"cond\":" + json_number(s.condition) + ",\"texts\":{\"x\":" + json_string(t.x) +
            ",\"det\":" + json_string(t.determinant) + ",\"cond\":" + json_string(t.condition) +
            ",\"a\":" + json_string(t.a) + ",\"b\":" + json_string(t.b) +
            ",\"inverse\":" + json_string(t.inverse) + "}}";
        std::printf("%s\n", out.c_str());
    }

    bool json_;
};

// 1-based, as the message counts; null for what the report does not name.
std::string json_position(int index) {
    // Index 0 becomes 1, and -1 is what print_rejection passes for a position that does not apply.
    return index < 0 ? "null" : std::to_string(index + 1);
}

void print_rejection(const LinearReport& report, bool json) {
    if (!json) {
        std::printf("%s\n", report.message);
        return;
    }
    // Every error object has the same keys: a cell of [A] has a row and a column, one of {b} a
    // row, a singular matrix neither.
    const bool rejected = report.outcome == LinearSolveOutcome::rejected;
    // vector_b_column is a marker in the column field, not a position, so the column is printed as
    // null for {b}. The cell is consulted only for a rejected input.
    const bool in_b = rejected && report.cell.column == vector_b_column;
    const char* array = !rejected ? "null" : in_b ? "\"b\"" : "\"A\"";
    std::printf(
        "{\"status\":\"error\",\"input_error_status\":%d,\"message\":%s,\"array\":%s,"
        "\"row\":%s,\"column\":%s}\n",
        static_cast<int>(report.status), json_string(report.message).c_str(), array,
        json_position(rejected ? report.cell.row : -1).c_str(),
        json_position(rejected && !in_b ? report.cell.column : -1).c_str());
}

// The report passes from the solver to exactly one printer: print_rejection for any outcome but
// solved, PrintedResults otherwise. Both write to standard output, so the exit status is what
// tells a script using the text form that the solve failed.
int solve_and_print(const LinearSystemCells& cells, const SystemCommand& command) {
    StoredLinearCells window(cells);
    const Preferences preferences = preferences_from(command.common);
    LinearReport report = solve_linear_system(window, command.unknowns, preferences.trig_mode,
                                              preferences.answer_format);
    if (report.outcome != LinearSolveOutcome::solved) {
        print_rejection(report, command.common.json);
        return exit_failure;
    }
    PrintedResults results(command.common.json);
    show_linear_results(results, report, preferences.answer_format);
    return exit_ok;
}

}  // namespace

int run_linear(const CommandLine& line) {
    return run_system_command(line, linear_readers, solve_and_print);
}

}  // namespace numora::cli
