// SPDX-License-Identifier: MIT
#include "ui/session/data_saver.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <csignal>

#include "platform/computation.h"
#include "platform/message_boxes.h"
#include "storage/data_files.h"
#include "ui/layouts/window_texts.h"
#include "ui/logic/settings_failures.h"
#include "ui/toolkit/window_ids.h"

namespace numora {
namespace {

constexpr int save_delay_ms = 1000;
// How often a save that waits for a computation looks whether it has ended.
constexpr int computation_check_ms = 50;

// What ends the program as a request, not as a crash: a logout, a closed terminal, Ctrl+C.
constexpr int termination_signals[] = {SIGTERM, SIGHUP, SIGINT};

// The two ends of the pipe from the signal handler to the event loop.
int termination_pipe[2] = {-1, -1};

void on_termination_signal_raised(int) {
    const char byte = 1;
    // Only async-signal-safe work here; a full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t written = ::write(termination_pipe[0], &byte, 1);
}

std::string files_failure_text(const DataFilesSaveResult& result) {
    if (result.ok()) {
        return {};
    }
    const std::string folder =
        data_files.folder.empty() ? result.failure.path.string() : data_files.folder.string();
    return folder.empty() ? "The data files cannot be saved: there is no data folder (neither "
                            "XDG_DATA_HOME nor HOME is set)."
                          : "The data files cannot be saved in " + folder + ": " +
                                result.failure.reason() + ".";
}

std::string preferences_failure_text(const SettingsOutcome& outcome) {
    return outcome.failure == SettingsFailure::user_preferences_not_stored
               ? preferences_not_saved_text(outcome)
               : std::string();
}

}  // namespace

DataSaver::DataSaver(Preferences& preferences) : preferences_(preferences) {
    timer_.setSingleShot(true);
    timer_.setInterval(save_delay_ms);
    connect(&timer_, &QTimer::timeout, this, &DataSaver::save_now);
    computation_check_.setSingleShot(true);
    computation_check_.setInterval(computation_check_ms);
    connect(&computation_check_, &QTimer::timeout, this, &DataSaver::on_computation_check);
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::commitDataRequest, this, &DataSaver::save_now);
        connect(gui, &QCoreApplication::aboutToQuit, this, &DataSaver::on_about_to_quit);
    }
}

DataSaver::~DataSaver() = default;

void DataSaver::attach(QWidget* main_window) {
    if (main_window == nullptr) {
        timer_.stop();
        if (main_window_ != nullptr) {
            tell_failures(true);
        }
    }
    main_window_ = main_window;
}

void DataSaver::schedule() {
    change_untold_ = true;
    if (!timer_.isActive()) {
        timer_.start();
    }
}

void DataSaver::save_now() {
    timer_.stop();
    if (main_window_ == nullptr) {
        return;
    }
    if (computation_in_progress()) {
        wait_for_computation();
        return;
    }
    write_now();
}

void DataSaver::write_now() {
    const ScreenRect window = screen_rect(main_window_->frameGeometry());
    preferences_.window_position = WindowPosition{window.left, window.top};
    const SessionSaveResult result = SaveDataFiles(preferences_);
    if (!result.preferences.ok() &&
        result.preferences.failure != SettingsFailure::user_preferences_not_stored) {
        ShowSettingsFailure(result.preferences);  // fatal: ends the program
    }
    note(result);
    tell_failures(false);
}

void DataSaver::note(const SessionSaveResult& result) {
    files_.failure = files_failure_text(result.files);
    preferences_episode_.failure = preferences_failure_text(result.preferences);
    if (files_.failure.empty()) {
        change_untold_ = false;
    }
}

void DataSaver::tell_failures(bool at_end) {
    std::string message;
    // What a person typed is lost with the data files; the preferences' episode is told once.
    const bool typing_lost = at_end && change_untold_;
    for (Episode* episode : {&files_, &preferences_episode_}) {
        if (episode->failure.empty()) {
            episode->told = false;  // the next failure is a new episode
            continue;
        }
        if (!episode->told || (episode == &files_ && typing_lost)) {
            message += (message.empty() ? "" : "\n\n") + episode->failure;
            if (episode == &files_) {
                change_untold_ = false;
            }
        }
        episode->told = true;
    }
    if (!message.empty()) {
        show_error_box(window_id_of(main_window_), message.c_str(), error_caption);
    }
}

void DataSaver::handle_termination(std::function<void()> then) {
    after_termination_ = std::move(then);
    QCoreApplication::instance()->installEventFilter(this);
    if (termination_pipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC,
                                                0, termination_pipe) != 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(termination_pipe[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &DataSaver::on_termination_signal);
    struct sigaction action = {};
    action.sa_handler = on_termination_signal_raised;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : termination_signals) {
        sigaction(signal, &action, nullptr);
    }
}

bool DataSaver::eventFilter(QObject* watched, QEvent* event) {
    // A request to quit, from the session manager or the platform, would otherwise wait for the
    // computation to end on its own and only then save.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit &&
        computation_in_progress()) {
        termination_pending_ = true;
        finish_termination();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void DataSaver::on_termination_signal() {
    char bytes[16];
    while (::read(termination_pipe[1], bytes, sizeof bytes) > 0) {
    }
    termination_pending_ = true;
    finish_termination();
}

void DataSaver::on_about_to_quit() {
    timer_.stop();
    if (main_window_ == nullptr) {
        return;
    }
    // There is no later moment to wait for: the computation is told to stop, and what it has
    // not finished is not in the tables yet.
    request_computation_cancel();
    write_now();
}

void DataSaver::finish_termination() {
    if (computation_in_progress()) {
        request_computation_cancel();
        wait_for_computation();
        return;
    }
    termination_pending_ = false;
    if (main_window_ != nullptr) {
        write_now();
        // Tells what failed; the quit that follows finds nothing left to save again.
        attach(nullptr);
    }
    if (after_termination_) {
        after_termination_();
    }
}

void DataSaver::wait_for_computation() {
    if (!computation_check_.isActive()) {
        computation_check_.start();
    }
}

void DataSaver::on_computation_check() {
    if (computation_in_progress()) {
        wait_for_computation();
    } else if (termination_pending_) {
        finish_termination();
    } else {
        // Within a second, as after any change, so the window the computation leaves answers
        // the user's next keys first.
        timer_.start();
    }
}

}  // namespace numora
