// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

namespace numora {

// What numora does with its arguments before the toolkit starts, so that it needs no display
// for them: --version and --help print to standard output and end the program with 0; an option
// that neither it nor Qt knows, a Qt option without its value, or any other argument is a usage
// error, told on standard error, with 2. Empty when the program goes on, with Qt taking its own
// options.
[[nodiscard]] std::optional<int> exit_before_toolkit(int argc, char** argv);

}  // namespace numora
