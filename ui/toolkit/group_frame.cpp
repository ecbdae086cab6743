// SPDX-License-Identifier: MIT
#include "ui/toolkit/group_frame.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QStylePainter>

namespace numora {
namespace {

// A screen reader hears a group box as a group, called by its caption.
QAccessibleInterface* accessible_group_frame(const QString&, QObject* object) {
    if (auto* frame = qobject_cast<GroupFrame*>(object)) {
        return new QAccessibleWidget(frame, QAccessible::Grouping);
    }
    return nullptr;
}

}  // namespace

GroupFrame::GroupFrame(const QString& title, QWidget* parent) : QWidget(parent), title_(title) {
    static const bool accessible = [] {
        QAccessible::installFactory(&accessible_group_frame);
        return true;
    }();
    (void)accessible;
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(title_);
}

void GroupFrame::setTitle(const QString& title) {
    if (title != title_) {
        title_ = title;
        setAccessibleName(title_);
        update();
    }
}

void GroupFrame::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int title_height = metrics.height();

    // Drawn here rather than by the style, which would place its own frame below the caption.
    // The text's colour, faint: it stands out from light and dark windows alike.
    QColor line = palette().color(QPalette::WindowText);
    line.setAlphaF(0.3F);
    painter.setPen(QPen(line, 0));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, title_height / 2 + 0.5, -0.5, -0.5), 3, 3);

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
