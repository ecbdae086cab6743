// SPDX-License-Identifier: MIT
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/commands.h"
#include "cli/json_output.h"
#include "units/base_conversion.h"

namespace numora::cli {
namespace {

// Converts a number given in one base into the others: run_base puts the text in its field,
// Convert works on the set of four, and all are printed as lines or as JSON. Errors arrive as
// texts inside the fields, so failure is recognized by comparing texts. The order of field_names,
// the pointer arrays and the field numbers must agree.
constexpr char field_note[] =
    "  FIELD: decimal, hexadecimal, octal or binary (or dec, hex, oct, bin)\n";

struct FieldName {
    const char* name;
    const char* short_name;
    BaseField field;
};

constexpr FieldName field_names[] = {
    {"decimal", "dec", BaseField::decimal},
    {"hexadecimal", "hex", BaseField::hexadecimal},
    {"octal", "oct", BaseField::octal},
    {"binary", "bin", BaseField::binary},
};

// Matches whole names with exact case: "hex" and "hexadecimal" find the same entry, "Hex" gives
// nullptr.
const FieldName* find_field(const char* argument) {
    for (const FieldName& name : field_names) {
        if (std::strcmp(argument, name.name) == 0 || std::strcmp(argument, name.short_name) == 0) {
            return &name;
        }
    }
    return nullptr;
}

bool is_error_text(const std::string& text) {
    return text == value_too_big_text || text == value_negative_text || text == input_error_text;
}

// With json: {"status":"ok", each field's text} or {"status":"error", the texts of the fields that
// hold the value, "errors":{each other field's error text}}.
void print_json(const std::string* const fields[4], int source_index) {
    std::string values;
    std::string errors;
    for (int index = 0; index < 4; ++index) {
        const std::string& text = *fields[index];
        // The source field holds what the user typed, so it counts as a value even if it reads
        // like an error text.
        std::string& out = index != source_index && is_error_text(text) ? errors : values;
        // Every entry begins with a comma, which lets the values follow the status directly.
        out.append(",\"").append(field_names[index].name).append("\":").append(json_string(text));
    }
    if (errors.empty()) {
        std::printf("{\"status\":\"ok\"%s}\n", values.c_str());
    } else {
        // Skips the first entry's comma; errors is not empty here.
        std::printf("{\"status\":\"error\"%s,\"errors\":{%s}}\n", values.c_str(),
                    errors.c_str() + 1);
    }
}

}  // namespace

int run_base(const CommandLine& line) {
    const FieldName* source = find_field(line.operands[0]);
    if (source == nullptr) {
        const int status = usage_error(
            *line.command, ("unknown FIELD '" + std::string(line.operands[0]) + "'").c_str());
        std::fputs(field_note, stderr);
        return status;
    }
    const char* text = line.operands[1];
    // The fields refuse longer texts, as the converter's fields do.
    const std::size_t limit =
        source->field == BaseField::hexadecimal ? hexadecimal_text_limit : base_text_capacity;
    if (std::strlen(text) > limit) {
        std::fprintf(stderr, "numora-cli base: Please enter no more than %zu characters.\n", limit);
        return exit_usage;
    }

    BaseTexts texts;
    // Printed in the order of field_names, which is also the order of the field numbers.
    std::string* const fields[] = {&texts.decimal, &texts.hexadecimal, &texts.octal, &texts.binary};
    // Field numbers start at 1: octal, third in field_names, has number 3 and index 2.
    const auto source_number = static_cast<std::int32_t>(source->field);
    const int source_index = source_number - 1;
    *fields[source_index] = text;
    Convert(source_number, texts);

    // One failed conversion is enough for a failure status, yet all four fields are still printed.
    bool failed = false;
    for (int index = 0; index < 4; ++index) {
        failed = failed || (index != source_index && is_error_text(*fields[index]));
    }
    if (line.common.json) {
        print_json(fields, source_index);
    } else {
        for (int index = 0; index < 4; ++index) {
            std::printf("%s: %s\n", field_names[index].name, fields[index]->c_str());
        }
    }
    return failed ? exit_failure : exit_ok;
}

}  // namespace numora::cli
