// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/answer_format.h"

namespace numora {

// A value as the windows show it: the answer format's trimmed form.
[[nodiscard]] std::string formatted_number(double value, const AnswerFormat& format);

}  // namespace numora
