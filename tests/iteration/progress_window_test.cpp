// SPDX-License-Identifier: MIT
#include "platform/progress_window.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/recording_platform.h"
#include "resources/string_table.h"

namespace numora {
namespace {

TEST(ProgressWindowTest, CaptionsAreInTheStringTable) {
    EXPECT_STREQ(string_resource(integration_progress_caption), "Integration Progress/Cancel");
    EXPECT_STREQ(string_resource(nonlinear_progress_caption), "Nonlinear Solution Progress/Cancel");
    EXPECT_STREQ(string_resource(root_progress_caption), "Root Function Progress/Cancel");
}

TEST(ProgressWindowTest, PercentageTextWrapsAbove100) {
    // Only values above 100 wrap: 100 stays "100%", while 150 becomes "50%" and 200 becomes "0%".
    // A plain remainder by 100 would turn a finished run into "0%".
    const struct {
        int position;
        const char* text;
    } cases[] = {{0, "0%"}, {42, "42%"}, {100, "100%"}, {150, "50%"}, {200, "0%"}};
    for (const auto& row : cases) {
        char text[16];
        format_progress_percentage(row.position, text);
        EXPECT_STREQ(text, row.text) << row.position;
    }
}

TEST(ProgressWindowTest, OpensOnConstructionAndClosesOnce) {
    ScopedRecordingPlatform recording;
    {
        // A caption of 0 selects the integration caption, as the check below shows; 17 is an
        // arbitrary owner that must reach the platform unchanged.
        ProgressWindow window(0, 17);
        EXPECT_TRUE(recording->progress_open);
        EXPECT_EQ(recording->progress_caption, integration_progress_caption);
        EXPECT_EQ(recording->progress_owner, 17u);
        EXPECT_EQ(window.set_position(0), 0);
        EXPECT_EQ(window.set_position(30), 0);
        // set_position returns the position that was set before, here the 30 from the previous
        // call.
        EXPECT_EQ(window.set_position(60), 30);
        // Closing by hand comes before the destructor at the end of this block, and the two
        // together must close the window only once.
        window.close();
        EXPECT_FALSE(recording->progress_open);
    }
    EXPECT_EQ(recording->progress_opens, 1);
    EXPECT_EQ(recording->progress_closes, 1);
}

TEST(ProgressWindowTest, OnePressOfCancelIsReportedOnce) {
    ScopedRecordingPlatform recording;
    recording->cancel_at_query = 2;
    ProgressWindow window(root_progress_caption, centre_on_main_window);
    EXPECT_FALSE(window.cancel_requested());
    EXPECT_TRUE(window.cancel_requested());
    // The request is used up by the query that reports it, so a caller has to act on the first
    // true answer.
    EXPECT_FALSE(window.cancel_requested());
}

}  // namespace
}  // namespace numora
