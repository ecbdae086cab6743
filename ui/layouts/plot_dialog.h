// SPDX-License-Identifier: MIT
#pragma once

#include <span>

#include "ui/layouts/dialog_template.h"

namespace numora {

// Control numbers of the plot window; "&Close" is the cancel command.
enum PlotControl : int {
    plot_function_text = 1201,  // what is plotted
    plot_from_box = 1202,       // the interval's ends, as typed or as the view shows them
    plot_to_box = 1203,
    plot_button = 1204,   // plots the typed interval (Enter)
    plot_area = 1205,     // the plot itself
    plot_readout = 1206,  // x and f(x) under the cursor
    plot_status = 1207,   // what the call adds, or why nothing is plotted
    plot_copy_button = 1208,
    plot_png_button = 1209,
    plot_svg_button = 1210,
    plot_help_button = 1211,
    plot_close_button = cancel_command,
};

// The command F4 sends in the main window, and the main window's expression box sends from its
// context menu: plot the expression. No control carries it.
inline constexpr int plot_command = 1212;

// The plot window's page of the help.
inline constexpr int plot_help_topic = 400;

extern const DialogTemplate plot_layout;

// F1 for the plot window's help.
extern const std::span<const Accelerator> plot_accelerators;

}  // namespace numora
