// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

#include "storage/file_replacement.h"
#include "storage/stored_settings.h"

namespace numora {

// Where the six data files live: the user's own data folder, "$XDG_DATA_HOME/Numora" (by
// default "~/.local/share/Numora"), created when a file is first written. The file names
// are those of every installation: Numora.inp, .uvn, .uvv, .upr, .mat and .nln.
struct DataFilePaths {
    std::filesystem::path folder;
    std::filesystem::path history;
    std::filesystem::path variable_names;
    std::filesystem::path variable_values;
    std::filesystem::path unit_preferences;
    std::filesystem::path linear_system;
    std::filesystem::path nonlinear_system;
};

[[nodiscard]] DataFilePaths data_file_paths_in(const std::filesystem::path& folder);

// The user's data folder from the environment; empty when neither XDG_DATA_HOME (absolute)
// nor HOME is set, and then no file is read or written.
[[nodiscard]] std::filesystem::path default_data_folder();

// The paths LoadDataFiles and SaveDataFiles use; LoadSettings sets them. Empty until then.
extern DataFilePaths data_files;

// Reads the six files into their owners, in this order: unit preferences (UnitSelection, set
// to category 0 first, and the catalog's remembered units), variable names and values
// (UserVariableTable, emptied first), history (with LastStoredExpression), linear system, nonlinear
// system. A file that cannot be opened or read, is not a regular file, or brings values that do
// not fit, leaves the defaults in place; nothing is reported.
void LoadDataFiles();

// What the six files carry back to its start-up state, as at the start of a run before
// LoadDataFiles: no variables, no history, empty solver texts, the catalog built afresh with its
// initial units, category 0. For tests and fuzzing.
void forget_data_file_contents();

inline constexpr int data_file_count = 6;

// What a save of the six files did: how many were written and, when one or more failed, the
// first failure: the file or folder and the errno (failure.reason() is the system's text for
// it, such as "Read-only file system"). With no data folder (neither XDG_DATA_HOME nor HOME
// set) nothing is written and the failure is ENOENT with an empty path.
struct DataFilesSaveResult {
    int written = 0;
    WriteResult failure;

    [[nodiscard]] bool ok() const { return written == data_file_count; }
};

// Writes the six files, in this order: variable names, variable values, history, unit
// preferences, linear system, nonlinear system, creating the data folder when it is missing.
// Each replaces its file as a whole (file_replacement.h); a file that cannot be written keeps
// its old contents and the others are still written.
DataFilesSaveResult write_data_files();

// What SaveDataFiles did, for the caller to tell the user: the six files, then the preferences.
struct SessionSaveResult {
    DataFilesSaveResult files;
    SettingsOutcome preferences;
};

// What the main window does when it closes: write_data_files, then SavePreferences.
[[nodiscard]] SessionSaveResult SaveDataFiles(const Preferences& preferences);

}  // namespace numora
