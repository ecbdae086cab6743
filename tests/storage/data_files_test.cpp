// SPDX-License-Identifier: MIT
#include "storage/data_files.h"

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

#include "core/process_state.h"
#include "engine/engine_state.h"
#include "engine/user_variables.h"
#include "solvers/linear_system_cells.h"
#include "solvers/nonlinear_system_texts.h"
#include "storage/data_file_formats.h"
#include "storage/expression_history.h"
#include "tests/storage/byte_sources.h"
#include "tests/storage/storage_test_support.h"
#include "units/catalog_table.h"
#include "units/unit_catalog.h"

namespace numora {
namespace {

using testing::read_bytes;
using testing::write_bytes;

// The unit a category of the catalog starts on.
int initial_unit(int category) {
    // The category must be a valid index: a negative one would become a huge unsigned value in the
    // cast.
    return catalog_categories()[static_cast<std::size_t>(category)].initial_unit;
}

// Copies the bits without converting them, so NaN patterns and their payloads can be built as
// well.
double double_from_bits(std::uint64_t bits) {
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Gives the lowest bytes of the value, least significant first, whatever the byte order of the
// machine: little_endian(4, 4) is 04 00 00 00. Higher bytes are dropped, so a 32-bit value may be
// passed in the wider type.
std::string little_endian(std::uint64_t bits, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        out += static_cast<char>(bits & 0xFF);
        bits >>= 8;
    }
    return out;
}

// Builds the form expected on disk, with a carriage return before each line feed. This applies to
// the binary files too: a byte 0A inside a double becomes 0D 0A. An existing carriage return is
// left alone, so 0D 0A becomes 0D 0D 0A.
std::string translated(const std::string& bytes) {
    std::string out;
    for (char c : bytes) {
        if (c == '\n') {
            out += '\r';
        }
        out += c;
    }
    return out;
}

class DataFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_process_state();
        forget_data_file_contents();
        // The "data" folder itself is not made here, which lets a test check that loading does not
        // create it.
        data_files = data_file_paths_in(folder_.path() / "data");
    }
    // Clears the process-wide paths, so that nothing run later in this process still points at
    // this test's temporary folder.
    void TearDown() override { data_files = DataFilePaths{}; }

    // The copy has no bound, so the name must fit its slot; the longest name these tests load is
    // ten characters.
    void set_variable(int slot, const char* name, double re, double im) {
        std::strcpy(user_variables.names[slot], name);
        user_variables.real_parts[slot] = re;
        user_variables.imaginary_parts[slot] = im;
    }

    // Gives every one of the six files something to hold, at positions away from the start where
    // possible, so that a shifted row or column shows up.
    void fill_everything() {
        set_variable(0, "x", 1.5, -2.0);
        // This value contains line feed bytes, so it comes back intact only if saving and loading
        // treat them as exact opposites.
        set_variable(1, "Speed_2", double_from_bits(kAwkwardBits), 0.25);
        insert_history_entry("1 + 2");
        // Each entry goes on top of the list, so "x=5" becomes entry 0 and "1 + 2" entry 1.
        insert_history_entry("x=5");
        std::strcpy(last_stored_expression, "x=5");
        // The selection and the indexes of category 3 are set to agree, because the preferences
        // file takes its unit indexes from the catalog and the selection is rebuilt from them on
        // loading.
        unit_selection = UnitSelection{3, 1, 2};
        unit_catalog.categories[3].fromIndex = 1;
        unit_catalog.categories[3].toIndex = 2;
        std::strcpy(linear_system_cells.a[2][3], "sin(30)");
        std::strcpy(linear_system_cells.b[5], "7");
        std::strcpy(nonlinear_system_texts.rows[1].equation, "x^2-y");
        std::strcpy(nonlinear_system_texts.rows[1].unknown_name, "y");
        std::strcpy(nonlinear_system_texts.rows[1].guess, "0.5");
    }

    // Little-endian bytes 0A 0A 1A 0A 0A 1A 0A 40: five line feeds and two 0x1A bytes.
    static constexpr std::uint64_t kAwkwardBits = 0x400A1A0A0A1A0A0AULL;

    testing::TemporaryFolder folder_;
};

