#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "storage/preferences.h"

namespace numora {

// Every write of the data files and the preferences goes through here: when the main window
// closes, within a second after the user changed the history, the variables, the unit choices
// or a preference, when the session manager asks the program to save or quit, and on SIGTERM.
// So a crash or a killed process loses at most the last second's work. The first save of the
// run that fails tells the user in an error box which folder and why; a settings key that
// fails shows its boxes, and ends the program where that is fatal. While a computation lets
// events run (platform/computation.h) nothing is saved: a save waits until it has ended, and
// SIGTERM cancels it first, then saves.
class DataSaver final : public QObject {
    Q_OBJECT

  public:
    // The program's one set of preferences, which every save writes.
    explicit DataSaver(Preferences& preferences);
    ~DataSaver() override;

    // The open main window, whose position is saved with the preferences; nullptr when it
    // closes. Without a window nothing is saved, since it saved when it closed.
    void attach(QWidget* main_window);
    // The change notice: saves within a second; later changes in that second ride along.
    void schedule();
    // Saves now, with the window's position, and forgets a scheduled save; during a computation,
    // within a second after it has ended.
    void save_now();

    // On SIGTERM: save, then run `then` (the program quits there). The signal only wakes the
    // event loop, which does the work.
    void handle_termination(std::function<void()> then);

  private:
    void on_termination_signal();
    // Saves and runs the termination's `then`, once no computation runs.
    void finish_termination();
    // Looks again shortly whether the computation has ended.
    void wait_for_computation();
    void on_computation_check();

    Preferences& preferences_;
    QTimer timer_;
    QTimer computation_check_;
    bool termination_pending_ = false;
    QPointer<QWidget> main_window_;
    std::function<void()> after_termination_;
    bool failure_told_ = false;
};

}  // namespace numora
