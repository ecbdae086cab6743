// SPDX-License-Identifier: MIT
#include "ui/toolkit/list_box.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace numora {
namespace {

// Adds to a list widget a frame painted over its lines while it has the focus, and a tooltip for a
// line that does not fit. Focus changes and scrolling ask for the whole viewport again, so that no
// part of an old frame stays behind. Whether a line is cut is worked out when its tooltip is asked
// for, from the width it wants and the width of the viewport.
constexpr int focus_frame_width = 2;

}  // namespace

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideRight);
}

bool ListBox::is_cut(int row) const {
    const QModelIndex index = model()->index(row, 0);
    return index.isValid() && sizeHintForIndex(index).width() > viewport()->width();
}

void ListBox::paintEvent(QPaintEvent* event) {
    QListWidget::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    QPainter painter(viewport());
    QPen pen(palette().color(QPalette::Highlight), focus_frame_width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // A pen straddles its path: at width 2, moving the rectangle in by 1 keeps the whole stroke
    // inside the viewport.
    const qreal inset = focus_frame_width / 2.0;
    painter.drawRect(QRectF(viewport()->rect()).adjusted(inset, inset, -inset, -inset));
}

void ListBox::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    viewport()->update();
}

void ListBox::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    viewport()->update();
}

// Scrolling moves the drawn pixels, the frame with them: it is drawn anew.
void ListBox::scrollContentsBy(int dx, int dy) {
    QListWidget::scrollContentsBy(dx, dy);
    viewport()->update();
}

bool ListBox::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return QListWidget::viewportEvent(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    if (index.isValid() && is_cut(index.row())) {
        QToolTip::showText(help->globalPos(), index.data().toString(), viewport(),
                           visualRect(index));
    } else {
        // Over a line that fits, or below the last one, a tip left from another line goes away.
        QToolTip::hideText();
    }
    return true;
}

}  // namespace numora
