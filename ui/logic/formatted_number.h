#pragma once

#include <string>

namespace numora {

// A value as the windows show it: the answer format's trimmed form.
[[nodiscard]] std::string formatted_number(double value);

}  // namespace numora
