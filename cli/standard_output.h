// SPDX-License-Identifier: MIT
#pragma once

namespace numora::cli {

// Flushes standard output now (after each answer of eval, so a pipe sees it at once) and keeps
// the reason of the first failure for finish_standard_output.
void flush_standard_output();

// Closes standard output when the command has run. When anything written to it was lost (a
// full disk, a closed output) it writes "numora-cli: write error: REASON" to standard error and
// returns exit_failure in place of a status of 0; otherwise it returns status.
[[nodiscard]] int finish_standard_output(int status);

}  // namespace numora::cli
