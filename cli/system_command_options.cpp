/*
 * Turns the arguments of the system commands into SystemCommandOptions. Each argument is tried as
 * one of the command's own options, then as a common option, and what is left is taken as the
 * FILE. The first mistake ends parsing with a message and the usage line.
 */
#include "cli/system_command_options.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace numora::cli {
namespace {

// The whole text must be a number: "3x" stops from_chars before the end and "+3" is not accepted
// by it. unknowns may be overwritten even when the result is false, as with "7".
bool parse_unknowns(const char* text, int& unknowns) {
    const std::string_view value = text;
    const auto result = std::from_chars(value.data(), value.data() + value.size(), unknowns);
    return result.ec == std::errc() && result.ptr == value.data() + value.size() && unknowns >= 2 &&
           unknowns <= 6;
}

bool usage_error(const char* usage) {
    std::fputs(usage, stderr);
    return false;
}

}  // namespace

bool parse_system_command(const char* usage, int argc, char** argv, SystemCommandOptions& options) {
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--table") {
            options.table = true;
            continue;
        }
        if (arg == "--unknowns") {
            if (i + 1 >= argc || !parse_unknowns(argv[i + 1], options.unknowns)) {
                std::fputs("numora-cli: --unknowns takes 2 to 6\n", stderr);
                return usage_error(usage);
            }
            ++i;
            continue;
        }
        switch (parse_common_option(argc, argv, i, options.common)) {
            case OptionMatch::matched:
                continue;
            case OptionMatch::invalid:
                return usage_error(usage);
            case OptionMatch::not_common:
                break;
        }
        // A lone "-" is too short to count as an option, so it is stored as the FILE.
        if (arg.size() > 1 && arg[0] == '-') {
            std::fprintf(stderr, "numora-cli: unknown option '%s'\n", argv[i]);
            return usage_error(usage);
        }
        if (options.file != nullptr) {
            std::fputs("numora-cli: only one FILE may be given\n", stderr);
            return usage_error(usage);
        }
        options.file = argv[i];
    }
    // 0 can stand for "not given" because parse_unknowns accepts only 2 to 6.
    if (options.unknowns == 0 && !options.table) {
        std::fputs("numora-cli: --unknowns N is required without --table\n", stderr);
        return usage_error(usage);
    }
    return true;
}

}  // namespace numora::cli
