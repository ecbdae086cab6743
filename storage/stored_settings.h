#pragma once

#include <filesystem>
#include <string_view>

#include "platform/platform.h"
#include "storage/settings_store.h"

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

// What LoadSettings keeps for the rest of the run: the open machine-wide key and the per-user
// store. One instance; reset_stored_settings brings it back to its start-up state.
struct StoredSettings {
    SettingsKey machine_key;
    SettingsStore user_store{{}};
};
extern StoredSettings stored_settings;
void reset_stored_settings();

// Start-up, before any window: opens the machine-wide key (kept open for the run), reads
// "Path" and checks that the program file is in that folder, points the data files at the
// data folder, decodes the machine-wide "Pref", then OpenUserSettings. Any failure ends the
// process through show_fatal_error, with "Error: Installation not found in Registry.  ...",
// "Error: Registry data missing.  ..." or "Error: Installed path in Registry is incorrect.  ...".
void LoadSettings(const SettingsLocations& locations);
void LoadSettings();

// Creates the per-user key and seeds its "Pref" from the machine-wide one, or opens it and
// decodes its "Pref"; then sets its "Installed" to 1. On failure it shows "Registry Access
// Error!" or "Registry Dammage Error" (deleting the machine-wide "Installed" for the latter),
// deletes the per-user key if it got one, and ends the process with "Fatal Error!".
void OpenUserSettings();

// Encodes the preferences, with WindowPosition taken from the main window's current screen
// rectangle, into the per-user "Pref" (built on the machine-wide one). A machine-wide "Pref"
// that cannot be read ends the process; a per-user "Pref" that cannot be stored only shows
// "Registry Dammage Error".
void SavePreferences(const ScreenRect& main_window);

}  // namespace numora
