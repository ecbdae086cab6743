#include "tests/ui/ui_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <fstream>

#include "engine/engine_state.h"
#include "solvers/input_error_status.h"
#include "storage/expression_history.h"
#include "storage/preferences.h"
#include "ui/main_window_state.h"
#include "units/unit_catalog.h"

namespace numora::testing {

TestInstallation::TestInstallation(const char* preferences) {
    const std::filesystem::path root = folder_.path().toStdString();
    const std::filesystem::path install = root / "install";
    locations_.machine_root = root / "machine";
    locations_.user_root = root / "user";
    locations_.data_folder = root / "data";
    std::filesystem::create_directories(install);
    std::ofstream(install / installed_program_name) << "";
    const std::filesystem::path key = locations_.machine_root / "SOFTWARE/Tovr/Numora21";
    std::filesystem::create_directories(key);
    std::ofstream(key / "Settings.key") << "Path = string \"" << install.string()
                                        << "\"\nPref = string \"" << preferences << "\"\n";
    load();
}

void TestInstallation::load() const {
    reset_engine_state();
    reset_unit_catalog();
    reset_preferences();
    reset_stored_settings();
    clear_expression_history();
    reset_input_error_state();
    reset_main_window_state();
    LoadSettings(locations_);
    BuildUnitCatalog();
}

void when_modal_opens(std::function<void(QWidget*)> act) {
    QWidget* before = QApplication::activeModalWidget();
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, before, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != before && modal->isVisible()) {
            poll->stop();
            poll->deleteLater();
            act(modal);
        }
    });
    poll->start(5);
}

void click_in_next_modal(int id) {
    when_modal_opens([id](QWidget* modal) {
        auto* dialog = qobject_cast<TemplateDialog*>(modal);
        if (dialog != nullptr) {
            if (auto* button = qobject_cast<QAbstractButton*>(dialog->control(id))) {
                button->click();
                return;
            }
        }
        modal->close();
    });
}

void accept_next_message_box(std::function<void(const QString&)> seen) {
    when_modal_opens([seen = std::move(seen)](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (seen) {
                seen(box->text());
            }
            box->accept();
        } else {
            modal->close();
        }
    });
}

void save_screenshot(QWidget& window, const char* name) {
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    const QString folder = QStringLiteral(NUMORA_SCREENSHOT_FOLDER "/scale-") + scale;
    QDir().mkpath(folder);
    window.grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

}  // namespace numora::testing
