// SPDX-License-Identifier: MIT
#include "storage/data_file_formats.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <span>

#include "storage/expression_history.h"
#include "storage/line_end_translation.h"
#include "units/catalog_table.h"

namespace numora {
namespace {

// Converts the variable, unit-preference and history files to and from the program's tables. The
// name, value and history readers fill their table as they go, then ask the TranslatedReader how
// the input ended and wipe the table if it failed. Names and values arrive separately in one
// UserVariableTable, so settle_user_variables has to follow both. Unit preferences are read whole
// and unchecked, and apply_unit_preferences then fits them to the catalog. Writers send everything
// through a TranslatingWriter and end in finish.
constexpr std::size_t name_length_limit = variable_name_capacity - 1;

// The most bytes a reader takes from a valid file, each line at its longest with CR LF and
// every binary byte a translated 0x0A.
constexpr std::size_t names_file_limit = user_variable_slots * (name_length_limit + 2);
// 20 slots with two 8-byte parts make 320 bytes, doubled to 640.
constexpr std::size_t values_file_limit = 2 * (2 * user_variable_slots * sizeof(double));
// 1 + 2 * 35 integers of 4 bytes make 284 bytes, doubled to 568.
constexpr std::size_t unit_preferences_file_limit = 2 * (1 + 2 * unit_category_slots) * 4;
// The - 1 leaves out the terminator, and the + 2 adds CR LF.
constexpr std::size_t history_file_limit = history_capacity * (history_text_capacity - 1 + 2);

bool is_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool is_name_character(char c) {
    return is_letter(c) || (c >= '0' && c <= '9') || c == '_';
}

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The loop stops at the first difference or at the end of a, so it cannot run past the end of b.
// The last comparison then holds only if both names ended together: "pi" and "PIx" stop at '\0'
// against 'x' and differ.
bool same_name(const char* a, const char* b) {
    for (; *a != '\0' && lower(*a) == lower(*b); ++a, ++b) {
    }
    return lower(*a) == lower(*b);
}

// Leaves the old slot as it was; settle_user_variables overwrites or frees it later.
void move_slot(UserVariableTable& table, int from, int to) {
    std::memcpy(table.names[to], table.names[from], variable_name_capacity);
    table.real_parts[to] = table.real_parts[from];
    table.imaginary_parts[to] = table.imaginary_parts[from];
}

void free_slot(UserVariableTable& table, int slot) {
    table.names[slot][0] = '\0';
    table.real_parts[slot] = 0.0;
    table.imaginary_parts[slot] = 0.0;
}

// The file's unit when the category has it, otherwise the unit the catalog starts it on (or
// 0, for a catalog other than the built one).
std::int32_t unit_or_initial(std::int32_t unit, int slot, std::int32_t units) {
    // In a category of 5 units a stored 4 is kept, while 5 or -1 gives way to the catalog's
    // initial unit.
    if (unit >= 0 && unit < units) {
        return unit;
    }
    const std::span<const CategoryRow> rows = catalog_categories();
    const int initial = static_cast<std::size_t>(slot) < rows.size() ? rows[slot].initial_unit : 0;
    return initial < units ? initial : 0;
}

bool finish(std::ostream& out, const TranslatingWriter& writer) {
    // Bytes still buffered have to go out before the writer is asked whether all went well.
    out.flush();
    return writer.ok();
}

}  // namespace

bool is_valid_variable_name(const char* name) {
    const std::size_t length = std::strlen(name);
    if (length == 0 || length > name_length_limit || !is_letter(name[0])) {
        return false;
    }
    for (std::size_t i = 0; i < length; ++i) {
        if (!is_name_character(name[i])) {
            return false;
        }
    }
    // Letter case does not matter here, so E and Pi are refused too, while e1 passes.
    return !same_name(name, "e") && !same_name(name, "pi");
}

ReadResult read_variable_names_file(ByteSource& in, UserVariableTable& table) {
    TranslatedReader reader(in, names_file_limit);
    for (auto& name : table.names) {
        // One byte more than a name slot leaves room for an 11-character line, which
        // is_valid_variable_name then refuses by its length.
        char line[variable_name_capacity + 1];
        const LineRead read = read_line(reader, line, sizeof line);
        // A refused or missing line frees its slot without moving later names up, because slot k
        // must still match value k of the values file.
        name[0] = '\0';
        // A zero byte inside the line makes strlen stop short of read.length, so such a line is
        // refused instead of being taken as a shorter name.
        if (!read.cut && read.length == std::strlen(line) && is_valid_variable_name(line)) {
            std::memcpy(name, line, read.length + 1);
        }
    }
    if (!reader.result().ok()) {
        for (auto& name : table.names) {
            name[0] = '\0';
        }
    }
    return reader.result();
}

bool write_variable_names_file(std::ostream& out, const UserVariableTable& table) {
    TranslatingWriter writer(out);
    for (const auto& name : table.names) {
        writer.write_line(name, name_length_limit);
    }
    return finish(out, writer);
}

ReadResult read_variable_values_file(ByteSource& in, UserVariableTable& table) {
    TranslatedReader reader(in, values_file_limit);
    bool more = true;
    for (double& part : table.real_parts) {
        part = 0.0;
        // After the first failed read no further one is tried, here or in the imaginary loop, but
        // both loops run on to set the remaining parts to 0.
        more = more && reader.read_double(part);
    }
    for (double& part : table.imaginary_parts) {
        part = 0.0;
        more = more && reader.read_double(part);
    }
    // A failed or overlong read also takes back the parts already stored, so no mixture of file
    // values and defaults remains.
    if (!reader.result().ok()) {
        std::fill(std::begin(table.real_parts), std::end(table.real_parts), 0.0);
        std::fill(std::begin(table.imaginary_parts), std::end(table.imaginary_parts), 0.0);
    }
    return reader.result();
}

bool write_variable_values_file(std::ostream& out, const UserVariableTable& table) {
    TranslatingWriter writer(out);
    for (double part : table.real_parts) {
        writer.write_double(part);
    }
    for (double part : table.imaginary_parts) {
        writer.write_double(part);
    }
    return finish(out, writer);
}

// kept is both the number of variables accepted so far and the slot the next one goes to. It never
// passes slot, so a move cannot overwrite a variable not yet looked at. The names x, (empty), X, y
// become x, y: X repeats x and is dropped with its value, and y moves from slot 3 to slot 1.
void settle_user_variables(UserVariableTable& table) {
    int kept = 0;
    for (int slot = 0; slot < user_variable_slots; ++slot) {
        if (table.names[slot][0] == '\0') {
            continue;
        }
        bool repeated = false;
        for (int earlier = 0; earlier < kept && !repeated; ++earlier) {
            repeated = same_name(table.names[earlier], table.names[slot]);
        }
        if (!repeated) {
            if (kept != slot) {
                move_slot(table, slot, kept);
            }
            ++kept;
        }
    }
    // Clears the stale copies that moves left behind, dropped repeats, and values that had no
    // name.
    for (int slot = kept; slot < user_variable_slots; ++slot) {
        free_slot(table, slot);
    }
}

bool read_unit_preferences_file(ByteSource& in, UnitPreferences& preferences) {
    TranslatedReader reader(in, unit_preferences_file_limit);
    // A local copy, so an incomplete file leaves the caller's preferences untouched.
    UnitPreferences read;
    bool complete = reader.read_int32(read.category);
    for (std::int32_t& index : read.from) {
        complete = complete && reader.read_int32(index);
    }
    for (std::int32_t& index : read.to) {
        complete = complete && reader.read_int32(index);
    }
    if (complete) {
        preferences = read;
    }
    return complete;
}

bool write_unit_preferences_file(std::ostream& out, const UnitCatalog& catalog,
                                 const UnitSelection& selection) {
    TranslatingWriter writer(out);
    writer.write_int32(selection.category);
    for (int slot = 0; slot < unit_category_slots; ++slot) {
        // The zeros keep the file at its full 71 integers; the reader turns down a shorter one as
        // a whole.
        writer.write_int32(slot < unit_categories_in_use ? catalog.categories[slot].fromIndex : 0);
    }
    for (int slot = 0; slot < unit_category_slots; ++slot) {
        writer.write_int32(slot < unit_categories_in_use ? catalog.categories[slot].toIndex : 0);
    }
    return finish(out, writer);
}

void apply_unit_preferences(const UnitPreferences& preferences, UnitCatalog& catalog,
                            UnitSelection& selection) {
    // Bounds the loop below and the category check to the slots in use, whatever count the catalog
    // holds.
    std::int32_t count = catalog.categoryCount;
    if (count < 0) {
        count = 0;
    } else if (count > unit_categories_in_use) {
        count = unit_categories_in_use;
    }
    for (int slot = 0; slot < count; ++slot) {
        UnitCategory& category = catalog.categories[slot];
        category.fromIndex = unit_or_initial(preferences.from[slot], slot, category.unitCount);
        category.toIndex = unit_or_initial(preferences.to[slot], slot, category.unitCount);
    }
    const std::int32_t current = preferences.category;
    // With a count of 0 this is category 0, whose units the loop has left alone.
    selection.category = (current >= 0 && current < count) ? current : 0;
    // Taken from the catalog after the loop, so the selection gets the checked indices and not the
    // raw ones from the file.
    selection.from = catalog.categories[selection.category].fromIndex;
    selection.to = catalog.categories[selection.category].toIndex;
}

ReadResult read_history_file(ByteSource& in) {
    TranslatedReader reader(in, history_file_limit);
    clear_expression_history();
    char line[history_text_capacity];
    char last[history_text_capacity] = "";
    // Stopping at capacity means insert_history_entry never has to drop an entry while loading.
    while (expression_history.count < history_capacity) {
        if (!read_line(reader, line, sizeof line).found) {
            break;
        }
        // Each line pushes the earlier ones down, so the file's last line ends up on top as the
        // newest.
        insert_history_entry(line);
        std::memcpy(last, line, sizeof line);
    }
    if (!reader.result().ok()) {
        clear_expression_history();
        return reader.result();
    }
    // insert_history_entry does not set this text. Setting it here lets remember_expression
    // recognise a repeat of the last line: after "1 + 2" was loaded, typing "1+2" adds nothing.
    copy_without_whitespace(last, last_stored_expression);
    return reader.result();
}

bool write_history_file(std::ostream& out) {
    TranslatingWriter writer(out);
    // Oldest first, the order in which read_history_file rebuilds the same list.
    for (int position = expression_history.count - 1; position >= 0; --position) {
        writer.write_line(expression_history.entries[position], history_text_capacity - 1);
    }
    return finish(out, writer);
}

}  // namespace numora
