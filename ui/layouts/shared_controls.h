// SPDX-License-Identifier: MIT
#pragma once

namespace numora {

// Controls that several windows have under the same number.
enum SharedControl : int {
    degrees_button = 1007,  // "Trig. Mode" radio buttons
    radians_button = 1008,
    format_button = 1140,  // "F&mt": the answer format dialog
};

}  // namespace numora
