#include "ui/layouts/linear_system_dialogs.h"

namespace numora {
namespace {

using enum ControlKind;

constexpr std::uint32_t vector_style = read_only | horizontal_scroll | want_return;
constexpr std::uint32_t matrix_style = read_only | horizontal_scroll;

// Each value to the right of its label: the two numbers on top beside the buttons, then {x}
// and the inverse, {b} and [A].
constexpr ControlTemplate linear_results_controls[] = {
    {no_control_id, static_text, "Det(A)=", {5, 10, 29, 8}},
    {results_determinant_field, edit, "", {35, 8, 116, 12}, read_only},
    {no_control_id, static_text, "Condf(A)=", {155, 10, 36, 8}},
    {results_condition_field, edit, "", {192, 8, 96, 12}, read_only},
    {format_button, push_button, "F&mt", {290, 8, 31, 15}},
    {ok_command, default_button, "OK", {323, 8, 31, 15}},
    {no_control_id, static_text, "{x}=", {3, 30, 17, 8}},
    {results_x_field, multiline_edit, "", {21, 28, 97, 60}, vector_style},
    {no_control_id, static_text, "[A]⁻¹=", {119, 30, 24, 8}},
    {results_inverse_field, multiline_edit, "", {143, 28, 210, 60}, matrix_style},
    {no_control_id, static_text, "{b}=", {3, 92, 17, 8}},
    {results_b_field, multiline_edit, "", {21, 90, 97, 60}, vector_style},
    {no_control_id, static_text, "[A]=", {126, 92, 16, 8}},
    {results_a_field, multiline_edit, "", {143, 90, 210, 60}, matrix_style},
};

}  // namespace

const DialogTemplate linear_results_layout{0,
                                           "Solution of [A]{x}={b}:  a Linear System of Equations",
                                           {FontFace::fixed, 8},
                                           358,
                                           162,
                                           linear_results_controls};

}  // namespace numora
