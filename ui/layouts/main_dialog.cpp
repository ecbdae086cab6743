// SPDX-License-Identifier: MIT
#include "ui/layouts/main_dialog.h"

#include "ui/layouts/plot_dialog.h"
#include "ui/layouts/window_texts.h"

namespace numora {
namespace {

using enum ControlKind;

// Lays out the main window as one table of controls that a 10-point and an 8-point template share,
// so moving or adding a control changes both. Dialog units follow the font, which lets the same
// coordinates serve either size. No row has an anchor, so grows_across and grows_down return false
// and the window keeps its layout's size. The exit button carries cancel_command, the command that
// Esc and the close box send too.
constexpr char main_title[] = "-- Numora -- A Calculator for Engineers and Scientists";

// Both layouts: the expression on top, the answer and its conversion below it, the unit boxes,
// then the variables beside the buttons.
constexpr ControlTemplate main_controls[] = {
    {no_control_id, group_box, "Enter Expression Here", {6, 3, 250, 27}},
    {expression_box, combo_box, "", {12, 14, 196, 120}},
    {empty_history_button, push_button, "Em&pty", {212, 13, 38, 14}},
    {answer_group, group_box, answer_caption, {6, 33, 123, 27}},
    {no_control_id, static_text, "=", {12, 46, 6, 8}},
    {answer_box, edit, "", {19, 44, 104, 13}, read_only},
    {units_group, group_box, units_caption, {133, 33, 123, 27}},
    {no_control_id, static_text, "=", {139, 46, 6, 8}},
    {units_box, edit, "", {146, 44, 104, 13}, read_only},
    {no_control_id, group_box, "Convert From", {6, 63, 123, 27}},
    {from_unit_list, drop_down_list, "", {12, 74, 111, 120}},
    {no_control_id, group_box, "Convert To", {133, 63, 123, 27}},
    {to_unit_list, drop_down_list, "", {139, 74, 111, 120}},
    {no_control_id, group_box, "Type of Units", {6, 93, 123, 27}},
    {category_list, drop_down_list, "", {12, 104, 111, 160}},
    {no_control_id, static_text, "User Defined Variables", {6, 125, 123, 8}},
    {variable_list, list_box, "", {6, 134, 123, 55}},
    {delete_variables_button, push_button, "Dele&te", {133, 124, 39, 14}},
    {format_button, push_button, "F&mt", {175, 124, 39, 14}},
    {clear_button, push_button, "&Clr", {217, 124, 39, 14}},
    {functions_button, push_button, "&F(x)", {133, 141, 39, 14}},
    {systems_button, push_button, "&Ax=b", {175, 141, 39, 14}},
    {info_button, push_button, "I&nfo", {217, 141, 39, 14}},
    {equals_button, default_button, "=", {133, 158, 39, 14}},
    {help_button, push_button, "&Help", {175, 158, 39, 14}},
    {debug_button, push_button, "&Debug", {217, 158, 39, 14}},
    {base_converter_button, push_button, "Hx/&Bi", {133, 175, 39, 14}},
    {about_button, push_button, "Ab&out", {175, 175, 39, 14}},
    {exit_button, push_button, "&Exit", {217, 175, 39, 14}},
    {no_control_id, group_box, "Trig. Mode", {133, 93, 123, 27}},
    {degrees_button, radio_button, "Degree&s", {141, 106, 52, 10}, group_start},
    {radians_button, radio_button, "&Radians", {197, 106, 52, 10}},
};

// F1 to F3 send the numbers of buttons, so F2 and a click on Clr reach the window as the same
// command. F4 sends plot_command, which no row of main_controls carries.
constexpr Accelerator main_accelerator_table[] = {
    {1, help_button},
    {2, clear_button},
    {3, debug_button},
    {4, plot_command},
};

}  // namespace

// The margins are 6 units all round the lower part: 6 + 123 + 4 + 123 + 6 = 262 across, and the
// lowest controls end at 189, 6 above 195. The final true turns on the tooltips of the numbered
// controls.
const DialogTemplate main_dialog_layout{102,           main_title, {FontFace::ui, 10}, 262, 195,
                                        main_controls, true};
const DialogTemplate main_dialog_small_layout{
    155, main_title, {FontFace::ui, 8}, 262, 195, main_controls, true};

// The span only views the table, whose static storage keeps it valid for the whole run.
const std::span<const Accelerator> main_accelerators{main_accelerator_table};

}  // namespace numora
