// SPDX-License-Identifier: MIT
// The module the program loads to save pictures as SVG; it alone links the SVG library.
#include "ui/svg/svg_module.h"

#include <QSvgGenerator>

extern "C" Q_DECL_EXPORT bool numora_write_svg(QIODevice& device, const QSize& size,
                                               const QString& title, numora::DrawPicture draw,
                                               void* context) {
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(title);
    QPainter painter;
    if (!painter.begin(&generator)) {
        return false;
    }
    draw(painter, context);
    return painter.end();
}

// The check that the exported function has the type the program calls it by.
static_assert(std::is_same_v<decltype(&numora_write_svg), numora::WriteSvg>);
