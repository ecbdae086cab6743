// SPDX-License-Identifier: MIT
#include "tests/storage/storage_test_support.h"

#include <stdlib.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <system_error>

namespace numora::testing {

// Gives storage tests a scratch folder, a temporary file size limit and small helpers for
// preparing and listing files. The two classes undo their effect in their destructors, so a test
// cleans up by letting the object leave scope.
TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "numora-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so the pattern becomes the real name; on failure path_
    // stays empty.
    if (mkdtemp(pattern.data()) != nullptr) {
        path_ = pattern;
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    if (!path_.empty()) {
        std::filesystem::remove_all(path_, ignored);
    }
}

FileSizeLimit::FileSizeLimit(unsigned long bytes) {
    handler_before_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit limited = before_;
    // Only the soft limit drops; the hard one stays, so the destructor may raise it again without
    // privileges.
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_before_);
}

void block_writes_to_key(const std::filesystem::path& key_file) {
    const std::filesystem::path lock_file = key_file.string() + ".lock";
    // A lock file left by an earlier save would make create_directories fail, so it goes first.
    std::filesystem::remove(lock_file);
    std::filesystem::create_directories(lock_file);
}

std::vector<std::string> temporary_files(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".tmp") != std::string::npos) {
            names.push_back(name);
        }
    }
    return names;
}

std::string read_bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_bytes(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace numora::testing
