// SPDX-License-Identifier: MIT
#include "storage/data_folder_lock.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "tests/storage/storage_test_support.h"

namespace numora {
namespace {

using State = DataFolderLock::State;

// Two locks on one folder in one process conflict as two processes' do: flock belongs to each
// open of the file.
TEST(DataFolderLock, OneHolderAtATimeWhoseProcessIdTheOthersRead) {
    const testing::TemporaryFolder folder;
    const std::filesystem::path data = folder.path() / "share" / "Numora";
    std::optional<DataFolderLock> first(std::in_place, data);
    ASSERT_EQ(first->try_lock(), State::held);  // the folder made on the way
    EXPECT_EQ(first->try_lock(), State::held);

    DataFolderLock second(data);
    EXPECT_EQ(second.try_lock(), State::held_elsewhere);
    EXPECT_EQ(second.holder(), static_cast<long>(::getpid()));
    first.reset();
    EXPECT_EQ(second.try_lock(), State::held);
    EXPECT_TRUE(std::filesystem::is_regular_file(data / "Numora.lock"));
}

TEST(DataFolderLock, NoFolderOrOneThatCannotBeMadeIsUnavailable) {
    DataFolderLock nowhere{std::filesystem::path()};
    EXPECT_EQ(nowhere.try_lock(), State::unavailable);
    EXPECT_EQ(nowhere.holder(), 0);

    const testing::TemporaryFolder folder;
    testing::write_bytes(folder.path() / "a file", "");
    DataFolderLock blocked(folder.path() / "a file" / "Numora");
    EXPECT_EQ(blocked.try_lock(), State::unavailable);
    EXPECT_EQ(blocked.failure().error_number, ENOTDIR);
    EXPECT_EQ(blocked.failure().path, folder.path() / "a file" / "Numora");
}

}  // namespace
}  // namespace numora
