// SPDX-License-Identifier: MIT
// The rule for computations and events (platform/computation.h): while integ, root or a
// nonlinear Solve lets events run, a computation is known to be in progress, and a cancel
// requested from an event (as the termination signal does) stops it at its next query.
#include "platform/computation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "core/process_state.h"
#include "engine/engine_state.h"
#include "engine/evaluate_line.h"
#include "platform/progress_window.h"
#include "platform/recording_platform.h"
#include "solvers/nonlinear_solve.h"
#include "solvers/nonlinear_system_texts.h"
#include "solvers/stored_system_input.h"

namespace numora {
namespace {

class ComputationRuleTest : public ::testing::Test {
  protected:
    void SetUp() override { reset_process_state(); }
    void TearDown() override { reset_process_state(); }

    // The events of the computation: each one sees whether a computation is in progress, and
    // the third asks to cancel it.
    void watch_events() {
        recording->on_events = [this] {
            ++events;
            always_in_progress = always_in_progress && computation_in_progress();
            if (events == 3) {
                request_computation_cancel();
            }
        };
    }

    ScopedRecordingPlatform recording;
    int events = 0;
    bool always_in_progress = true;
};

bool evaluates(const char* line) {
    prepare_evaluation();
    int nothing_evaluated = 0;
    return evaluate_line(line, TrigMode::radians, nothing_evaluated);
}

NonlinearStatus solve_cubic() {
    static NonlinearSystemTexts texts;
    std::strcpy(texts.rows[0].equation, "x^3 - 2*x - 5 + 0*y");
    std::strcpy(texts.rows[0].unknown_name, "x");
    std::strcpy(texts.rows[0].guess, "2");
    std::strcpy(texts.rows[1].equation, "y - x");
    std::strcpy(texts.rows[1].unknown_name, "y");
    std::strcpy(texts.rows[1].guess, "1");
    StoredNonlinearFields fields(texts);
    return solve_nonlinear_system(fields, 2, TrigMode::radians, AnswerFormat{}).status;
}

TEST_F(ComputationRuleTest, EventsInsideAComputationSeeItAndCanCancelIt) {
    const struct {
        const char* name;
        std::function<bool()> cancelled;
    } computations[] = {
        {"integ",
         [] {
             return !evaluates("integ(sin(@x)*exp(-@x),0,50)") &&
                    engine.error.code == error_integ_cancelled;
         }},
        {"root",
         [] {
             return !evaluates("root(@x^2+1,0,100)") && engine.error.code == error_root_cancelled;
         }},
        {"nonlinear Solve", [] { return solve_cubic() == NonlinearStatus::cancelled; }},
    };
    for (const auto& computation : computations) {
        SCOPED_TRACE(computation.name);
        events = 0;
        always_in_progress = true;
        watch_events();
        EXPECT_TRUE(computation.cancelled());
        EXPECT_GE(events, 3);
        EXPECT_TRUE(always_in_progress);
        EXPECT_FALSE(computation_in_progress());
        EXPECT_FALSE(recording->progress_open);
    }
}

TEST_F(ComputationRuleTest, ACancelStopsOnlyTheComputationItWasMeantFor) {
    request_computation_cancel();  // none runs: nothing to cancel
    EXPECT_TRUE(evaluates("integ(@x,0,2)"));

    {
        ComputationGuard outer;
        ProgressWindow window(0, no_window);
        EXPECT_TRUE(computation_in_progress());
        request_computation_cancel();
        EXPECT_TRUE(window.cancel_requested());
        EXPECT_FALSE(window.cancel_requested());  // reported once
        request_computation_cancel();
        window.close();
        EXPECT_TRUE(computation_in_progress());  // the outer guard still holds
    }
    EXPECT_FALSE(computation_in_progress());
    EXPECT_TRUE(evaluates("integ(@x,0,2)"));
    EXPECT_NEAR(engine.last_result.re, 2.0, 1e-12);
}

}  // namespace
}  // namespace numora
