// SPDX-License-Identifier: MIT
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <filesystem>
#include <string>

#include "storage/data_folder_lock.h"

namespace numora {

// One running program for each data folder, so that no window's saves overwrite another's
// work. The first program to start holds the folder's lock (storage/data_folder_lock.h) for its
// whole run, and with it alone writes the data files and the per-user key; it listens on a
// local socket named after the folder. A later start for the same folder asks it there to
// bring its window to the front, and ends.
//
// The lock decides who is first, the socket only carries the request: a socket file that a
// killed program left behind belongs to nobody once the lock is free, and the next holder
// replaces it. Two programs starting at once both try the lock; the one that loses waits for
// the other to listen.
class RunningInstance final : public QObject {
    Q_OBJECT

  public:
    enum class Start {
        first,                // this program holds the lock, or runs without one (unavailable)
        raised_other,         // the running program raised its window: end with 0
        other_not_answering,  // the lock is held, and nobody answered in time: end with 1
    };

    explicit RunningInstance(std::filesystem::path data_folder);
    ~RunningInstance() override;

    // Takes the data folder's lock and listens, or asks the holder to raise its window. While
    // the holder does not answer, tries again until answer_wait_ms have passed; a lock that
    // comes free meanwhile (the holder ended) is taken.
    [[nodiscard]] Start start(int answer_wait_ms = 2000);

    // For other_not_answering: what the box says, with the holder's process id.
    [[nodiscard]] std::string not_answering_text() const;

  private:
    void listen();
    void on_new_connection();
    [[nodiscard]] bool ask_holder_to_raise(int timeout_ms);

    std::filesystem::path data_folder_;
    DataFolderLock lock_;
    QLocalServer server_;
    QString socket_name_;
};

// Where the socket of a data folder is: "numora-" and 16 hex digits of a hash of the folder's
// canonical path, in $XDG_RUNTIME_DIR, the user's own folder for such things; where that is
// not set (or too long for a socket's address), in the system's temporary folder, with the
// user's id in the name, the socket open to its owner alone.
[[nodiscard]] QString instance_socket_name(const std::filesystem::path& data_folder);

// Brings the program's window to the front: the modal dialog on top, else the main window.
void raise_program_window();

}  // namespace numora
