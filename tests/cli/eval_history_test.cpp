// SPDX-License-Identifier: MIT
#include "cli/eval_history.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace numora::cli {
namespace {

// Checks where the eval history is kept, how lines are appended to it, and how loading picks the
// newest lines and shortens the file. The file tests work in a temporary folder named after the
// process id, which is removed before and after each test. The path test changes environment
// variables of the whole process, so SetUp saves them and TearDown puts them back.
class EvalHistory : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("numora_eval_history_" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left.
        std::filesystem::remove_all(folder_);
        remember("XDG_STATE_HOME");
        remember("HOME");
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            // An empty saved value means the variable was unset or empty, and in both cases it
            // ends up unset.
            value.empty() ? ::unsetenv(name.c_str()) : ::setenv(name.c_str(), value.c_str(), 1);
        }
        std::filesystem::remove_all(folder_);
    }

    // The value is copied at once, because a later setenv may invalidate the pointer from getenv.
    // Null becomes an empty string, since a string cannot be built from null.
    void remember(const char* name) {
        const char* value = std::getenv(name);
        saved_.emplace_back(name, value == nullptr ? "" : value);
    }

    static std::string contents(const std::filesystem::path& path) {
        // Binary mode keeps the line ends as they are in the file.
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder_;
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(EvalHistory, LivesInTheStateFolderThatTheEnvironmentNames) {
    ::setenv("HOME", "/home/someone", 1);
    ::setenv("XDG_STATE_HOME", "/state", 1);
    EXPECT_EQ(eval_history_path(), "/state/numora/eval_history");
    // Not absolute, or empty: the default under HOME.
    ::setenv("XDG_STATE_HOME", "relative/state", 1);
    EXPECT_EQ(eval_history_path(), "/home/someone/.local/state/numora/eval_history");
    ::setenv("XDG_STATE_HOME", "", 1);
    EXPECT_EQ(eval_history_path(), "/home/someone/.local/state/numora/eval_history");
    ::unsetenv("XDG_STATE_HOME");
    ::unsetenv("HOME");
    // With neither variable set there is no place for the file, and the path is empty.
    EXPECT_EQ(eval_history_path(), "");
}

TEST_F(EvalHistory, AppendsEachLineToAFileOnlyItsOwnerReadsInFoldersItCreates) {
    // Not even folder_ exists at this point, so the first append has to create three levels of
    // folders.
    const std::filesystem::path path = folder_ / "state" / "numora" / "eval_history";
    ASSERT_TRUE(append_eval_history(path, "1+1").ok());
    ASSERT_TRUE(append_eval_history(path, "x=2").ok());
    EXPECT_EQ(contents(path), "1+1\nx=2\n");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits that st_mode also holds. 0600 lets only the owner read and
    // write, and 0700 on the folder lets only the owner enter it.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(path.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(load_eval_history(path), (std::vector<std::string>{"1+1", "x=2"}));

    // A folder where the file should be fails with its reason.
    std::filesystem::create_directories(folder_ / "taken");
    // The target is itself a folder, so it cannot be opened for appending.
    const WriteResult failed = append_eval_history(folder_ / "taken", "1");
    EXPECT_FALSE(failed.ok());
    EXPECT_EQ(failed.path, folder_ / "taken");
}

TEST_F(EvalHistory, LoadsTheNewestLinesAndShortensAFileGrownTooLong) {
    const std::filesystem::path path = folder_ / "eval_history";
    std::filesystem::create_directories(folder_);
    std::string text;
    // One line more than twice the limit. With a limit of N the lines are numbered 0 to 2N, and
    // the newest N run from N + 1 to 2N, which is what front() and back() are checked against.
    const std::size_t written = 2 * eval_history_lines + 1;
    for (std::size_t line = 0; line < written; ++line) {
        text += std::to_string(line) + (line == 5 ? std::string(300, '+') + "1" : "") + "\n";
    }
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // it is loaded.
    std::ofstream(path, std::ios::binary) << text;

    const std::vector<std::string> loaded = load_eval_history(path);
    ASSERT_EQ(loaded.size(), eval_history_lines);
    EXPECT_EQ(loaded.front(), std::to_string(written - eval_history_lines));
    EXPECT_EQ(loaded.back(), std::to_string(written - 1));
    EXPECT_EQ(load_eval_history(path), loaded);  // the file holds just those now
    // Counting the line ends in the file shows that loading rewrote the file itself and did not
    // just return fewer lines.
    const std::string shortened = contents(path);
    EXPECT_EQ(std::count(shortened.begin(), shortened.end(), '\n'),
              static_cast<long>(eval_history_lines));

    // A line longer than an expression may be is left out; a missing file holds none.
    std::ofstream(path, std::ios::binary) << "1\n" << std::string(256, '2') << "\n3\n";
    EXPECT_EQ(load_eval_history(path), (std::vector<std::string>{"1", "3"}));
    EXPECT_TRUE(load_eval_history(folder_ / "missing").empty());
}

}  // namespace
}  // namespace numora::cli
