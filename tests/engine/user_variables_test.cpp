// SPDX-License-Identifier: MIT
#include "engine/user_variables.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "engine/engine_state.h"
#include "tests/engine/engine_fixture.h"

namespace numora {
namespace {

using testing::LineRow;
using UserVariablesTest = testing::EngineTest;

// Assigns variables through evaluate() and inspects the table behind them, then tests lookup and
// name validation directly. The table is a set of parallel arrays ordered from newest to oldest,
// and an empty name marks its end. Lines within a test share that table, so their order matters.
TEST_F(UserVariablesTest, AssignAndUse) {
    // Rows build on earlier ones: x=x+1 reads the old 5 before storing 6. A function name works as
    // a variable when no parenthesis follows, so sin*3 gives 6.
    const LineRow rows[] = {
        {"x=5", 5, 0, 0, 0},
        {"X+1", 6, 0, 0, 0},
        {"x=x+1", 6, 0, 0, 0},
        {"x", 6, 0, 0, 0},
        {"e1=1", 1, 0, 0, 0},
        {"my_var1=2", 2, 0, 0, 0},
        {"abcdefghij=1", 1, 0, 0, 0},
        {"sin=2", 2, 0, 0, 0},
        {"sin*3", 6, 0, 0, 0},
        {" x = 5 ", 5, 0, 0, 0},
        {"z=1i", 0, 1, 0, 0},
        {"pi2=3;pi2", 3, 0, 0, 0},
        {"ab12c=2;Ab12C^2", 4, 0, 0, 0},
    };
    for (const LineRow& row : rows) {
        SCOPED_TRACE(row.line);
        testing::expect_row(evaluate(row.line), row);
    }
}

TEST_F(UserVariablesTest, NameErrors) {
    // Positions count from the start of the whole line, blanks included, so the lone equals sign
    // in "1; =5" is at 3. The last name has eleven letters, one more than the longest accepted in
    // the test above.
    const LineRow rows[] = {
        {"2x=3", 0, 0, error_variable_first_character, 0},
        {"_x=3", 0, 0, error_variable_first_character, 0},
        {"my-var=2", 0, 0, error_variable_character, 2},
        {"=5", 0, 0, error_variable_name_missing, 0},
        {"1; =5", 0, 0, error_variable_name_missing, 3},
        {"a=b=1", 0, 0, error_more_than_one_equals, 3},
        {"pi=3", 0, 0, error_variable_redefines_pi, 0},
        {"Pi=3", 0, 0, error_variable_redefines_pi, 0},
        {"E=1", 0, 0, error_variable_redefines_e, 0},
        {"e=1", 0, 0, error_variable_redefines_e, 0},
        {"a.b=1", 0, 0, error_variable_character, 1},
        {"  q(=1", 0, 0, error_variable_character, 3},
        {"1; abcdefghijk=1", 0, 0, -1, 3},
    };
    for (const LineRow& row : rows) {
        SCOPED_TRACE(row.line);
        testing::expect_row(evaluate(row.line), row);
        // No row may store anything, so the first slot stays empty throughout.
        EXPECT_EQ(user_variables.names[0][0], '\0');
    }
}

TEST_F(UserVariablesTest, ReassignmentMovesToFrontWithNewCase) {
    ASSERT_TRUE(evaluate("x=5; y=2"));
    EXPECT_STREQ(user_variables.names[0], "y");
    EXPECT_STREQ(user_variables.names[1], "x");
    ASSERT_TRUE(evaluate("X=7"));
    // X matches the old x regardless of case; the entry moves to the front and takes the new
    // spelling. The empty third slot shows that no second copy was left behind.
    EXPECT_STREQ(user_variables.names[0], "X");
    EXPECT_EQ(user_variables.real_parts[0], 7.0);
    EXPECT_STREQ(user_variables.names[1], "y");
    EXPECT_EQ(user_variables.names[2][0], '\0');
}

TEST_F(UserVariablesTest, FailedAssignmentChangesNothing) {
    ASSERT_TRUE(evaluate("y=3"));
    // The value is worked out before the store, so a failing right side leaves the old 3 in place
    // and creates no new name.
    ASSERT_FALSE(evaluate("y=1/0"));
    EXPECT_EQ(user_variables.real_parts[0], 3.0);
    ASSERT_FALSE(evaluate("w=2*-1"));
    EXPECT_EQ(find_user_variable("w"), variable_not_found);
}

TEST_F(UserVariablesTest, TwentyFirstNameDropsTheOldest) {
    // The table holds 20 names. After 21 assignments, name number k sits in slot 21 - k, which
    // puts a2 last at 19 and leaves no room for a1.
    for (int k = 1; k <= 21; ++k) {
        char line[16];
        std::snprintf(line, sizeof line, "a%d=%d", k, k);
        ASSERT_TRUE(evaluate(line)) << line;
    }
    EXPECT_STREQ(user_variables.names[0], "a21");
    EXPECT_STREQ(user_variables.names[19], "a2");
    EXPECT_EQ(user_variables.real_parts[19], 2.0);
    EXPECT_EQ(find_user_variable("A2"), 19);
    EXPECT_EQ(find_user_variable("a1"), variable_not_found);
    ASSERT_FALSE(evaluate("a1+1"));
    EXPECT_EQ(engine.error.code, error_unrecognized_term);
    EXPECT_EQ(engine.error.position, 0);
}

TEST_F(UserVariablesTest, ComplexVariableSetsComplexMode) {
    ASSERT_TRUE(evaluate("z=1i"));
    EXPECT_EQ(user_variables.real_parts[0], 0.0);
    EXPECT_EQ(user_variables.imaginary_parts[0], 1.0);
    // This line has no imaginary literal, so the mode can only come from the stored value of z.
    ASSERT_TRUE(evaluate("z+1"));
    EXPECT_EQ(engine.complex_mode, 1);
}

TEST_F(UserVariablesTest, LookupStopsAtFirstFreeSlot) {
    // Written straight into slot 1 while slot 0 is empty, a gap that ends the search before it
    // gets there. Filling slot 0 makes the same entry reachable.
    std::strcpy(user_variables.names[1], "hidden");
    EXPECT_EQ(find_user_variable("hidden"), variable_not_found);
    std::strcpy(user_variables.names[0], "Shown");
    EXPECT_EQ(find_user_variable("hidden"), 1);
    EXPECT_EQ(find_user_variable("SHOWN"), 0);
    // The explicit length limits the name to "show", and a mere prefix of a stored name is no
    // match.
    EXPECT_EQ(find_user_variable("show", 4), variable_not_found);
}

TEST_F(UserVariablesTest, ValidatesNamesForOtherCallers) {
    // Starts at 20, as if the name stood further along in a longer text, so the errors below prove
    // that the map is used.
    const std::int32_t positions[] = {20, 21, 22, 23, 24, 25};
    char name[variable_name_capacity];
    ASSERT_EQ(validate_variable_name(" x1 ", 4, name, positions), 1);
    EXPECT_STREQ(name, "x1");
    EXPECT_EQ(validate_variable_name("  1x", 4, name, positions), 0);
    EXPECT_EQ(engine.error.code, error_variable_first_character);
    // The blanks are skipped first, so the digit at index 2 is blamed: 20 + 2 = 22. A name of
    // blanks alone is reported at index 0 instead.
    EXPECT_EQ(engine.error.position, 22);
    EXPECT_EQ(validate_variable_name("   ", 3, name, positions), 0);
    EXPECT_EQ(engine.error.code, error_variable_name_missing);
    EXPECT_EQ(engine.error.position, 20);
}

}  // namespace
}  // namespace numora
