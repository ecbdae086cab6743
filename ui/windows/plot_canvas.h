// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QWidget>

#include "ui/logic/plot_controller.h"

namespace numora {

// The plot area of the plot window: draws the controller's scene and hands it the user's
// zooming and panning. Drag to pan; the wheel zooms about the cursor; with the keyboard + and
// - zoom about the middle, the arrows pan by a tenth, Home goes back to the first view. The
// readout follows the cursor, or the middle after a key.
class PlotCanvas final : public QWidget {
    Q_OBJECT

  public:
    PlotCanvas(PlotController& controller, QWidget* parent);

    // Where the plot itself lies in the widget, inside the margins of its labels.
    [[nodiscard]] QRectF plot_rect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void follow_size();
    void zoom_about_middle(double factor);
    void pan_by_tenths(int right, int up);
    void show_readout_at_middle();

    PlotController& controller_;
    bool dragging_ = false;
    QPointF drag_from_;
};

}  // namespace numora
