// SPDX-License-Identifier: MIT
#include "ui/layouts/message_dialogs.h"

namespace numora {
namespace {

using enum ControlKind;

// Defines three small message windows: two confirmations and the About box. The confirmations
// share one arrangement, in which Enter presses OK as the default button and Cancel has the same
// command as Esc. None of the rows has an anchor, so the windows keep their size.
constexpr ControlTemplate confirm_delete_variables_controls[] = {
    {no_control_id, static_text, "Delete ALL User Defined Variables", {10, 10, 180, 8}, centred},
    {ok_command, default_button, "OK", {50, 30, 46, 14}},
    {cancel_command, push_button, "Cancel", {104, 30, 46, 14}},
};

constexpr ControlTemplate confirm_empty_history_controls[] = {
    {no_control_id,
     static_text,
     "Delete ALL previously input expressions?",
     {10, 10, 180, 8},
     centred},
    {ok_command, default_button, "OK", {50, 30, 46, 14}},
    {cancel_command, push_button, "Cancel", {104, 30, 46, 14}},
};

// The description is 24 units high, room for three lines of 8, so it wraps within its 146 units.
// OK is centred: 77 + 46 + 77 = 200.
constexpr ControlTemplate about_controls[] = {
    {no_control_id, icon, "", {10, 10, 24, 23}},
    {no_control_id, static_text, "Numora - version 2.1", {44, 10, 146, 8}},
    {no_control_id,
     static_text,
     "A calculator and units conversion program designed for Engineers and Scientists.",
     {44, 22, 146, 24}},
    {ok_command, default_button, "OK", {77, 52, 46, 14}},
};

}  // namespace

const DialogTemplate confirm_delete_variables_layout{
    153, "Confirm Deleting User Defined Variables", {FontFace::ui, 8}, 200,
    52,  confirm_delete_variables_controls};
const DialogTemplate confirm_empty_history_layout{
    154, "Confirm Deleting Input Expressions", {FontFace::ui, 8}, 200,
    52,  confirm_empty_history_controls};

const DialogTemplate about_layout{158, "About Numora", {FontFace::ui, 8}, 200, 72, about_controls};

}  // namespace numora
