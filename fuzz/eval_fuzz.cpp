// SPDX-License-Identifier: MIT
// Feeds arbitrary bytes to the engine as lines of up to 300 characters, and formats whatever
// comes out under the answer format the first bytes choose.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/process_state.h"
#include "engine/answer_evaluation.h"
#include "engine/answer_format.h"
#include "engine/engine_state.h"
#include "engine/evaluate_line.h"

namespace {

// Runs each line of the input through evaluate_line and then evaluate_answer, and formats the
// values that come out. Process state is reset once per input, not per line, so what one line
// leaves behind can affect the next; the angle mode is handed on explicitly through the answer.
constexpr std::size_t max_line = 300;

void format_everything(const numora::ComplexValue& value, const numora::AnswerFormat& format) {
    // Room for two numbers, since the imaginary part is appended to the real part.
    char text[2 * numora::formatted_number_capacity];
    numora::format_number(value.re, format, false, text);
    numora::format_number(value.re, format, true, text);
    numora::append_imaginary_part(value.im, format, text, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    numora::reset_process_state();
    numora::AnswerFormat format;
    numora::TrigMode mode = numora::TrigMode::degrees;
    if (size > 0) {
        // One byte sets all three choices: 0xC5 is 197, 197 % 15 is 2, so the precision is 3, and
        // both high bits are set, giving e_format and radians.
        format.precision = 1 + data[0] % 15;
        format.e_format = (data[0] & 0x80) != 0;
        mode = (data[0] & 0x40) != 0 ? numora::TrigMode::radians : numora::TrigMode::degrees;
        ++data;
        --size;
    }
    char line[max_line + 1];
    while (size > 0) {
        std::size_t length = 0;
        while (length < size && length < max_line && data[length] != '\n') {
            ++length;
        }
        std::memcpy(line, data, length);
        line[length] = '\0';

        numora::prepare_evaluation();
        int nothing_evaluated = 0;
        if (numora::evaluate_line({line, length}, mode, nothing_evaluated)) {
            format_everything(numora::engine.last_result, format);
        } else {
            (void)numora::error_report().message;
        }
        const numora::Answer answer = numora::evaluate_answer({line, length}, mode);
        mode = answer.trig_mode;
        format_everything(answer.value, format);

        // Steps over the byte the line stopped at, so even an empty line advances by 1 and the
        // loop ends. A line that reaches the end of the input has no such byte.
        const std::size_t consumed = length < size ? length + 1 : length;
        data += consumed;
        size -= consumed;
    }
    return 0;
}
