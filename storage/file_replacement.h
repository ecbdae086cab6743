#pragma once

#include <filesystem>
#include <fstream>

namespace numora {

// Replaces a file without ever leaving a cut one behind: the new contents go to a temporary
// file next to it ("<name>.tmp"), which commit() flushes, closes and renames over the old
// file. Until commit succeeds the old file stays as it was; a replacement that is not
// committed, or whose commit fails, removes its temporary file.
class FileReplacement {
  public:
    explicit FileReplacement(std::filesystem::path target);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Binary stream to write the new contents to; check is_open() before writing.
    [[nodiscard]] std::ofstream& stream() { return stream_; }
    [[nodiscard]] bool is_open() const { return stream_.is_open(); }

    // True when every byte reached the disk's file and the rename succeeded.
    [[nodiscard]] bool commit();

  private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::ofstream stream_;
    bool committed_ = false;
};

}  // namespace numora
