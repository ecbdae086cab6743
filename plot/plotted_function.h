// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/complex_value.h"
#include "engine/engine_state.h"
#include "engine/evaluator.h"
#include "engine/trig_mode.h"

namespace numora {

// What the plot draws of a typed line: the line itself as a function of @x, or the first
// argument of an iteration function's call, drawn with what the call computes from it.
enum class PlotKind : std::uint8_t {
    function,  // the line holds @x outside any iteration function
    integ,     // the area from `from` to `to` is shaded
    slope,     // the tangent at `from` is drawn
    root,      // every root that root's scan finds from `from` to `to` is marked
    rootc,     // plotted around the guess's real part
};

// An engine error as error_report() gave it where it happened; the engine's own record is put
// back afterwards. Code 0: none.
struct PlotError {
    std::int32_t code = 0;
    std::int32_t position = -1;
    char message[custom_error_capacity] = {};
};

// Copies the engine's current error into `error`.
void take_engine_error(PlotError& error);

enum class PlotReading : std::uint8_t {
    plotted,      // the function is ready to run
    nothing,      // nothing to evaluate: blanks, a comment, an assignment with nothing after it
    no_variable,  // neither @x nor an iteration function: a plain number, nothing to plot
    error,        // the line does not evaluate as far as the plot needs; see PlotError
};

struct PlottedFunction {
    PlotKind kind = PlotKind::function;
    TrigMode mode = TrigMode::radians;
    // f(@x), @x as its iteration variable 0, compiled in the mode; run it through the functions
    // below, which leave the engine's state as they find it.
    CompiledProgram program;
    // Where the numeric routines' errors point: f's first operation, or the call.
    std::int32_t position = -1;
    // integ and root: the call's limits a and b (b may be below a); slope: its point in `from`.
    double from = 0.0;
    double to = 0.0;
    ComplexValue guess;  // rootc
};

// Reads the line as the main window's "=" would evaluate it, as far as the plot needs: white
// space dropped, a '!' comment cut off, of several statements the last, of an assignment its
// expression. Then the first call of integ, slope, root or rootc, where there is one, read and
// checked as the call itself does (its other arguments evaluated, the same errors at the same
// positions), f its first argument; otherwise the statement itself, which must hold @x. A line
// longer than 255 characters fails as the main window's does. User variables are read as they
// are now. Nothing of the engine's state changes: not the error record, the last result, the
// flags, the variables or the history.
[[nodiscard]] PlotReading read_plotted_function(std::string_view line, TrigMode mode,
                                                PlottedFunction& f, PlotError& error);

// A value typed without @x (a limit of the interval), evaluated in the mode as "=" would, but
// without storing anything; false with the error, also for a text holding @x or nothing.
[[nodiscard]] bool evaluate_plot_value(std::string_view text, TrigMode mode, ComplexValue& value,
                                       PlotError& error);

// f at x; false with the error of the failed run.
[[nodiscard]] bool evaluate_plotted(PlottedFunction& f, double x, ComplexValue& value,
                                    PlotError& error);

// f at count points: values[k] and whether the run failed there (failed[k], its value then
// 0 + 0i). Runs many points at once, as integ and root do.
void evaluate_plotted(PlottedFunction& f, const double* x, int count, ComplexValue* values,
                      bool* failed);

}  // namespace numora
