// SPDX-License-Identifier: MIT
#include "plot/plotted_function.h"

#include <cmath>

#include "engine/evaluate_line.h"
#include "engine/user_variables.h"
#include "tests/plot/plot_fixture.h"

namespace numora::testing {
namespace {

using PlottedFunctionTest = PlotTest;

// One line to read for plotting and what the reading must give. For a call, from and to are its
// limits in the order written. A slope call puts its one point in both, and a rootc call puts the
// real part of its guess in both. Plain function rows leave them 0, unchecked.
struct ReadRow {
    const char* line;
    PlotKind kind;
    double from;
    double to;
    double x;       // f is evaluated here...
    double f_at_x;  // ...and gives this
};

// With a call in the line, f is the call's first argument and the rest of the expression is
// dropped: "2*integ(1/@x, 4, 1+1)" plots 1/@x, so f(2) is 0.5 and not 1. Its limits stay 4 and 2,
// neither sorted nor left as text.
TEST_F(PlottedFunctionTest, TakesTheLineOrTheFirstIterationCallsFirstArgument) {
    const ReadRow rows[] = {
        {"sin(@x)*exp(-@x/10)", PlotKind::function, 0, 0, 1, std::sin(1.0) * std::exp(-0.1)},
        {"  @X ^ 2  ! a parabola", PlotKind::function, 0, 0, 3, 9},
        {"y = 2*@x", PlotKind::function, 0, 0, 4, 8},
        {"1+2; 3*@x;", PlotKind::function, 0, 0, 2, 6},
        {"integ(@x^2, 0, 3)", PlotKind::integ, 0, 3, 2, 4},
        {"2*integ(1/@x, 4, 1+1)", PlotKind::integ, 4, 2, 2, 0.5},
        {"integ(5, 0, 2)", PlotKind::integ, 0, 2, 1, 5},
        {"slope(@x^3, 2)", PlotKind::slope, 2, 2, 2, 8},
        {"root(cos(@x), 0, 10)", PlotKind::root, 0, 10, 0, 1},
        {"rootc(@x^2+1, 1+1i)", PlotKind::rootc, 1, 1, 2, 5},
    };
    for (const ReadRow& row : rows) {
        SCOPED_TRACE(row.line);
        read(row.line);
        EXPECT_EQ(f.kind, row.kind);
        if (row.kind != PlotKind::function) {
            EXPECT_EQ(f.from, row.from);
            EXPECT_EQ(f.to, row.to);
        }
        ComplexValue value;
        PlotError error;
        ASSERT_TRUE(evaluate_plotted(f, row.x, value, error)) << error.message;
        EXPECT_NEAR(value.re, row.f_at_x, 1e-14);
    }
    // The rows have no column for an imaginary part, so the rootc line is read once more to check
    // that the 1i of the guess survives.
    read("rootc(@x^2+1, 1+1i)");
    EXPECT_EQ(f.guess.im, 1.0);
}

// A line that gives no plot, with the reading expected for it. Rows marked error are also
// evaluated, to compare the two reports.
struct FailureRow {
    const char* line;
    PlotReading reading;
};

// The errors of a call are the ones "=" reports for the same line, at the same places.
TEST_F(PlottedFunctionTest, FailsAsTheEvaluationWould) {
    const FailureRow rows[] = {
        {"", PlotReading::nothing},
        {"   ! only a comment", PlotReading::nothing},
        {"y=", PlotReading::nothing},
        {"2+3", PlotReading::no_variable},
        {"2 # @x", PlotReading::error},
        {"integ(@x, 0)", PlotReading::error},
        {"slope(3, 2)", PlotReading::error},
        {"integ(@x, 0, @x)", PlotReading::error},
        {"root(@x, 0, 1i)", PlotReading::error},
        {"1 + root (@x, 1/0, 2)", PlotReading::error},
        {"integ(root(@x,0,1), 0, 1)", PlotReading::error},
        {"rootc(@x, 1, 2)", PlotReading::error},
    };
    for (const FailureRow& row : rows) {
        SCOPED_TRACE(row.line);
        PlotError error;
        EXPECT_EQ(read_plotted_function(row.line, TrigMode::radians, f, error), row.reading);
        // An empty line or one without @x is not an error, so there is no code, position or
        // message to compare.
        if (row.reading != PlotReading::error) {
            continue;
        }
        // The evaluation reports through the shared engine state while the plot fills its own
        // error, so both reports can be held side by side after the two runs.
        prepare_evaluation();
        int nothing = 0;
        ASSERT_FALSE(evaluate_line(row.line, TrigMode::radians, nothing));
        EXPECT_EQ(error.code, engine.error.code);
        EXPECT_EQ(error.position, engine.error.position);
        EXPECT_STREQ(error.message, error_report().message);
    }
    // "=" refuses @x outside a call before it compiles; the plot compiles the line.
    PlotError error;
    // Position 3 is the bracket that is left open, counting characters from 0.
    EXPECT_EQ(read_plotted_function("sin(@x", TrigMode::radians, f, error), PlotReading::error);
    EXPECT_EQ(error.code, 2006);
    EXPECT_EQ(error.position, 3);
    // The 256 digits would form a number within the range of a double, so it is the length alone
    // that is refused.
    EXPECT_EQ(read_plotted_function(std::string(256, '1'), TrigMode::radians, f, error),
              PlotReading::error);
    EXPECT_STREQ(error.message, "Too Many Characters Input");
}

// The state is first made distinctive, with a variable in slot 0 and a failed evaluation in the
// engine. A plot call that cleared or replaced either would then show in the comparisons at the
// end.
TEST_F(PlottedFunctionTest, UsesTheVariablesAsTheyAreAndChangesNoState) {
    int nothing = 0;
    prepare_evaluation();
    ASSERT_TRUE(evaluate_line("a=3", TrigMode::degrees, nothing));
    prepare_evaluation();
    ASSERT_FALSE(evaluate_line("1/0", TrigMode::degrees, nothing));
    const EngineState before = engine;
    // Reading must skip the assignment: b would take the next free slot, and names[1] is checked
    // to be still empty.
    read("b = a*@x + integ(1, 0, 1)");
    EXPECT_EQ(f.kind, PlotKind::integ);
    read("a*@x");
    ComplexValue value;
    PlotError error;
    ASSERT_TRUE(evaluate_plotted(f, 2, value, error));
    EXPECT_EQ(value.re, 6.0);
    ASSERT_TRUE(evaluate_plot_value("2*PI", TrigMode::radians, value, error));
    EXPECT_EQ(value.re, 2 * std::acos(-1.0));
    // With no plotted point there is no value for @x, so the same function that computes 2*PI has
    // to refuse this one.
    EXPECT_FALSE(evaluate_plot_value("2*@x", TrigMode::radians, value, error));
    EXPECT_EQ(error.code, 2401);
    EXPECT_EQ(engine.error.code, before.error.code);
    EXPECT_EQ(engine.error.position, before.error.position);
    EXPECT_EQ(engine.last_result.re, before.last_result.re);
    EXPECT_EQ(engine.assignment_made, before.assignment_made);
    EXPECT_EQ(user_variables.real_parts[0], 3.0);
    EXPECT_STREQ(user_variables.names[1], "");
}

// A degrees line plots in degrees, as "=" would compute it.
TEST_F(PlottedFunctionTest, RunsInTheTrigModeItWasReadIn) {
    // The mode is given here alone. evaluate_plotted takes none, so f has to carry it: 30 read as
    // radians would give about -0.99.
    read("sin(@x)", TrigMode::degrees);
    ComplexValue value;
    PlotError error;
    ASSERT_TRUE(evaluate_plotted(f, 30, value, error));
    EXPECT_NEAR(value.re, 0.5, 1e-15);
}

// Many points at once give what one point at a time gives; a failed point is marked and the
// others still have their values.
TEST_F(PlottedFunctionTest, ManyPointsAtOnceMarkWhereARunFails) {
    // The points run from -25 to 24.75 in steps of 0.25. These are exact in binary, so k = 100 is
    // exactly 0 and is the one division by zero.
    read("1/@x + @x");
    double x[200];
    for (int k = 0; k < 200; ++k) {
        x[k] = (k - 100) * 0.25;
    }
    ComplexValue values[200];
    bool failed[200];
    evaluate_plotted(f, x, 200, values, failed);
    for (int k = 0; k < 200; ++k) {
        EXPECT_EQ(failed[k], k == 100) << k;
        if (k != 100) {
            EXPECT_EQ(values[k].re, 1 / x[k] + x[k]) << k;
        }
    }
    // The failed point is reported through its flag and leaves no error behind in the engine.
    EXPECT_EQ(engine.error.code, -1);
}

}  // namespace
}  // namespace numora::testing
