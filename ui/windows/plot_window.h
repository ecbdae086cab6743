// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "storage/preferences.h"
#include "ui/logic/plot_controller.h"
#include "ui/toolkit/template_dialog.h"

namespace numora {

class PlotCanvas;

// The plot window: modeless and resizable, one for the main window, which it stays above. Its
// behaviour is the PlotController's; this class moves texts and events between it and the
// widgets, and keeps the picture: on the clipboard, as PNG, or as SVG through the SVG module.
// "&Close" and Esc only hide it.
class PlotWindow final : public TemplateDialog {
    Q_OBJECT

  public:
    PlotWindow(QWidget* owner, const Preferences& preferences);
    ~PlotWindow() override;

    // Plots the expression and shows the window, raised, with the plot focused.
    void plot(const QString& expression);
    // The main window's trig mode or answer format may have changed.
    void follow_preferences();

    // The picture as the plot area shows it, at its size, into a file; false after an error
    // box. The save buttons ask for the file name, then call these.
    bool save_png(const QString& file);
    bool save_svg(const QString& file);
    // The picture onto the clipboard.
    void copy_picture();

    [[nodiscard]] const PlotController& controller() const { return controller_; }
    [[nodiscard]] PlotCanvas& canvas() const { return *canvas_; }

  protected:
    void on_command(int id) override;

  private:
    [[nodiscard]] QImage picture() const;
    void save_with_dialog(const char* title, const char* filter, const char* suffix,
                          bool (PlotWindow::*save)(const QString&));

    PlotController controller_;
    PlotCanvas* canvas_ = nullptr;
};

// The SVG module's file: found beside the program (its lib folder, as installed and in the
// build tree) unless a test names it.
void set_svg_module_file(const QString& file);

}  // namespace numora
