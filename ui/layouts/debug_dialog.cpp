// SPDX-License-Identifier: MIT
#include "ui/layouts/debug_dialog.h"

namespace numora {
namespace {

using enum ControlKind;

constexpr char debug_title[] = "Numora Debug";

// The expression and caret lines are 61 characters of a fixed-pitch font, one above the other.
constexpr ControlTemplate debug_controls[] = {
    {ok_command, default_button, "OK", {214, 6, 44, 14}},
    {no_control_id, static_text, "Note:  the error message may NOT point to or ", {8, 6, 200, 8}},
    {no_control_id, static_text, "describe the actual error.", {8, 14, 200, 8}},
    {no_control_id,
     group_box,
     "Input Expression ( ^ Indicates the Error Location ",
     {4, 26, 256, 32}},
    {debug_expression_line, static_text, "", {8, 37, 248, 8}},
    {debug_caret_line, static_text, "", {8, 45, 248, 8}},
    {no_control_id, group_box, "Error Description ", {4, 62, 256, 34}},
    {debug_description, static_text, "", {8, 73, 248, 18}},
};

}  // namespace

const DialogTemplate debug_dialog_layout{134, debug_title, {FontFace::fixed, 11},
                                         264, 100,         debug_controls};
// Dialog units scale with the font, so the same 264 by 100 units give a smaller window at 10
// points.
const DialogTemplate debug_dialog_small_layout{159, debug_title, {FontFace::fixed, 10},
                                               264, 100,         debug_controls};

}  // namespace numora
