// SPDX-License-Identifier: MIT
// One running program for each data folder: the lock decides, the socket carries the request.

#include <unistd.h>

#include <QLocalSocket>
#include <QtTest>

#include "storage/data_folder_lock.h"
#include "tests/storage/storage_test_support.h"
#include "ui/session/running_instance.h"

namespace numora::testing {

class RunningInstanceTest : public QObject {
    Q_OBJECT

  private slots:
    // A holder that answers nothing (here, a lock taken without a socket): after the wait, the
    // start gives up and its box names the holder's process id.
    void a_holder_that_does_not_answer_is_named_by_its_process_id() {
        const TemporaryFolder folder;
        DataFolderLock holder(folder.path());
        QCOMPARE(holder.try_lock(), DataFolderLock::State::held);
        RunningInstance second(folder.path());
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(second.start(300), RunningInstance::Start::other_not_answering);
        QVERIFY(clock.elapsed() >= 300);
        const QString text = QString::fromStdString(second.not_answering_text());
        QVERIFY2(text.contains(QStringLiteral("(process id %1)").arg(::getpid())),
                 qPrintable(text));
        QVERIFY2(text.contains(QString::fromStdString(folder.path())), qPrintable(text));
    }

    // What a killed program left at the socket's place is the next holder's to replace.
    void the_first_start_listens_where_a_killed_one_left_its_socket() {
        const TemporaryFolder folder;
        const QString name = instance_socket_name(folder.path());
        write_bytes(name.toStdString(), "left behind");
        RunningInstance first(folder.path());
        QCOMPARE(first.start(), RunningInstance::Start::first);
        QLocalSocket socket;
        socket.connectToServer(name);
        QVERIFY(socket.waitForConnected(1000));
    }

    // Other data folders are other programs' business: their names differ, one folder's does not.
    void each_data_folder_has_a_socket_name_of_its_own() {
        const TemporaryFolder folder;
        const std::filesystem::path data = folder.path() / "Numora";
        QCOMPARE(instance_socket_name(data), instance_socket_name(folder.path() / "." / "Numora"));
        QVERIFY(instance_socket_name(data) != instance_socket_name(folder.path() / "Other"));
        qputenv("XDG_RUNTIME_DIR", QByteArray("/run/user/1000"));
        QVERIFY(instance_socket_name(data).startsWith(QStringLiteral("/run/user/1000/numora-")));
        qputenv("XDG_RUNTIME_DIR", QByteArray("/") + QByteArray(200, 'r'));
        QVERIFY(instance_socket_name(data).startsWith(QDir::tempPath()));
        qunsetenv("XDG_RUNTIME_DIR");
        QVERIFY(instance_socket_name(data).startsWith(
            QDir::tempPath() + QStringLiteral("/numora-%1-").arg(::getuid())));
    }
};

}  // namespace numora::testing

QTEST_MAIN(numora::testing::RunningInstanceTest)
#include "running_instance_test.moc"
