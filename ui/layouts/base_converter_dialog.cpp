// SPDX-License-Identifier: MIT
#include "ui/layouts/base_converter_dialog.h"

namespace numora {
namespace {

using enum ControlKind;

constexpr char base_converter_title[] = "Binary/Hexidecimal/Octal Converter";

// The longest text typed into the decimal, octal and binary fields: what a conversion reads.
constexpr int typed_limit = 39;
constexpr int hexadecimal_limit = 32;

// Decimal and hexadecimal side by side, octal beside the two buttons, binary below across the
// width for its 32 digits.
constexpr ControlTemplate base_converter_controls[] = {
    {no_control_id, group_box, "Decimal", {7, 4, 78, 26}},
    {decimal_field, edit, "", {13, 14, 66, 12}, digits_only, typed_limit},
    {no_control_id, group_box, "Hexadecimal", {91, 4, 78, 26}},
    {hexadecimal_field, edit, "", {97, 14, 66, 12}, upper_case, hexadecimal_limit},
    {no_control_id, group_box, "Octal", {7, 34, 78, 26}},
    {octal_field, edit, "", {13, 44, 66, 12}, digits_only, typed_limit},
    {no_control_id, group_box, "Binary", {7, 64, 162, 26}},
    {binary_field, edit, "", {13, 74, 150, 12}, digits_only, typed_limit},
    {convert_button, default_button, "=", {91, 40, 36, 14}},
    {cancel_command, push_button, "Done", {133, 40, 36, 14}},
};

}  // namespace

const DialogTemplate base_converter_layout{133, base_converter_title,   {FontFace::ui, 10}, 176,
                                           96,  base_converter_controls};
const DialogTemplate base_converter_small_layout{
    160, base_converter_title, {FontFace::ui, 8}, 176, 96, base_converter_controls};

}  // namespace numora
