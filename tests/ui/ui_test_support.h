#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <filesystem>
#include <functional>

#include "storage/stored_settings.h"
#include "ui/toolkit/template_dialog.h"

namespace numora::testing {

// An installation of the program in a temporary folder: the machine-wide key with "Path"
// and "Pref", the program file, an empty per-user root and data folder. Loading it resets
// every process-wide table, reads the settings and builds the unit catalog, as start-up does.
class TestInstallation {
  public:
    explicit TestInstallation(const char* preferences = "0015100000000010001002");

    // Start-up again on the same folders, as a new run of the program would.
    void load() const;

    [[nodiscard]] const SettingsLocations& locations() const { return locations_; }
    [[nodiscard]] std::filesystem::path data_file(const char* name) const {
        return locations_.data_folder / name;
    }

  private:
    QTemporaryDir folder_;
    SettingsLocations locations_;
};

// Runs `act` on the next modal window to come up, from the event loop the window runs.
void when_modal_opens(std::function<void(QWidget*)> act);
// Presses a button of the dialog that is modal at that moment, by its number.
void click_in_next_modal(int id);
// Accepts the next message box and hands its text to `seen`.
void accept_next_message_box(std::function<void(const QString&)> seen = nullptr);

// The widget of a control, cast; fails the test when the dialog has no such control.
template <class Widget>
Widget* control_of(const TemplateDialog& dialog, int id) {
    return qobject_cast<Widget*>(dialog.control(id));
}

// A grab of the window into "<folder>/<name>.png" under the build folder's screenshots,
// in a subfolder named for the scale factor.
void save_screenshot(QWidget& window, const char* name);

}  // namespace numora::testing
