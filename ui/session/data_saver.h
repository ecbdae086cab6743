#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace numora {

// Every write of the data files goes through here: when the main window closes, within a
// second after the user changed the history, the variables or the unit choices, when the
// session manager asks the program to save or quit, and on SIGTERM. So a crash or a killed
// process loses at most the last second's work. The first save of the run that fails tells
// the user in an error box which folder and why.
class DataSaver final : public QObject {
    Q_OBJECT

  public:
    DataSaver();
    ~DataSaver() override;

    // The open main window, whose position is saved with the preferences; nullptr when it
    // closes. Without a window nothing is saved, since it saved when it closed.
    void attach(QWidget* main_window);
    // Saves within a second; later changes in that second ride along.
    void schedule();
    // Saves now, with the window's position, and forgets a scheduled save.
    void save_now();

    // On SIGTERM: save, then run `then` (the program quits there). The signal only wakes the
    // event loop, which does the work.
    void handle_termination(std::function<void()> then);

  private:
    void on_termination_signal();

    QTimer timer_;
    QPointer<QWidget> main_window_;
    std::function<void()> after_termination_;
    bool failure_told_ = false;
};

}  // namespace numora
