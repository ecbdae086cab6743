// SPDX-License-Identifier: MIT
#include "ui/session/running_instance.h"

#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "ui/toolkit/window_ids.h"

namespace numora {
namespace {

// Settles which program serves a data folder and carries the request between the two. start()
// alternates between trying the lock and asking the holder, until one succeeds or the time is up.
// Both sides compute the socket's path from the folder with instance_socket_name, then exchange
// one line each way. The holder answers from its event loop after raise_program_window has
// returned, so a holder whose loop is blocked counts as not answering.
constexpr char raise_request[] = "raise\n";
constexpr char raised_answer[] = "raised\n";
// How long a start waits before it asks a program that is still starting again.
constexpr int retry_ms = 50;

// FNV-1a: stable across runs and programs, which is all the name needs.
std::uint64_t name_hash(const std::string& text) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const unsigned char c : text) {
        // The product wraps modulo 2^64, as unsigned arithmetic does. Programs that differ in
        // these constants or in the order of the two steps would look for each other at different
        // sockets.
        hash = (hash ^ c) * 0x100000001b3ULL;
    }
    return hash;
}

}  // namespace

QString instance_socket_name(const std::filesystem::path& data_folder) {
    std::error_code error;
    // Resolves links and dots, so that two spellings of one folder give one name; the last parts
    // of the path need not exist yet.
    std::filesystem::path folder = std::filesystem::weakly_canonical(data_folder, error);
    if (error) {
        folder = data_folder;
    }
    // Room for 16 digits, padded with zeros, and the terminating null.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx",
                  static_cast<unsigned long long>(name_hash(folder.string())));
    const QString name = QStringLiteral("numora-") + QLatin1String(hash);
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const QString in_runtime = runtime != nullptr && runtime[0] == '/'
                                   ? QString::fromLocal8Bit(runtime) + QLatin1Char('/') + name
                                   : QString();
    // Counted in encoded bytes, not characters, and strictly less, to leave room for the
    // terminating null.
    if (!in_runtime.isEmpty() && static_cast<std::size_t>(in_runtime.toLocal8Bit().size()) <
                                     sizeof(sockaddr_un{}.sun_path)) {
        return in_runtime;
    }
    return QDir::tempPath() + QStringLiteral("/numora-") + QString::number(::getuid()) +
           QLatin1Char('-') + QLatin1String(hash);
}

void raise_program_window() {
    QWidget* window = QApplication::activeModalWidget();
    if (window == nullptr) {
        window = main_window();
    }
    if (window == nullptr) {
        return;
    }
    if (window->isMinimized()) {
        window->showNormal();
    }
    window->raise();
    // X11 ignores an activation that bears a time older than the focus's last change, and the
    // program's time is that of its last event. Changing a property of the window brings an
    // event with the server's time now.
    const QString title = window->windowTitle();
    window->setWindowTitle(title + QLatin1Char(' '));
    window->setWindowTitle(title);
    // The pause lets the event from the title change arrive first. With the window as context, the
    // call is dropped if the window is destroyed before then.
    QTimer::singleShot(100, window, [window] { window->activateWindow(); });
}

RunningInstance::RunningInstance(std::filesystem::path data_folder)
    : data_folder_(std::move(data_folder)), lock_(data_folder_) {
    // Must be set before listen(), since the option takes effect when the socket is created.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &RunningInstance::on_new_connection);
}

RunningInstance::~RunningInstance() {
    server_.close();
}

RunningInstance::Start RunningInstance::start(int answer_wait_ms) {
    QElapsedTimer clock;
    clock.start();
    while (true) {
        const DataFolderLock::State state = lock_.try_lock();
        if (state == DataFolderLock::State::held) {
            listen();
            return Start::first;
        }
        if (state == DataFolderLock::State::unavailable) {
            // Nothing can be written there either; the saves will say why.
            return Start::first;
        }
        // Checked after the lock, so even a wait of 0 tries the lock once.
        const int left = answer_wait_ms - static_cast<int>(clock.elapsed());
        if (left <= 0) {
            return Start::other_not_answering;
        }
        if (ask_holder_to_raise(left)) {
            return Start::raised_other;
        }
        // Sleeps no longer than the time left: with 20 ms to go it sleeps 20, and 0 when the
        // request used up the rest.
        QThread::msleep(static_cast<unsigned long>(
            std::clamp(answer_wait_ms - static_cast<int>(clock.elapsed()), 0, retry_ms)));
    }
}

void RunningInstance::listen() {
    socket_name_ = instance_socket_name(data_folder_);
    // Whatever is there was left by an earlier holder: the lock is ours.
    QLocalServer::removeServer(socket_name_);
    (void)server_.listen(socket_name_);
}

void RunningInstance::on_new_connection() {
    // One signal can stand for several waiting connections, so all of them are taken.
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, socket, [socket] {
            // Part of a line stays buffered until the next readyRead.
            if (!socket->canReadLine()) {
                return;
            }
            // readLine keeps the line's end, which is why both constants carry one.
            if (socket->readLine() == raise_request) {
                raise_program_window();
                socket->write(raised_answer);
                socket->flush();
            }
            // Closes only after pending bytes are written, so the answer still gets out.
            socket->disconnectFromServer();
        });
    }
}

bool RunningInstance::ask_holder_to_raise(int timeout_ms) {
    QElapsedTimer clock;
    clock.start();
    // Connecting, writing and reading share this one limit. It stops at 0 because Qt's wait
    // functions take -1 as no limit at all.
    const auto left = [&] { return std::max(0, timeout_ms - static_cast<int>(clock.elapsed())); };
    QLocalSocket socket;
    socket.connectToServer(instance_socket_name(data_folder_));
    if (!socket.waitForConnected(left())) {
        return false;
    }
    socket.write(raise_request);
    if (!socket.waitForBytesWritten(left())) {
        return false;
    }
    while (!socket.canReadLine()) {
        if (left() == 0 || !socket.waitForReadyRead(left())) {
            return false;
        }
    }
    return socket.readLine() == raised_answer;
}

std::string RunningInstance::not_answering_text() const {
    const long holder = lock_.holder();
    const std::string process =
        holder > 0 ? "process id " + std::to_string(holder) : "process id unknown";
    return "Numora is already running for the data folder " + data_folder_.string() + " (" +
           process +
           "), but it does not answer.  Close it, or end that process, and start Numora again.";
}

}  // namespace numora
