// SPDX-License-Identifier: MIT
#include "ui/layouts/answer_format_dialog.h"

namespace numora {
namespace {

using enum ControlKind;

// Describes the answer format dialog as constant data: a table of controls, one of them offering
// these precision texts, which the exported template joins to a title, a font and a size.
constexpr const char* precision_items[] = {"1", "2",  "3",  "4",  "5",  "6",  "7", "8",
                                           "9", "10", "11", "12", "13", "14", "15"};

// The precision list reaches down to 25 + 47 = 72, past the dialog's height of 48, because its
// height includes the dropped list.
constexpr ControlTemplate answer_format_controls[] = {
    {ok_command, default_button, "OK", {92, 7, 33, 13}},
    {no_control_id, group_box, "Answer Format", {7, 3, 62, 37}},
    {e_format_button, radio_button, "E Format", {13, 13, 44, 9}, group_start},
    {precision_list, drop_down_list, "", {12, 25, 21, 47}, style_none, 0, precision_items},
    {no_control_id, static_text, "Precision", {36, 25, 29, 8}},
    {small_font_box, check_box, "Small Font", {77, 28, 44, 9}},
};

}  // namespace

const DialogTemplate answer_format_layout{131, "Answer Format",       {FontFace::ui, 10}, 132,
                                          48,  answer_format_controls};

}  // namespace numora
