#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/complex_value.h"
#include "platform/platform.h"

namespace numora {

// The kind of field a nonlinear Solve was examining when it stopped.
enum class NonlinearField { equation, unknown_name, guess, all };

// What the nonlinear Solve needs of the nonlinear-system window: its 3 x n input fields, its n
// result fields, and itself as the owner of the progress window.
class NonlinearSystemFields {
  public:
    virtual ~NonlinearSystemFields() = default;

    // Returns the length of the text of the field (equation, unknown_name or guess of the row)
    // and copies at most capacity - 1 characters of it, with a terminator, into out.
    virtual std::size_t read_field(NonlinearField kind, int row, char* out,
                                   std::size_t capacity) = 0;
    virtual void write_result(int row, const char* text) = 0;
    [[nodiscard]] virtual WindowId owner() const = 0;
};

// The outcome of a Solve: the status (also left in input_error_status), the kind of field it
// concerns and its 0-based row; on status 0 also whether the system was complex and the solution.
struct NonlinearReport {
    std::int32_t status = 0;
    NonlinearField field = NonlinearField::equation;
    int row = 0;
    bool complex = false;
    ComplexValue solution[6];
};

inline constexpr std::int32_t nonlinear_cancelled = 12;

// The Solve command: checks the fields in order (equations, guesses, names), compiles each
// equation once with the unknowns as iteration variables, and runs the damped Newton iteration
// (at least 80 iterations, at most 5000) under a progress window that can cancel it. On status
// 0 the result texts are written to the result fields and the unknowns are stored as
// user-defined variables. The texts of the rows reached are kept in nonlinear_system_texts,
// each once it has passed its length and blank checks (a guess also its ';' and '=' check); a
// field rejected by those keeps the text stored before.
NonlinearReport solve_nonlinear_system(NonlinearSystemFields& fields, int n);

inline constexpr int nonlinear_message_capacity = 400;

// The error box text for a report other than status 0; empty for status 12 (cancelled).
void build_nonlinear_error_message(const NonlinearReport& report, char* out);

// The Debug hand-over after a Solve. For statuses 1, 8 and 11 debug_expression becomes the
// stored text of the field the report names (the equation for the kind all) and true is
// returned: the Debug button is to be enabled. Otherwise debug_expression becomes " " and false
// is returned.
[[nodiscard]] bool hand_over_nonlinear_debug(const NonlinearReport& report);

// The stored text of the field a report names: the equation for the kinds equation and all.
[[nodiscard]] const char* reported_field_text(const NonlinearReport& report);

}  // namespace numora
