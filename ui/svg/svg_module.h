// SPDX-License-Identifier: MIT
#pragma once

#include <QIODevice>
#include <QPainter>
#include <QSize>
#include <QString>

// The SVG writer lives in a module of its own, loaded when the first picture is saved as SVG,
// so that the program starts without the SVG library.

namespace numora {

// Draws the picture with the painter, in a picture of the size given to the writer.
using DrawPicture = void (*)(QPainter& painter, void* context);

// What the module exports under write_svg_symbol: the picture as an SVG document of that size
// written to the device. Returns false when the writing failed.
using WriteSvg = bool (*)(QIODevice& device, const QSize& size, const QString& title,
                          DrawPicture draw, void* context);

inline constexpr char write_svg_symbol[] = "numora_write_svg";

}  // namespace numora
