// SPDX-License-Identifier: MIT
#include "storage/data_files.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <system_error>

#include "engine/user_variables.h"
#include "solvers/linear_system_cells.h"
#include "solvers/nonlinear_system_texts.h"
#include "storage/data_file_formats.h"
#include "storage/expression_history.h"
#include "storage/input_file.h"
#include "storage/stored_settings.h"
#include "storage/system_files.h"
#include "units/unit_catalog.h"

namespace numora {

// Moves the program's shared tables between memory and the six data files. Loading and saving both
// take their paths from data_files, so it has to be set before either runs. Loading sees a file
// that does not open as empty input, which leaves that table at its defaults. Saving builds each
// file's bytes in memory, hands them to replace_file, and gathers the outcomes in one
// DataFilesSaveResult, so one failure does not stop the rest.
DataFilePaths data_files;

namespace {

// A file that is missing, not a plain file (a device or pipe would never end) or fails to
// open reads as empty, so its reader leaves the defaults.
InputFile open_for_reading(const std::filesystem::path& path) {
    InputFile in;
    (void)in.open(path);
    return in;
}

// Has the format write the file's bytes to memory, then replaces the file with them.
template <class Write>
WriteResult replace(const std::filesystem::path& path, Write write) {
    std::ostringstream out(std::ios::binary | std::ios::out);
    // If formatting fails, the file on disk is not touched. The stream gives no errno, so EIO
    // stands in for one.
    if (!write(out)) {
        return {EIO, path};
    }
    return replace_file(path, out.view());
}

// Every opening of the window starts on category "None"; only a complete file moves it.
void load_unit_preferences(const std::filesystem::path& path) {
    // Only the selection is reset here; the units remembered in the catalog's categories stay as
    // they are unless a complete file replaces them.
    unit_selection = UnitSelection{};
    InputFile in = open_for_reading(path);
    UnitPreferences preferences;
    if (read_unit_preferences_file(in, preferences)) {
        apply_unit_preferences(preferences, unit_catalog, unit_selection);
    }
}

void load_user_variables(const DataFilePaths& paths) {
    clear_user_variables();
    InputFile names = open_for_reading(paths.variable_names);
    (void)read_variable_names_file(names, user_variables);
    InputFile values = open_for_reading(paths.variable_values);
    (void)read_variable_values_file(values, user_variables);
    // Has to wait for both files, because closing a gap moves a name together with its value. With
    // the names a, (empty), b and the real parts 1, 2, 3, b moves to slot 1 and takes 3 along;
    // settled before the values were read, it would get 2.
    settle_user_variables(user_variables);
}

WriteResult create_folder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The error code decides, since create_directories returns false for a folder that already
    // exists. In that case the value is 0 and the result counts as ok.
    return {error.value(), folder};
}

}  // namespace

DataFilePaths data_file_paths_in(const std::filesystem::path& folder) {
    DataFilePaths paths;
    paths.folder = folder;
    // Joining a file name to an empty folder would give a path relative to the working directory,
    // so all paths stay empty instead.
    if (folder.empty()) {
        return paths;
    }
    paths.history = folder / "Numora.inp";
    paths.variable_names = folder / "Numora.uvn";
    paths.variable_values = folder / "Numora.uvv";
    paths.unit_preferences = folder / "Numora.upr";
    paths.linear_system = folder / "Numora.mat";
    paths.nonlinear_system = folder / "Numora.nln";
    return paths;
}

std::filesystem::path default_data_folder() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is passed over in favour of HOME: "/data" gives "/data/Numora",
    // but "data" does not count.
    if (data_home != nullptr && data_home[0] == '/') {
        return std::filesystem::path(data_home) / "Numora";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return std::filesystem::path(home) / ".local" / "share" / "Numora";
    }
    return {};
}

// The unit catalog has to be built before this runs, because the stored unit indices are checked
// against its categories.
void LoadDataFiles() {
    const DataFilePaths& paths = data_files;
    load_unit_preferences(paths.unit_preferences);
    load_user_variables(paths);

    InputFile history = open_for_reading(paths.history);
    (void)read_history_file(history);

    InputFile linear = open_for_reading(paths.linear_system);
    (void)read_linear_system_file(linear, linear_system_cells);

    InputFile nonlinear = open_for_reading(paths.nonlinear_system);
    (void)read_nonlinear_system_file(nonlinear, nonlinear_system_texts);
}

void forget_data_file_contents() {
    clear_user_variables();
    clear_expression_history();
    linear_system_cells = LinearSystemCells{};
    nonlinear_system_texts = NonlinearSystemTexts{};
    // Rebuilding undoes the from and to units that apply_unit_preferences wrote into the
    // categories.
    BuildUnitCatalog();
    unit_selection = UnitSelection{};
}

DataFilesSaveResult write_data_files() {
    const DataFilePaths& paths = data_files;
    DataFilesSaveResult saved;
    // Counts the successes and keeps only the first failure; later ones show only as a lower
    // count.
    const auto note = [&saved](const WriteResult& result) {
        if (result.ok()) {
            ++saved.written;
        } else if (saved.failure.ok()) {
            saved.failure = result;
        }
    };
    if (paths.folder.empty()) {
        saved.failure = {ENOENT, {}};
        return saved;
    }
    // Only a failure is noted: a success would raise written to 7, and ok() asks for exactly 6.
    // The files are still tried afterwards, each giving its own result.
    if (const WriteResult folder = create_folder(paths.folder); !folder.ok()) {
        note(folder);
    }
    note(replace(paths.variable_names,
                 [](std::ostream& out) { return write_variable_names_file(out, user_variables); }));
    note(replace(paths.variable_values, [](std::ostream& out) {
        return write_variable_values_file(out, user_variables);
    }));
    note(replace(paths.history, [](std::ostream& out) { return write_history_file(out); }));
    note(replace(paths.unit_preferences, [](std::ostream& out) {
        return write_unit_preferences_file(out, unit_catalog, unit_selection);
    }));
    note(replace(paths.linear_system, [](std::ostream& out) {
        return write_linear_system_file(out, linear_system_cells);
    }));
    note(replace(paths.nonlinear_system, [](std::ostream& out) {
        return write_nonlinear_system_file(out, nonlinear_system_texts);
    }));
    return saved;
}

SessionSaveResult SaveDataFiles(const Preferences& preferences) {
    SessionSaveResult saved;
    saved.files = write_data_files();
    // Runs whatever became of the data files, so a full or missing data folder does not cost the
    // user the preferences.
    saved.preferences = SavePreferences(preferences);
    return saved;
}

}  // namespace numora
