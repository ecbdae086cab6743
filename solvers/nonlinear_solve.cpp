// SPDX-License-Identifier: MIT
#include "solvers/nonlinear_solve.h"

#include <cstring>

#include "engine/answer_format.h"
#include "engine/engine_state.h"
#include "engine/evaluate_line.h"
#include "engine/text_chars.h"
#include "engine/token_list.h"
#include "engine/user_variables.h"
#include "solvers/input_error_status.h"
#include "solvers/is_blank_text.h"
#include "solvers/nonlinear_equations.h"
#include "solvers/nonlinear_iteration.h"
#include "solvers/nonlinear_outcome.h"
#include "solvers/nonlinear_system_texts.h"

namespace numora {
namespace {

// Takes the typed fields through checking, evaluation, compilation and iteration, and packs the
// outcome into a report. One SolveState passes through the stages: each records the field it
// examines, and the first failure stops the chain with that field and row still in the report.
// Guesses and names also go into the engine's shared iteration tables, which the equations depend
// on, so the stages must keep their order.
constexpr std::size_t max_text_length = cell_text_capacity - 1;
constexpr std::size_t max_name_length = unknown_name_capacity - 1;

// Names are copied as whole arrays of unknown_name_capacity into the iteration names, so the two
// sizes must not drift apart.
static_assert(unknown_name_capacity == variable_name_capacity);

// One Solve's progress: where it is, and what it has learnt so far.
struct SolveState {
    int n = 0;
    TrigMode mode = TrigMode::degrees;
    NonlinearReport report;
    // Goes from false to true only: one complex guess or equation makes the whole system complex.
    bool complex = false;
    // Fixed at six, as are the work arrays of the iteration, so n must not exceed 6.
    ComplexValue guesses[6];

