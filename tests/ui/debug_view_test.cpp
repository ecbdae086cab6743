// SPDX-License-Identifier: MIT
#include "ui/logic/debug_view.h"

#include <gtest/gtest.h>

#include <string>

#include "core/process_state.h"
#include "engine/engine_state.h"

namespace numora::testing {
namespace {

// Checks the texts of the Debug view for an error raised at a known position. Each case sets the
// error state directly, builds the view from the input text and compares the part of the input
// shown, the column of the caret below it and the description. The caret line has to be as long as
// the expression line, so that the two stay aligned.
struct DebugViewCase {
    const char* name;
    std::string text;
    int position;
    std::string expression_line;
    int caret_column;  // -1 for no caret
};

TEST(DebugViewTest, ShowsAWindowOfTheInputWithTheCaretUnderTheError) {
    std::string hundred;
    for (int i = 0; i < 100; ++i) {
        // The digits repeat every ten characters, so a part cut from the wrong place differs from
        // the expected one.
        hundred += static_cast<char>('0' + i % 10);
    }
    // At most 61 characters are shown, with up to 50 before the error. Position 80 starts the part
    // at 80 - 50 = 30 and puts the caret in column 50; position 20 starts it at 0 with the caret
    // in column 20. Without a position, or with an empty text, there is no caret.
    const DebugViewCase cases[] = {
        {"error at the first character", "*3", 0, "*3", 0},
        {"short input, error inside", "1+*2", 2, "1+*2", 2},
        {"long input, error far right", hundred, 80, hundred.substr(30, 61), 50},
        {"long input, error near the start", hundred, 20, hundred.substr(0, 61), 20},
        {"no position", hundred, -1, hundred.substr(0, 61), -1},
        {"empty text", "", 3, "", -1},
    };
    for (const DebugViewCase& c : cases) {
        // The error state belongs to the process, so each case clears what the one before raised.
        reset_process_state();
        raise_error(error_division_by_zero, c.position);
        const DebugViewTexts view = BuildDebugView(c.text.c_str());
        EXPECT_EQ(view.expression_line, c.expression_line) << c.name;
        ASSERT_EQ(view.caret_line.size(), view.expression_line.size()) << c.name;
        EXPECT_EQ(static_cast<int>(view.caret_line.find('^')),
                  c.caret_column < 0 ? static_cast<int>(std::string::npos) : c.caret_column)
            << c.name;
        EXPECT_EQ(view.description, "Division by Zero.") << c.name;
    }
}

TEST(DebugViewTest, CustomErrorsShowTheirOwnText) {
    reset_process_state();
    prepare_evaluation();
    EXPECT_EQ(BuildDebugView("x").description,
              "Error message not given.  Please notify the author.");
}

}  // namespace
}  // namespace numora::testing
