// SPDX-License-Identifier: MIT
#include "ui/layouts/linear_system_dialogs.h"

namespace numora {
namespace {

using enum ControlKind;

constexpr std::uint32_t vector_style = read_only | horizontal_scroll | want_return;
constexpr std::uint32_t matrix_style = read_only | horizontal_scroll;

// Each value to the right of its label: the two numbers on top beside the buttons, then {x}
// and the inverse, {b} and [A]. In a larger window the vectors take a quarter of the extra
// width and the matrices the rest, each row half of the extra height; the condition number and
// the buttons keep to the right edge.
constexpr Anchor keep_right{100, 100, 0, 0};
constexpr Anchor first_vector{0, 25, 0, 50};
constexpr Anchor first_matrix{25, 100, 0, 50};
constexpr Anchor second_vector{0, 25, 50, 100};
constexpr Anchor second_matrix{25, 100, 50, 100};
constexpr Anchor first_matrix_label{25, 25, 0, 0};
constexpr Anchor second_vector_label{0, 0, 50, 50};
constexpr Anchor second_matrix_label{25, 25, 50, 50};

constexpr ControlTemplate linear_results_controls[] = {
    {no_control_id, static_text, "Det(A)=", {2, 10, 31, 8}, right_aligned},
    {results_determinant_field, edit, "", {35, 8, 114, 12}, read_only},
    anchored({no_control_id, static_text, "Condf(A)=", {152, 10, 38, 8}, right_aligned},
             keep_right),
    anchored({results_condition_field, edit, "", {192, 8, 96, 12}, read_only}, keep_right),
    anchored({format_button, push_button, "F&mt", {290, 8, 31, 15}}, keep_right),
    anchored({ok_command, default_button, "OK", {323, 8, 31, 15}}, keep_right),
    {no_control_id, static_text, "{x}=", {1, 30, 18, 8}, right_aligned},
    anchored({results_x_field, multiline_edit, "", {21, 28, 93, 60}, vector_style}, first_vector),
    anchored({no_control_id, static_text, "[A]⁻¹=", {116, 30, 25, 8}, right_aligned},
             first_matrix_label),
    anchored({results_inverse_field, multiline_edit, "", {143, 28, 210, 60}, matrix_style},
             first_matrix),
    anchored({no_control_id, static_text, "{b}=", {1, 92, 18, 8}, right_aligned},
             second_vector_label),
    anchored({results_b_field, multiline_edit, "", {21, 90, 93, 60}, vector_style}, second_vector),
    anchored({no_control_id, static_text, "[A]=", {116, 92, 25, 8}, right_aligned},
             second_matrix_label),
    anchored({results_a_field, multiline_edit, "", {143, 90, 210, 60}, matrix_style},
             second_matrix),
};

}  // namespace

const DialogTemplate linear_results_layout{0,
                                           "Solution of [A]{x}={b}:  a Linear System of Equations",
                                           {FontFace::fixed, 8},
                                           358,
                                           162,
                                           linear_results_controls};

}  // namespace numora
