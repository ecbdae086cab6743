#include "cli/common_options.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace numora::cli {

OptionMatch parse_common_option(int argc, char** argv, int& index, CommonOptions& options) {
    const std::string_view option = argv[index];
    if (option == "--degrees") {
        options.trig_mode = TrigMode::degrees;
    } else if (option == "--radians") {
        options.trig_mode = TrigMode::radians;
    } else if (option == "--e-format") {
        options.e_format = true;
    } else if (option == "--json") {
        options.json = true;
    } else if (option == "--precision") {
        if (index + 1 >= argc) {
            std::fputs("numora-cli: --precision needs a value from 1 to 15\n", stderr);
            return OptionMatch::invalid;
        }
        const std::string_view value = argv[++index];
        int precision = 0;
        const auto result = std::from_chars(value.data(), value.data() + value.size(), precision);
        if (result.ec != std::errc() || result.ptr != value.data() + value.size() ||
            precision < 1 || precision > 15) {
            std::fprintf(stderr, "numora-cli: --precision takes 1 to 15, not '%s'\n", argv[index]);
            return OptionMatch::invalid;
        }
        options.precision = precision;
    } else {
        return OptionMatch::not_common;
    }
    return OptionMatch::matched;
}

Preferences preferences_from(const CommonOptions& options) {
    Preferences preferences;
    preferences.trig_mode = options.trig_mode;
    preferences.answer_format.precision = options.precision;
    preferences.answer_format.e_format = options.e_format;
    return preferences;
}

}  // namespace numora::cli