    // Returns false so that a check can record its status and leave in one statement; the field
    // and row remain those of the last examine.
    [[nodiscard]] bool fail(NonlinearStatus status) {
        report.status = status;
        return false;
    }
    void examine(NonlinearField field, int row) {
        report.field = field;
        report.row = row;
    }
    [[nodiscard]] bool complex_in_degrees() const { return complex && mode == TrigMode::degrees; }
};

// semicolon or equals_sign for a ';' or an '=' in the text, whichever comes first.
NonlinearStatus forbidden_character(const char* text) {
    for (; *text != '\0'; ++text) {
        if (*text == ';') {
            return NonlinearStatus::semicolon;
        }
        if (*text == '=') {
            return NonlinearStatus::equals_sign;
        }
    }
    return NonlinearStatus::none;
}

// The checks of an equation or a guess field before anything is stored or evaluated: the text
// is read into `typed`, then its length and blanks are checked. Returns the status.
NonlinearStatus read_expression_field(NonlinearSystemFields& fields, NonlinearField kind, int row,
                                      char (&typed)[cell_text_capacity]) {
    // The returned length is that of the full text, not of the shortened copy, so 300 characters
    // are noticed although the buffer holds 255.
    if (fields.read_field(kind, row, typed, sizeof typed) > max_text_length) {
        return NonlinearStatus::too_many_characters;
    }
    return is_blank_text(typed) ? NonlinearStatus::blank_field : NonlinearStatus::none;
}

// An equation is stored before its ';' and '=' are looked for, a guess only after.
[[nodiscard]] bool check_equations(NonlinearSystemFields& fields, SolveState& s) {
    for (int row = 0; row < s.n; ++row) {
        s.examine(NonlinearField::equation, row);
        char typed[cell_text_capacity];
        NonlinearStatus status =
            read_expression_field(fields, NonlinearField::equation, row, typed);
        if (status == NonlinearStatus::none) {
            char* text = nonlinear_system_texts.rows[row].equation;
            std::memcpy(text, typed, sizeof typed);
            status = forbidden_character(text);
        }
        if (status != NonlinearStatus::none) {
            return s.fail(status);
        }
    }
    return true;
}

// Evaluates each guess as an ordinary line and picks up its value from engine.last_result, which
// must be read before the next row's evaluation replaces it.
[[nodiscard]] bool check_guesses(NonlinearSystemFields& fields, SolveState& s) {
    for (int row = 0; row < s.n; ++row) {
        s.examine(NonlinearField::guess, row);
        char typed[cell_text_capacity];
        NonlinearStatus status = read_expression_field(fields, NonlinearField::guess, row, typed);
        if (status == NonlinearStatus::none) {
            status = forbidden_character(typed);
        }
        if (status != NonlinearStatus::none) {
            return s.fail(status);
        }
        char* text = nonlinear_system_texts.rows[row].guess;
        std::memcpy(text, typed, sizeof typed);
        int nothing_evaluated = 0;
        if (!evaluate_line(text, s.mode, nothing_evaluated)) {
            return s.fail(NonlinearStatus::syntax_error);
        }
        if (nothing_evaluated == 1) {
            // Only a comment: the last result is no guess of this row.
            return s.fail(NonlinearStatus::blank_field);
        }
        s.guesses[row] = engine.last_result;
        // A guess can be complex by the engine's mode even when its imaginary part came out as 0.
        // In degrees the Solve stops at the row that first shows it: guesses 1 and 2+3i fail on
        // the second.
        s.complex = s.complex || engine.complex_mode == 1 || engine.last_result.im != 0.0;
        if (s.complex_in_degrees()) {
            return s.fail(NonlinearStatus::complex_in_degrees);
        }
    }
    return true;
}

// Checks the unknown names and registers them as iteration names, which compile_equations relies
// on. The table is emptied first and grows by one with each valid row, so names of an earlier,
// larger system do not stay in it.
[[nodiscard]] bool check_names(NonlinearSystemFields& fields, SolveState& s) {
    iteration_names.count = 0;
    for (int row = 0; row < s.n; ++row) {
        s.examine(NonlinearField::unknown_name, row);
        char typed[cell_text_capacity];
        const std::size_t length =
            fields.read_field(NonlinearField::unknown_name, row, typed, sizeof typed);
        char name[unknown_name_capacity];
        // Must precede the copy below: at most 10 characters and the terminator fit into name.
        if (length > max_name_length) {
            return s.fail(NonlinearStatus::too_many_characters);
        }
        if (is_blank_text(typed)) {
            return s.fail(NonlinearStatus::blank_field);
        }
        // The validation below stores the name; a rejected name must not leave a mix of old and
        // new characters behind.
        std::memcpy(name, typed, length + 1);
        const int valid = validate_variable_name(typed, static_cast<int>(length), name);
        // Done before the result is tested, so an invalid name is stored too and the stored text
        // matches the row being reported.
        std::memcpy(nonlinear_system_texts.rows[row].unknown_name, name, sizeof name);
        if (!valid) {
            return s.fail(NonlinearStatus::invalid_name);
        }
        std::memcpy(iteration_names.names[row], name, unknown_name_capacity);
        iteration_names.count = row + 1;
        // Comparing with earlier rows is enough, since each pair meets once, at its later row.
        // That row is the one reported.
        for (int earlier = 0; earlier < row; ++earlier) {
            if (same_name(nonlinear_system_texts.rows[earlier].unknown_name, name,
                          static_cast<int>(std::strlen(name)))) {
                // Supplies the text that build_nonlinear_error_message takes for invalid_name,
                // while the position already in the error report is kept.
                raise_custom_error("Duplicate Variable Name.", error_report().position);
                return s.fail(NonlinearStatus::invalid_name);
            }
        }
    }
    return true;
}

// Loads the guesses into the iteration variables, then compiles each equation and runs it once
// at the guesses, which also tells whether the system is complex.
[[nodiscard]] bool compile_equations(SolveState& s) {
    for (int j = 0; j < s.n; ++j) {
        iteration_values[j] = s.guesses[j];
    }
    for (int row = 0; row < s.n; ++row) {
        s.examine(NonlinearField::equation, row);
        if (const NonlinearStatus status =
                compile_equation(row, nonlinear_system_texts.rows[row].equation, s.mode);
            status != NonlinearStatus::none) {
            return s.fail(status);
        }
        // Once the system is known to be complex, the remaining equations are run in complex mode
        // too, even if their own text holds nothing complex.
        if (s.complex) {
            engine.complex_mode = 1;
        }
        ComplexValue value;
        // A failure at the guesses counts as equation_error; illegal_operation is left for
        // failures at points the iteration reaches.
        if (!run_equation(row, value)) {
            return s.fail(NonlinearStatus::equation_error);
        }
        s.complex = s.complex || value.im != 0.0 || engine.complex_mode == 1;
        if (s.complex_in_degrees()) {
            return s.fail(NonlinearStatus::complex_in_degrees);
        }
    }
    return true;
}

// Formats the results and stores each unknown as a user variable. The second loop runs downwards
// so that the last value put into engine.last_result is that of the first unknown.
void report_solution(SolveState& s, const ComplexValue* x, const AnswerFormat& format) {
    for (int j = 0; j < s.n; ++j) {
        char* text = s.report.results[j];
        format_number(x[j].re, format, true, text);
        if (s.complex) {
            append_imaginary_part(x[j].im, format, text, true);
        }
    }
    for (int j = s.n - 1; j >= 0; --j) {
        engine.last_result = {x[j].re, s.complex ? x[j].im : 0.0};
        store_user_variable(nonlinear_system_texts.rows[j].unknown_name);
    }
}

// From here no single field is to blame, so the kind becomes all; iterate_newton changes the row
// only when an evaluation or quotient fails. The point is worked on in x and reaches the report on
// convergence alone, leaving the result texts empty otherwise.
void iterate(NonlinearSystemFields& fields, SolveState& s, const AnswerFormat& format) {
    s.examine(NonlinearField::all, s.n - 1);
    ComplexValue x[6];
    for (int j = 0; j < s.n; ++j) {
        x[j] = {s.guesses[j].re, s.complex ? s.guesses[j].im : 0.0};
    }
    s.report.status = iterate_newton(s.n, s.complex, x, fields.owner(), s.report.row);
    if (s.report.status != NonlinearStatus::none) {
        return;
    }
    report_solution(s, x, format);
    s.report.complex = s.complex;
    for (int j = 0; j < s.n; ++j) {
        s.report.solution[j] = x[j];
    }
}

}  // namespace

NonlinearReport solve_nonlinear_system(NonlinearSystemFields& fields, int n, TrigMode mode,
                                       const AnswerFormat& format) {
    prepare_evaluation();
    SolveState s;
    s.n = n;
    s.mode = mode;
    input_error_status = 0;

    // Names come before compilation because the equations refer to them, and guesses because each
    // equation is run at them. The short-circuit keeps a later stage from replacing the field, row
    // or error of a failed one.
    if (check_equations(fields, s) && check_guesses(fields, s) && check_names(fields, s) &&
        compile_equations(s)) {
        iterate(fields, s, format);
    }
    // These closing steps run for every outcome; success stores 0 and gets an empty message.
    input_error_status = static_cast<std::int32_t>(s.report.status);
    build_nonlinear_error_message(s.report);
    hand_over_nonlinear_debug(s.report);
    return s.report;
}

}  // namespace numora
