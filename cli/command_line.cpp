// SPDX-License-Identifier: MIT
#include "cli/command_line.h"

#include <getopt.h>

#include <charconv>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "engine/text_chars.h"

namespace numora::cli {
namespace {

// getopt_long's codes for the long options, above every character.
enum LongOption : int {
    long_degrees = 256,
    long_radians,
    long_precision,
    long_e_format,
    long_json,
    long_unknowns,
    long_table,
    long_help,
};

// One row feeds three users: the parser's getopt table, the help text and the wording of error
// messages.
struct OptionRow {
    // The flag pointer in each row is null, which makes getopt_long return the row's code instead
    // of storing it.
    option long_option;
    unsigned offered_with;  // the command option it belongs to; 0 for every command
    const char* value;      // what its value is, for "option '--x' needs VALUE"
    const char* help;       // its line in a command's help; nullptr: told with another row's
};

// Help lines are printed in this order. A row that takes a value needs its value text, since
// value_of reads it when the argument is missing.
constexpr OptionRow option_rows[] = {
    {{"degrees", no_argument, nullptr, long_degrees},
     option_trig_mode,
     nullptr,
     "      --degrees, --radians  trig mode to start in (default degrees)\n"},
    {{"radians", no_argument, nullptr, long_radians}, option_trig_mode, nullptr, nullptr},
    {{"precision", required_argument, nullptr, long_precision},
     option_precision,
     "a number of digits, 1 to 15",
     "      --precision N         significant digits, 1 to 15 (default 15)\n"},
    {{"e-format", no_argument, nullptr, long_e_format},
     option_e_format,
     nullptr,
     "      --e-format            write every number in exponential form\n"},
    {{"json", no_argument, nullptr, long_json},
     option_json,
     nullptr,
     "      --json                write JSON objects instead of text\n"},
    {{"unknowns", required_argument, nullptr, long_unknowns},
     option_unknowns,
     "the number of unknowns, 2 to 6",
     "      --unknowns N          the number of unknowns, 2 to 6\n"},
    {{"table", no_argument, nullptr, long_table},
     option_table,
     nullptr,
     "      --table               read a table: a row per line, its cells separated by tabs\n"},
    {{"help", no_argument, nullptr, long_help}, 0, nullptr, nullptr},
};

constexpr char expression_help[] =
    "      -e EXPR               an expression to evaluate; may be repeated\n";

// Returns nullptr for a code without a row, such as 'e'; option_name and value_of take that to
// mean a short option.
const OptionRow* find_row(int code) {
    for (const OptionRow& row : option_rows) {
        if (row.long_option.val == code) {
            return &row;
        }
    }
    return nullptr;
}

// getopt_long keeps its place from one call to the next; an empty argument list brings it back
// to the start, so that every parse reads its own arguments from the first.
void restart_getopt() {
    char name[] = "numora-cli";
    char* no_arguments[] = {name, nullptr};
    const option no_options[] = {{nullptr, 0, nullptr, 0}};
    // Zero makes getopt_long set up its hidden state again, including any place inside a group of
    // short options.
    optind = 0;
    (void)getopt_long(1, no_arguments, "+", no_options, nullptr);
    // Parsing starts after argv[0], which holds the command's name.
    optind = 1;
}

// "-" is standard input, and "-40", "-.5" or "-(2)" a value: every option starts with "--" or a
// dash and a letter.
bool is_operand(const char* argument) {
    // The second character is read only after a leading dash, so an empty argument is an operand
    // too. For "-" alone it is the terminating null, neither dash nor letter.
    return argument[0] != '-' || (argument[1] != '-' && !is_ascii_letter(argument[1]));
}

class Parser {
  public:
    // Copies the rows this command accepts. An option of another command is left out, so
    // getopt_long reports it as unknown.
    Parser(const CommandSpec& spec, CommandLine& line) : spec_(spec), line_(line) {
        for (const OptionRow& row : option_rows) {
            if (row.offered_with == 0 || (spec.options & row.offered_with) != 0) {
                offered_[offered_count_++] = row.long_option;
            }
        }
    }

