// SPDX-License-Identifier: MIT
#include "platform/message_boxes.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/progress_window.h"
#include "platform/recording_platform.h"

namespace numora {
namespace {

// Drives the message boxes and the progress window against a recording platform, which notes what
// would have been shown instead of opening real windows. Each test creates its own recorder before
// making the calls and then reads the record back.
TEST(MessageBoxes, ErrorBoxBeepsAndCutsLongTexts) {
    ScopedRecordingPlatform recording;
    const std::string long_message(400, 'm');
    const std::string long_caption(200, 'c');
    show_error_box(7, long_message.c_str(), long_caption.c_str());

    ASSERT_EQ(recording->messages.size(), 1u);
    EXPECT_EQ(recording->beeps, 1);
    EXPECT_EQ(recording->messages[0].owner, 7u);
    // The 400 and 200 character inputs must come out as exactly 299 and 95 characters.
    EXPECT_EQ(recording->messages[0].message, std::string(299, 'm'));
    EXPECT_EQ(recording->messages[0].caption, std::string(95, 'c'));
}

TEST(MessageBoxesDeathTest, FatalErrorAppendsNoticeAndExitsWithOne) {
    // The block runs in a child process because the call ends the program, so the recorder is
    // created inside it. The text is a regular expression matched against the child's standard
    // error, hence the escaped dots.
    EXPECT_EXIT(
        {
            ScopedRecordingPlatform recording;
            show_fatal_error(no_window, "Settings are missing.");
        },
        ::testing::ExitedWithCode(1),
        "Fatal Error!: Settings are missing\\.  This program will now terminate!");
}

TEST(ProgressWindow, ClosesWhenDestroyedAndCancelsAtTheChosenQuery) {
    ScopedRecordingPlatform recording;
    recording->cancel_at_query = 2;
    {
        // The inner scope destroys the window before the closing checks below.
        ProgressWindow progress(104, 3);
        EXPECT_TRUE(recording->progress_open);
        EXPECT_EQ(recording->progress_caption, 104);
        progress.set_position(50);
        EXPECT_FALSE(progress.cancel_requested());
        EXPECT_TRUE(progress.cancel_requested());
    }
    EXPECT_FALSE(recording->progress_open);
    EXPECT_EQ(recording->progress_closes, 1);
    EXPECT_EQ(recording->last_progress_position, 50);
}

}  // namespace
}  // namespace numora
