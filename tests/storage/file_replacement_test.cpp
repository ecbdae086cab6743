// SPDX-License-Identifier: MIT
#include "storage/file_replacement.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "storage/input_file.h"
#include "tests/storage/storage_test_support.h"

namespace numora {
namespace {

using testing::read_bytes;
using testing::write_bytes;

// A version of the file: its writer's letter and count, then a body whose length and bytes
// tell a whole version from a cut one or a mix of two.
std::string version(char writer, int count) {
    // The two bodies differ in length so that a save in place would show. Ten A's written over
    // 20,000 B's would leave a tail of B's, and a long save caught halfway would be short.
    // version('A', 0) is 13 bytes: "A0", a newline and ten A's.
    const std::size_t body = writer == 'A' ? 10 : 20000;
    std::string text(1, writer);
    text.append(std::to_string(count)).append(1, '\n').append(body, writer);
    return text;
}

// Reads the letter and the count back from the first line, builds that version again and compares
// the whole text. "B7" with 19,999 B's after its line, or with A's among them, therefore fails.
bool is_whole_version(const std::string& text) {
    const std::size_t line_end = text.find('\n');
    // The empty check comes first because text[0] is looked at next, and line_end must be a real
    // position before substr uses it.
    if (text.empty() || (text[0] != 'A' && text[0] != 'B') || line_end == std::string::npos) {
        return false;
    }
    return text == version(text[0], std::stoi(text.substr(1, line_end - 1)));
}

TEST(FileReplacement, TwoWritersAtOnceNeverLetAReaderSeeAMissingCutOrMixedFile) {
    const testing::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "Numora.mat";
    // There is a whole file before either thread starts, so a snapshot that finds none is a fault
    // of a replacement and not of an early reader.
    ASSERT_TRUE(replace_file(file, version('A', 0)).ok());

    constexpr int saves = 150;
    // The writer threads only count their failures, and the test's own thread judges the total
    // after the joins.
    std::atomic<int> failed_saves{0};
    std::atomic<int> writers_left{2};
    const auto writer = [&](char letter) {
        for (int count = 1; count <= saves; ++count) {
            if (!replace_file(file, version(letter, count)).ok()) {
                ++failed_saves;
            }
        }
        // Reached after all 150 saves whether or not they succeeded, so the reading loop below
        // ends even when saves fail.
        --writers_left;
    };
    std::thread first(writer, 'A');
    std::thread second(writer, 'B');

    int snapshots = 0;
    int bad_snapshots = 0;
    std::string first_bad;
    while (writers_left > 0) {
        InputFile in;
        std::string text;
        // A file that cannot be opened skips the read and counts as a bad snapshot. The largest
        // version, "B150" with its newline and body, is 20,005 bytes, far below 1 << 20.
        const bool read = in.open(file).ok() && read_all(in, 1 << 20, text).ok();
        ++snapshots;
        if (!read || !is_whole_version(text)) {
            if (bad_snapshots++ == 0) {
                // Just the first bad text is kept, cut to 40 characters, since a B version would
                // flood the failure message.
                first_bad = read ? text.substr(0, 40) : "(no file)";
            }
        }
    }
    first.join();
    second.join();

    EXPECT_EQ(failed_saves, 0);
    EXPECT_EQ(bad_snapshots, 0) << "of " << snapshots << ", the first: " << first_bad;
    // With both writers joined nothing is being saved, so the file must be a whole version and a
    // temporary file found now is a leftover.
    EXPECT_TRUE(is_whole_version(read_bytes(file)));
    EXPECT_TRUE(testing::temporary_files(folder.path()).empty());
}

TEST(FileReplacement, RemovesOnlyTheTemporaryFilesOfItsTargetThatAKilledSaveLeft) {
    const testing::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "Numora.inp";
    const std::string prefix = temporary_prefix(file);
    const std::filesystem::path stale = folder.path() / (prefix + "0123456789abcdef");
    const std::filesystem::path fresh = folder.path() / (prefix + "fedcba9876543210");
    // As old as the stale file but made for another target, so age alone must not decide what is
    // removed.
    const std::filesystem::path other = folder.path() / (temporary_prefix("Numora.uvn") + "0");
    const std::filesystem::path link = folder.path() / (prefix + "link");
    for (const auto& path : {stale, fresh, other}) {
        write_bytes(path, "half a save");
    }
    // The link's name has the right prefix and it leads to an old regular file, so a check that
    // followed links would take it for a stale one.
    std::filesystem::create_symlink(other, link);
    const auto two_minutes_ago =
        std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2);
    for (const auto& path : {stale, other}) {
        std::filesystem::last_write_time(path, two_minutes_ago);
    }

