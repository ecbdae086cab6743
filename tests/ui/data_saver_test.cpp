// When the data files are written besides the main window's closing.

#include <QtTest>
#include <csignal>

#include "platform/computation.h"
#include "storage/expression_history.h"
#include "tests/ui/ui_test_support.h"
#include "ui/session/data_saver.h"
#include "ui/toolkit/qt_platform.h"

namespace numora::testing {

class DataSaverTest : public QObject {
    Q_OBJECT

  private:
    [[nodiscard]] std::string saved_history() const {
        return read_bytes(installation_->data_file("Numora.inp"));
    }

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
        QVERIFY(saved_history().empty());
        QTRY_COMPARE_WITH_TIMEOUT(saved_history(), std::string("first\r\nsecond\r\n"), 1500);
    }

    void nothing_is_saved_once_the_window_has_closed() {
        DataSaver saver(installation_->preferences());
        saver.attach(&window_);
        saver.schedule();
        saver.attach(nullptr);
        QTest::qWait(1200);
        QVERIFY(!std::filesystem::exists(installation_->data_file("Numora.inp")));
    }

    void a_failed_save_is_told_once_with_the_folder_and_the_reason() {
        write_bytes(installation_->locations().data_folder, "a file where the folder goes");
        DataSaver saver(installation_->preferences());
        saver.attach(&window_);
        QStringList seen;
        QObject* watch = accept_next_message_box([&](const QString& text) { seen << text; });
        saver.save_now();
        delete watch;
        watch = accept_next_message_box([&](const QString& text) { seen << text; });
        saver.save_now();
        delete watch;
        QCOMPARE(seen.size(), 1);
        const QString folder = QString::fromStdString(installation_->locations().data_folder);
        QVERIFY2(seen[0].startsWith(QStringLiteral("The data files cannot be saved in ") + folder +
                                    QStringLiteral(": ")),
                 qPrintable(seen[0]));
        QVERIFY(seen[0].endsWith(QLatin1Char('.')));
    }

    // A computation lets events run; the save they bring waits until it has ended.
    void a_save_waits_for_the_computation_under_way() {
        DataSaver saver(installation_->preferences());
        saver.attach(&window_);
        auto computation = std::make_unique<ComputationGuard>();
        (void)insert_history_entry("during integ");
        saver.schedule();
        QTest::qWait(1300);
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
        saver.handle_termination([&] { ended = true; });
        auto computation = std::make_unique<ComputationGuard>();
        (void)insert_history_entry("before the signal");
        std::raise(SIGTERM);
        bool cancelled = false;  // asked once: the computation's next query takes the cancel
        QTRY_VERIFY(cancelled || (cancelled = take_computation_cancel()));
        QTest::qWait(200);
        QVERIFY(!ended);
        QVERIFY(saved_history().empty());
        computation.reset();
        QTRY_VERIFY(ended);
        QCOMPARE(saved_history(), std::string("before the signal\r\n"));
    }

    void sigterm_saves_and_then_ends_the_program() {
        DataSaver saver(installation_->preferences());
        saver.attach(&window_);
        bool ended = false;
        saver.handle_termination([&] { ended = true; });
        (void)insert_history_entry("before the signal");
        std::raise(SIGTERM);
        QTRY_VERIFY(ended);
        QCOMPARE(saved_history(), std::string("before the signal\r\n"));
    }
};

}  // namespace numora::testing

QTEST_MAIN(numora::testing::DataSaverTest)
#include "data_saver_test.moc"
