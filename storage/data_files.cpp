#include "storage/data_files.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/user_variables.h"
#include "solvers/linear_system_cells.h"
#include "solvers/nonlinear_system_texts.h"
#include "storage/data_file_formats.h"
#include "storage/file_replacement.h"
#include "storage/stored_settings.h"
#include "storage/system_files.h"
#include "units/unit_catalog.h"

namespace numora {

DataFilePaths data_files;

namespace {

// Only a plain file counts: a device or pipe put in the data folder would never end.
std::ifstream open_for_reading(const std::filesystem::path& path) {
    std::ifstream in;
    std::error_code error;
    if (!path.empty() && std::filesystem::is_regular_file(path, error)) {
        in.open(path, std::ios::binary | std::ios::in);
    }
    return in;
}

template <class Write>
bool replace(const std::filesystem::path& path, Write write) {
    if (path.empty()) {
        return false;
    }
    FileReplacement replacement(path);
    if (!replacement.is_open()) {
        return false;
    }
    return write(replacement.stream()) && replacement.commit();
}

// Every opening of the window starts on category "None"; only a complete file moves it.
void load_unit_preferences(const std::filesystem::path& path) {
    unit_selection = UnitSelection{};
    std::ifstream in = open_for_reading(path);
    UnitPreferences preferences;
    if (in.is_open() && read_unit_preferences_file(in, preferences)) {
        apply_unit_preferences(preferences, unit_catalog, unit_selection);
    }
}

void load_user_variables(const DataFilePaths& paths) {
    clear_user_variables();
    if (std::ifstream names = open_for_reading(paths.variable_names); names.is_open()) {
        read_variable_names_file(names, user_variables);
    }
    if (std::ifstream values = open_for_reading(paths.variable_values); values.is_open()) {
        read_variable_values_file(values, user_variables);
    }
    settle_user_variables(user_variables);
}

}  // namespace

DataFilePaths data_file_paths_in(const std::filesystem::path& folder) {
    DataFilePaths paths;
    paths.folder = folder;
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
    if (data_home != nullptr && data_home[0] == '/') {
        return std::filesystem::path(data_home) / "Numora";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return std::filesystem::path(home) / ".local" / "share" / "Numora";
    }
    return {};
}

void LoadDataFiles() {
    const DataFilePaths& paths = data_files;
    load_unit_preferences(paths.unit_preferences);
    load_user_variables(paths);

    std::ifstream history = open_for_reading(paths.history);
    read_history_file(history);

    std::ifstream linear = open_for_reading(paths.linear_system);
    read_linear_system_file(linear, linear_system_cells);

    std::ifstream nonlinear = open_for_reading(paths.nonlinear_system);
    read_nonlinear_system_file(nonlinear, nonlinear_system_texts);
}

int write_data_files() {
    const DataFilePaths& paths = data_files;
    if (paths.folder.empty()) {
        return 0;
    }
    std::error_code ignored;
    std::filesystem::create_directories(paths.folder, ignored);

    int written = 0;
    written += replace(paths.variable_names, [](std::ostream& out) {
        return write_variable_names_file(out, user_variables);
    });
    written += replace(paths.variable_values, [](std::ostream& out) {
        return write_variable_values_file(out, user_variables);
    });
    written += replace(paths.history, [](std::ostream& out) { return write_history_file(out); });
    written += replace(paths.unit_preferences, [](std::ostream& out) {
        return write_unit_preferences_file(out, unit_catalog, unit_selection);
    });
    written += replace(paths.linear_system, [](std::ostream& out) {
        return write_linear_system_file(out, linear_system_cells);
    });
    written += replace(paths.nonlinear_system, [](std::ostream& out) {
        return write_nonlinear_system_file(out, nonlinear_system_texts);
    });
    return written;
}

void SaveDataFiles(const ScreenRect& main_window) {
    write_data_files();
    SavePreferences(main_window);
}

}  // namespace numora