    // No separate clean-up is called: replace_file itself removes the stale file while saving.
    ASSERT_TRUE(replace_file(file, "new\r\n").ok());
    EXPECT_EQ(read_bytes(file), "new\r\n");
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(fresh));  // another save may be writing it
    EXPECT_TRUE(std::filesystem::exists(other));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
}

TEST(FileReplacement, AFailedReplacementLeavesTheOldFileAndNoTemporaryFile) {
    const testing::TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "Numora.inp";
    write_bytes(file, "earlier\r\n");
    WriteResult result;
    {
        // Stands in for a full disk: the text is 22 bytes and the limit 4. The braces lift the
        // limit before the checks, and result is declared outside them to outlive it.
        const testing::FileSizeLimit full_disk(4);
        result = replace_file(file, "longer than four bytes");
    }
    EXPECT_EQ(result.error_number, EFBIG);
    // The error names the file the caller asked for, not the temporary one whose writing failed.
    EXPECT_EQ(result.path, file);
    EXPECT_EQ(read_bytes(file), "earlier\r\n");

    const WriteResult no_folder = replace_file(folder.path() / "missing" / "Numora.inp", "x");
    EXPECT_EQ(no_folder.error_number, ENOENT);
    EXPECT_EQ(no_folder.reason(), "No such file or directory");
    EXPECT_TRUE(testing::temporary_files(folder.path()).empty());
}

// A data file that is a link, to a file elsewhere or through a chain of links, stays a link; the
// file it names gets the contents, with the mode it had.
TEST(FileReplacement, ReplacesTheFileASymbolicLinkNamesAndKeepsTheLink) {
    const testing::TemporaryFolder folder;
    const std::filesystem::path elsewhere = folder.path() / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    const std::filesystem::path target = elsewhere / "history.txt";
    write_bytes(target, "old\r\n");
    // Mode 0600 differs from the 0644 that a newly created file commonly gets.
    std::filesystem::permissions(
        target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const std::filesystem::path middle = elsewhere / "middle";
    // Resolved from the folder of the link Numora.inp instead, this name would lead to a
    // history.txt that does not exist.
    std::filesystem::create_symlink("history.txt", middle);  // relative, from its own folder
    const std::filesystem::path link = folder.path() / "Numora.inp";
    std::filesystem::create_symlink(middle, link);

    ASSERT_TRUE(replace_file(link, "new\r\n").ok());
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_TRUE(std::filesystem::is_symlink(middle));
    EXPECT_EQ(read_bytes(target), "new\r\n");
    EXPECT_EQ(std::filesystem::status(target).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Both folders are searched, since a temporary file could be left beside the link or beside
    // its target.
    EXPECT_TRUE(testing::temporary_files(folder.path()).empty());
    EXPECT_TRUE(testing::temporary_files(elsewhere).empty());

    // A link to a file not there yet creates it; a loop of links fails, naming the link.
    const std::filesystem::path dangling = folder.path() / "Numora.mat";
    std::filesystem::create_symlink(elsewhere / "new.mat", dangling);
    ASSERT_TRUE(replace_file(dangling, "x").ok());
    EXPECT_EQ(read_bytes(elsewhere / "new.mat"), "x");
    const std::filesystem::path loop = folder.path() / "Numora.nln";
    // The link names itself, so following it never reaches a file, unlike the dangling link above,
    // whose end can be created.
    std::filesystem::create_symlink(loop, loop);
    const WriteResult looped = replace_file(loop, "x");
    EXPECT_EQ(looped.error_number, ELOOP);
    EXPECT_EQ(looped.path, loop);
}

}  // namespace
}  // namespace numora
