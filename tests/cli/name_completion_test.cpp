// SPDX-License-Identifier: MIT
#include "cli/name_completion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/process_state.h"
#include "engine/answer_evaluation.h"

namespace numora::cli {
namespace {

// Checks what complete_name adds to the text before the cursor and which names it offers. One
// evaluation first defines two variables, so that functions, constants and variables can be
// completed from the same table.
TEST(NameCompletion, CompletesFunctionsConstantsAndVariablesAsFarAsTheyAgree) {
    reset_process_state();
    ASSERT_EQ(evaluate_answer("radius=2; rate=0.1", TrigMode::degrees).status, AnswerStatus::value);
    struct Case {
        const char* before;
        const char* insert;
        std::vector<std::string> choices;
    };
    const Case cases[] = {
        {"sq", "rt(", {}},
        {"2*SQ", "rt(", {}},  // letter case does not matter
        {"integ(si", "n", {}},
        {"1+rad", "ius", {}},
        {"ra", "", {"radius", "rate"}},
        {"p", "", {"PI", "pmt(", "pow(", "pv("}},
        {"pi", "", {}},  // complete already
        {"log", "", {"log(", "log10("}},
        {"root", "", {"root(", "rootc("}},
        {"@x", "", {}},  // the iteration variable
        {"1e", "", {}},  // an exponent
        {"zz", "", {}},
    };
    for (const Case& c : cases) {
        const Completion completion = complete_name(c.before);
        // insert holds only the characters still to be added, so "sq" gives "rt(". When several
        // names fit and agree no further than what is typed, as radius and rate do after "ra", it
        // is empty and choices lists them.
        EXPECT_EQ(completion.insert, c.insert) << c.before;
        EXPECT_EQ(completion.choices, c.choices) << c.before;
    }
}

}  // namespace
}  // namespace numora::cli
