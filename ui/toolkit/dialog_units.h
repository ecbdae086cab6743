// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QRect>

#include "ui/layouts/dialog_template.h"

namespace numora {

// Dialog units of a font: 4 across to its average character width, 8 down to its height.
class DialogUnits {
  public:
    explicit DialogUnits(const QFont& font);

    [[nodiscard]] int x(int units) const { return (units * average_width_ + 2) / 4; }
    // Across without rounding the average: where text must keep to columns of characters.
    [[nodiscard]] qreal exact_x(int units) const { return units * exact_average_width_ / 4; }
    [[nodiscard]] int y(int units) const { return (units * height_ + 4) / 8; }
    // The edges are converted one by one, so neighbouring controls stay neighbours.
    [[nodiscard]] QRect rect(const DialogRect& rect) const {
        return QRect(x(rect.x), y(rect.y), x(rect.x + rect.width) - x(rect.x),
                     y(rect.y + rect.height) - y(rect.y));
    }

  private:
    int average_width_ = 1;
    qreal exact_average_width_ = 1;
    int height_ = 1;
};

// The dialog font: the desktop's UI font, or its fixed font (fixed_font), at the layout's size.
[[nodiscard]] QFont dialog_font(const DialogFont& font);

}  // namespace numora
