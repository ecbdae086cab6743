// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes as one of the six data files, as a settings key file, or as a
// preference string. Loading must stay inside every table, a save and reload must give back
// what was loaded, and a settings file must read the same after being written back. The bytes
// also reach every reader as input that fails after them and as input that repeats them for
// ever: each reader must end, report it and leave its defaults.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/user_variables.h"
#include "fuzz/fuzz_check.h"
#include "platform/platform.h"
#include "solvers/linear_system_cells.h"
#include "solvers/nonlinear_system_texts.h"
#include "storage/data_file_formats.h"
#include "storage/data_files.h"
#include "storage/expression_history.h"
#include "storage/preferences.h"
#include "storage/settings_file_format.h"
#include "storage/settings_store.h"
#include "storage/system_files.h"
#include "tests/storage/byte_sources.h"
#include "units/unit_catalog.h"

namespace numora {
namespace {

// Never destroyed, so the exit handler that removes it can still read it.
const std::filesystem::path& work_folder() {
    // The static initializer makes the folder on the first call; later calls return the same path,
    // so all inputs of one process share it.
    static const std::filesystem::path* const folder = [] {
        // Memory, where it is at hand: a save flushes every file to the disk, which would
        // otherwise cost most of the time of a run.
        std::error_code error;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        // mkdtemp replaces the six X in place with a unique suffix, so the pattern has to be a
        // writable string, and processes running side by side get separate folders.
        std::string pattern = (base / "numora-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            // An empty path marks the failure; LLVMFuzzerTestOneInput then skips its input instead
            // of writing elsewhere.
            pattern.clear();
        }
        return new std::filesystem::path(pattern);
    }();
    // Being static, this registers the exit handler once, however often the folder is asked for.
    static const bool removed_at_exit = [] {
        return std::atexit([] {
                   std::error_code ignored;
                   if (!folder->empty()) {
                       std::filesystem::remove_all(*folder, ignored);
                   }
               }) == 0;
    }();
    (void)removed_at_exit;
    return *folder;
}

// Replaces the whole file, so nothing of an earlier, longer input remains. The stream closes on
// return, which flushes the bytes before a loader opens the file.
void write_file(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Everything the six files carry, compared as texts and value bits.
struct Snapshot {
    // Copies, not references: the second load writes to the same globals, and the first state must
    // outlive it.
    UserVariableTable variables;
    ExpressionHistory history;
    std::string last_stored;
    UnitCatalog catalog;
    UnitSelection selection;
    LinearSystemCells linear;
    NonlinearSystemTexts nonlinear;
};

Snapshot take_snapshot() {
    // The values are matched to the members of Snapshot by position, so both lists must keep the
    // same order.
    return {user_variables, expression_history,  last_stored_expression, unit_catalog,
            unit_selection, linear_system_cells, nonlinear_system_texts};
}

bool same_text(const char* a, const char* b) {
    return std::strcmp(a, b) == 0;
}

// Texts are compared up to their terminator, so leftover bytes behind it do not count.
void check_same(const Snapshot& a, const Snapshot& b) {
    for (int slot = 0; slot < user_variable_slots; ++slot) {
        CHECK(same_text(a.variables.names[slot], b.variables.names[slot]));
        // Comparing bits lets a NaN equal itself, which == would not, and tells 0.0 from -0.0.
        CHECK(std::memcmp(&a.variables.real_parts[slot], &b.variables.real_parts[slot],
                          sizeof(double)) == 0);
        CHECK(std::memcmp(&a.variables.imaginary_parts[slot], &b.variables.imaginary_parts[slot],
                          sizeof(double)) == 0);
    }
    // Equal counts come first, so the loop stays within the used entries of both histories.
    CHECK(a.history.count == b.history.count);
    for (int i = 0; i < a.history.count; ++i) {
        CHECK(same_text(a.history.entries[i], b.history.entries[i]));
    }
    CHECK(a.last_stored == b.last_stored);
    CHECK(a.selection.category == b.selection.category);
    CHECK(a.selection.from == b.selection.from && a.selection.to == b.selection.to);
    for (int slot = 0; slot < unit_category_slots; ++slot) {
        CHECK(a.catalog.categories[slot].fromIndex == b.catalog.categories[slot].fromIndex);
        CHECK(a.catalog.categories[slot].toIndex == b.catalog.categories[slot].toIndex);
    }
    for (int row = 0; row < max_unknowns; ++row) {
        for (int column = 0; column < max_unknowns; ++column) {
            CHECK(same_text(a.linear.a[row][column], b.linear.a[row][column]));
        }
        CHECK(same_text(a.linear.b[row], b.linear.b[row]));
        CHECK(same_text(a.nonlinear.rows[row].equation, b.nonlinear.rows[row].equation));
        CHECK(same_text(a.nonlinear.rows[row].unknown_name, b.nonlinear.rows[row].unknown_name));
        CHECK(same_text(a.nonlinear.rows[row].guess, b.nonlinear.rows[row].guess));
    }
}

// Checks what must hold after any load, whatever the bytes were: names empty or valid, and counts
// and indices within their tables.
void check_tables() {
    for (const auto& name : user_variables.names) {
        CHECK(name[0] == '\0' || is_valid_variable_name(name));
    }
    CHECK(expression_history.count >= 0 && expression_history.count <= history_capacity);
    CHECK(unit_selection.category >= 0 && unit_selection.category < unit_categories_in_use);
    for (int slot = 0; slot < unit_categories_in_use; ++slot) {
        const UnitCategory& category = unit_catalog.categories[slot];
        // Together with the lower bound this also demands at least one unit in each category in
        // use.
        CHECK(category.fromIndex >= 0 && category.fromIndex < category.unitCount);
        CHECK(category.toIndex >= 0 && category.toIndex < category.unitCount);
    }
}

// Loads one file of arbitrary bytes, saves the resulting state and loads it again. The comparison
// is between the two loaded states, not with the input, because damaged input need not come back
// byte for byte.
void fuzz_data_file(int which, std::string_view bytes) {
    const std::filesystem::path folder = work_folder() / "data";
    std::error_code ignored;
    // Starting from an empty folder leaves the chosen file as the only one present; files saved
    // for an earlier input would otherwise be loaded with it.
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder, ignored);
    data_files = data_file_paths_in(folder);
    // The order gives each value of which its file: 0 is the history, 5 the nonlinear system.
    const std::filesystem::path* files[] = {
        &data_files.history,          &data_files.variable_names, &data_files.variable_values,
        &data_files.unit_preferences, &data_files.linear_system,  &data_files.nonlinear_system,
    };
    write_file(*files[which], bytes);

    forget_data_file_contents();
    LoadDataFiles();
    check_tables();
    const Snapshot loaded = take_snapshot();
    CHECK(write_data_files().ok());

    // Without this, the comparison could pass on values still in memory from the first load rather
    // than on what the files hold.
    forget_data_file_contents();
    LoadDataFiles();
    check_same(loaded, take_snapshot());
}

// Tests the text format first by itself, through parse, format and parse, and then the store on a
// real file holding the same bytes.
void fuzz_settings_file(std::string_view bytes) {
    const std::vector<SettingsEntry> entries = parse_settings_text(bytes);
    const std::vector<SettingsEntry> again = parse_settings_text(format_settings_text(entries));
    // The sizes must agree before the loop may index both lists.
    CHECK(entries.size() == again.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        CHECK(entries[i].name == again[i].name && entries[i].kind == again[i].kind);
        CHECK(entries[i].text == again[i].text && entries[i].number == again[i].number);
    }

    const std::filesystem::path root = work_folder() / "settings";
    std::error_code ignored;
    std::filesystem::create_directories(root, ignored);
    // The name has to match the key opened below: open_key("Key") reads Key.key under the root.
    write_file(root / "Key.key", bytes);
    SettingsKey key;
    CHECK(SettingsStore(root).open_key("Key", key) == SettingsResult::ok);
    std::string pref;
    // The result is kept as well as the text, since Pref may be absent or refused, and that
    // outcome too must be the same after the write.
    const SettingsResult read = key.read_string("Pref", pref);
    std::uint32_t installed = 0;
    (void)key.read_number("Installed", installed);
    // Writing one value must leave the others alone, so Pref is read again afterwards and
    // compared.
    CHECK(key.write_number("Installed", 1) == SettingsResult::ok);
    std::string pref_again;
    CHECK(key.read_string("Pref", pref_again) == read);
    CHECK(pref_again == pref);
    if (read == SettingsResult::ok) {
        (void)ParsePreferences(pref, platform().desktop_work_area());
    }
}

void fuzz_preferences(std::string_view bytes) {
    const ScreenRect desktop = platform().desktop_work_area();
    const Preferences preferences = ParsePreferences(bytes, desktop);
    // These ranges must hold for any bytes, because parsing has to replace or limit values it
    // cannot use.
    CHECK(preferences.answer_format.precision >= 1 && preferences.answer_format.precision <= 15);
    CHECK(preferences.unknown_count >= 2 && preferences.unknown_count <= 6);
    CHECK(preferences.window_position.left >= 0 &&
          preferences.window_position.left <= desktop.right - 20);
    // Encoding must keep the length of the padded text: shorter input ends up at
    // preference_length, longer input keeps its own size.
    std::string text = padded_preferences(bytes);
    encode_preferences(preferences, text);
    CHECK(text.size() == std::max(bytes.size(), preference_length));
}

// A cell counts as empty when its first character is the terminator. The scan stops at the first
// cell with text; until then it also checks that each cell of a ends in a zero byte, so its text
// cannot run past the cell.
bool linear_is_empty(const LinearSystemCells& cells) {
    for (int row = 0; row < max_unknowns; ++row) {
        for (int column = 0; column < max_unknowns; ++column) {
            CHECK(cells.a[row][column][cell_text_capacity - 1] == '\0');
            if (cells.a[row][column][0] != '\0') {
                return false;
            }
        }
        if (cells.b[row][0] != '\0') {
            return false;
        }
    }
    return true;
}

// One non-empty equation, name or guess in any row is enough to make the system count as not
// empty.
bool nonlinear_is_empty(const NonlinearSystemTexts& texts) {
    for (const NonlinearSystemRow& row : texts.rows) {
        if (row.equation[0] != '\0' || row.unknown_name[0] != '\0' || row.guess[0] != '\0') {
            return false;
        }
    }
    return true;
}

// Runs every reader on a fresh source from make(); `ends_badly` says that no reader may reach
// the end of the input as the end of a valid file (the input fails or never ends).
template <class MakeSource>
void fuzz_readers(MakeSource make, bool ends_badly) {
    // The global tables are cleared first, so text from an earlier input cannot fail the checks
    // for emptiness below.
    forget_data_file_contents();
    {
        auto source = make();
        const ReadResult read = read_variable_names_file(source, user_variables);
        // A failed read must not leave the names read before the failure; the table has to be
        // empty as a whole.
        if (!read.ok()) {
            for (const auto& name : user_variables.names) {
                CHECK(name[0] == '\0');
            }
        }
    }
    {
        // The values go into the table the names were just read into, as the two files together
        // describe the variables. The result is not checked, since either outcome is allowed here.
        auto source = make();
        (void)read_variable_values_file(source, user_variables);
    }
    {
        auto source = make();
        if (!read_history_file(source).ok()) {
            // The last stored expression belongs to the history, so a failed read must clear both.
            CHECK(expression_history.count == 0 && last_stored_expression[0] == '\0');
        }
    }
    {
        auto source = make();
        UnitPreferences preferences;
        // Preferences are applied only after a successful read; check_tables below then tests the
        // indices they left in the catalog and selection.
        if (read_unit_preferences_file(source, preferences)) {
            apply_unit_preferences(preferences, unit_catalog, unit_selection);
        }
    }
    // Runs before the two system readers because they fill local variables, which check_tables
    // does not look at.
    check_tables();
    {
        auto source = make();
        LinearSystemCells cells;
        const SystemFileRead read = read_linear_system_file(source, cells);
        // Input that ends badly must be reported as a failure; for other input both outcomes pass,
        // and the next check still ties a failure to empty cells.
        CHECK(!ends_badly || !read.result.ok());
        CHECK(read.result.ok() || linear_is_empty(cells));
    }
    {
        auto source = make();
        NonlinearSystemTexts texts;
        const SystemFileRead read = read_nonlinear_system_file(source, texts);
        CHECK(!ends_badly || !read.result.ok());
        CHECK(read.result.ok() || nonlinear_is_empty(texts));
    }
    {
        auto source = make();
        // Starting with some text shows that read_all clears it on failure; an empty string would
        // pass even if it were left untouched.
        std::string text = "before";
        const ReadResult read = read_all(source, 1 << 16, text);
        CHECK(!ends_badly || (!read.ok() && text.empty()));
    }
}

// Once: each data file as a real file whose every read fails (EIO at offset 0).
void load_files_that_fail_on_read() {
    // The static initializer limits this to one run per process, as the result does not depend on
    // the fuzzed bytes. data_files stays pointed at this folder afterwards; fuzz_data_file sets
    // its own paths before loading.
    static const bool done = [] {
        const std::filesystem::path folder = work_folder() / "failing";
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        data_files = data_file_paths_in(folder);
        for (const auto* file : {&data_files.history, &data_files.variable_names,
                                 &data_files.variable_values, &data_files.unit_preferences,
                                 &data_files.linear_system, &data_files.nonlinear_system}) {
            // The link can be opened like an ordinary file and fails only when read, so the
            // loaders take their read error path and not the one for a missing file.
            std::filesystem::create_symlink("/proc/self/mem", *file, ignored);
        }
        forget_data_file_contents();
        LoadDataFiles();
        check_tables();
        // With every read failing, the tables must hold only their defaults.
        CHECK(expression_history.count == 0 && linear_is_empty(linear_system_cells) &&
              nonlinear_is_empty(nonlinear_system_texts));
        return true;
    }();
    (void)done;
}

void fuzz_failing_input(std::string_view bytes) {
    load_files_that_fail_on_read();
    // The lambda copies only the view, not the bytes, which stay valid because the fuzzer's buffer
    // outlives this call. Each call starts a new source at the first byte.
    fuzz_readers([bytes] { return testing::FailingSource(bytes); }, true);
}

void fuzz_endless_input(std::string_view bytes) {
    fuzz_readers([bytes] { return testing::EndlessSource(bytes); }, true);
}

}  // namespace
}  // namespace numora

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace numora;
    // The first byte is needed as the selector, and without a work folder the file targets have
    // nowhere to write.
    if (size == 0 || work_folder().empty()) {
        return 0;
    }
    // The selector is left out of the payload, so a one-byte input tests its target with empty
    // content.
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Values 0 to 5 choose a data file and 6 to 9 the other four targets: a first byte of 26 gives
    // 6, the settings file.
    const int which = data[0] % 10;
    if (which < 6) {
        fuzz_data_file(which, bytes);
    } else if (which == 6) {
        fuzz_settings_file(bytes);
    } else if (which == 7) {
        fuzz_preferences(bytes);
    } else if (which == 8) {
        fuzz_failing_input(bytes);
    } else {
        fuzz_endless_input(bytes);
    }
    return 0;
}