TEST_F(DataFilesTest, FirstRunWithNoFilesLeavesEverythingEmptyAndInitial) {
    // Filled first, so the empty values below must come from the load itself and not from a state
    // that was empty anyway.
    fill_everything();
    unit_selection = UnitSelection{};
    // Without a preferences file the load leaves the catalog indexes as they are. The 2 set here
    // must survive, which is why category 3 is left out of the loop over the initial units.
    unit_catalog.categories[3].fromIndex = 2;
    unit_catalog.categories[3].toIndex = 2;
    LoadDataFiles();

    EXPECT_EQ(expression_history.count, 0);
    EXPECT_STREQ(last_stored_expression, "");
    for (int slot = 0; slot < user_variable_slots; ++slot) {
        EXPECT_STREQ(user_variables.names[slot], "") << slot;
        EXPECT_EQ(user_variables.real_parts[slot], 0.0) << slot;
        EXPECT_EQ(user_variables.imaginary_parts[slot], 0.0) << slot;
    }
    EXPECT_EQ(unit_selection.category, 0);
    EXPECT_EQ(unit_catalog.categories[3].fromIndex, 2);
    for (int category = 0; category < unit_categories_in_use; ++category) {
        if (category != 3) {
            EXPECT_EQ(unit_catalog.categories[category].fromIndex, initial_unit(category));
            EXPECT_EQ(unit_catalog.categories[category].toIndex, initial_unit(category));
        }
    }
    EXPECT_STREQ(linear_system_cells.a[2][3], "");
    EXPECT_STREQ(linear_system_cells.b[5], "");
    EXPECT_STREQ(nonlinear_system_texts.rows[1].equation, "");
    EXPECT_STREQ(nonlinear_system_texts.rows[1].unknown_name, "");
    // Loading only reads: a first run that is never saved leaves no folder behind.
    EXPECT_FALSE(std::filesystem::exists(data_files.folder));
}

TEST_F(DataFilesTest, EveryOpeningStartsOnCategoryNoneUnlessAFileSaysOtherwise) {
    // The window opened again after a font change, when its unit-preferences file could not be
    // written or is cut short: the choice of the window before does not carry over.
    for (const char* file : {"", "cut"}) {
        // The empty string stands for no file at all. "cut" is three bytes long, too short even
        // for the four-byte category at the start of the file.
        if (file[0] != '\0') {
            write_bytes(data_files.unit_preferences, file);
        }
        // Set again in each round, since the load of the round before has already put it back to
        // zero.
        unit_selection = UnitSelection{3, 1, 2};
        LoadDataFiles();
        EXPECT_EQ(unit_selection.category, 0) << file;
        EXPECT_EQ(unit_selection.from, 0) << file;
        EXPECT_EQ(unit_selection.to, 0) << file;
    }
}

