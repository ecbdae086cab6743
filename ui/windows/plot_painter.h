// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QRectF>

#include "engine/answer_format.h"
#include "ui/logic/plot_controller.h"

namespace numora {

// Where the plot itself lies within the bounds, inside the margins its tick labels need.
[[nodiscard]] QRectF plot_area_in(const QRectF& bounds, const PlotScene& scene,
                                  const AnswerFormat& format, const QFont& font);

// Draws the scene into the bounds: the background, the grid at 1-2-5 ticks labelled in the
// answer format, the axes through 0, integ's area, the function (its real part solid, its
// imaginary part dashed, no line across a break), the tangent, the roots and the frame. The
// colours follow the palette, light or dark. The same drawing makes the window, the copy on the
// clipboard and both files.
void paint_plot(QPainter& painter, const QRectF& bounds, const PlotScene& scene,
                const AnswerFormat& format, const QPalette& palette, const QFont& font);

}  // namespace numora
