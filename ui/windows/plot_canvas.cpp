// SPDX-License-Identifier: MIT
#include "ui/windows/plot_canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

#include "ui/windows/plot_painter.h"

namespace numora {
namespace {

// Turns mouse, wheel and key events into pans, zooms and readouts on the plot controller, and
// paints the scene the controller holds. Nothing about the view is stored here: each handler works
// out the plot area afresh and builds a transform from the scene's current view, since both change
// with every pan, zoom or resize. The only state kept is whether a drag is on and where its last
// step ended.
constexpr double zoom_step = 0.8;  // one key press or one notch of the wheel zooms in by this

ViewTransform transform_of(const PlotScene& scene, const QRectF& area) {
    return ViewTransform(scene.view, {area.left(), area.top(), area.width(), area.height()});
}

}  // namespace

PlotCanvas::PlotCanvas(PlotController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
    // Focus by Tab and by click; without it the widget would get no key events.
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events come only while a button is held, and the readout would not
    // follow a free cursor.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setAccessibleName(QStringLiteral("Plot"));
    setAccessibleDescription(QStringLiteral(
        "Drag or the arrow keys pan, the wheel or + and - zoom, Home shows the first view"));
}

QRectF PlotCanvas::plot_rect() const {
    // The area depends on the scene and the answer format as well as on the size, because the
    // labels take their room from it.
    return plot_area_in(QRectF(rect()), controller_.scene(), controller_.answer_format(), font());
}

void PlotCanvas::follow_size() {
    const QRectF area = plot_rect();
    // The casts drop fractions: an area 412.7 pixels wide is reported as 412.
    controller_.SetArea(static_cast<int>(area.width()), static_cast<int>(area.height()));
}

void PlotCanvas::paintEvent(QPaintEvent*) {
    // The labels' widths follow the y range, which follows the samples: once more settles it.
    follow_size();
    follow_size();
    QPainter painter(this);
    paint_plot(painter, QRectF(rect()), controller_.scene(), controller_.answer_format(), palette(),
               font());
    if (hasFocus()) {
        QPen pen(palette().color(QPalette::Highlight), 1.0);
        pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so both are
        // cut by 1 to keep the right and bottom edges inside the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PlotCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    follow_size();
}

void PlotCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragging_ = true;
        drag_from_ = event->position();
        setCursor(Qt::ClosedHandCursor);
    }
    QWidget::mousePressEvent(event);
}

void PlotCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QRectF area = plot_rect();
    const QPointF at = event->position();
    if (dragging_) {
        const ViewTransform transform = transform_of(controller_.scene(), area);
        const QPointF moved = at - drag_from_;
        // The view moves against the drag, so that the curve stays under the cursor: at an x scale
        // of 50 pixels a unit, 100 pixels to the right pan by -2. The y sign is the other way
        // round because pixel rows grow downwards.
        controller_.Pan(-moved.x() / transform.x_scale(), moved.y() / transform.y_scale());
        // The next event measures from here. Measured from the press each time, the earlier
        // movement would be added again and again.
        drag_from_ = at;
        update();
    }
    if (area.contains(at)) {
        // The transform is built anew because a pan just above may have changed the view.
        controller_.ShowReadout(transform_of(controller_.scene(), area).x_at(at.x()));
    }
}

void PlotCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragging_ = false;
        setCursor(Qt::CrossCursor);
    }
    QWidget::mouseReleaseEvent(event);
}

void PlotCanvas::wheelEvent(QWheelEvent* event) {
    // A wheel notch is 120 units; fine wheels and touchpads send less, so 60 counts as half a
    // notch.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0) {
        // A purely sideways scroll is not used here and passes on to the parent.
        event->ignore();
        return;
    }
    const QRectF area = plot_rect();
    const ViewTransform transform = transform_of(controller_.scene(), area);
    const QPointF at = event->position();
    // The step is raised to the number of notches: two notches forward give 0.64, one back gives
    // 1.25. The point under the cursor is the centre of the zoom.
    controller_.Zoom(std::pow(zoom_step, notches), transform.x_at(at.x()), transform.y_at(at.y()));
    update();
}

void PlotCanvas::zoom_about_middle(double factor) {
    const PlotView& view = controller_.scene().view;
    controller_.Zoom(factor, (view.x_min + view.x_max) / 2, (view.y_min + view.y_max) / 2);
}

void PlotCanvas::pan_by_tenths(int right, int up) {
    const PlotView& view = controller_.scene().view;
    // With x from 0 to 20, one step right pans by 2; negative counts go left or down.
    controller_.Pan(right * (view.x_max - view.x_min) / 10, up * (view.y_max - view.y_min) / 10);
}

void PlotCanvas::show_readout_at_middle() {
    const PlotView& view = controller_.scene().view;
    controller_.ShowReadout((view.x_min + view.x_max) / 2);
}

void PlotCanvas::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Plus:
        // On many keyboards plus is Shift with the equals key, so that key zooms in without Shift
        // too.
        case Qt::Key_Equal:
            zoom_about_middle(zoom_step);
            break;
        case Qt::Key_Minus:
            // The reciprocal, 1.25, makes one minus undo the scaling of one plus.
            zoom_about_middle(1 / zoom_step);
            break;
        case Qt::Key_Left:
            pan_by_tenths(-1, 0);
            break;
        case Qt::Key_Right:
            pan_by_tenths(1, 0);
            break;
        case Qt::Key_Up:
            pan_by_tenths(0, 1);
            break;
        case Qt::Key_Down:
            pan_by_tenths(0, -1);
            break;
        case Qt::Key_Home:
            controller_.ResetView();
            break;
        default:
            // Other keys go to the base class, and the return skips the readout and the repaint
            // that follow a key used here.
            QWidget::keyPressEvent(event);
            return;
    }
    show_readout_at_middle();
    update();
}

}  // namespace numora
