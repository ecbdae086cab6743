// SPDX-License-Identifier: MIT
// table: f(@x) at evenly spaced points, a row per line.
#include <cstdio>
#include <memory>
#include <string>

#include "cli/commands.h"
#include "cli/engine_error_output.h"
#include "cli/json_output.h"
#include "engine/answer_evaluation.h"
#include "engine/answer_format.h"
#include "plot/plotted_function.h"

namespace numora::cli {
namespace {

// Evaluates an expression in @x at N + 1 points from A to B and prints a row for each, as
// tab-separated text or as one JSON object. The operands are read in the order EXPR, A, B, N, and
// the first that fails sets the exit status before a row is printed. The points then run as one
// batch, and those marked as failed run again singly to get their error. A failed point still gets
// its row and does not stop the ones after it.
constexpr int most_steps = 1000000;

// The default format has 15 significant digits, and trimming drops the zeros that end a fraction,
// so 0.25 stays 0.25 instead of being padded.
std::string formatted(double value) {
    char text[formatted_number_capacity];
    format_number(value, AnswerFormat{}, true, text);
    return text;
}

// A or B: an expression with a real value. Returns exit_ok, or the status after reporting.
int evaluate_limit(const CommandLine& line, int operand, double& value) {
    const Answer answer = evaluate_answer(line.operands[operand], line.common.trig_mode);
    if (answer.status == AnswerStatus::error) {
        // The report comes from the engine's error state, so it must precede the next evaluation,
        // which resets that state.
        print_engine_error(line.common.json);
        return exit_failure;
    }
    const std::string name = line.command->operands[operand];
    if (answer.status == AnswerStatus::nothing) {
        return usage_error(*line.command, (name + " holds nothing to evaluate").c_str());
    }
    // A NaN imaginary part also compares unequal to 0 and is refused here.
    if (answer.value.im != 0.0) {
        return usage_error(*line.command, (name + " must be real").c_str());
    }
    value = answer.value.re;
    return exit_ok;
}

int read_steps(const CommandLine& line, int& steps) {
    const char* text = line.operands[3];
    // The lower bound of 1 keeps the division by steps in run_table away from zero; the upper one
    // bounds the three arrays allocated there.
    if (!parse_integer(text, 1, most_steps, steps)) {
        const std::string message =
            "N takes 1 to " + std::to_string(most_steps) + ", not '" + text + "'";
        return usage_error(*line.command, message.c_str());
    }
    return exit_ok;
}

int read_function(const CommandLine& line, PlottedFunction& f) {
    PlotError error;
    switch (read_plotted_function(line.operands[0], line.common.trig_mode, f, error)) {
        case PlotReading::plotted:
            return exit_ok;
        case PlotReading::error:
            print_error(error.code, error.position, error.message, line.common.json);
            return exit_failure;
        case PlotReading::nothing:
            return usage_error(*line.command, "EXPR holds nothing to evaluate");
        case PlotReading::no_variable:
            break;
    }
    return usage_error(*line.command, "EXPR holds no @x");
}

void print_row(double x, const ComplexValue& value, const PlotError* error, bool json, bool last) {
    // JSON rows are separated by commas with none after the last, while every text row ends its
    // own line.
    const char* ending = json ? (last ? "" : ",") : "\n";
    if (json && error != nullptr) {
        // When error is set, value is not printed in either form, so a failed point shows only its
        // x and the error.
        std::printf("{\"status\":\"error\",\"x\":%s,\"code\":%d,\"position\":%d,\"message\":%s}%s",
                    json_number(x).c_str(), static_cast<int>(error->code),
                    static_cast<int>(error->position), json_string(error->message).c_str(), ending);
    } else if (json) {
        std::printf("{\"status\":\"ok\",\"x\":%s,\"re\":%s,\"im\":%s}%s", json_number(x).c_str(),
                    json_number(value.re).c_str(), json_number(value.im).c_str(), ending);
    } else if (error != nullptr) {
        std::printf("%s\terror %d at %d: %s\n", formatted(x).c_str(), static_cast<int>(error->code),
                    static_cast<int>(error->position), error->message);
    } else if (value.im != 0.0) {
        // The third column appears only for a value with an imaginary part, so rows of one table
        // can differ in width.
        std::printf("%s\t%s\t%s\n", formatted(x).c_str(), formatted(value.re).c_str(),
                    formatted(value.im).c_str());
    } else {
        std::printf("%s\t%s\n", formatted(x).c_str(), formatted(value.re).c_str());
    }
}

}  // namespace

int run_table(const CommandLine& line) {
    const auto f = std::make_unique<PlottedFunction>();
    double a = 0.0;
    double b = 0.0;
    int steps = 0;
    // The first fault is the one told.
    int status = read_function(line, *f);
    status = status == exit_ok ? evaluate_limit(line, 1, a) : status;
    status = status == exit_ok ? evaluate_limit(line, 2, b) : status;
    status = status == exit_ok ? read_steps(line, steps) : status;
    if (status != exit_ok) {
        return status;
    }
    const int count = steps + 1;
    const std::unique_ptr<double[]> x(new double[count]);
    const std::unique_ptr<ComplexValue[]> values(new ComplexValue[count]);
    const std::unique_ptr<bool[]> failed(new bool[count]);
    for (int k = 0; k < count; ++k) {
        // With A = 2, B = 3 and N = 4 the points are 2, 2.25, 2.5, 2.75 and 3. The last is B
        // itself, because rounding in the formula could miss it slightly.
        x[k] = k == steps ? b : a + (b - a) * k / steps;
    }
    evaluate_plotted(*f, x.get(), count, values.get(), failed.get());
    const bool json = line.common.json;
    if (json) {
        std::fputs("{\"status\":\"ok\",\"rows\":[", stdout);
    }
    bool any_failed = false;
    for (int k = 0; k < count; ++k) {
        PlotError error;
        // The batch tells where a run failed; the point run again tells why.
        const bool ran = !failed[k] || evaluate_plotted(*f, x[k], values[k], error);
        // The second run decides: a point that succeeds there is printed as a value and does not
        // turn the exit status into a failure.
        any_failed = any_failed || !ran;
        print_row(x[k], values[k], ran ? nullptr : &error, json, k == steps);
    }
    if (json) {
        std::fputs("]}\n", stdout);
    }
    return any_failed ? exit_failure : exit_ok;
}

}  // namespace numora::cli
