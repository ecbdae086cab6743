// SPDX-License-Identifier: MIT
#pragma once

#include <QListWidget>

namespace numora {

// The list box of a layout: one line an entry and never a horizontal scroll bar; a line too
// long for the list shows whole in its tooltip, and a frame in the highlight colour shows while
// the list has the keyboard focus, also when no line is chosen.
class ListBox final : public QListWidget {
    Q_OBJECT

  public:
    explicit ListBox(QWidget* parent);

    // Whether the line at the row is wider than the list shows.
    [[nodiscard]] bool is_cut(int row) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent* event) override;
};

}  // namespace numora
