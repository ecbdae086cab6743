// SPDX-License-Identifier: MIT
#include "ui/layouts/progress_dialog.h"

namespace numora {
namespace {

using enum ControlKind;

// All three controls are centred on x = 92: the button at 67 + 50 / 2, the bar at 15 + 154 / 2,
// the percentage at 83 + 18 / 2.
constexpr ControlTemplate progress_controls[] = {
    {cancel_command, default_button, "Cancel", {67, 42, 50, 14}},
    {progress_bar_control, progress_bar, "", {15, 18, 154, 13}},
    {progress_percentage, static_text, " 0 %", {83, 7, 18, 8}},
};

}  // namespace

const DialogTemplate progress_layout{0, "", {FontFace::ui, 8}, 186, 63, progress_controls};

}  // namespace numora
