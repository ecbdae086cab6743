// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "storage/file_replacement.h"

namespace numora::cli {

// The lines typed at an interactive eval, kept from one run to the next: a file of one line
// each, oldest first. Every run appends its lines as they are entered, so that two runs at once
// both keep theirs.

inline constexpr std::size_t eval_history_lines = 500;

// $XDG_STATE_HOME/numora/eval_history, with ~/.local/state when XDG_STATE_HOME is unset, empty
// or not an absolute path; empty when there is no HOME either.
[[nodiscard]] std::filesystem::path eval_history_path();

// The newest eval_history_lines lines of the file, oldest first; none when it cannot be read.
// Lines longer than an expression may be are left out. A file grown to more than twice as many
// lines is replaced by the ones returned.
[[nodiscard]] std::vector<std::string> load_eval_history(const std::filesystem::path& path);

// Appends a line, creating the file (readable by its owner only) and its folders when missing.
[[nodiscard]] WriteResult append_eval_history(const std::filesystem::path& path,
                                              std::string_view line);

}  // namespace numora::cli
