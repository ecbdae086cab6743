// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QPalette>

namespace numora::testing {

// A dark desktop's palette, for pictures of the windows in it.
inline QPalette dark_palette() {
    // A new QPalette starts from the application's own colours, so the roles that are not set here
    // keep what the running desktop gives them. The two-argument setColor writes the active,
    // inactive and disabled groups at once; the disabled colours further down therefore have to
    // come after these calls, or they would be overwritten.
    QPalette palette;
    const QColor window(0x2b, 0x2b, 0x2b);
    const QColor base(0x1e, 0x1e, 0x1e);
    const QColor text(0xe8, 0xe8, 0xe8);
    const QColor greyed(0x80, 0x80, 0x80);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0x7a, 0xd6));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x7a, 0xb7, 0xff));
    palette.setColor(QPalette::LinkVisited, QColor(0xc0, 0x9c, 0xff));
    palette.setColor(QPalette::Light, QColor(0x40, 0x40, 0x40));
    palette.setColor(QPalette::Midlight, QColor(0x38, 0x38, 0x38));
    palette.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x30));
    palette.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x18));
    palette.setColor(QPalette::Shadow, Qt::black);
    // Only the text roles turn grey when disabled: 0x80 in place of 0xe8, on the same backgrounds.
    for (const QPalette::ColorRole role :
         {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, greyed);
    }
    // A disabled field loses its darker base, 0x1e, and takes the window's 0x2b, so it no longer
    // stands out as a place to type.
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    return palette;
}

}  // namespace numora::testing
