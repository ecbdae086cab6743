/*
 * Entry point of the command line tool. It installs the console platform first, handles help and
 * version requests, then looks up the first argument in a table and hands the remaining arguments
 * to the matching function, whose return value becomes the exit status. A missing or unknown
 * command prints the usage text on standard error and returns exit_usage.
 */
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "cli/commands.h"
#include "platform/console_platform.h"

namespace {

using numora::cli::exit_usage;

// Pairs a command word with the function that runs it. That function gets only the arguments after
// the word, so its argv[0] is the first real argument and not a program name.
struct Subcommand {
    const char* name;
    int (*run)(int argc, char** argv);
};

// Searched from the top by exact, case-sensitive name. A new command needs an entry here and,
// separately, a paragraph in usage_text, which is not built from this table.
constexpr Subcommand subcommands[] = {
    {"eval", numora::cli::run_eval},           {"units", numora::cli::run_units},
    {"convert", numora::cli::run_convert},     {"linear", numora::cli::run_linear},
    {"nonlinear", numora::cli::run_nonlinear}, {"base", numora::cli::run_base},
};

// The option lines here repeat the usage strings kept in the command files, so a changed option
// has to be changed in both places.
constexpr char usage_text[] =
    "usage: numora-cli COMMAND [OPTIONS]\n"
    "       numora-cli --version | --help\n"
    "\n"
    "Commands:\n"
    "  eval [--degrees | --radians] [--precision N] [--e-format] [--json] [-e EXPR]...\n"
    "      Evaluate expressions, one per -e argument or one per line of standard input.\n"
    "      State (variables, the last result, the trig mode) carries over from line to line.\n"
    "      --degrees, --radians  trig mode to start in (default degrees)\n"
    "      --precision N         significant digits, 1 to 15 (default 15)\n"
    "      --e-format            write every number in exponential form\n"
    "      --json                one JSON object per input line\n"
    "  units\n"
    "      List the unit catalog, a unit per line: category index, category name, unit index,\n"
    "      unit name and factor (the unit in the category's base unit), separated by tabs.\n"
    "  convert [--json] CATEGORY FROM TO VALUE\n"
    "      Convert VALUE, an expression evaluated in degrees, from one unit to another.\n"
    "      CATEGORY, FROM and TO are indexes or names as listed by units (letter case and\n"
    "      surrounding blanks ignored).\n"
    "      --json                {\"status\":\"ok\",\"value\":V} instead of the answer text\n"
    "  linear --unknowns N [--degrees | --radians] [--precision N] [--e-format] [--json] [FILE]\n"
    "      Solve [A]{x}={b} for N unknowns (2 to 6) from a linear-system file (42 lines: per\n"
    "      row six [A] cells and the {b} cell), standard input when FILE is absent. Prints\n"
    "      {x}, Det(A), Condf(A), [A], {b} and [A]^-1, or the message of a rejected cell.\n"
    "  nonlinear --unknowns N [--degrees | --radians] [--precision N] [--e-format] [--json] "
    "[FILE]\n"
    "      Solve N equations 0 = f(unknowns) (2 to 6) from a nonlinear-system file (18 lines:\n"
    "      per row the equation, the unknown's name, its guess value), standard input when\n"
    "      FILE is absent. Prints \"name = value\" per unknown, or the error message.\n"
    "  base [--json] FIELD TEXT\n"
    "      Convert an unsigned 32-bit integer given in one FIELD (decimal, hexadecimal, octal\n"
    "      or binary; dec, hex, oct, bin) into the others. Prints the four fields, a line\n"
    "      each (\"decimal: ...\"), or with --json one object; a field that cannot hold the\n"
    "      value shows VALUE TOO BIG, VALUE >= 0 or INPUT ERROR (exit status 1).\n"
    "\n"
    "Exit status: 0 success, 1 a computation failed, 2 usage error.\n";

}  // namespace

int main(int argc, char** argv) {
    // The progress line of integ and root is for someone watching a terminal, not for a log.
    static numora::ConsolePlatform console(isatty(STDERR_FILENO) == 1);
    // Done before any command runs, so the platform is in place when an evaluation starts. The
    // object is static and so is not destroyed when main returns.
    numora::install_platform(console);
    // Must come before the comparisons below: without arguments argv[1] is null, and strcmp may
    // not be given a null pointer.
    if (argc < 2) {
        std::fputs(usage_text, stderr);
        return exit_usage;
    }
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0 ||
        std::strcmp(argv[1], "help") == 0) {
        // Requested help is normal output and goes to standard output with status 0; the same text
        // after a mistake goes to standard error.
        std::fputs(usage_text, stdout);
        return 0;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        // NUMORA_VERSION has to be a string literal, since it is joined to the text before it at
        // compile time.
        std::puts("numora-cli " NUMORA_VERSION);
        return 0;
    }
    for (const Subcommand& command : subcommands) {
        if (std::strcmp(argv[1], command.name) == 0) {
            // Skips the program name and the command word: for "numora-cli eval -e 1" argc is 4,
            // and run_eval gets 2 arguments, "-e" and "1".
            return command.run(argc - 2, argv + 2);
        }
    }
    std::fprintf(stderr, "numora-cli: unknown command '%s'\n\n%s", argv[1], usage_text);
    return exit_usage;
}
