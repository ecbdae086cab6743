// SPDX-License-Identifier: MIT
#include "engine/answer_evaluation.h"

#include "engine/engine_state.h"
#include "engine/evaluate_line.h"
#include "engine/text_chars.h"

namespace numora {
namespace {

// Turns a typed line into an Answer, and an Answer into text. The result is copied out of the
// shared engine state, so a later evaluation does not change an Answer already returned.
bool is_blank(std::string_view text) {
    for (char c : text) {
        if (!is_white_space(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace

Answer evaluate_answer(std::string_view text, TrigMode mode) {
    prepare_evaluation();
    Answer answer;
    answer.trig_mode = mode;
    // Length is tested before blankness, so 300 spaces are an error, not nothing.
    if (text.size() > static_cast<std::size_t>(max_expression_length)) {
        raise_custom_error(too_many_characters_text, -1);
        answer.status = AnswerStatus::error;
        return answer;
    }
    if (is_blank(text)) {
        return answer;
    }
    int nothing_evaluated = 0;
    if (!evaluate_line(text, mode, nothing_evaluated)) {
        answer.status = AnswerStatus::error;
        return answer;
    }
    if (nothing_evaluated == 1) {
        return answer;
    }
    answer.status = AnswerStatus::value;
    answer.value = engine.last_result;
    // In complex mode a real result counts as complex too, so 2 is shown as 2 + 0i.
    answer.complex = engine.complex_mode == 1 || answer.value.im != 0.0;
    if (answer.complex) {
        answer.trig_mode = TrigMode::radians;
    }
    return answer;
}

void format_answer(const Answer& answer, const AnswerFormat& format, char* out) {
    // The real part must come first: the imaginary part is appended to its terminated text.
    format_number(answer.value.re, format, true, out);
    if (answer.complex) {
        append_imaginary_part(answer.value.im, format, out, true);
    }
}

}  // namespace numora
