// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

namespace numora {

// A group box as dialog layouts place it: a frame around its neighbours with the caption set
// into its top edge, so the frame's top line runs through the caption's middle. It holds no
// controls of its own and lets every click through to the controls over it.
class GroupFrame final : public QWidget {
    Q_OBJECT

  public:
    GroupFrame(const QString& title, QWidget* parent);

    [[nodiscard]] const QString& title() const { return title_; }
    void setTitle(const QString& title);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString title_;
};

}  // namespace numora
