// SPDX-License-Identifier: MIT
// When the data files are written besides the main window's closing.

#include <QtTest>
#include <csignal>
#include <functional>

#include "platform/computation.h"
#include "storage/expression_history.h"
#include "tests/ui/ui_test_support.h"
#include "ui/session/data_saver.h"
#include "ui/toolkit/qt_platform.h"

namespace numora::testing {

// Checks when the data saver writes the data files and when it tells of a failure, by looking at
// the files on disk and at the message boxes. Each test gets its own installation and attaches a
// saver to a window; a change to the history followed by schedule is saved about a second later,
// save_now tries at once, and attaching null ends the saver's work. A save waits while a
// ComputationGuard is alive. Signals and quit requests cancel the computation, save, and then call
// the handler given to handle_termination, which here only sets a flag.
class DataSaverTest : public QObject {
    Q_OBJECT

  private:
    // The tests take an empty result to mean that no save has reached the disk yet.
    [[nodiscard]] std::string saved_history() const {
        return read_bytes(installation_->data_file("Numora.inp"));
    }

    // The text of the box that `act` brings up; empty when none came.
    static QString box_during(const std::function<void()>& act) {
        // The watch writes into this local by reference, so it has to be deleted before the
        // function returns. Deleting it also keeps an unused watch from accepting a box of a later
        // step.
        QString seen;
        QObject* watch = accept_next_message_box([&](const QString& text) { seen = text; });
        act();
        delete watch;
        return seen;
    }

    // A plain file under the folder's name makes every save into the folder fail, whatever the
    // rights of the user who runs the test.
    void block_data_folder() {
        std::filesystem::remove_all(installation_->locations().data_folder);
        write_bytes(installation_->locations().data_folder, "a file where the folder goes");
    }
    // Takes away only the blocking file. The folder itself is not put back, so the next save finds
    // none.
    void unblock_data_folder() { std::filesystem::remove(installation_->locations().data_folder); }

    QtPlatform platform_;
    std::unique_ptr<TestInstallation> installation_;
    QWidget window_;

  private slots:
    void initTestCase() { install_platform(platform_); }
    void init() { installation_ = std::make_unique<TestInstallation>(); }

    void a_change_is_saved_within_a_second() {
        DataSaver saver(installation_->preferences());
        saver.attach(&window_);
        (void)insert_history_entry("first");
        saver.schedule();
        (void)insert_history_entry("second");  // rides along
        saver.schedule();
        // Scheduling writes nothing by itself; the save comes later from the event loop.
        QVERIFY(saved_history().empty());
        // Both entries arrive with one save. The limit leaves half a second beyond the promised
        // one.
        QTRY_COMPARE_WITH_TIMEOUT(saved_history(), std::string("first\r\nsecond\r\n"), 1500);
    }

    void nothing_is_saved_once_the_window_has_closed() {
        DataSaver saver(installation_->preferences());
        saver.attach(&window_);
        saver.schedule();
        saver.attach(nullptr);
        // Longer than the second a scheduled save takes, so a save still pending would show up.
        QTest::qWait(1200);
        QVERIFY(!std::filesystem::exists(installation_->data_file("Numora.inp")));
    }

    void a_failed_save_is_told_once_an_episode_with_the_folder_and_the_reason() {
        DataSaver saver(installation_->preferences());
        saver.attach(&window_);
        const auto save = [&] { saver.save_now(); };
        block_data_folder();
        const QString told = box_during(save);
        const QString folder = QString::fromStdString(installation_->locations().data_folder);
        QVERIFY2(told.startsWith(QStringLiteral("The data files cannot be saved in ") + folder +
                                 QStringLiteral(": ")),
                 qPrintable(told));
        QVERIFY(told.endsWith(QLatin1Char('.')));
        QVERIFY(box_during(save).isEmpty());  // the same episode
        unblock_data_folder();
        // This save succeeds and says nothing, but it ends the episode. That is why the next
        // failure is told again, with the same text.
        QVERIFY(box_during(save).isEmpty());
        block_data_folder();
        QCOMPARE(box_during(save), told);  // a new one
    }

    // Closing, or a signal, while the last save failed loses what changed since the last box.
    void the_end_tells_a_failure_again_when_a_change_is_lost() {
        DataSaver saver(installation_->preferences());
        saver.attach(&window_);
        block_data_folder();
        QVERIFY(!box_during([&] { saver.save_now(); }).isEmpty());
        // Nothing changed since that box: closing says nothing new.
        QVERIFY(box_during([&] {
                    saver.save_now();
                    saver.attach(nullptr);
                }).isEmpty());

        // Attaching again starts from a failure already told. The entry below is a new change; the
        // failed save_now stays silent, as the episode goes on, and only detaching, when the
        // change is lost for good, brings the box.
        saver.attach(&window_);
        (void)insert_history_entry("lost");
        saver.schedule();
        QVERIFY(box_during([&] { saver.save_now(); }).isEmpty());  // the episode goes on
        QVERIFY(!box_during([&] { saver.attach(nullptr); }).isEmpty());
    }

