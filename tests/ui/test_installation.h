// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

#include "storage/stored_settings.h"
#include "tests/storage/storage_test_support.h"

namespace numora::testing {

// An installation of the program in a temporary folder: the machine-wide key with "Path" and
// "Pref", the program file, an empty per-user root and data folder. Loading it resets every
// process-wide table, reads the settings into the preferences the windows under test take and
// builds the unit catalog, as start-up does; the installed platform must answer for the
// desktop's work area by then.
class TestInstallation {
  public:
    explicit TestInstallation(const char* preferences = "0015100000000010001002");

    // Start-up again on the same folders, as the next run of the program.
    void load();

    // The program's preferences, as main() makes them from the settings.
    [[nodiscard]] Preferences& preferences() { return preferences_; }

    [[nodiscard]] const SettingsLocations& locations() const { return locations_; }
    [[nodiscard]] std::filesystem::path data_file(const char* name) const {
        return locations_.data_folder / name;
    }
    // The per-user preference string as stored.
    [[nodiscard]] std::string user_preferences() const;

  private:
    TemporaryFolder folder_;
    SettingsLocations locations_;
    Preferences preferences_;
};

}  // namespace numora::testing
