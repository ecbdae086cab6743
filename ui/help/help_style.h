// SPDX-License-Identifier: MIT
#pragma once

#include <QPalette>
#include <QString>

namespace numora::help {

// The style sheet of the help pages, its colours taken from the palette so that the pages read
// well in a light and in a dark desktop theme alike.
[[nodiscard]] QString help_style_sheet(const QPalette& palette);

}  // namespace numora::help
