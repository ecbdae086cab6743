// SPDX-License-Identifier: MIT
#include "tests/ui/test_installation.h"

#include <fstream>

#include "core/process_state.h"
#include "engine/engine_state.h"
#include "solvers/input_error_status.h"
#include "storage/expression_history.h"
#include "ui/logic/main_window_state.h"
#include "units/unit_catalog.h"

namespace numora::testing {

// Builds a throwaway installation and runs the start-up sequence over it. The constructor sets the
// three roots, writes an empty program file and the machine-wide "Path" and "Pref" values, and
// only then calls load(), which reads them.
TestInstallation::TestInstallation(const char* preferences) {
    const std::filesystem::path root = folder_.path();
    const std::filesystem::path install = root / "install";
    locations_.machine_root = root / "machine";
    locations_.user_root = root / "user";
    locations_.data_folder = root / "data";
    write_bytes(install / installed_program_name, "");
    SettingsKey key;
    bool created = false;
    (void)SettingsStore(locations_.machine_root).create_key(settings_key_in_root, key, created);
    (void)key.write_string("Path", install.string());
    (void)key.write_string("Pref", preferences);
    load();
}

// The resets come before the settings are read and the catalog is built, so a repeated call starts
// from cleared tables and replaces the preferences held here.
void TestInstallation::load() {
    reset_process_state();
    reset_main_window_state();
    const LoadedSettings loaded = LoadSettings(locations_, platform().desktop_work_area());
    preferences_ = loaded.preferences;
    BuildUnitCatalog();
}

// Reads the stored key afresh, not preferences_; the result is empty when the key cannot be
// opened.
std::string TestInstallation::user_preferences() const {
    SettingsKey key;
    std::string pref;
    if (SettingsStore(locations_.user_root).open_key(settings_key_in_root, key) ==
        SettingsResult::ok) {
        (void)key.read_string("Pref", pref);
    }
    return pref;
}

}  // namespace numora::testing