TEST_F(DataFilesTest, WritesEveryFileInItsFormatAndReadsItBack) {
    fill_everything();
    ASSERT_TRUE(write_data_files().ok());

    // The names file has one line for every slot, used or not, so a line's position is its slot
    // number.
    std::string names = "x\nSpeed_2\n";
    for (int slot = 2; slot < user_variable_slots; ++slot) {
        names += "\n";
    }
    EXPECT_EQ(read_bytes(data_files.variable_names), translated(names));

    // All 20 real parts come first and then all 20 imaginary parts. The patterns are 1.5, the
    // awkward value and 18 zeros, followed by -2.0, 0.25 and 18 zeros.
    std::string values = little_endian(0x3FF8000000000000ULL, 8) + little_endian(kAwkwardBits, 8) +
                         std::string(18 * 8, '\0') + little_endian(0xC000000000000000ULL, 8) +
                         little_endian(0x3FD0000000000000ULL, 8) + std::string(18 * 8, '\0');
    const std::string values_on_disk = read_bytes(data_files.variable_values);
    EXPECT_EQ(values_on_disk, translated(values));
    // Forty doubles of 8 bytes make 320, and each of the five line feed bytes in the awkward value
    // gains a carriage return.
    EXPECT_EQ(values_on_disk.size(), 320u + 5u);

    // Four bytes for the category, then a block with the from index of every slot and a second
    // block with the to indexes.
    std::string units = little_endian(3, 4);
    for (int block = 0; block < 2; ++block) {
        for (int slot = 0; slot < unit_category_slots; ++slot) {
            const UnitCategory& category = unit_catalog.categories[slot];
            const std::int32_t index = block == 0 ? category.fromIndex : category.toIndex;
            // Slots beyond the categories in use are written as 0 whatever the catalog holds, so
            // the file keeps its fixed size.
            units += little_endian(slot < unit_categories_in_use ? index : 0, 4);
        }
    }
    EXPECT_EQ(read_bytes(data_files.unit_preferences), translated(units));
    // The file runs from oldest to newest, the reverse of the list in memory, where the newest
    // entry is at 0.
    EXPECT_EQ(read_bytes(data_files.history), "1 + 2\r\nx=5\r\n");

    const std::string linear = read_bytes(data_files.linear_system);
    const std::string nonlinear = read_bytes(data_files.nonlinear_system);
    EXPECT_EQ(linear,
              "\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
              "\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
              "\r\n\r\n\r\nsin(30)\r\n\r\n\r\n\r\n"
              "\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
              "\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
              "\r\n\r\n\r\n\r\n\r\n\r\n7\r\n");
    std::string twelve_empty_lines;
    for (int line = 0; line < 12; ++line) {
        twelve_empty_lines += "\r\n";
    }
    // Three lines for each row, in the order equation, name, guess. Row 0 gives three empty lines,
    // row 1 its texts, and rows 2 to 5 the remaining twelve.
    EXPECT_EQ(nonlinear, "\r\n\r\n\r\nx^2-y\r\ny\r\n0.5\r\n" + twelve_empty_lines);

    // Called before loading, so that what the checks below find has come from the files.
    forget_data_file_contents();
    LoadDataFiles();

    EXPECT_STREQ(user_variables.names[0], "x");
    EXPECT_EQ(user_variables.real_parts[0], 1.5);
    EXPECT_EQ(user_variables.imaginary_parts[0], -2.0);
    EXPECT_STREQ(user_variables.names[1], "Speed_2");
    EXPECT_EQ(user_variables.real_parts[1], double_from_bits(kAwkwardBits));
    ASSERT_EQ(expression_history.count, 2);
    // Every line read is put on top of the list, so the last line of the file ends as entry 0 and
    // the order in memory is restored.
    EXPECT_STREQ(expression_history.entries[0], "x=5");
    EXPECT_STREQ(expression_history.entries[1], "1 + 2");
    EXPECT_STREQ(last_stored_expression, "x=5");
    EXPECT_EQ(unit_selection.category, 3);
    // The units come from the from and to indexes that the file holds for the chosen category.
    EXPECT_EQ(unit_selection.from, 1);
    EXPECT_EQ(unit_selection.to, 2);
    EXPECT_STREQ(linear_system_cells.a[2][3], "sin(30)");
    EXPECT_STREQ(linear_system_cells.b[5], "7");
    EXPECT_STREQ(nonlinear_system_texts.rows[1].unknown_name, "y");
    EXPECT_STREQ(nonlinear_system_texts.rows[1].guess, "0.5");

    // A second round gives the same bytes.
    ASSERT_TRUE(write_data_files().ok());
    EXPECT_EQ(read_bytes(data_files.variable_values), values_on_disk);
    EXPECT_EQ(read_bytes(data_files.linear_system), linear);
    EXPECT_EQ(read_bytes(data_files.nonlinear_system), nonlinear);
    EXPECT_EQ(read_bytes(data_files.history), "1 + 2\r\nx=5\r\n");
}

// Files written on other systems, or by hand: every line end reads the same.
TEST_F(DataFilesTest, ReadsFilesWithBareLineFeedsOrLoneCarriageReturns) {
    for (const char* line_end : {"\n", "\r"}) {
        const std::string end = line_end;
        write_bytes(data_files.variable_names, "a" + end + "b_1" + end);
        write_bytes(data_files.history, "1+1" + end + " 2 * 3 " + end);
        // Only the first real part, 1.0, is supplied; the slots the file does not reach must read
        // as 0.
        write_bytes(data_files.variable_values, little_endian(0x3FF0000000000000ULL, 8));
        write_bytes(data_files.linear_system, "1" + end + "2" + end);
        LoadDataFiles();
        const char* row = end == "\n" ? "LF" : "CR";
        EXPECT_STREQ(user_variables.names[0], "a") << row;
        EXPECT_STREQ(user_variables.names[1], "b_1") << row;
        EXPECT_EQ(user_variables.real_parts[0], 1.0) << row;
        EXPECT_EQ(user_variables.real_parts[1], 0.0) << row;
        // The second round loads over the first without a reset, so a count of 2 also shows that
        // loading replaces the history instead of adding to it.
        ASSERT_EQ(expression_history.count, 2) << row;
        EXPECT_STREQ(expression_history.entries[0], " 2 * 3 ") << row;
        // The entry keeps its blanks as typed, while the text used to recognise a repeat has them
        // removed.
        EXPECT_STREQ(last_stored_expression, "2*3") << row;
        EXPECT_STREQ(linear_system_cells.a[0][1], "2") << row;
    }
}

