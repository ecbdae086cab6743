// SPDX-License-Identifier: MIT
#include "app/command_line.h"

#include <cstdio>
#include <initializer_list>
#include <string_view>

namespace numora {
namespace {

// Decides from the raw arguments alone whether the program ends before Qt starts.
// exit_before_toolkit walks them once from left to right, and the first one that settles the
// matter returns its status at once: `--version --bogus` prints the version, while `--bogus
// --version` is a usage error. Qt's own options are recognised and stepped over, and argv stays
// unchanged for Qt to read later. The two printing helpers hand back the exit status along with
// writing their text.
constexpr int exit_failure = 1;
constexpr int exit_usage = 2;

constexpr char usage[] = "usage: numora [--version | --help] [QT-OPTION]...\n";
constexpr char help[] =
    "\n"
    "Opens the Numora window, a calculator for engineers and scientists.\n"
    "\n"
    "  --version  print the version and exit\n"
    "  --help     print this help and exit\n"
    "\n"
    "The options of every Qt program, such as -style NAME, -platform NAME or -session ID,\n"
    "pass on to Qt. numora-cli offers the same computations to scripts and terminals.\n"
    "See numora(1) and numora-cli(1).\n";

// The options that every Qt program takes, with one dash or two; those with a value take it as
// the next argument or after '='.
constexpr std::string_view qt_options_with_value[] = {
    "display", "geometry",      "platform",        "platformpluginpath", "platformtheme",
    "plugin",  "qmljsdebugger", "qwindowgeometry", "qwindowicon",        "qwindowtitle",
    "session", "style",         "stylesheet",
};
constexpr std::string_view qt_flags[] = {"reverse", "widgetcount"};

template <std::size_t count>
bool is_one_of(std::string_view name, const std::string_view (&names)[count]) {
    for (const std::string_view known : names) {
        if (name == known) {
            return true;
        }
    }
    return false;
}

// 0, or 1 when standard output could not take the text.
int print(std::initializer_list<const char*> texts) {
    bool written = true;
    for (const char* text : texts) {
        // Once a write has failed, && skips the remaining texts.
        written = written && std::fputs(text, stdout) >= 0;
    }
    // stdout is buffered, so an error such as a full disk may show only when it is flushed.
    return written && std::fflush(stdout) == 0 ? 0 : exit_failure;
}

int usage_error(const char* what, const char* argument) {
    std::fprintf(stderr, "numora: %s %s\n%sTry 'numora --help' for more.\n", what, argument, usage);
    return exit_usage;
}

}  // namespace

std::optional<int> exit_before_toolkit(int argc, char** argv) {
    for (int k = 1; k < argc; ++k) {
        const std::string_view argument = argv[k];
        if (argument == "--version") {
            return print({"numora " NUMORA_VERSION "\n"});
        }
        if (argument == "--help" || argument == "-h") {
            return print({usage, help});
        }
        // The size is tested first, so an empty argument never reaches argument[0]. A lone "-"
        // ends here too.
        if (argument.size() < 2 || argument[0] != '-') {
            return usage_error("unexpected argument", argv[k]);
        }
        std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
        const bool value_given = name.find('=') != std::string_view::npos;
        // `--style=fusion` gives the name "style". Without '=' find returns npos, and substr keeps
        // the whole name.
        name = name.substr(0, name.find('='));
        // A flag written with a value, such as `-reverse=1`, is not accepted here and ends as an
        // unknown option below.
        if (is_one_of(name, qt_flags) && !value_given) {
            continue;
        }
        if (!is_one_of(name, qt_options_with_value)) {
            return usage_error("unknown option", argv[k]);
        }
        // The increment steps over the value, so it is not checked as an option itself: in `-style
        // --help` the second word is the style. When nothing follows, k equals argc and argv[k -
        // 1] is the option.
        if (!value_given && ++k == argc) {
            return usage_error("a value is missing after", argv[k - 1]);
        }
    }
    return std::nullopt;
}

}  // namespace numora
