// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/platform.h"
#include "storage/preferences.h"
#include "storage/settings_store.h"
#include "storage/write_result.h"

namespace numora {

// The settings key's name.
inline constexpr char settings_key_path[] = "SOFTWARE\\Tovr\\Numora21\\Settings";
// What the two stores are given for it: the name without its leading "SOFTWARE", which the
// desktop's configuration folders do not have, so the files are <root>/Tovr/Numora21/Settings.key.
inline constexpr std::string_view settings_key_in_root =
    std::string_view(settings_key_path).substr(sizeof "SOFTWARE\\" - 1);
// The program file that "Path" must name the folder of.
inline constexpr char installed_program_name[] = "numora";

// The two settings roots and the data folder. Tests pass folders of their own.
struct SettingsLocations {
    std::filesystem::path machine_root;  // machine_settings_root of the program
    std::filesystem::path user_root;     // $XDG_CONFIG_HOME, by default ~/.config
    std::filesystem::path data_folder;   // $XDG_DATA_HOME/Numora, by default ~/.local/share/Numora
};

// The machine-wide root of a program installed as <prefix>/bin/numora: the XDG configuration
// folder <sysconfdir>/xdg, with sysconfdir where GNUInstallDirs puts it: /etc for the prefixes
// / and /usr, /etc/opt/<name> for /opt/<name>, and <prefix>/etc for any other prefix (a build
// tree included). The installer writes the machine-wide key there by this same rule.
[[nodiscard]] std::filesystem::path machine_settings_root(const std::filesystem::path& program);

// The locations of the running program: the machine-wide root from /proc/self/exe, the
// others from the environment. A location that cannot be found is left empty, and then
// nothing is found there.
[[nodiscard]] SettingsLocations default_settings_locations();

// What went wrong with the settings key. Storage shows nothing: the desktop program decides
// which box to show and whether to end.
enum class SettingsFailure {
    none,
    installation_missing,         // the machine-wide key cannot be opened
    data_missing,                 // its "Path" or its "Pref" cannot be read as a string
    path_incorrect,               // the program file is not in the folder "Path" names
    user_key_access,              // the per-user key cannot be created, or its "Pref" seeded
    user_key_damaged,             // the per-user "Pref", or the machine-wide one that seeds it, is
                                  // missing or no string; the machine-wide "Installed" is deleted
    machine_preferences_damaged,  // saving: the machine-wide "Pref" cannot be read
    user_preferences_not_stored,  // saving: the per-user key cannot be written, or recreated
};

// A failure and where it happened, for the message: the key's file (for
// user_preferences_not_stored the per-user key's folder) and the errno of the write that
// failed, 0 when a value was missing or of the wrong type.
struct SettingsOutcome {
    SettingsFailure failure = SettingsFailure::none;
    WriteResult cause;

    [[nodiscard]] bool ok() const { return failure == SettingsFailure::none; }
};

// What LoadSettings keeps for the rest of the run: the open machine-wide key and the per-user
// store. One instance; reset_stored_settings brings it back to its start-up state.
struct StoredSettings {
    SettingsKey machine_key;
    SettingsStore user_store{{}};
};
extern StoredSettings stored_settings;
void reset_stored_settings();

// What LoadSettings read: the preferences, unless it failed.
struct LoadedSettings : SettingsOutcome {
    Preferences preferences;
};

// Start-up, before any window: opens the machine-wide key (kept open for the run), reads
// "Path" and checks that the program file is in that folder, points the data files at the
// data folder, decodes the machine-wide "Pref", then OpenUserSettings, whose preferences win.
// Window positions are kept inside `desktop`, the desktop's work area. Stops at the first
// failure: installation_missing, data_missing, path_incorrect, or OpenUserSettings's.
[[nodiscard]] LoadedSettings LoadSettings(const SettingsLocations& locations,
                                          const ScreenRect& desktop);
[[nodiscard]] LoadedSettings LoadSettings(const ScreenRect& desktop);

// Creates the per-user key and seeds its "Pref" from the machine-wide one, or opens it and
// decodes its "Pref" into `preferences`; then sets its "Installed" to 1. Fails with
// user_key_access, or user_key_damaged after deleting the machine-wide "Installed"; either way
// it deletes the per-user key if it got one. The cause names the key's file.
[[nodiscard]] SettingsOutcome OpenUserSettings(const ScreenRect& desktop, Preferences& preferences);

// Encodes the preferences, their window position included, into the per-user "Pref", built on
// the machine-wide one; recreates a missing per-user key first. Fails with
// machine_preferences_damaged, user_key_damaged, or user_preferences_not_stored when the key
// can be neither written nor recreated (the cause names the key's folder and the errno).
[[nodiscard]] SettingsOutcome SavePreferences(const Preferences& preferences);

}  // namespace numora