// However a line break got into a text, the file keeps one text a line.
TEST_F(DataFilesTest, ALineBreakInsideATextIsWrittenAsABlank) {
    // Each break character turns into one blank, so the CR LF pair gives two blanks and the lone
    // line feed one. Written as they are, the breaks would make three entries out of this one on
    // the next load.
    insert_history_entry("1+1\r\n2+2\n+3");
    std::strcpy(linear_system_cells.b[0], "4\r5");
    ASSERT_TRUE(write_data_files().ok());
    EXPECT_EQ(read_bytes(data_files.history), "1+1  2+2 +3\r\n");
    LoadDataFiles();
    ASSERT_EQ(expression_history.count, 1);
    EXPECT_STREQ(linear_system_cells.b[0], "4 5");
}

TEST_F(DataFilesTest, HistoryLoadsTheFirst201LinesWithThe201stOnTop) {
    std::string file;
    // More lines than the history takes, numbered so that each entry shows which line it came
    // from.
    for (int line = 1; line <= 250; ++line) {
        file += "e";
        file += std::to_string(line);
        file += "\r\n";
    }
    write_bytes(data_files.history, file);
    LoadDataFiles();
    ASSERT_EQ(expression_history.count, 201);
    EXPECT_STREQ(expression_history.entries[0], "e201");
    EXPECT_STREQ(expression_history.entries[200], "e1");
    EXPECT_STREQ(last_stored_expression, "e201");

    ASSERT_TRUE(write_data_files().ok());
    const std::string written = read_bytes(data_files.history);
    EXPECT_EQ(written, file.substr(0, file.find("e202")));
}

TEST_F(DataFilesTest, AnOverlongHistoryLineIsCutAndTheNextKeepsItsPlace) {
    write_bytes(data_files.history, std::string(300, 'x') + "\r\n1+1\r\n");
    LoadDataFiles();
    ASSERT_EQ(expression_history.count, 2);
    EXPECT_STREQ(expression_history.entries[0], "1+1");
    // The first 255 characters are kept and the other 45 are skipped up to the line end; treated
    // as a line of their own, they would stand between the two entries.
    EXPECT_EQ(std::string(expression_history.entries[1]), std::string(255, 'x'));
}

TEST_F(DataFilesTest, UnitPreferencesAreUsedOnlyWhenComplete) {
    std::string file = little_endian(4, 4);
    for (int block = 0; block < 2; ++block) {
        for (int slot = 0; slot < unit_category_slots; ++slot) {
            // Category 4 gets index 1 and all other slots 0, so a file that is used changes the
            // catalog in a visible way.
            file += little_endian(slot == 4 ? 1 : 0, 4);
        }
    }
    // One byte short is enough to refuse the whole file, even the category at its start, which is
    // complete.
    write_bytes(data_files.unit_preferences, file.substr(0, file.size() - 1));
    LoadDataFiles();
    EXPECT_EQ(unit_selection.category, 0);
    EXPECT_EQ(unit_catalog.categories[4].fromIndex, initial_unit(4));
    EXPECT_EQ(unit_catalog.categories[1].fromIndex, initial_unit(1));

    write_bytes(data_files.unit_preferences, file);
    LoadDataFiles();
    EXPECT_EQ(unit_selection.category, 4);
    EXPECT_EQ(unit_selection.from, 1);
    EXPECT_EQ(unit_selection.to, 1);
    // The complete file sets every category in use, not just the selected one.
    EXPECT_EQ(unit_catalog.categories[1].fromIndex, 0);
}

