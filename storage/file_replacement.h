// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "storage/write_result.h"

namespace numora {

// Replaces target with contents so that a reader, in this process or another, finds either the
// old file or the new one, whole, and never none: the contents go to a temporary file of this
// call's own ("<name>.tmp-" and a suffix, created exclusively in the same folder), which is
// flushed to the disk before it is renamed over target; then the folder is flushed, so that
// the rename survives a crash. Two processes replacing the same file at once each complete
// their own replacement, the later rename winning. A replacement that fails removes its own
// temporary file and leaves target as it was.
//
// A target that is a symbolic link stays one: the file it names (through any chain of links,
// a relative one read from the link's folder) is the one replaced, in its own folder, and a
// failure names that file. The new file keeps the mode of the file it replaces.
//
// Temporary files of target older than a minute are what a killed save left behind; each
// replacement removes them first.
[[nodiscard]] WriteResult replace_file(const std::filesystem::path& target,
                                       std::string_view contents);

// The name a temporary file of target begins with.
[[nodiscard]] std::string temporary_prefix(const std::filesystem::path& target);

}  // namespace numora
