// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

namespace numora {

// The icon "ICON_NUMORA", drawn at 16, 32, 48 and 64 pixels.
[[nodiscard]] QIcon program_icon();

}  // namespace numora