TEST_F(DataFilesTest, UnitPreferencesOutsideTheCatalogFallBack) {
    // The category and the unit index are checked separately. Category 32 falls back to 0 while
    // the valid unit 2 is still taken; in category 4 the unit 5 falls back to the starting unit 3,
    // because its five units are numbered 0 to 4, while the category stays 4.
    struct Row {
        const char* name;
        std::int32_t category;  // as the file gives it
        int units_of;           // the category whose units the row gives
        std::int32_t unit;
        std::int32_t expected_category;
        std::int32_t expected_unit;
    };
    // Category 4 has 5 units and starts on unit 3; category 31 has 31 and starts on 21.
    const Row rows[] = {
        {"in range", 4, 4, 2, 4, 2},
        {"category 32", 32, 4, 2, 0, 2},
        {"category -1", -1, 4, 2, 0, 2},
        {"huge category", 0x7FFFFFFF, 4, 2, 0, 2},
        {"last unit of the last category", 31, 31, 30, 31, 30},
        {"unit beyond the category", 4, 4, 5, 4, 3},
        {"unit beyond the largest category", 31, 31, 31, 31, 21},
        {"negative unit", 4, 4, -3, 4, 3},
    };
    for (const Row& row : rows) {
        // Rebuilt for every row, so that indexes loaded for the row before do not decide this one.
        BuildUnitCatalog();
        // A unit chosen earlier in the run (the window opens again after a font change) is
        // not what an index out of range falls back to.
        set_from_index(row.units_of, 1);
        set_to_index(row.units_of, 1);
        // The cast to an unsigned type keeps the bit pattern: -1 is written as FF FF FF FF and
        // must be read back as a negative number.
        std::string file = little_endian(static_cast<std::uint32_t>(row.category), 4);
        for (int block = 0; block < 2; ++block) {
            for (int slot = 0; slot < unit_category_slots; ++slot) {
                // Slots from 32 on lie outside the categories in use. They get 99 in the file, and
                // the check on slot 32 below shows that the reader ignores it.
                const std::int32_t unit = slot == row.units_of ? row.unit : (slot >= 32 ? 99 : 0);
                file += little_endian(static_cast<std::uint32_t>(unit), 4);
            }
        }
        write_bytes(data_files.unit_preferences, file);
        LoadDataFiles();
        const UnitCategory& category = unit_catalog.categories[row.units_of];
        EXPECT_EQ(unit_selection.category, row.expected_category) << row.name;
        EXPECT_EQ(category.fromIndex, row.expected_unit) << row.name;
        EXPECT_EQ(category.toIndex, row.expected_unit) << row.name;
        EXPECT_EQ(unit_catalog.categories[32].fromIndex, 0) << row.name;
    }
}

TEST_F(DataFilesTest, BadVariableNamesLeaveTheirSlotsEmptyAndTheTableClosesUp) {
    // Only the first and last names pass. Between them are a name of eleven characters, one that
    // starts with a digit, the two constants, a repeat of "good" in capitals, and one with a
    // hyphen. The last name has exactly ten characters, which is still allowed.
    write_bytes(data_files.variable_names,
                "good\r\nabcdefghijk\r\n2x\r\npi\r\nE\r\nGOOD\r\nmy-var\r\nlast_one10\r\n");
    std::string values;
    for (int slot = 0; slot < user_variable_slots; ++slot) {
        // Slot n holds n + 1, so a value shows which line of the file it belonged to.
        values += little_endian(std::bit_cast<std::uint64_t>(static_cast<double>(slot + 1)), 8);
    }
    write_bytes(data_files.variable_values, values);
    LoadDataFiles();
    EXPECT_STREQ(user_variables.names[0], "good");
    EXPECT_EQ(user_variables.real_parts[0], 1.0);
    EXPECT_STREQ(user_variables.names[1], "last_one10");
    // The name on the eighth line moves up to slot 1 and brings its own value 8.0 along; names
    // closing up without their values would give 2.0 here.
    EXPECT_EQ(user_variables.real_parts[1], 8.0);
    for (int slot = 2; slot < user_variable_slots; ++slot) {
        EXPECT_STREQ(user_variables.names[slot], "") << slot;
        EXPECT_EQ(user_variables.real_parts[slot], 0.0) << slot;
    }
}

