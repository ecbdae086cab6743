#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace numora {

// How a write ended: error_number 0, or the errno of the step that failed and the file or
// folder it concerned.
struct WriteResult {
    int error_number = 0;
    std::filesystem::path path;

    [[nodiscard]] bool ok() const { return error_number == 0; }
    // The system's text for the errno; empty for ok.
    [[nodiscard]] std::string reason() const;
};

// Replaces target with contents so that a reader, in this process or another, finds either the
// old file or the new one, whole, and never none: the contents go to a temporary file of this
// call's own ("<name>.tmp-" and a suffix, created exclusively in the same folder), which is
// flushed to the disk before it is renamed over target; then the folder is flushed, so that
// the rename survives a crash. Two processes replacing the same file at once each complete
// their own replacement, the later rename winning. A replacement that fails removes its own
// temporary file and leaves target as it was.
//
// Temporary files of target older than a minute are what a killed save left behind; each
// replacement removes them first.
[[nodiscard]] WriteResult replace_file(const std::filesystem::path& target,
                                       std::string_view contents);

// The name a temporary file of target begins with.
[[nodiscard]] std::string temporary_prefix(const std::filesystem::path& target);

}  // namespace numora
