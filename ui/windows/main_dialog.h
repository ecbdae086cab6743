// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "ui/logic/main_dialog_controller.h"
#include "ui/logic/main_dialog_host.h"
#include "ui/toolkit/template_dialog.h"

namespace numora {

class DataSaver;
class PlotWindow;

// The main calculator window, in the layout of the small-font option, at the preferences'
// window position where that is on a screen. Its behaviour is the MainDialogController's; this
// class moves texts and events between it and the widgets, opens the other windows over the same
// preferences, and hands every change to the data saver. Ctrl+L goes back to the expression box
// from any control. F4, or "Plot f(@x)…" in the expression box's context menu, plots the
// expression in the plot window, made when first asked for, which follows the trig mode and the
// answer format.
class MainDialog final : public TemplateDialog, private MainDialogHost {
    Q_OBJECT

  public:
    MainDialog(DataSaver& saver, Preferences& preferences);
    ~MainDialog() override;

  protected:
    void on_command(int id) override;
    void on_selection_changed(int id) override { controller_.OnSelectionChanged(id); }

  private:
    // At the saved position when its title bar would be on a screen, else centred on the
    // primary screen.
    void place_at(const WindowPosition& position);

    // MainDialogHost
    [[nodiscard]] WindowId window_id() const override;
    [[nodiscard]] ScreenRect window_rect() const override;
    void show_wait_cursor(bool shown) override;
    [[nodiscard]] bool confirm(int template_id) override;
    void open_answer_format() override;
    void show_debug_view(const char* text) override;
    void open_about() override;
    void open_base_converter() override;
    void open_system_chooser() override;
    void open_help_topic(int topic) override;
    void open_help_contents() override;
    void save_data_files() override;
    void data_changed() override;
    void close_window() override;

    void open_plot();
    void show_expression_menu(const QPoint& where);
    // The plot follows a changed trig mode or answer format, once this handler is through.
    void preferences_may_have_changed();

    DataSaver& saver_;
    Preferences& preferences_;
    MainDialogController controller_;
    std::unique_ptr<PlotWindow> plot_window_;
};

// Shows the main window until it closes for good, reopening it in the other layout after
// the small-font option changed.
void RunMainWindowLoop(DataSaver& saver, Preferences& preferences);

}  // namespace numora