TEST(VariableValuesFile, ValuesHoldingCarriageReturnsAndLineFeedsReadBackUnchanged) {
    UserVariableTable table;
    // The patterns mix CR, LF and 0x1A in many orders, and the last one is a NaN with CR and LF in
    // its payload.
    const std::uint64_t patterns[] = {0x0D0A0D0D0A0A0D0AULL, 0x0A0D0A0D0A0D0A0DULL,
                                      0x1A0D1A0A1A0D0A1AULL, 0xFFF80000000D0A00ULL};
    for (int i = 0; i < 4; ++i) {
        table.real_parts[i] = double_from_bits(patterns[i]);
        // Filling from the end puts the first pattern in the last slot. Its highest byte is 0D, so
        // the file ends in a carriage return with nothing after it, which the reader must keep.
        table.imaginary_parts[19 - i] = double_from_bits(patterns[i]);
    }
    std::ostringstream out;
    ASSERT_TRUE(write_variable_values_file(out, table));
    // The source reads the characters held by the stream, so the stream must stay alive and
    // unchanged until the read is done.
    MemorySource in(out.view());
    UserVariableTable read;
    ASSERT_TRUE(read_variable_values_file(in, read).ok());
    for (int i = 0; i < 4; ++i) {
        // Compared as bits, because a NaN is not equal to itself and a comparison of doubles would
        // fail on the last pattern.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read.real_parts[i]), patterns[i]) << i;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read.imaginary_parts[19 - i]), patterns[i]) << i;
    }
}

TEST_F(DataFilesTest, ShortValuesFileSuppliesWholeDoublesOnly) {
    std::string values;
    for (int slot = 0; slot < 3; ++slot) {
        values += little_endian(std::bit_cast<std::uint64_t>(static_cast<double>(slot + 1)), 8);
    }
    write_bytes(data_files.variable_names, "a\r\nb\r\nc\r\n");
    // Three whole doubles and three stray bytes make 27 bytes; the stray bytes are too few for a
    // fourth double, so slot 3 stays 0.
    write_bytes(data_files.variable_values, values + "\x01\x02\x03");
    LoadDataFiles();
    EXPECT_EQ(user_variables.real_parts[2], 3.0);
    EXPECT_EQ(user_variables.real_parts[3], 0.0);
    EXPECT_EQ(user_variables.imaginary_parts[0], 0.0);
}

TEST_F(DataFilesTest, AFileThatCannotBeWrittenKeepsItsOldContentsTheOthersAreWrittenAndItIsNamed) {
    write_bytes(data_files.history, "old\r\n");
    // A folder that is not empty stands where the values file belongs, so a file cannot be moved
    // into its place.
    std::filesystem::create_directories(data_files.variable_values / "in the way");
    fill_everything();
    const DataFilesSaveResult saved = write_data_files();
    EXPECT_FALSE(saved.ok());
    // The save goes on after a failure: five of the six files are written, and only the blocked
    // one is named.
    EXPECT_EQ(saved.written, 5);
    EXPECT_EQ(saved.failure.path, data_files.variable_values);
    EXPECT_EQ(saved.failure.error_number, EISDIR);
    EXPECT_EQ(saved.failure.reason(), "Is a directory");
    EXPECT_TRUE(std::filesystem::is_directory(data_files.variable_values));
    EXPECT_EQ(read_bytes(data_files.history), "1 + 2\r\nx=5\r\n");
    EXPECT_TRUE(std::filesystem::exists(data_files.nonlinear_system));
    // A failed write must also remove the temporary file it had begun.
    EXPECT_TRUE(testing::temporary_files(data_files.folder).empty());
}

