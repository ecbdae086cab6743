// SPDX-License-Identifier: MIT
#include "storage/stored_settings.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "storage/data_files.h"

namespace numora {

// Loads the program's preferences at start-up and saves them later, using a machine-wide key for
// the install folder and the default preferences and a per-user key for the user's own.
// LoadSettings has to come first, because it fills the shared stored_settings that
// OpenUserSettings and SavePreferences work on. A per-user key that does not exist yet is seeded
// from the machine-wide "Pref". Failures are returned as a SettingsOutcome with the file
// concerned.
StoredSettings stored_settings;

namespace {

std::filesystem::path from_environment(const char* variable, const char* below_home) {
    const char* value = std::getenv(variable);
    // A relative or empty value is passed over: with XDG_CONFIG_HOME=conf and HOME=/home/user the
    // result is /home/user/.config. If HOME is no absolute path either, the result is empty and a
    // store built on it finds nothing.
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
    // False covers a missing value, one that is no string and one longer than read_string's
    // default of 255.
    return stored_settings.machine_key.read_string("Pref", pref) == SettingsResult::ok;
}

// The file of the per-user key, named by its messages.
std::filesystem::path user_key_file() {
    return stored_settings.user_store.file_of(settings_key_in_root);
}

// A per-user key that could not be set up is deleted, so the next start creates it afresh.
SettingsOutcome fail_user_settings(SettingsFailure failure, bool have_user_key,
                                   int error_number = 0,
                                   std::filesystem::path file = user_key_file()) {
    // A failed access leaves the machine-wide "Installed" alone; damage removes it. The results of
    // both deletes are ignored so that the first failure is the one reported.
    if (failure == SettingsFailure::user_key_damaged) {
        (void)stored_settings.machine_key.delete_value("Installed");
    }
    if (have_user_key) {
        (void)stored_settings.user_store.delete_key(settings_key_in_root);
    }
    return {failure, WriteResult{error_number, std::move(file)}};
}

}  // namespace

std::filesystem::path machine_settings_root(const std::filesystem::path& program) {
    // Takes off the file name and its folder: /opt/numora/bin/numora gives /opt/numora.
    const std::filesystem::path prefix = program.parent_path().parent_path();
    if (prefix == "/" || prefix == "/usr") {
        return "/etc/xdg";
    }
    // The closing slash keeps /optional, and /opt itself, out of this case; both get
    // <prefix>/etc/xdg.
    if (prefix.string().starts_with("/opt/")) {
        // relative_path drops the leading '/', without which the prefix would replace /etc.
        // /opt/numora becomes /etc/opt/numora/xdg.
        return std::filesystem::path("/etc") / prefix.relative_path() / "xdg";
    }
    return prefix / "etc" / "xdg";
}

SettingsLocations default_settings_locations() {
    SettingsLocations locations;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // If the link cannot be read, machine_root stays empty and LoadSettings ends with
    // installation_missing.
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

LoadedSettings LoadSettings(const SettingsLocations& locations, const ScreenRect& desktop) {
    LoadedSettings loaded;
    // A local store is enough, because the opened key carries its own file path.
    const SettingsStore machine(locations.machine_root);
    stored_settings.user_store = SettingsStore(locations.user_root);
    if (machine.open_key(settings_key_in_root, stored_settings.machine_key) != SettingsResult::ok) {
        loaded.failure = SettingsFailure::installation_missing;
        return loaded;
    }
    std::string install_folder;
    if (stored_settings.machine_key.read_string("Path", install_folder) != SettingsResult::ok) {
        loaded.failure = SettingsFailure::data_missing;
        return loaded;
    }
    // From here on the data files point at the data folder, even if a later check fails.
    data_files = data_file_paths_in(locations.data_folder);

    std::error_code error;
    const std::filesystem::path program =
        std::filesystem::path(install_folder) / installed_program_name;
    // An empty folder would leave the bare program name, which could match a file in the current
    // folder.
    if (install_folder.empty() || !std::filesystem::is_regular_file(program, error)) {
        loaded.failure = SettingsFailure::path_incorrect;
        return loaded;
    }
    std::string pref;
    if (!read_machine_preferences(pref)) {
        loaded.failure = SettingsFailure::data_missing;
        return loaded;
    }
    // Needed although the user's preferences win: for a newly created per-user key,
    // OpenUserSettings leaves these as they are.
    loaded.preferences = ParsePreferences(pref, desktop);
    // Assigns just the failure and cause of the base, so the preferences filled in by the same
    // call are kept.
    static_cast<SettingsOutcome&>(loaded) = OpenUserSettings(desktop, loaded.preferences);
    return loaded;
}

LoadedSettings LoadSettings(const ScreenRect& desktop) {
    return LoadSettings(default_settings_locations(), desktop);
}

SettingsOutcome OpenUserSettings(const ScreenRect& desktop, Preferences& preferences) {
    SettingsKey user_key;
    bool created = false;
    if (stored_settings.user_store.create_key(settings_key_in_root, user_key, created) !=
        SettingsResult::ok) {
        // No key was obtained, so false keeps fail_user_settings from deleting one.
        return fail_user_settings(SettingsFailure::user_key_access, false,
                                  user_key.failure().error_number);
    }
    std::string pref;
    if (created) {
        if (!read_machine_preferences(pref)) {
            // The cause names the machine-wide file, since that is where the value is missing,
            // though the new per-user key is the one deleted.
            return fail_user_settings(SettingsFailure::user_key_damaged, true, 0,
                                      stored_settings.machine_key.file());
        }
        // Until this write succeeds the new key has no "Pref". On failure it is deleted, or the
        // next start would find it and call it damaged.
        if (user_key.write_string("Pref", padded_preferences(pref)) != SettingsResult::ok) {
            return fail_user_settings(SettingsFailure::user_key_access, true,
                                      user_key.failure().error_number);
        }
    } else {
        if (user_key.read_string("Pref", pref) != SettingsResult::ok) {
            return fail_user_settings(SettingsFailure::user_key_damaged, true);
        }
        preferences = ParsePreferences(pref, desktop);
    }
    (void)user_key.flush();
    (void)user_key.write_number("Installed", 1);
    user_key.close();
    return {};
}

SettingsOutcome SavePreferences(const Preferences& preferences) {
    std::string pref;
    // Read before the per-user key is touched, because the new value is built on this one.
    if (!read_machine_preferences(pref)) {
        return {SettingsFailure::machine_preferences_damaged,
                WriteResult{0, stored_settings.machine_key.file()}};
    }
    // A write that fails is told with the folder the user can look at, not the lock file.
    const auto not_stored = [](int error_number) {
        return SettingsOutcome{SettingsFailure::user_preferences_not_stored,
                               WriteResult::failed(error_number, user_key_file().parent_path())};
    };
    SettingsKey user_key;
    if (stored_settings.user_store.open_key(settings_key_in_root, user_key) != SettingsResult::ok) {
        // Seeded from the machine-wide value; what it decodes is not what is being saved.
        Preferences seeded;
        // The empty desktop does not matter, as seeded is thrown away.
        const SettingsOutcome opened = OpenUserSettings({}, seeded);
        // Failed access is told as a failed save, with the errno kept; damage goes back to the
        // caller unchanged.
        if (opened.failure == SettingsFailure::user_key_access) {
            return not_stored(opened.cause.error_number);
        }
        if (!opened.ok()) {
            return opened;
        }
        (void)stored_settings.user_store.open_key(settings_key_in_root, user_key);
    }
    pref = padded_preferences(pref);
    // Works on the padded string, so the padding has to come first.
    encode_preferences(preferences, pref);
    // If the second open_key failed, user_key is still closed, and write_string's not_found brings
    // that case here too.
    if (user_key.write_string("Pref", pref) != SettingsResult::ok) {
        return not_stored(user_key.failure().error_number);
    }
    return {};
}

}  // namespace numora
