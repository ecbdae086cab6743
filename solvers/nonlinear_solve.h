// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/answer_format.h"
#include "engine/complex_value.h"
#include "engine/trig_mode.h"
#include "platform/platform.h"
#include "solvers/linear_system_cells.h"

namespace numora {

// The kind of field a nonlinear Solve was examining when it stopped.
enum class NonlinearField { equation, unknown_name, guess, all };

// What each kind of field is called: its name in numora-cli's reports, and the words of the
// error message that point the user to it. In the order of the enum.
struct NonlinearFieldNames {
    const char* name;
    const char* check;
};
inline constexpr NonlinearFieldNames nonlinear_field_names[] = {
    {"equation", "Check the Equation "},
    {"name", "Check the Unknown Variable Name "},
    {"guess", "Check the Guess Value "},
    {"all", "Check all the equations and guess values "},
};

[[nodiscard]] constexpr const NonlinearFieldNames& names_of(NonlinearField field) {
    return nonlinear_field_names[static_cast<int>(field)];
}

// What a nonlinear Solve leaves in input_error_status.
enum class NonlinearStatus : std::int32_t {
    none = 0,
    syntax_error = 1,         // a guess fails to evaluate
    too_many_characters = 2,  // an equation or guess over 255 characters, a name over 10
    blank_field = 3,          // an empty or all-blank field
    complex_in_degrees = 4,   // a complex system in degrees mode
    invalid_name = 5,         // an invalid or duplicate unknown name
    semicolon = 6,            // a ';' in an equation or guess
    equals_sign = 7,          // an '=' in an equation or guess
    equation_error = 8,       // an equation fails to tokenize, compile or run at the guesses
    singular_jacobian = 9,    // the Jacobian's determinant is 0
    no_convergence = 10,      // more than 5000 iterations
    illegal_operation = 11,   // an equation without tokens, or a failure while iterating
    cancelled = 12,           // Cancel in the progress window
};

// What the nonlinear Solve needs of the nonlinear-system window: its 3 x n input fields, and
// itself as the owner of the progress window.
class NonlinearSystemFields {
  public:
    virtual ~NonlinearSystemFields() = default;

    // Returns the length of the text of the field (equation, unknown_name or guess of the row)
    // and copies at most capacity - 1 characters of it, with a terminator, into out.
    virtual std::size_t read_field(NonlinearField kind, int row, char* out,
                                   std::size_t capacity) = 0;
    [[nodiscard]] virtual WindowId owner() const = 0;
};

inline constexpr int nonlinear_message_capacity = 400;
inline constexpr int nonlinear_result_capacity = 2 * formatted_number_capacity;

// How a nonlinear Solve ended, for the window to show. On status none the n result texts go
// into the result fields. Otherwise: unless the message is empty (cancelled), an error box with
// it; the result fields cleared; the focus on field_to_focus(report) of `row`, its text
// selected; the Debug button enabled or disabled as `debug_enabled` says.
struct NonlinearReport {
    NonlinearStatus status = NonlinearStatus::none;   // also left in input_error_status
    NonlinearField field = NonlinearField::equation;  // the field examined last
    int row = 0;                                      // its row, 0-based
    bool debug_enabled = false;  // statuses 1, 8 and 11; debug_expression is the field's text
    char message[nonlinear_message_capacity] = {};
    bool complex = false;                 // on status none: whether the system was complex
    ComplexValue solution[max_unknowns];  // on status none
    char results[max_unknowns][nonlinear_result_capacity] = {};  // on status none
};

// The Solve command: checks the fields in order (equations, guesses, names), evaluates the
// guesses and compiles each equation once in the trig mode (a complex system is refused in
// degrees), the unknowns as iteration variables, and runs the damped Newton iteration
// (at least 80 iterations, at most 5000) under a progress window that can cancel it. On status
// none the result texts are formatted in the answer format and the unknowns are stored as
// user-defined variables.
// The texts of the rows reached are kept in nonlinear_system_texts, each once it has passed its
// length and blank checks (a guess also its ';' and '=' check); a field rejected by those keeps
// the text stored before. Leaves input_error_status and debug_expression as the Debug views
// need them.
[[nodiscard]] NonlinearReport solve_nonlinear_system(NonlinearSystemFields& fields, int n,
                                                     TrigMode mode, const AnswerFormat& format);

// The field that takes the focus after a failed Solve: the one the report names, the equation
// for the kind all.
[[nodiscard]] constexpr NonlinearField field_to_focus(const NonlinearReport& report) {
    return report.field == NonlinearField::all ? NonlinearField::equation : report.field;
}

// The stored text of the field a report names: the equation for the kinds equation and all.
// What the Debug command shows.
[[nodiscard]] const char* reported_field_text(const NonlinearReport& report);

}  // namespace numora
