/*
 * Locates the machine-wide and per-user settings, loads them at start-up and writes the
 * preferences back. LoadSettings leaves the machine-wide key and the per-user store in
 * stored_settings, and OpenUserSettings and SavePreferences work through these, so loading has to
 * come first. The machine-wide "Pref" serves three times: decoded as the starting preferences,
 * copied as the seed of a new per-user key, and used as the base text of a save. Fatal branches
 * have no return after show_fatal_error, because the code relies on it to end the process.
 */
#include "storage/stored_settings.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "platform/message_boxes.h"
#include "storage/data_files.h"
#include "storage/preferences.h"

namespace numora {

StoredSettings stored_settings;

namespace {

constexpr char installation_missing[] =
    "Error: Installation not found in Registry.  Uninstall and then install the program again.";
constexpr char data_missing[] =
    "Error: Registry data missing.  Uninstall and then install the program again.";
constexpr char path_incorrect[] =
    "Error: Installed path in Registry is incorrect.  Uninstall and then install the program "
    "again.";
constexpr char access_error[] = "Registry Access Error!";
constexpr char damage_error[] = "Registry Dammage Error";
constexpr char damage_reinstall_error[] =
    "Registry Dammage Error, need to delete and reinstall Numora program.";

// Accepts absolute paths only: a variable that is unset, empty or relative is passed over in
// favour of HOME, under the same test. With XDG_CONFIG_HOME="conf" and HOME="/home/u" the result
// is /home/u/.config; with neither usable it is an empty path.
std::filesystem::path from_environment(const char* variable, const char* below_home) {
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] == '/') {
        return value;
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return std::filesystem::path(home) / below_home;
    }
    return {};
}

bool read_machine_preferences(std::string& pref) {
    return stored_settings.machine_key.read_string("Pref", pref) == SettingsResult::ok;
}

// The key is deleted before the message because nothing after show_fatal_error runs. Once it is
// gone, the next start creates and seeds a fresh one instead of meeting the same damage again.
[[noreturn]] void fail_user_settings(bool have_user_key) {
    if (have_user_key) {
        (void)stored_settings.user_store.delete_key(settings_key_in_root);
    }
    show_fatal_error(no_window, "Fatal Error!");
}

[[noreturn]] void report_damage(bool have_user_key) {
    show_error_box(no_window, damage_error, "Error");
    (void)stored_settings.machine_key.delete_value("Installed");
    fail_user_settings(have_user_key);
}

}  // namespace

// Taking the parent twice drops the file name and "bin": /usr/bin/numora gives /etc/xdg,
// /opt/numora/bin/numora gives /etc/opt/numora/xdg, and /usr/local/bin/numora gives
// /usr/local/etc/xdg.
std::filesystem::path machine_settings_root(const std::filesystem::path& program) {
    const std::filesystem::path prefix = program.parent_path().parent_path();
    if (prefix == "/" || prefix == "/usr") {
        return "/etc/xdg";
    }
    if (prefix.string().starts_with("/opt/")) {
        // relative_path removes the leading slash; appending an absolute path would replace "/etc"
        // instead of extending it.
        return std::filesystem::path("/etc") / prefix.relative_path() / "xdg";
    }
    return prefix / "etc" / "xdg";
}

SettingsLocations default_settings_locations() {
    SettingsLocations locations;
    std::error_code error;
    // The error_code form does not throw for a link that cannot be read; machine_root then stays
    // empty and LoadSettings reports the installation as missing.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error && program.has_parent_path()) {
        locations.machine_root = machine_settings_root(program);
    }
    locations.user_root = from_environment("XDG_CONFIG_HOME", ".config");
    locations.data_folder = default_data_folder();
    return locations;
}

void reset_stored_settings() {
    stored_settings = StoredSettings{};
    data_files = DataFilePaths{};
}

void LoadSettings(const SettingsLocations& locations) {
    const SettingsStore machine(locations.machine_root);
    stored_settings.user_store = SettingsStore(locations.user_root);
    if (machine.open_key(settings_key_in_root, stored_settings.machine_key) != SettingsResult::ok) {
        show_fatal_error(no_window, installation_missing);
    }
    std::string install_folder;
    if (stored_settings.machine_key.read_string("Path", install_folder) != SettingsResult::ok) {
        show_fatal_error(no_window, data_missing);
    }
    data_files = data_file_paths_in(locations.data_folder);

    std::error_code error;
    const std::filesystem::path program =
        std::filesystem::path(install_folder) / installed_program_name;
    // An empty "Path" needs its own test, since the joined path would then be plain "numora" and
    // be looked up in the current folder.
    if (install_folder.empty() || !std::filesystem::is_regular_file(program, error)) {
        show_fatal_error(no_window, path_incorrect);
    }
    std::string pref;
    if (!read_machine_preferences(pref)) {
        show_fatal_error(no_window, data_missing);
    }
    // Decoded before the per-user key is opened: when that key is new, OpenUserSettings decodes
    // nothing and these values stay in force.
    ParsePreferences(pref);
    OpenUserSettings();
}

void LoadSettings() {
    LoadSettings(default_settings_locations());
}

void OpenUserSettings() {
    SettingsKey user_key;
    bool created = false;
    if (stored_settings.user_store.create_key(settings_key_in_root, user_key, created) !=
        SettingsResult::ok) {
        show_error_box(no_window, access_error, "Error");
        fail_user_settings(false);
    }
    std::string pref;
    if (created) {
        if (!read_machine_preferences(pref)) {
            report_damage(true);
        }
        // A key left without "Pref" would count as damage at the next start, so a failed seed has
        // the new key deleted.
        if (user_key.write_string("Pref", padded_preferences(pref)) != SettingsResult::ok) {
            show_error_box(no_window, access_error, "Error");
            fail_user_settings(true);
        }
    } else {
        if (user_key.read_string("Pref", pref) != SettingsResult::ok) {
            report_damage(true);
        }
        ParsePreferences(pref);
    }
    (void)user_key.flush();
    (void)user_key.write_number("Installed", 1);
    user_key.close();
}

void SavePreferences(const ScreenRect& main_window) {
    std::string pref;
    if (!read_machine_preferences(pref)) {
        show_error_box(no_window, damage_reinstall_error, "Error");
        show_fatal_error(no_window, "Fatal Error!");
    }
    SettingsKey user_key;
    // The per-user key may have vanished during the run; OpenUserSettings then creates it again,
    // but keeps its own handle, so the key is opened here once more.
    if (stored_settings.user_store.open_key(settings_key_in_root, user_key) != SettingsResult::ok) {
        OpenUserSettings();
        (void)stored_settings.user_store.open_key(settings_key_in_root, user_key);
    }
    window_position = WindowPosition{main_window.left, main_window.top};
    // Padding comes before encoding, which changes the text in place.
    pref = padded_preferences(pref);
    encode_preferences(pref, window_position);
    if (user_key.write_string("Pref", pref) != SettingsResult::ok) {
        show_error_box(no_window, damage_error, "Error");
    }
}

}  // namespace numora
