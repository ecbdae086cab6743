// SPDX-License-Identifier: MIT
#include "cli/json_output.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace numora::cli {

// Turns numbers and text into pieces of JSON. Non-finite numbers become quoted strings because
// JSON has no number for them, and text is escaped byte by byte.
std::string json_number(double value) {
    if (std::isnan(value)) {
        return "\"nan\"";
    }
    if (std::isinf(value)) {
        return value > 0 ? "\"inf\"" : "\"-inf\"";
    }
    // A sign, 17 digits, a point and an exponent such as e-308 come to 24 characters, so the
    // result fits.
    char buffer[40];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    // to_chars writes no terminator, so the length comes from result.ptr.
    return std::string(buffer, result.ptr);
}

std::string json_string(std::string_view text) {
    std::string out = "\"";
    // Unsigned, so that bytes from 0x80 up, as in UTF-8, do not turn negative and pass for control
    // characters below; they are copied unchanged.
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    return out;
}

}  // namespace numora::cli
