// SPDX-License-Identifier: MIT
#include "cli/command_table.h"

#include "cli/commands.h"

namespace numora::cli {
namespace {

// Holds the subcommands as constant rows, each tying a name, the accepted options, the operands
// and the help text to the function that runs it. Looking up a name gives a pointer to a row; its
// spec steers the parsing of the arguments, and its run function takes the resulting CommandLine.
// The program usage walks the same rows, so a new row is found and listed without further changes.
// The option bits and operand names decide what the parser accepts, while synopsis and description
// are plain text that has to be kept in step with them by hand.
constexpr Command commands[] = {
    {{"eval",
      computing_options | option_expression,
      {"FILE"},
      0,
      " [--degrees | --radians] [--precision N] [--e-format] [--json] [-e EXPR]... [FILE | -]",
      "      Evaluate expressions: each -e argument, then each line of FILE; with neither, each\n"
      "      line of standard input (as with -). State (variables, the last result, the trig\n"
      "      mode) carries over from line to line. Every line gets one answer line; a failed\n"
      "      line's is \"error CODE at POSITION: MESSAGE\". When standard input and output are\n"
      "      a terminal: a prompt, line editing, a history kept across runs, Tab to complete\n"
      "      a name; Ctrl-C drops the line or stops a running integ or root, Ctrl-D ends.\n"},
     run_eval},
    {{"functions",
      option_json,
      {},
      0,
      " [--json]",
      "      List the functions of the expression language, a line each: the name with its\n"
      "      arguments, then what it gives.\n"},
     run_functions},
    {{"units",
      option_json,
      {},
      0,
      " [--json]",
      "      List the unit catalog, a unit per line: category index, category name, unit index,\n"
      "      unit name and factor (the unit in the category's base unit), separated by tabs.\n"},
     run_units},
    {{"convert",
      option_json,
      {"CATEGORY", "FROM", "TO", "VALUE"},
      4,
      " [--json] CATEGORY FROM TO VALUE",
      "      Convert VALUE, an expression evaluated in degrees, from one unit to another.\n"
      "      CATEGORY is an index, a name as units lists it, or the start of the name or of one\n"
      "      of its words (Length); FROM and TO are indexes, names, symbols (the text before a\n"
      "      unit's parenthesis or inside it: m, ft, C, F) or the start of a name. Letter case\n"
      "      and surrounding blanks are ignored; an ambiguous name lists its candidates.\n"},
     run_convert},
    {{"linear",
      computing_options | option_unknowns | option_table,
      {"FILE"},
      0,
      " [--table] [--unknowns N] [--degrees | --radians] [--precision N] [--e-format] [--json]"
      " [FILE | -]",
      "      Solve [A]{x}={b} for N unknowns (2 to 6) from a linear-system file (42 lines: per\n"
      "      row six [A] cells and the {b} cell), standard input when FILE is absent or -.\n"
      "      With --table, a row per line instead, its N cells of [A] and its {b} cell\n"
      "      separated by tabs; N is the number of rows, and --unknowns may be left out.\n"
      "      Prints {x}, Det(A), Condf(A), [A], {b} and [A]^-1, or the message of a rejected\n"
      "      cell.\n"},
     run_linear},
    {{"nonlinear",
      computing_options | option_unknowns | option_table,
      {"FILE"},
      0,
      " [--table] [--unknowns N] [--degrees | --radians] [--precision N] [--e-format] [--json]"
      " [FILE | -]",
      "      Solve N equations 0 = f(unknowns) (2 to 6) from a nonlinear-system file (18 lines:\n"
      "      per row the equation, the unknown's name, its guess value), standard input when\n"
      "      FILE is absent or -. With --table, a row per line instead, its three cells\n"
      "      separated by tabs; N is the number of rows, and --unknowns may be left out.\n"
      "      Prints \"name = value\" per unknown, or the error message.\n"},
     run_nonlinear},
    {{"base",
      option_json,
      {"FIELD", "TEXT"},
      2,
      " [--json] FIELD TEXT",
      "      Convert an unsigned 32-bit integer given in one FIELD (decimal, hexadecimal, octal\n"
      "      or binary; dec, hex, oct, bin) into the others. Prints the four fields, a line\n"
      "      each (\"decimal: ...\"), or with --json one object; a field that cannot hold the\n"
      "      value shows VALUE TOO BIG, VALUE >= 0 or INPUT ERROR (exit status 1).\n"},
     run_base},
    {{"table",
      option_trig_mode | option_json,
      {"EXPR", "A", "B", "N"},
      4,
      " [--degrees | --radians] [--json] EXPR A B N",
      "      Tabulate f(@x), the expression EXPR, at N+1 points from A to B (N from 1 to\n"
      "      1000000; A and B expressions): a row per line, x and f(x) separated by a tab, a\n"
      "      complex value's imaginary part in a third column, a failed point's error after\n"
      "      its x (\"error CODE at POSITION: MESSAGE\"). For integ, slope, root and rootc calls,\n"
      "      their first argument is tabulated. Ready for gnuplot or a spreadsheet.\n"},
     run_table},
};

}  // namespace

// Names must match in full and in letter case: "eval" is found, "Eval" and "ev" give nullptr. The
// caller has to test for that before using the row.
const Command* find_command(std::string_view name) {
    // The loop variable must be a reference: its address is returned, and a copy would be gone
    // once the loop ends. The rows themselves last as long as the program, so a CommandLine may
    // keep a pointer to a row's spec.
    for (const Command& command : commands) {
        // With a string_view on one side this compares characters, not pointers.
        if (name == command.spec.name) {
            return &command;
        }
    }
    return nullptr;
}

// The stream is the caller's choice, so the same text can serve as requested help or follow a
// mistake. Commands appear in table order.
void print_program_usage(std::FILE* out) {
    std::fputs(
        "usage: numora-cli COMMAND [OPTIONS] [OPERANDS]\n"
        "       numora-cli COMMAND --help\n"
        "       numora-cli --version | --help\n"
        "\n"
        "Commands:\n",
        out);
    for (const Command& command : commands) {
        // Synopsis and description supply their own leading blank and final newline. The functions
        // row thus starts as "  functions [--json]", with its indented description beginning on
        // the next line.
        std::fprintf(out, "  %s%s\n%s", command.spec.name, command.spec.synopsis,
                     command.spec.description);
    }
    std::fputs("\nOptions, for the commands whose synopsis shows them:\n", out);
    // With all bits set, every row that has help text and belongs to some command is printed,
    // after the line for -e. The --help row has no bit and no text, so it stays out; the usage
    // forms at the top show it instead.
    print_option_help(~0u, out);
    // This text restates rules kept elsewhere: is_operand decides which arguments with a dash are
    // operands, and the exit statuses are the constants in commands.h. A change there needs the
    // same change here.
    std::fputs(
        "\n"
        "Options and operands may come in any order; a value follows its option as the next\n"
        "argument or after '=' (--precision 4, --precision=4); -- ends the options. An\n"
        "argument of - and no letter after it (-, -40, -.5) is an operand.\n"
        "\n"
        "Exit status: 0 success, 1 a computation failed, 2 usage error.\n",
        out);
}

}  // namespace numora::cli
