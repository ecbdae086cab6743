// SPDX-License-Identifier: MIT
#include "cli/function_list.h"

#include <gtest/gtest.h>

#include <string>

#include "core/process_state.h"
#include "engine/answer_evaluation.h"
#include "engine/engine_state.h"
#include "resources/error_codes.h"

namespace numora::cli {
namespace {

// Every name of the list is one the engine knows: a call with too many arguments is refused for
// them, not as an unknown name.
TEST(FunctionList, NamesOnlyFunctionsTheEngineKnows) {
    for (const FunctionEntry& function : function_list()) {
        reset_process_state();
        const std::string call = std::string(function.name) + "(1,1,1,1,1,1)";
        ASSERT_EQ(evaluate_answer(call, TrigMode::degrees).status, AnswerStatus::error) << call;
        EXPECT_NE(engine.error.code, error_unrecognized_term) << call;
    }
    EXPECT_EQ(function_list().size(),
              32u);  // the 28 built-in functions and integ, slope, root, rootc
}

}  // namespace
}  // namespace numora::cli
