// SPDX-License-Identifier: MIT
#include "install/machine_settings_install.h"

#include <cstdint>
#include <system_error>

#include "storage/preferences.h"
#include "storage/settings_store.h"
#include "storage/stored_settings.h"

namespace numora {
namespace {

// The longest "Path" that LoadSettings reads.
constexpr std::size_t path_length_limit = 255;

// relative_path() drops the leading slash, since joining an absolute path would discard the
// staging folder: /tmp/d and /opt/n/numora give /tmp/d/opt/n/numora.
std::filesystem::path staged(const std::filesystem::path& staging,
                             const std::filesystem::path& path) {
    return staging.empty() ? path : staging / path.relative_path();
}

// An empty folder or a failed lookup counts as no program; passing error keeps the lookup from
// throwing.
bool holds_program(const std::filesystem::path& staging, const std::string& folder) {
    std::error_code error;
    return !folder.empty() &&
           std::filesystem::is_regular_file(
               staged(staging, std::filesystem::path(folder) / installed_program_name), error);
}

}  // namespace

MachineSettingsInstall install_machine_settings(const std::filesystem::path& given,
                                                const std::filesystem::path& staging) {
    MachineSettingsInstall result;
    // The program finds its root from /proc/self/exe, which has every link resolved; so must we,
    // or a prefix reached through a link would get its key somewhere the program never looks.
    std::error_code error;
    // A staged program is not resolved, because its final path need not exist here and this
    // machine's links say nothing about the target.
    const std::filesystem::path program =
        staging.empty() ? std::filesystem::weakly_canonical(given, error) : given;
    const std::string folder = program.parent_path().string();
    if (error || !program.is_absolute() || program.filename() != installed_program_name) {
        result.failure = "the program must be given as an absolute path ending in /numora";
        return result;
    }
    // Exactly 255 bytes still pass. Checked before the key is created, so a refusal leaves nothing
    // behind.
    if (folder.size() > path_length_limit) {
        result.failure = "the installation folder is longer than 255 characters";
        return result;
    }
    const SettingsStore store(staged(staging, machine_settings_root(program)));
    SettingsKey key;
    bool created = false;
    if (store.create_key(settings_key_in_root, key, created) != SettingsResult::ok) {
        result.failure = "cannot create the settings key below " + store.root().string();
        return result;
    }
    result.key_file = key.file();

    bool ok = true;
    // One failed write keeps ok false whatever follows, yet the remaining values are still tried.
    // written is set even when the write fails.
    const auto wrote = [&](SettingsResult written) {
        ok = ok && written == SettingsResult::ok;
        result.written = true;
    };
    std::string text;
    // The stored folder is looked up below staging, but the value written is the final folder
    // without it. text is examined only after a successful read.
    if (key.read_string("Path", text) != SettingsResult::ok || !holds_program(staging, text)) {
        wrote(key.write_string("Path", folder));
    }
    // Only readability counts: a value that differs from the default stays.
    if (key.read_string("Pref", text) != SettingsResult::ok) {
        wrote(key.write_string("Pref", default_preferences));
    }
    std::uint32_t installed = 0;
    if (key.read_number("Installed", installed) != SettingsResult::ok) {
        wrote(key.write_number("Installed", 1));
    }
    // key_file and written stay filled in on failure, so callers must test failure first.
    if (!ok) {
        result.failure = "cannot write " + result.key_file.string();
    }
    return result;
}

}  // namespace numora
