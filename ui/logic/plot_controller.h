// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"
#include "plot/function_samples.h"
#include "plot/marked_roots.h"
#include "plot/plot_view.h"
#include "plot/plotted_function.h"
#include "storage/preferences.h"
#include "ui/logic/dialog_controls.h"

namespace numora {

// Everything the plot area draws, in the function's units.
struct PlotScene {
    bool plotted = false;
    PlotKind kind = PlotKind::function;
    PlotView view;
    SampledFunction sampled;
    // integ: the area from shade_from to shade_to (either way round) is shaded.
    double shade_from = 0.0;
    double shade_to = 0.0;
    std::vector<double> roots;  // root: each marked on the axis
    // slope: the tangent through (tangent_x, tangent_y).
    bool tangent = false;
    double tangent_x = 0.0;
    double tangent_y = 0.0;
    double tangent_slope = 0.0;
};

// What the plot window does, without Qt: which function the line gives, the interval, the view
// and its zooming and panning, the samples for the plot area's size, the roots, the tangent, and
// the texts of its controls. It evaluates in the main window's trig mode and writes numbers in
// its answer format, both read from the preferences it is given, and changes neither, nor
// anything else of the engine's state. While a computation lets events run, it does nothing.
class PlotController {
  public:
    PlotController(DialogControls& controls, const Preferences& preferences)
        : controls_(controls), preferences_(preferences) {}

    // Plots the line: the function, its interval (the call's, or the one the window shows),
    // the roots, the tangent, the texts. `window` is the plot window, for root's progress
    // window and the error boxes. The same line again keeps the view.
    void Plot(std::string_view line, WindowId window);
    // The main window's preferences may have changed: the line is plotted again in another
    // trig mode, and the texts are written again in the answer format.
    void FollowPreferences(WindowId window);
    // The "&Plot" button: the interval typed into From and To becomes the view's.
    void OnCommand(int id, WindowId window);

    // The plot area, in pixels; the samples follow its width and height.
    void SetArea(int width, int height);
    // Zooms by factor (below 1 in) about the point (x, y), which stays where it is.
    void Zoom(double factor, double x, double y);
    // Shows what lies dx units to the right and dy units up.
    void Pan(double dx, double dy);
    // The view as Plot made it.
    void ResetView();
    // The readout for the point of the plot at x.
    void ShowReadout(double x);

    [[nodiscard]] const PlotScene& scene() const { return scene_; }
    [[nodiscard]] const AnswerFormat& answer_format() const { return preferences_.answer_format; }

  private:
    void ReadLine(WindowId window);
    void MarkWhatTheCallAdds(WindowId window);
    void ShowCallText();
    [[nodiscard]] PlotView HomeView() const;
    void ChangeView(const PlotView& view, bool fit_y);
    void Resample();
    void ShowInterval();
    [[nodiscard]] bool ReadLimit(int id, WindowId window, double& value);
    [[nodiscard]] std::string Formatted(double value) const;
    [[nodiscard]] std::string FormattedValue(const ComplexValue& value) const;

    DialogControls& controls_;
    const Preferences& preferences_;
    std::string line_;
    TrigMode mode_ = TrigMode::degrees;
    PlottedFunction function_;
    PlotScene scene_;
    MarkedRoots marked_;
    bool fit_y_ = true;
    // The interval the window shows for a line in @x: the default, or the last one typed.
    double typed_from_ = -10.0;
    double typed_to_ = 10.0;
    int columns_ = 0;
    int rows_ = 0;
};

}  // namespace numora
