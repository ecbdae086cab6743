// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "engine/answer_format.h"
#include "engine/complex_value.h"
#include "engine/trig_mode.h"

namespace numora {

inline constexpr int max_expression_length = 255;
// The error of a line longer than that, and the text of the box the main window shows for it.
inline constexpr char too_many_characters_text[] = "Too Many Characters Input";

enum class AnswerStatus { value, nothing, error };

struct Answer {
    AnswerStatus status = AnswerStatus::nothing;
    ComplexValue value;
    // The imaginary part is shown: complex_mode was set or the value has an imaginary part.
    bool complex = false;
    // The mode that follows the evaluation: radians after a complex answer, otherwise the mode
    // it ran in.
    TrigMode trig_mode = TrigMode::degrees;
};

// What the "=" of the main window does with a typed line before it shows anything: resets the
// error state, refuses a line longer than 255 characters (code -1, position -1, "Too Many
// Characters Input"), skips a blank line, otherwise evaluates it in the trig mode. The one place
// where a complex answer switches the trig mode to radians for what follows. On
// AnswerStatus::error, error_report() describes the failure.
[[nodiscard]] Answer evaluate_answer(std::string_view text, TrigMode mode);

// The answer's text as the main window shows it: the trimmed real part, followed by the
// trimmed imaginary part when the answer is complex. out needs 2 * formatted_number_capacity.
void format_answer(const Answer& answer, const AnswerFormat& format, char* out);

}  // namespace numora
