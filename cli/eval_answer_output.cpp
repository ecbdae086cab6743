// SPDX-License-Identifier: MIT
#include "cli/eval_answer_output.h"

#include <cstdio>
#include <string>

#include "cli/engine_error_output.h"
#include "cli/json_output.h"
#include "cli/standard_output.h"
#include "engine/answer_evaluation.h"

namespace numora::cli {
namespace {

// Evaluates one line and prints its answer as text or JSON. The trig mode goes into the evaluation
// from the preferences and the resulting one is stored back, which is how one line affects the
// next. Both printers branch on the answer's status and leave an error to print_engine_error,
// which takes it from the engine's state, so no other evaluation may come between evaluating and
// printing.
std::string answer_text(const Answer& answer, const AnswerFormat& format) {
    char text[2 * formatted_number_capacity];
    format_answer(answer, format, text);
    return text;
}

void print_text(const Answer& answer, const AnswerFormat& format) {
    switch (answer.status) {
        case AnswerStatus::value:
            std::printf("%s\n", answer_text(answer, format).c_str());
            break;
        case AnswerStatus::nothing:
            std::putchar('\n');
            break;
        case AnswerStatus::error:
            print_engine_error(false);
            break;
    }
}

void print_json(const Answer& answer, const AnswerFormat& format) {
    std::string out;
    switch (answer.status) {
        case AnswerStatus::value:
            out = "{\"status\":\"ok\",\"re\":" + json_number(answer.value.re) +
                  ",\"im\":" + json_number(answer.value.im) +
                  ",\"complex\":" + (answer.complex ? "true" : "false") +
                  ",\"text\":" + json_string(answer_text(answer, format)) + "}";
            break;
        case AnswerStatus::nothing:
            out = "{\"status\":\"empty\"}";
            break;
        case AnswerStatus::error:
            print_engine_error(true);
            // Returns instead of breaking: the error object is already printed, and the printf
            // below would add an empty line.
            return;
    }
    std::printf("%s\n", out.c_str());
}

}  // namespace

bool evaluate_and_print(std::string_view line, bool json, Preferences& preferences) {
    const Answer answer = evaluate_answer(line, preferences.trig_mode);
    // Stored whatever the status, so a failed line passes its mode on too.
    preferences.trig_mode = answer.trig_mode;
    json ? print_json(answer, preferences.answer_format)
         : print_text(answer, preferences.answer_format);
    flush_standard_output();
    return answer.status != AnswerStatus::error;
}

}  // namespace numora::cli