    ParseOutcome parse(int argc, char** argv) {
        // The "+" keeps getopt_long from reordering argv, which the loop below walks by optind.
        // The ":" makes a missing value come back as ':' rather than '?', so take can tell the two
        // mistakes apart.
        const char* short_options = (spec_.options & option_expression) != 0 ? "+:e:" : "+:";
        restart_getopt();
        // Silences getopt_long's own messages; fail writes them instead.
        opterr = 0;
        bool options_ended = false;
        while (optind < argc) {
            // Operands are taken before getopt_long sees them, as it would stop at "file" and read
            // "-40" as options. The value in "-e -2" does not pass through here: getopt_long
            // consumes it together with its option.
            if (options_ended || is_operand(argv[optind])) {
                line_.operands.push_back(argv[optind++]);
                continue;
            }
            // getopt_long moves optind past "--", so the place is noted to look at that argument
            // afterwards.
            const int before = optind;
            const int code = getopt_long(argc, argv, short_options, offered_, nullptr);
            if (code == -1) {  // "--", stepped over
                options_ended = std::strcmp(argv[before], "--") == 0;
                continue;
            }
            // Help ends parsing at once, before check, so it works with operands missing. A
            // mistake further left is still reported first.
            if (code == long_help) {
                print_command_help(spec_, stdout);
                return ParseOutcome::help_shown;
            }
            if (!take(code, argv[optind - 1])) {
                return ParseOutcome::usage_error;
            }
        }
        return check() ? ParseOutcome::run : ParseOutcome::usage_error;
    }

  private:
    // One option getopt_long returned; `last` is the last argument it read.
    bool take(int code, const char* last) {
        // Numeric values are kept as text until check. With "--precision 99 --precision 4" the
        // last one replaces the first, and 99 is never tested.
        switch (code) {
            case 'e':
                line_.expressions.push_back(optarg);
                return true;
            case long_degrees:
                // trig_mode holds just the latest choice, so separate flags record that both
                // options were given.
                degrees_ = true;
                line_.common.trig_mode = TrigMode::degrees;
                return true;
            case long_radians:
                radians_ = true;
                line_.common.trig_mode = TrigMode::radians;
                return true;
            case long_precision:
                precision_ = optarg;
                return true;
            case long_e_format:
                line_.common.e_format = true;
                return true;
            case long_json:
                line_.common.json = true;
                return true;
            case long_unknowns:
                unknowns_ = optarg;
                return true;
            case long_table:
                line_.table = true;
                return true;
            case ':':
                // optopt carries the code of the option left without a value: a final
                // "--precision" gives "option '--precision' needs a number of digits, 1 to 15".
                return fail("option '" + option_name(optopt) + "' needs " + value_of(optopt));
            default:
                break;
        }
        // Codes from long_degrees up belong to known long options, so long_degrees must stay the
        // lowest. "--json=1" arrives here with optopt set to long_json.
        if (optopt >= long_degrees) {
            return fail("option '" + option_name(optopt) + "' takes no value");
        }
        // A small nonzero code is the character of an unknown short option.
        if (optopt != 0) {
            return fail("unknown option '" + option_name(optopt) + "'");
        }
        // For an unknown long option optopt is 0, so the name comes from the argument itself, cut
        // at '=': "--colour=red" is reported as "--colour".
        const std::string_view argument = last;
        return fail("unknown option '" + std::string(argument.substr(0, argument.find('='))) + "'");
    }

