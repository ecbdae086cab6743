/*
 * Converts one number text between decimal, hexadecimal, octal and binary and prints all four
 * forms, as plain lines or as one JSON object. run_base sorts the arguments, finds the source
 * field by name, checks the length of the text and stores it in the matching string of a
 * BaseTexts, from which Convert fills in the others. A conversion failure comes back as a message
 * in place of a number, so the exit status is found by comparing the texts with the known
 * messages.
 */
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/commands.h"
#include "cli/json_output.h"
#include "units/base_conversion.h"

namespace numora::cli {
namespace {

constexpr char base_usage[] =
    "usage: numora-cli base [--json] FIELD TEXT\n"
    "  FIELD: decimal, hexadecimal, octal or binary (or dec, hex, oct, bin)\n";

struct FieldName {
    const char* name;
    const char* short_name;
    BaseField field;
};

// run_base uses the index in this table for its own fields array as well, so the two have to keep
// the same order.
constexpr FieldName field_names[] = {
    {"decimal", "dec", BaseField::decimal},
    {"hexadecimal", "hex", BaseField::hexadecimal},
    {"octal", "oct", BaseField::octal},
    {"binary", "bin", BaseField::binary},
};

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

}  // namespace

int run_base(int argc, char** argv) {
    bool json = false;
    const char* positional[2] = {};
    int count = 0;
    for (int index = 0; index < argc; ++index) {
        if (std::strcmp(argv[index], "--help") == 0) {
            std::fputs(base_usage, stdout);
            return exit_ok;
        }
        if (std::strcmp(argv[index], "--json") == 0) {
            json = true;
        } else if (count < 2) {
            positional[count++] = argv[index];
        } else {
            // One argument too many sets count to 3, where it stays, so the test for exactly 2
            // fails below.
            count = 3;
        }
    }
    const FieldName* source = count == 2 ? find_field(positional[0]) : nullptr;
    if (source == nullptr) {
        std::fputs(base_usage, stderr);
        return exit_usage;
    }
    // The fields refuse longer texts, as the converter's fields do.
    const std::size_t limit =
        source->field == BaseField::hexadecimal ? hexadecimal_text_limit : base_text_capacity;
    if (std::strlen(positional[1]) > limit) {
        std::fprintf(stderr, "numora-cli base: Please enter no more than %zu characters.\n", limit);
        return exit_usage;
    }

    BaseTexts texts;
    // Printed in the order of field_names, which is also the order of the field numbers.
    std::string* const fields[] = {&texts.decimal, &texts.hexadecimal, &texts.octal, &texts.binary};
    const auto source_number = static_cast<std::int32_t>(source->field);
    *fields[source_number - 1] = positional[1];
    Convert(source_number, texts);

    bool failed = false;
    std::fputs(json ? "{" : "", stdout);
    for (int index = 0; index < 4; ++index) {
        const std::string& text = *fields[index];
        // The source field is left out of the test, because it was given the user's text and not a
        // conversion result.
        failed = failed || (index != source_number - 1 && is_error_text(text));
        if (json) {
            std::printf("%s\"%s\":%s", index == 0 ? "" : ",", field_names[index].name,
                        json_string(text).c_str());
        } else {
            std::printf("%s: %s\n", field_names[index].name, text.c_str());
        }
    }
    std::fputs(json ? "}\n" : "", stdout);
    return failed ? exit_failure : exit_ok;
}

}  // namespace numora::cli
