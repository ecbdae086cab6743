/*
 * Paints a frame in layers: the rounded border, then a patch of window background over its top
 * edge, then the caption on that patch. A new title asks for a repaint only when it differs.
 */
#include "ui/toolkit/group_frame.h"

#include <QPainter>
#include <QStylePainter>

namespace numora {

GroupFrame::GroupFrame(const QString& title, QWidget* parent) : QWidget(parent), title_(title) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GroupFrame::setTitle(const QString& title) {
    if (title != title_) {
        title_ = title;
        update();
    }
}

void GroupFrame::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int title_height = metrics.height();

    // Drawn here rather than by the style, which would place its own frame below the caption.
    painter.setPen(QPen(palette().color(QPalette::Mid), 0));
    painter.setRenderHint(QPainter::Antialiasing);
    // With a title height of 16 the top edge lies at 8.5, level with the caption's middle. The
    // half-pixel offsets centre the line on pixels, which keeps it sharp under antialiasing.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, title_height / 2 + 0.5, -0.5, -0.5), 3, 3);

    // Without a caption the top edge stays unbroken.
    if (title_.isEmpty()) {
        return;
    }
    const int inset = metrics.averageCharWidth();
    const int gap = metrics.averageCharWidth() / 2;
    const QRect caption(inset, 0, metrics.horizontalAdvance(title_) + 2 * gap, title_height);
    painter.fillRect(caption, palette().window());
    painter.drawItemText(caption, Qt::AlignCenter, palette(), isEnabled(), title_,
                         QPalette::WindowText);
}

}  // namespace numora
