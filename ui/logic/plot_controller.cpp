// SPDX-License-Identifier: MIT
#include "ui/logic/plot_controller.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/differentiation.h"
#include "engine/program_integrand.h"
#include "platform/computation.h"
#include "platform/message_boxes.h"
#include "plot/kept_engine_state.h"
#include "ui/layouts/plot_dialog.h"
#include "ui/layouts/window_texts.h"
#include "ui/logic/formatted_number.h"

namespace numora {
namespace {

// "%1", "%2" ... of the text replaced by the values in turn.
std::string with_values(std::string_view text, std::initializer_list<std::string> values) {
    std::string out(text);
    char mark[] = "%1";
    // A mark that the text lacks drops its value, but the count still moves on, so later values
    // keep their own numbers.
    for (const std::string& value : values) {
        const std::size_t at = out.find(mark);
        if (at != std::string::npos) {
            out.replace(at, 2, value);
        }
        // Raises the digit, turning "%1" into "%2". Marks have a single digit, so at most nine
        // values fit.
        ++mark[1];
    }
    return out;
}

// A call's interval with a twentieth on each side, so that where it ends shows.
PlotView interval_view(double from, double to) {
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    // From 4 to 2 gives low 2, high 4 and margin 0.1, so the view runs from 1.9 to 4.1. Equal ends
    // have no width to take a share of: 30 to 30 gets the margin 30 and shows 0 to 60, and 0 to 0
    // shows -1 to 1.
    const double margin = high > low ? (high - low) * 0.05 : std::max(1.0, std::fabs(low));
    return {low - margin, high + margin};
}

}  // namespace

std::string PlotController::Formatted(double value) const {
    return formatted_number(value, preferences_.answer_format);
}

std::string PlotController::FormattedValue(const ComplexValue& value) const {
    // Room for two numbers, since the imaginary part is appended behind the real one in the same
    // buffer.
    char text[2 * formatted_number_capacity];
    format_number(value.re, preferences_.answer_format, true, text);
    if (value.im != 0.0) {
        append_imaginary_part(value.im, preferences_.answer_format, text, true);
    }
    return text;
}

void PlotController::Plot(std::string_view line, WindowId window) {
    if (computation_in_progress()) {
        return;
    }
    // The comparison and the copy of the view must come before line_ is overwritten and ReadLine
    // resets scene_. A line that failed to plot last time has no view worth keeping, so it counts
    // as new.
    const bool same_line = scene_.plotted && line == line_;
    const PlotView kept_view = scene_.view;
    line_ = line;
    ReadLine(window);
    if (scene_.plotted) {
        // The same line again keeps the part of the axis it showed; its values are fitted anew.
        ChangeView(same_line ? kept_view : HomeView(), true);
    }
}

void PlotController::FollowPreferences(WindowId window) {
    if (computation_in_progress()) {
        return;
    }
    // mode_ is the mode the line was last read in, so an unchanged mode costs no new evaluation.
    // Since Plot gets the same line here, the view survives the change of mode.
    if (scene_.plotted && preferences_.trig_mode != mode_) {
        Plot(line_, window);
        return;
    }
    if (scene_.plotted) {
        ShowCallText();
        ShowInterval();
    }
}

// Drops all that belonged to the earlier line before reading the new one. If reading fails,
// scene_.plotted therefore stays false, which turns zooming, panning, sampling and the readout
// into no-ops, and the status text tells why.
void PlotController::ReadLine(WindowId window) {
    mode_ = preferences_.trig_mode;
    scene_ = PlotScene{};
    marked_ = MarkedRoots{};
    controls_.set_text(plot_function_text, std::string(plot_function_prefix) + line_);
    controls_.set_text(plot_readout, "");
    PlotError error;
    switch (read_plotted_function(line_, mode_, function_, error)) {
        case PlotReading::plotted:
            break;
        case PlotReading::nothing:
            controls_.set_text(plot_status, plot_nothing_text);
            return;
        case PlotReading::no_variable:
            controls_.set_text(plot_status, plot_no_variable_text);
            return;
        case PlotReading::error:
            controls_.set_text(plot_status, std::string(plot_error_prefix) + error.message);
            return;
    }
    scene_.plotted = true;
    scene_.kind = function_.kind;
    // Must run before ShowCallText, which reports the number of roots and the slope found here.
    MarkWhatTheCallAdds(window);
    ShowCallText();
}

void PlotController::MarkWhatTheCallAdds(WindowId window) {
    switch (function_.kind) {
        case PlotKind::integ:
            scene_.shade_from = function_.from;
            scene_.shade_to = function_.to;
            break;
        case PlotKind::root:
            find_marked_roots(function_, function_.from, function_.to, window, marked_);
            scene_.roots = marked_.roots;
            break;
        case PlotKind::slope: {
            // Declared first so that it spans the preparation and both evaluations below, which
            // use the engine; plotting must leave the engine's state as it was.
            const KeptEngineState kept;
            prepare_evaluation();
            ComplexValue slope;
            PlotError error;
            ComplexValue at;
            // A tangent needs both the slope and the function's height at the same place. If
            // either evaluation fails, scene_.tangent stays false and marked_.error holds the
            // message that ShowCallText shows instead.
            if (!differentiate(program_integrand(function_.program, function_.position),
                               function_.from, mode_, slope)) {
                take_engine_error(marked_.error);
            } else if (evaluate_plotted(function_, function_.from, at, error)) {
                scene_.tangent = true;
                scene_.tangent_x = function_.from;
                scene_.tangent_y = at.re;
                scene_.tangent_slope = slope.re;
            } else {
                marked_.error = error;
            }
            break;
        }
        default:
            break;
    }
}

void PlotController::ShowCallText() {
    std::string text;
    const std::string from = Formatted(function_.from);
    const std::string to = Formatted(function_.to);
    const int found = static_cast<int>(marked_.roots.size());
    switch (function_.kind) {
        case PlotKind::integ:
            text = with_values(plot_shaded_text, {from, to});
            break;
        case PlotKind::slope:
            text = scene_.tangent
                       ? with_values(plot_tangent_text, {from, Formatted(scene_.tangent_slope)})
                       : std::string(plot_slope_error_prefix) + marked_.error.message;
            break;
        case PlotKind::root:
            // The order of these tests matters: a search that was cancelled or ended in an error
            // may also have found 0 roots, and must not be reported as an interval without roots.
            if (marked_.cancelled) {
                text = with_values(plot_roots_cancelled_text, {std::to_string(found)});
            } else if (marked_.error.code != 0) {
                text = with_values(plot_root_error_text, {std::to_string(found)}) +
                       marked_.error.message;
            } else if (found == 0) {
                text = with_values(plot_no_root_text, {from, to});
            } else {
                text = with_values(marked_.cut_short ? plot_first_roots_text : plot_roots_text,
                                   {std::to_string(found), from, to});
            }
            break;
        case PlotKind::rootc:
            text = with_values(plot_guess_text, {FormattedValue(function_.guess)});
            break;
        case PlotKind::function:
            break;
    }
    controls_.set_text(plot_status, text);
}

PlotView PlotController::HomeView() const {
    // A slope or a guess is one place without an interval, so it is centred in a view as wide as
    // the typed one. With -10 to 10 typed, a slope at 3 shows -7 to 13.
    const double width = typed_to_ - typed_from_;
    switch (function_.kind) {
        case PlotKind::integ:
        case PlotKind::root:
            return interval_view(function_.from, function_.to);
        case PlotKind::slope:
            return {function_.from - width / 2, function_.from + width / 2};
        case PlotKind::rootc:
            return {function_.guess.re - width / 2, function_.guess.re + width / 2};
        case PlotKind::function:
            break;
    }
    return {typed_from_, typed_to_};
}

void PlotController::ChangeView(const PlotView& view, bool fit_y) {
    scene_.view = view;
    fit_y_ = fit_y;
    ShowInterval();
    Resample();
}

void PlotController::Resample() {
    // Until SetArea has given a size, columns_ and rows_ are 0. The view is then already set, and
    // the first SetArea call draws the samples for it.
    if (!scene_.plotted || columns_ <= 0 || rows_ <= 0) {
        return;
    }
    SamplingGoal goal;
    goal.x_min = scene_.view.x_min;
    goal.x_max = scene_.view.x_max;
    goal.columns = columns_;
    goal.rows = rows_;
    goal.y_min = scene_.view.y_min;
    goal.y_max = scene_.view.y_max;
    goal.fit_y = fit_y_;
    // The shaded area and the marked roots refer to the axis, so the y range has to include it.
    goal.y_range_holds_zero = scene_.kind == PlotKind::integ || scene_.kind == PlotKind::root;
    // Roots, the ends of the call and the tangent's place need not fall on a pixel column, so they
    // are passed as extra places to sample.
    std::vector<double> also = scene_.roots;
    also.insert(also.end(), {function_.from, function_.to, scene_.tangent_x});
    goal.also_at = also;
    sample_function(function_, goal, scene_.sampled);
    // Takes over the range the sampler settled on, so that a later zoom or pan starts from what is
    // really shown.
    scene_.view.y_min = scene_.sampled.y_min;
    scene_.view.y_max = scene_.sampled.y_max;
}

void PlotController::ShowInterval() {
    const double width = scene_.view.x_max - scene_.view.x_min;
    controls_.set_text(plot_from_box, Formatted(shown_place(scene_.view.x_min, width)));
    controls_.set_text(plot_to_box, Formatted(shown_place(scene_.view.x_max, width)));
}

bool PlotController::ReadLimit(int id, WindowId window, double& value) {
    ComplexValue typed;
    PlotError error;
    // The box may hold an expression, which is evaluated in the current trig mode. On a false
    // return value may already be overwritten, as with a complex limit, so callers use it only
    // after true.
    if (!evaluate_plot_value(controls_.text(id), preferences_.trig_mode, typed, error)) {
        show_error_box(window, error.message, error_caption);
        controls_.focus(id);
        return false;
    }
    value = typed.re;
    if (typed.im != 0.0) {
        show_error_box(window, plot_interval_error_text, error_caption);
        controls_.focus(id);
        return false;
    }
    return true;
}

void PlotController::OnCommand(int id, WindowId window) {
    if (id != plot_button || computation_in_progress()) {
        return;
    }
    double from = 0.0;
    double to = 0.0;
    // The second box is not read when the first fails, so the user sees one error at a time.
    if (!ReadLimit(plot_from_box, window, from) || !ReadLimit(plot_to_box, window, to)) {
        return;
    }
    // Written as a negation so that a limit that is not a number is refused too, along with equal
    // or reversed limits.
    if (!(from < to) || !usable_span(from, to)) {
        show_error_box(window, plot_interval_error_text, error_caption);
        controls_.focus(plot_from_box);
        return;
    }
    // Stored only after all checks, because HomeView uses them for later lines as well. After -2
    // to 6, a new plain function opens on -2 to 6, and a slope at 1 on -3 to 5.
    typed_from_ = from;
    typed_to_ = to;
    ChangeView({from, to, scene_.view.y_min, scene_.view.y_max}, true);
}

void PlotController::SetArea(int width, int height) {
    if (width == columns_ && height == rows_) {
        return;
    }
    columns_ = width;
    rows_ = height;
    // A resize can arrive while Plot searches for roots and lets events run. The new size is kept,
    // and the ChangeView at the end of Plot samples for it.
    if (!computation_in_progress()) {
        Resample();
    }
}

void PlotController::Zoom(double factor, double x, double y) {
    if (scene_.plotted && !computation_in_progress()) {
        // The y range is not fitted again, as that would move the point that has to stay in place.
        ChangeView(zoomed(scene_.view, factor, x, y), false);
    }
}

void PlotController::Pan(double dx, double dy) {
    if (scene_.plotted && !computation_in_progress()) {
        ChangeView(panned(scene_.view, dx, dy), false);
    }
}

void PlotController::ResetView() {
    if (scene_.plotted && !computation_in_progress()) {
        ChangeView(HomeView(), true);
    }
}

void PlotController::ShowReadout(double x) {
    if (!scene_.plotted || computation_in_progress()) {
        return;
    }
    // Evaluates at the adjusted x, not at the raw one, so the value shown belongs to the x printed
    // beside it.
    x = shown_place(x, scene_.view.x_max - scene_.view.x_min);
    ComplexValue value;
    PlotError error;
    const std::string shown =
        evaluate_plotted(function_, x, value, error) ? FormattedValue(value) : error.message;
    controls_.set_text(plot_readout, with_values(plot_readout_text, {Formatted(x), shown}));
}

}  // namespace numora
