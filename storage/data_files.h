#pragma once

#include <filesystem>

#include "platform/platform.h"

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
// system. A file that cannot be opened, or brings values that do not fit, leaves the defaults in
// place; nothing is reported.
void LoadDataFiles();

// Writes the six files, in this order: variable names, variable values, history, unit
// preferences, linear system, nonlinear system. Each goes to a temporary file renamed over the
// old one; a file that cannot be written keeps its old contents, the others are still written,
// and nothing is reported. Returns the number of files written (6 when all were).
int write_data_files();

// What the main window does when it closes: write_data_files, then SavePreferences with the
// window's current screen rectangle.
void SaveDataFiles(const ScreenRect& main_window);

}  // namespace numora
