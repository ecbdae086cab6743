// SPDX-License-Identifier: MIT
#include "ui/layouts/system_chooser_dialog.h"

namespace numora {
namespace {

using enum ControlKind;

constexpr const char* unknown_counts[] = {"2", "3", "4", "5", "6"};

// The number on top, the two kinds of solution below it, help and cancel at the bottom.
constexpr ControlTemplate system_chooser_controls[] = {
    {no_control_id, static_text, "Number of Unknowns", {8, 10, 72, 8}},
    {unknown_count_list, drop_down_list, "", {82, 8, 30, 70}, style_none, 0, unknown_counts},
    {no_control_id, static_text, "Select the Type of Solution", {8, 27, 104, 8}},
    {linear_button, default_button, "&Linear", {8, 38, 50, 14}},
    {nonlinear_button, push_button, "&Nonlinear", {62, 38, 50, 14}},
    {chooser_help_button, push_button, "&Help", {8, 54, 50, 14}},
    {cancel_command, push_button, "&Cancel", {62, 54, 50, 14}},
};

}  // namespace

const DialogTemplate system_chooser_layout{
    0, "Solving a System of Equations", {FontFace::ui, 8}, 120, 72, system_chooser_controls};

}  // namespace numora
