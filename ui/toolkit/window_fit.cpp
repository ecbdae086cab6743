// SPDX-License-Identifier: MIT
#include "ui/toolkit/window_fit.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace numora {
namespace {

// Measures windows together with their frames, places them within a screen's available area, and
// works out the size an edit needs for its whole text. The placing functions build on frame_extra,
// because a widget's size() leaves the frame out while x(), y() and move() refer to the frame's
// corner. size_for_whole_text stands apart from them and picks a measurement by the class of the
// control.
QSize known_frame(const QWidget& window) {
    return window.frameGeometry().size() - window.geometry().size();
}

QSize line_edit_size(const QLineEdit& line) {
    QStyleOptionFrame option;
    option.initFrom(&line);
    option.lineWidth = line.hasFrame()
                           ? line.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &line)
                           : 0;
    // The text, the two-pixel margins a line edit keeps on either side and the cursor.
    const QMargins margins = line.textMargins();
    // For a text 100 pixels wide without text margins this gives 100 + 4 + 1 = 105, to which the
    // style then adds its frame.
    const int text_width = line.fontMetrics().horizontalAdvance(line.text()) + 4 + margins.left() +
                           margins.right() + 1;
    const QSize content(text_width, line.height());
    // Only the width is worked out; the height is given as 0, since the text is a single line.
    return {line.style()->sizeFromContents(QStyle::CT_LineEdit, &option, content, &line).width(),
            0};
}

// The lines as the edit lays them out, widest and all together. A horizontal scroll bar's height
// more: the edit shows its scroll bars before it knows it needs none, and one would otherwise
// keep the other.
QSize plain_text_size(const QPlainTextEdit& edit) {
    const QAbstractTextDocumentLayout* layout = edit.document()->documentLayout();
    qreal widest = 0;
    qreal height = 0;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
        // This call has to come before maximumWidth(), which reads the lines that it lays out.
        height += layout->blockBoundingRect(block).height();  // lays the block out
        widest = std::max(widest, block.layout()->maximumWidth());
    }
    // The document margin and the frame lie on both sides: a margin of 4 and a frame of 1 give 2 *
    // (4 + 1) = 10.
    const int margins =
        2 * (static_cast<int>(std::ceil(edit.document()->documentMargin())) + edit.frameWidth());
    const int bar = edit.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &edit);
    return {static_cast<int>(std::ceil(widest)) + margins + 1,
            static_cast<int>(std::ceil(height)) + margins + bar};
}

}  // namespace

QSize frame_extra(const QWidget& window) {
    // The frame is known once the window system has reported it. isEmpty() holds if either side is
    // 0, so a frame counts only if it adds both width and height.
    if (const QSize known = known_frame(window); !known.isEmpty()) {
        return known;
    }
    // Before that, the frame of another visible window of the program serves as a model.
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible()) {
            if (const QSize known = known_frame(*other); !known.isEmpty()) {
                return known;
            }
        }
    }
    const int border = 4;
    // The last resort is an estimate from the style: a title bar of 24 gives 8 in width and 32 in
    // height.
    return {2 * border, 2 * border + window.style()->pixelMetric(QStyle::PM_TitleBarHeight)};
}

QSize room_on_screen(const QWidget& window, const QScreen& screen) {
    return screen.availableGeometry().size() - frame_extra(window);
}

QScreen* screen_of(const QWidget& window) {
    if (const QWidget* owner = window.parentWidget()) {
        return owner->window()->screen();
    }
    // Nullptr if the centre lies on no screen; the primary screen is then used.
    if (QScreen* under = QGuiApplication::screenAt(window.geometry().center())) {
        return under;
    }
    return QGuiApplication::primaryScreen();
}

void keep_on_screen(QWidget& window, const QScreen& screen) {
    const QRect area = screen.availableGeometry();
    const QSize outer = window.size() + frame_extra(window);
    // In an area from 0 to 1000, a window 300 wide at 900 moves to 700. One 1200 wide would give
    // an upper limit of -200; max raises it to 0, because std::clamp needs its limits in order,
    // and the window starts at the left edge.
    const int x = std::clamp(window.x(), area.left(),
                             std::max(area.left(), area.left() + area.width() - outer.width()));
    const int y = std::clamp(window.y(), area.top(),
                             std::max(area.top(), area.top() + area.height() - outer.height()));
    if (x != window.x() || y != window.y()) {
        window.move(x, y);
    }
}

bool title_bar_visible(const QWidget& window, QPoint corner) {
    // As much as the preference string keeps on the screen of a window pushed to its edge.
    constexpr int reachable_width = 20;
    const QSize extra = frame_extra(window);
    // Half the extra width is one side border, taken as the bottom border too. An extra of 8 by 32
    // leaves 32 - 4 = 28 for the title bar with the border above it.
    const int title_height = std::max(1, extra.height() - extra.width() / 2);
    const QRect title_bar(corner, QSize(window.width() + extra.width(), title_height));
    const int needed_width = std::min(title_bar.width(), reachable_width);
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect seen = title_bar & screen->availableGeometry();
        // One screen alone has to show the full height of the title bar and enough of its width;
        // parts on two screens are not added up.
        if (seen.height() == title_bar.height() && seen.width() >= needed_width) {
            return true;
        }
    }
    return false;
}

void centre_on_screen(QWidget& window, const QScreen& screen) {
    const QRect area = screen.availableGeometry();
    const QSize outer = window.size() + frame_extra(window);
    // A window larger than the area would start outside it, so max holds its top left corner at
    // the area's.
    window.move(std::max(area.left(), area.left() + (area.width() - outer.width()) / 2),
                std::max(area.top(), area.top() + (area.height() - outer.height()) / 2));
}

QSize size_for_whole_text(const QWidget& control) {
    if (const auto* line = qobject_cast<const QLineEdit*>(&control)) {
        return line_edit_size(*line);
    }
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(&control)) {
        return plain_text_size(*edit);
    }
    // Other controls get an invalid size, -1 by -1.
    return {};
}

}  // namespace numora
