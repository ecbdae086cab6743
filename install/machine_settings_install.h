// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

namespace numora {

// What an installer does for the machine-wide settings key of the program it installs.
struct MachineSettingsInstall {
    std::filesystem::path key_file;  // where the key was written, below the staging folder
    bool written = false;            // false when every value was already in place
    std::string failure;             // empty on success
};

// Writes the machine-wide key that the program, once at `program` (its final path), finds by
// machine_settings_root: "Path" = the program's folder, "Pref" = default_preferences and
// "Installed" = 1. A value that is already there and readable stays, so an installation over an
// older one keeps the preferences an administrator set; a missing or damaged one, or a "Path"
// whose folder holds no program, is written anew, which is what "install the program again"
// promises the user. Without staging, `program` is first resolved as the running program will
// see itself (links followed, made absolute). A non-empty `staging` (DESTDIR) is put in front
// of every path written or checked, never in front of the values.
[[nodiscard]] MachineSettingsInstall install_machine_settings(const std::filesystem::path& program,
                                                              const std::filesystem::path& staging);

}  // namespace numora
