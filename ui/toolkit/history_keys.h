// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

class QComboBox;

namespace numora {

// Up and Down in an editable combo box whose list is a history, newest first, as in a
// terminal: Up recalls the newest entry, then older ones; Down goes back towards the newest
// and past it to the text that was being typed. The drop-down list opens as before (Alt+Down,
// F4). Made as a child of its combo box, whose keys it watches.
class HistoryKeys final : public QObject {
    Q_OBJECT

  public:
    explicit HistoryKeys(QComboBox* combo);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void older();
    void newer();

    QComboBox* combo_;
    QString typed_;  // the text before the first recall
};

}  // namespace numora
