// SPDX-License-Identifier: MIT
#include "ui/layouts/plot_dialog.h"

namespace numora {
namespace {

using enum ControlKind;

constexpr Anchor across = {0, 100, 0, 0};
constexpr Anchor grows = {0, 100, 0, 100};
constexpr Anchor below = {0, 100, 100, 100};
constexpr Anchor bottom_left = {0, 0, 100, 100};

// The plotted function and the interval on top, the plot filling the window, the readout and
// the commands below it.
constexpr ControlTemplate plot_controls[] = {
    anchored({plot_function_text, static_text, "", {6, 6, 328, 8}}, across),
    {no_control_id, static_text, "From", {6, 21, 22, 8}},
    {plot_from_box, edit, "", {30, 19, 90, 13}, style_none, 255},
    {no_control_id, static_text, "To", {128, 21, 14, 8}},
    {plot_to_box, edit, "", {144, 19, 90, 13}, style_none, 255},
    {plot_button, default_button, "&Plot", {242, 18, 44, 14}},
    anchored({plot_area, canvas, "", {6, 37, 328, 160}}, grows),
    anchored({plot_readout, static_text, "", {6, 201, 328, 8}}, below),
    anchored({plot_status, static_text, "", {6, 211, 328, 8}}, below),
    anchored({plot_copy_button, push_button, "&Copy", {6, 224, 44, 14}}, bottom_left),
    anchored({plot_png_button, push_button, "Save as P&NG", {54, 224, 64, 14}}, bottom_left),
    anchored({plot_svg_button, push_button, "Save as &SVG", {122, 224, 64, 14}}, bottom_left),
    anchored({plot_help_button, push_button, "&Help", {242, 224, 44, 14}}, {100, 100, 100, 100}),
    anchored({plot_close_button, push_button, "&Close", {290, 224, 44, 14}}, {100, 100, 100, 100}),
};

constexpr Accelerator plot_accelerator_table[] = {
    {1, plot_help_button},
};

}  // namespace

// On a small screen the plot gives up room first: down to a plot of 328 by 60.
const DialogTemplate plot_layout{
    170, "Plot f(@x)", {FontFace::ui, 8}, 340, 244, plot_controls, false, 288, 144};

const std::span<const Accelerator> plot_accelerators{plot_accelerator_table};

}  // namespace numora
