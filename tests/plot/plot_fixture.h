// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include "core/process_state.h"
#include "platform/recording_platform.h"
#include "plot/plotted_function.h"

namespace numora::testing {

class PlotTest : public ::testing::Test {
  protected:
    void SetUp() override { reset_process_state(); }
    void TearDown() override { reset_process_state(); }

    // The line read as f, failing the test where it is not a function to plot.
    void read(const char* line, TrigMode mode = TrigMode::radians) {
        PlotError error;
        ASSERT_EQ(read_plotted_function(line, mode, f, error), PlotReading::plotted)
            << line << ": " << error.code << " " << error.message;
    }

    ScopedRecordingPlatform recording;
    PlottedFunction f;
};

}  // namespace numora::testing