    // A configuration folder that cannot be written: no "Registry Dammage Error" at every save,
    // but the folder and the reason, once.
    void preferences_that_cannot_be_saved_are_told_once_with_the_folder() {
        DataSaver saver(installation_->preferences());
        saver.attach(&window_);
        const std::filesystem::path key =
            installation_->locations().user_root / "Tovr" / "Numora21" / "Settings.key";
        // Only the preferences are blocked. The data folder stays writable, and the last check
        // shows that the history is saved although the preferences are not.
        block_writes_to_key(key);
        const auto save = [&] { saver.save_now(); };
        const QString told = box_during(save);
        QVERIFY2(told.startsWith(QStringLiteral("The preferences cannot be saved in ") +
                                 QString::fromStdString(key.parent_path()) + QStringLiteral(": ")),
                 qPrintable(told));
        QVERIFY(box_during(save).isEmpty());
        QVERIFY(std::filesystem::exists(installation_->data_file("Numora.inp")));
    }

    // A computation lets events run; the save they bring waits until it has ended.
    void a_save_waits_for_the_computation_under_way() {
        DataSaver saver(installation_->preferences());
        saver.attach(&window_);
        // The computation counts as under way from here until the reset below.
        auto computation = std::make_unique<ComputationGuard>();
        (void)insert_history_entry("during integ");
        saver.schedule();
        QTest::qWait(1300);
        // Past the scheduled second, a direct call is held back as well, not only the timed one.
        saver.save_now();
        QTest::qWait(200);
        QVERIFY(saved_history().empty());
        computation.reset();
        QTRY_COMPARE_WITH_TIMEOUT(saved_history(), std::string("during integ\r\n"), 1500);
    }

    void sigterm_during_a_computation_cancels_it_then_saves_and_ends() {
        DataSaver saver(installation_->preferences());
        saver.attach(&window_);
        bool ended = false;
        // Stands in for ending the program, so the test can look at the files afterwards.
        saver.handle_termination([&] { ended = true; });
        auto computation = std::make_unique<ComputationGuard>();
        (void)insert_history_entry("before the signal");
        std::raise(SIGTERM);
        bool cancelled = false;  // asked once: the computation's next query takes the cancel
        // QTRY_VERIFY evaluates its condition again after it has first held. Taking the cancel
        // uses it up, so the result is kept in the flag and not asked for a second time.
        QTRY_VERIFY(cancelled || (cancelled = take_computation_cancel()));
        QTest::qWait(200);
        QVERIFY(!ended);
        QVERIFY(saved_history().empty());
        computation.reset();
        QTRY_VERIFY(ended);
        // Compared without retrying: the history has to be on disk by the time the handler is
        // called.
        QCOMPARE(saved_history(), std::string("before the signal\r\n"));
    }

    void termination_signals_save_and_then_end_the_program() {
        for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
            // The three rounds share one installation, so the files and the history of the round
            // before are cleared. Otherwise an old file could pass for a new save.
            std::filesystem::remove_all(installation_->locations().data_folder);
            DataSaver saver(installation_->preferences());
            saver.attach(&window_);
            bool ended = false;
            saver.handle_termination([&] { ended = true; });
            clear_expression_history();
            (void)insert_history_entry("before the signal");
            std::raise(signal);
            QTRY_VERIFY(ended);
            QCOMPARE(saved_history(), std::string("before the signal\r\n"));
        }
    }

    // A request to quit, from the session manager or the platform, during a computation.
    void a_request_to_quit_cancels_the_computation_then_saves_and_ends() {
        DataSaver saver(installation_->preferences());
        saver.attach(&window_);
        bool ended = false;
        saver.handle_termination([&] { ended = true; });
        auto computation = std::make_unique<ComputationGuard>();
        (void)insert_history_entry("before the quit");
        QEvent quit(QEvent::Quit);
        // sendEvent delivers the event before it returns, so the cancel can be checked at once,
        // while a raised signal has to be waited for.
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
        QVERIFY(take_computation_cancel());
        QTest::qWait(200);
        QVERIFY(!ended);
        computation.reset();
        QTRY_VERIFY(ended);
        QCOMPARE(saved_history(), std::string("before the quit\r\n"));
    }
};

}  // namespace numora::testing

QTEST_MAIN(numora::testing::DataSaverTest)
#include "data_saver_test.moc"
