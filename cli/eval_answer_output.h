#pragma once

#include <string_view>

namespace numora::cli {

// Evaluates one line of eval and prints its answer on a line of its own, flushed at once: the
// answer text, an empty line for a line with nothing to evaluate, or the error (see
// engine_error_output.h); with json one object. Returns false when the line failed.
bool evaluate_and_print(std::string_view line, bool json);

}  // namespace numora::cli