TEST_F(DataFilesTest, ADiskThatFillsUpDuringASaveLeavesTheEarlierFilesAndSaysSo) {
    fill_everything();
    ASSERT_TRUE(write_data_files().ok());
    const std::string history = read_bytes(data_files.history);
    const std::string values = read_bytes(data_files.variable_values);
    const std::string units = read_bytes(data_files.unit_preferences);
    // The long entry takes the history past the 200-byte limit set below; the values file has at
    // least 320 bytes in any case.
    insert_history_entry(std::string(250, '7').c_str());
    user_variables.real_parts[0] = 4.0;
    // Declared outside the block so that the size limit has ended before the results are checked
    // and the files read back.
    DataFilesSaveResult saved;
    {
        // The names, linear and nonlinear files stay below 200 bytes; the others do not.
        const testing::FileSizeLimit full_disk(200);
        saved = write_data_files();
    }
    EXPECT_EQ(saved.written, 3);
    // History, values and unit preferences all fail here, but the result has room for one failure
    // and names the values file.
    EXPECT_EQ(saved.failure.path, data_files.variable_values);
    EXPECT_EQ(saved.failure.reason(), "File too large");
    EXPECT_EQ(read_bytes(data_files.history), history);
    EXPECT_EQ(read_bytes(data_files.variable_values), values);
    EXPECT_EQ(read_bytes(data_files.unit_preferences), units);
    EXPECT_TRUE(testing::temporary_files(data_files.folder).empty());
}

TEST_F(DataFilesTest, AFolderThatCannotBeMadeFailsTheSaveAndIsNamed) {
    const std::filesystem::path dangling = folder_.path() / "dangling";
    // The link points into a folder that does not exist, so making the data folder through it
    // fails. The other path fails because its parent is an ordinary file.
    std::filesystem::create_symlink(folder_.path() / "nowhere" / "Numora", dangling);
    const std::filesystem::path a_file = folder_.path() / "a file";
    write_bytes(a_file, "");
    for (const std::filesystem::path& folder : {dangling, a_file / "Numora"}) {
        data_files = data_file_paths_in(folder);
        const DataFilesSaveResult saved = write_data_files();
        EXPECT_FALSE(saved.ok()) << folder;
        EXPECT_EQ(saved.written, 0) << folder;
        // The failure names the folder and not one of the files, as the save stops before the
        // first file.
        EXPECT_EQ(saved.failure.path, folder);
        EXPECT_FALSE(saved.failure.reason().empty()) << folder;
    }
    data_files = DataFilePaths{};
    const DataFilesSaveResult nowhere = write_data_files();
    EXPECT_FALSE(nowhere.ok());
    // Empty paths give an ordinary failure with an error number, not a save into the current
    // folder.
    EXPECT_EQ(nowhere.failure.error_number, ENOENT);
}

TEST_F(DataFilesTest, FilesThatFailOnReadLoadAsMissing) {
    if (!std::filesystem::is_regular_file("/proc/self/mem")) {
        GTEST_SKIP() << "no /proc/self/mem";
    }
    fill_everything();
    // Valid files are saved first and the state stays filled, so the empty values below show that
    // a failed read clears what was in memory.
    ASSERT_TRUE(write_data_files().ok());
    for (const auto* file :
         {&data_files.history, &data_files.variable_names, &data_files.variable_values,
          &data_files.unit_preferences, &data_files.linear_system, &data_files.nonlinear_system}) {
        // The old file has to go first, since a symbolic link cannot be created over an existing
        // name.
        std::filesystem::remove(*file);
        std::filesystem::create_symlink("/proc/self/mem", *file);  // a read at 0 fails: EIO
    }
    LoadDataFiles();
    EXPECT_EQ(expression_history.count, 0);
    EXPECT_STREQ(last_stored_expression, "");
    EXPECT_STREQ(user_variables.names[0], "");
    EXPECT_EQ(user_variables.real_parts[0], 0.0);
    EXPECT_EQ(unit_selection.category, 0);
    EXPECT_STREQ(linear_system_cells.a[2][3], "");
    EXPECT_STREQ(nonlinear_system_texts.rows[1].equation, "");
}

