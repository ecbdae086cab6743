// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>

#include "storage/preferences.h"

namespace numora {

struct SessionSaveResult;

// Every write of the data files and the preferences goes through here: when the main window
// closes, within a second after the user changed the history, the variables, the unit choices
// or a preference, when the session manager asks the program to save or quit, and on SIGTERM,
// SIGHUP (the terminal it was started from closed) and SIGINT (Ctrl+C there). So a crash or a
// killed process loses at most the last second's work.
//
// Failures are told in an error box, which names the folder and the reason, once for each
// episode, of the data files and of the preferences each: the first save that fails tells it,
// those that fail after it stay quiet, and after a save that succeeds the next failure is told
// again. Closing the window, or a signal, while the data files' last save failed tells it once
// more when a change has come since its last box, as that change is lost. A settings key that fails fatally shows its boxes and ends
// the program.
//
// While a computation lets events run (platform/computation.h) nothing is saved: a save waits
// until it has ended, and a signal or a request to quit cancels it first, then saves.
class DataSaver final : public QObject {
    Q_OBJECT

  public:
    // The program's one set of preferences, which every save writes.
    explicit DataSaver(Preferences& preferences);
    ~DataSaver() override;

    // The open main window, whose position is saved with the preferences; nullptr when it
    // closes, which tells a failure that loses a change. Without a window nothing is saved,
    // since it saved when it closed.
    void attach(QWidget* main_window);
    // The change notice: saves within a second; later changes in that second ride along.
    void schedule();
    // Saves now, with the window's position, and forgets a scheduled save; during a computation,
    // within a second after it has ended.
    void save_now();

    // On SIGTERM, SIGHUP and SIGINT, and on a request to quit during a computation: save, then
    // run `then` (the program quits there). A signal only wakes the event loop, which does the
    // work.
    void handle_termination(std::function<void()> then);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // What one kind of save (the data files, the preferences) last left: the message of its
    // failure, empty after a success, and whether a box has told it in this episode.
    struct Episode {
        std::string failure;
        bool told = false;
    };

    void write_now();
    void note(const SessionSaveResult& result);
    // Shows the failures not told yet; at the end also the data files' told already when a
    // change came after their last box.
    void tell_failures(bool at_end);
    void on_termination_signal();
    void on_about_to_quit();
    // Cancels a computation under way and waits for it; then saves and runs `then`.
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
    Episode files_;
    Episode preferences_episode_;
    // A change was noticed that no save of the data files has written and no box has told of.
    bool change_untold_ = false;
};

}  // namespace numora
