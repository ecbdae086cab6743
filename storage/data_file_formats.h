// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <ostream>

#include "engine/user_variables.h"
#include "storage/byte_source.h"
#include "units/unit_catalog.h"

namespace numora {

// The formats of the history, variable and unit-preference files (the linear- and
// nonlinear-system files are in system_files.h). Readers take a byte source, writers a stream
// opened in binary mode. Every byte passes the CR LF translation of line_end_translation.h,
// the binary files' too; a text line ends with CR LF, LF or a lone CR. What a file does not supply,
// or supplies in a form that does not fit, takes its default; a read that fails, or a file with
// more bytes than the reader could need from a valid one, gives the defaults of a missing file and
// returns read_error or too_long.

// "Numora.uvn": line k is the name of variable slot k, an empty line for a free slot. Sets all
// 20 names: a missing line, a name longer than 10 characters or one that is not a valid
// variable name gives an empty name. Values are left alone.
ReadResult read_variable_names_file(ByteSource& in, UserVariableTable& table);
[[nodiscard]] bool write_variable_names_file(std::ostream& out, const UserVariableTable& table);

// "Numora.uvv": 20 real parts, then 20 imaginary parts, little-endian doubles. Sets all 40
// parts; whatever the file does not supply in whole doubles is 0.
ReadResult read_variable_values_file(ByteSource& in, UserVariableTable& table);
[[nodiscard]] bool write_variable_values_file(std::ostream& out, const UserVariableTable& table);

// After both variable files are read: a free slot gets the value 0, the variables close up
// towards slot 0 in their order, and a name met again (without regard to letter case) is
// dropped, so the table again has its free slots at the end and unique names.
void settle_user_variables(UserVariableTable& table);

// True for 1 to 10 letters, digits and '_' beginning with a letter, other than e and pi.
[[nodiscard]] bool is_valid_variable_name(const char* name);

inline constexpr int unit_categories_in_use = 32;

// "Numora.upr": 71 little-endian 32-bit integers as read, before any check.
struct UnitPreferences {
    std::int32_t category = 0;
    std::int32_t from[unit_category_slots] = {};
    std::int32_t to[unit_category_slots] = {};
};

// True only when all 71 integers could be read; a file short by even one byte is not used.
[[nodiscard]] bool read_unit_preferences_file(ByteSource& in, UnitPreferences& preferences);

// The current category, then fromIndex and toIndex of slots 0 to 34 (32 to 34 written as 0).
[[nodiscard]] bool write_unit_preferences_file(std::ostream& out, const UnitCatalog& catalog,
                                               const UnitSelection& selection);

// Takes a complete file into the catalog and the selection: a category outside the catalog
// gives category 0; a unit index outside its category gives the unit the catalog starts that
// category on; slots 32 to 34 are ignored. The selection's from and to units become those
// remembered for its category.
void apply_unit_preferences(const UnitPreferences& preferences, UnitCatalog& catalog,
                            UnitSelection& selection);

// "Numora.inp": one expression per line, oldest first. Empties the history, then inserts each
// line at position 0, stopping after the 201st; LastStoredExpression becomes the last line read
// without its whitespace (empty when there was none).
ReadResult read_history_file(ByteSource& in);
// Writes the entries from the oldest to the newest.
[[nodiscard]] bool write_history_file(std::ostream& out);

}  // namespace numora
