// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

namespace numora {

// A static text of a layout: its words wrap when it is taller than one line, and a text too
// long for its place ends with "…" and shows whole in its tooltip (in place of any tooltip of
// its own) and to a screen reader.
class StaticText final : public QLabel {
    Q_OBJECT

  public:
    // Wrapping texts break their lines at word ends; the others keep to one line.
    StaticText(const QString& text, bool wraps, QWidget* parent);

    // The whole text, whatever part of it fits.
    [[nodiscard]] const QString& full_text() const { return full_text_; }
    void set_full_text(const QString& text);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void fit();

    QString full_text_;
    bool tip_shows_text_ = false;  // the tooltip is the whole text, in place of own_tip_
    QString own_tip_;
};

}  // namespace numora