    // The checks that need the whole command line.
    bool check() {
        if (degrees_ && radians_) {
            return fail("--degrees and --radians cannot be given together");
        }
        // A null pointer means the option was absent, and the default in line_ stands.
        if (precision_ != nullptr && !parse_integer(precision_, 1, 15, line_.common.precision)) {
            return fail("--precision takes 1 to 15, not '" + std::string(precision_) + "'");
        }
        if (unknowns_ != nullptr && !parse_integer(unknowns_, 2, 6, line_.unknowns)) {
            return fail("--unknowns takes 2 to 6, not '" + std::string(unknowns_) + "'");
        }
        const int given = static_cast<int>(line_.operands.size());
        if (given < spec_.required) {
            // The count given is also the index of the first missing name: convert with two
            // operands reports "TO is missing".
            return fail(std::string(spec_.operands[given]) + " is missing");
        }
        int allowed = 0;
        // Unused name slots are null. The bound on max_operands is needed for a command such as
        // convert, which fills all four and leaves no null to stop at.
        while (allowed < max_operands && spec_.operands[allowed] != nullptr) {
            ++allowed;
        }
        if (given > allowed) {
            return fail("unexpected operand '" + std::string(line_.operands[allowed]) + "'");
        }
        return true;
    }

    static std::string option_name(int code) {
        const OptionRow* row = find_row(code);
        std::string name = row != nullptr ? "--" : "-";
        if (row != nullptr) {
            name += row->long_option.name;
        } else {
            name += static_cast<char>(code);
        }
        return name;
    }

    // Meant for options that require a value; 'e' is the one without a row.
    static std::string value_of(int code) {
        const OptionRow* row = find_row(code);
        return row != nullptr ? row->value : "an expression";
    }

    // Prints at once and returns false, so that callers can report and leave in one statement. The
    // exit status is dropped because parse answers with a ParseOutcome.
    bool fail(const std::string& message) {
        (void)usage_error(spec_, message.c_str());
        return false;
    }

    const CommandSpec& spec_;
    CommandLine& line_;
    // One entry more than there are rows: the last stays zeroed and marks the end of the list for
    // getopt_long.
    option offered_[std::size(option_rows) + 1] = {};
    int offered_count_ = 0;
    bool degrees_ = false;
    bool radians_ = false;
    const char* precision_ = nullptr;
    const char* unknowns_ = nullptr;
};

}  // namespace

// value is written before the range test: "17" for 1 to 15 returns false but leaves 17 there.
// Leading blanks and a plus sign are refused, and a number too large for int fails without
// touching value.
bool parse_integer(const char* text, int low, int high, int& value) {
    const std::string_view digits = text;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() && value >= low &&
           value <= high;
}

// line keeps pointers to spec and into argv, not copies, so both must outlive it.
ParseOutcome parse_command_line(const CommandSpec& spec, int argc, char** argv, CommandLine& line) {
    line.command = &spec;
    return Parser(spec, line).parse(argc, argv);
}

void print_option_help(unsigned options, std::FILE* out) {
    if ((options & option_expression) != 0) {
        std::fputs(expression_help, out);
    }
    for (const OptionRow& row : option_rows) {
        // The --radians row has no help of its own, its text being in the --degrees row.
        if (row.help != nullptr && (options & row.offered_with) != 0) {
            std::fputs(row.help, out);
        }
    }
}

void print_command_help(const CommandSpec& spec, std::FILE* out) {
    // No blank stands between the two names because each synopsis brings its own; the description
    // ends with its own newline.
    std::fprintf(out, "usage: numora-cli %s%s\n%s", spec.name, spec.synopsis, spec.description);
    print_option_help(spec.options, out);
}

void print_usage_line(const CommandSpec& spec) {
    std::fprintf(stderr, "usage: numora-cli %s%s\n", spec.name, spec.synopsis);
}

// Returning the status lets a command write "return usage_error(...)", as convert does for an
// empty VALUE.
int usage_error(const CommandSpec& spec, const char* message) {
    std::fprintf(stderr, "numora-cli %s: %s\n", spec.name, message);
    print_usage_line(spec);
    return exit_usage;
}

}  // namespace numora::cli