TEST(DataFileFormats, EachReaderBoundsWhatItTakesAndFailsWholeOnAReadError) {
    struct Row {
        std::string_view endless;
        // A repeated null or "x" never ends its line, so the readers give up on its length.
        // Endless short lines are fine, because the readers stop after the number of lines they
        // take.
        ReadStatus lines;  // what the names and history readers make of it
    };
    const Row rows[] = {
        {std::string_view("\0", 1), ReadStatus::too_long},
        {"x", ReadStatus::too_long},
        {"\n", ReadStatus::ok},
        {"1+1\r\n", ReadStatus::ok},
    };
    for (const Row& row : rows) {
        UserVariableTable table;
        // Each reader gets a source of its own, because a source keeps its place in the pattern
        // and its count from one read to the next.
        testing::EndlessSource names(row.endless);
        EXPECT_EQ(read_variable_names_file(names, table).status, row.lines) << row.endless;
        testing::EndlessSource history(row.endless);
        EXPECT_EQ(read_history_file(history).status, row.lines) << row.endless;
        EXPECT_LT(history.given(), 100000u) << row.endless;
        testing::EndlessSource values(row.endless);
        // The values and preferences files have a fixed size, so these readers take what they need
        // from any endless input and succeed.
        EXPECT_TRUE(read_variable_values_file(values, table).ok()) << row.endless;
        testing::EndlessSource units(row.endless);
        UnitPreferences preferences;
        EXPECT_TRUE(read_unit_preferences_file(units, preferences)) << row.endless;
    }

    // Two complete lines with valid names arrive before the error, yet neither may reach the
    // table: a read error voids the whole file.
    testing::FailingSource names("a\r\nb\r\n");
    UserVariableTable table;
    EXPECT_EQ(read_variable_names_file(names, table).status, ReadStatus::read_error);
    EXPECT_STREQ(table.names[0], "");
    // Eight bytes make one whole, nonzero double, so the 0.0 below shows that it was dropped and
    // not that it was missing.
    testing::FailingSource values(std::string(8, '\x11'));
    EXPECT_EQ(read_variable_values_file(values, table).status, ReadStatus::read_error);
    EXPECT_EQ(table.real_parts[0], 0.0);
    testing::FailingSource history("1+1\r\n2+2\r\n");
    EXPECT_EQ(read_history_file(history).status, ReadStatus::read_error);
    // The rounds above left entries in this process-wide list, so a count of 0 means that the
    // failed read emptied it.
    EXPECT_EQ(expression_history.count, 0);
    EXPECT_STREQ(last_stored_expression, "");
    testing::FailingSource units(std::string(283, '\0'));
    UnitPreferences preferences;
    EXPECT_FALSE(read_unit_preferences_file(units, preferences));
}

TEST(ExpressionHistory, StoresOnlyWhatDiffersFromTheNewestAndKeeps200) {
    // These tests use no fixture, so they have to clear the process-wide history themselves.
    reset_process_state();
    EXPECT_TRUE(remember_expression("1 + 2"));
    // The comparison ignores blanks, so "1+2" counts as a repeat of "1 + 2" and is not stored.
    EXPECT_FALSE(remember_expression("1+2"));
    EXPECT_TRUE(remember_expression("3"));
    // Only the newest entry is compared. It is "3" by now, so the older "1 + 2" does not prevent
    // storing the same text again.
    EXPECT_TRUE(remember_expression("1 + 2"));
    EXPECT_EQ(expression_history.count, 3);
    EXPECT_STREQ(last_stored_expression, "1+2");

    clear_expression_history();
    for (int i = 0; i < 205; ++i) {
        EXPECT_TRUE(remember_expression(std::to_string(i).c_str()));
    }
    EXPECT_EQ(expression_history.count, 200);
    EXPECT_STREQ(expression_history.entries[0], "204");
    // Of the 205 entries, 0 to 4 were dropped from the old end, so index 199 holds 204 - 199 = 5.
    EXPECT_STREQ(expression_history.entries[199], "5");
}

TEST(ExpressionHistory, AListLoadedWith201EntriesStaysAt201) {
    reset_process_state();
    // Direct insertion does not apply the limit of 200 that remember_expression keeps, which
    // reproduces a list of 201 as loaded from a file.
    for (int i = 0; i < 201; ++i) {
        insert_history_entry(std::to_string(i).c_str());
    }
    EXPECT_TRUE(remember_expression("new"));
    // The new entry makes 202, and the one pushed to index 200 is removed, not the last. That
    // leaves 201 entries with the oldest, "0", still at the end.
    ASSERT_EQ(expression_history.count, 201);
    EXPECT_STREQ(expression_history.entries[0], "new");
    EXPECT_STREQ(expression_history.entries[199], "2");  // "1" was at position 200 and went
    EXPECT_STREQ(expression_history.entries[200], "0");
}

}  // namespace
}  // namespace numora
