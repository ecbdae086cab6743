#include "ui/session/data_saver.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <csignal>
#include <string>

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

// The two ends of the pipe from the signal handler to the event loop.
int termination_pipe[2] = {-1, -1};

void on_sigterm(int) {
    const char byte = 1;
    // Only async-signal-safe work here; a full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t written = ::write(termination_pipe[0], &byte, 1);
}

void tell_save_failure(WindowId owner, const DataFilesSaveResult& result) {
    const std::string folder =
        data_files.folder.empty() ? result.failure.path.string() : data_files.folder.string();
    const std::string message =
        folder.empty()
            ? "The data files cannot be saved: there is no data folder (neither "
              "XDG_DATA_HOME nor HOME is set)."
            : "The data files cannot be saved in " + folder + ": " + result.failure.reason() + ".";
    show_error_box(owner, message.c_str(), error_caption);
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
        connect(gui, &QCoreApplication::aboutToQuit, this, &DataSaver::save_now);
    }
}

DataSaver::~DataSaver() = default;

void DataSaver::attach(QWidget* main_window) {
    main_window_ = main_window;
    if (main_window == nullptr) {
        timer_.stop();
    }
}

void DataSaver::schedule() {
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
    const ScreenRect window = screen_rect(main_window_->frameGeometry());
    preferences_.window_position = WindowPosition{window.left, window.top};
    const SessionSaveResult result = SaveDataFiles(preferences_);
    ShowSettingsFailure(result.preferences);
    if (!result.files.ok() && !failure_told_) {
        // Once per run: the saves that follow would only say it again.
        failure_told_ = true;
        tell_save_failure(window_id_of(main_window_), result.files);
    }
}

void DataSaver::handle_termination(std::function<void()> then) {
    after_termination_ = std::move(then);
    if (termination_pipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC,
                                                0, termination_pipe) != 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(termination_pipe[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &DataSaver::on_termination_signal);
    struct sigaction action = {};
    action.sa_handler = on_sigterm;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
}

void DataSaver::on_termination_signal() {
    char bytes[16];
    while (::read(termination_pipe[1], bytes, sizeof bytes) > 0) {
    }
    termination_pending_ = true;
    finish_termination();
}

void DataSaver::finish_termination() {
    if (computation_in_progress()) {
        request_computation_cancel();
        wait_for_computation();
        return;
    }
    termination_pending_ = false;
    save_now();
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
        schedule();
    }
}

}  // namespace numora
