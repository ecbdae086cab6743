// SPDX-License-Identifier: MIT
#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace numora::cli {
namespace {

// Checks how an argument list becomes options and operands, a usage error or the help text. Three
// command specs that differ in their options and operands serve as samples, and parse() runs the
// parser on one of them while it catches standard error. It returns the argument strings together
// with the parsed line, because the line points into them. The tests look at the outcome first and
// then at the fields or at the first line of the error text.
constexpr CommandSpec eval_like = {
    "eval", computing_options | option_expression, {"FILE"}, 0, " [-e EXPR]... [FILE]", ""};
// The 4 is the least number of operands: with three given, the error names the fourth, VALUE. Only
// the JSON option is allowed, so "-e" and "--table" are unknown to this command.
constexpr CommandSpec convert_like = {
    "convert", option_json, {"CATEGORY", "FROM", "TO", "VALUE"}, 4, " CATEGORY FROM TO VALUE", ""};
constexpr CommandSpec system_like = {
    "linear", computing_options | option_unknowns | option_table, {"FILE"}, 0, " [FILE]", ""};

// The result and the strings it refers to travel together. Keep the whole struct alive while
// reading the expressions or operands of the line.
struct Parsed {
    std::vector<std::string> arguments;  // what the line's texts point into
    ParseOutcome outcome = ParseOutcome::run;
    CommandLine line;
    std::string errors;  // the first line written to standard error
};

Parsed parse(const CommandSpec& spec, std::vector<std::string> arguments) {
    Parsed parsed;
    parsed.arguments = std::move(arguments);
    // The command name goes in front as argv[0]. This must happen before the pointers are
    // collected, since an insertion moves the strings and would leave the pointers dangling.
    parsed.arguments.insert(parsed.arguments.begin(), spec.name);
    std::vector<char*> argv;
    for (std::string& argument : parsed.arguments) {
        argv.push_back(argument.data());
    }
    // As in main, a null pointer ends the list, and the count passed to the parser leaves it out.
    argv.push_back(nullptr);
    testing::internal::CaptureStderr();
    parsed.outcome = parse_command_line(spec, static_cast<int>(parsed.arguments.size()),
                                        argv.data(), parsed.line);
    const std::string errors = testing::internal::GetCapturedStderr();
    // Without a line end, find gives npos and substr keeps the whole text, so an empty capture
    // stays empty.
    parsed.errors = errors.substr(0, errors.find('\n'));
    // The pointers in the line outlive the return: a moved vector hands over its buffer, and the
    // strings in it, short ones included, stay at their addresses.
    return parsed;
}

// Copies the texts into strings so that the tests compare characters and not pointer values.
std::vector<std::string> texts(const std::vector<const char*>& list) {
    return {list.begin(), list.end()};
}

TEST(CommandLine, TakesValuesAfterAnEqualsSignOrAsTheNextArgumentInAnyOrder) {
    // Four spellings of one command: the value attached or as the next argument, the long option
    // shortened to "--prec", the operand before the options, and "--" ahead of the operand. Each
    // must give the same precision, expression and operand.
    const std::vector<std::vector<std::string>> spellings = {
        {"--precision=4", "-e", "1", "in.txt"},
        {"--precision", "4", "-e1", "in.txt"},
        {"in.txt", "-e", "1", "--prec=4"},
        {"-e", "1", "--precision", "4", "--", "in.txt"},
    };
    for (const auto& arguments : spellings) {
        const Parsed parsed = parse(eval_like, arguments);
        SCOPED_TRACE(arguments.front());
        ASSERT_EQ(parsed.outcome, ParseOutcome::run) << parsed.errors;
        EXPECT_EQ(parsed.line.common.precision, 4);
        EXPECT_EQ(texts(parsed.line.expressions), std::vector<std::string>{"1"});
        EXPECT_EQ(texts(parsed.line.operands), std::vector<std::string>{"in.txt"});
    }
}

TEST(CommandLine, ArgumentsOfADashAndNoLetterAreOperandsAndDashDashEndsTheOptions) {
    Parsed parsed = parse(convert_like, {"Temperature", "C", "F", "-40"});
    ASSERT_EQ(parsed.outcome, ParseOutcome::run) << parsed.errors;
    // The operand is a plain char pointer, and the std::string on the other side makes this a
    // comparison of text.
    EXPECT_EQ(parsed.line.operands.back(), std::string("-40"));

    parsed = parse(convert_like, {"--", "-x", "--json", "-", "-.5"});
    ASSERT_EQ(parsed.outcome, ParseOutcome::run) << parsed.errors;
    EXPECT_EQ(texts(parsed.line.operands), (std::vector<std::string>{"-x", "--json", "-", "-.5"}));
    // "--json" came after "--", so it must be counted as an operand and must not also have
    // switched the option on.
    EXPECT_FALSE(parsed.line.common.json);

    // An option's value may start with a dash.
    parsed = parse(eval_like, {"-e", "-x", "-e", "--json"});
    ASSERT_EQ(parsed.outcome, ParseOutcome::run) << parsed.errors;
    EXPECT_EQ(texts(parsed.line.expressions), (std::vector<std::string>{"-x", "--json"}));
}

TEST(CommandLine, EveryMistakeIsAUsageErrorThatSaysWhat) {
    struct Case {
        const CommandSpec& spec;
        std::vector<std::string> arguments;
        const char* message;
    };
    // Messages are compared in full, so a change of wording in the parser needs the same change
    // here. "15x" shows that the whole value must be a number: its leading 15 alone would be in
    // range.
    const Case cases[] = {
        {eval_like, {"-e"}, "numora-cli eval: option '-e' needs an expression"},
        {eval_like,
         {"--precision"},
         "numora-cli eval: option '--precision' needs a number of digits, 1 to 15"},
        {system_like,
         {"--unknowns"},
         "numora-cli linear: option '--unknowns' needs the number of unknowns, 2 to 6"},
        {eval_like, {"--precision", "0"}, "numora-cli eval: --precision takes 1 to 15, not '0'"},
        {eval_like, {"--precision=15x"}, "numora-cli eval: --precision takes 1 to 15, not '15x'"},
        {system_like, {"--unknowns=7"}, "numora-cli linear: --unknowns takes 2 to 6, not '7'"},
        {eval_like,
         {"--radians", "--degrees"},
         "numora-cli eval: --degrees and --radians cannot be given together"},
        {eval_like, {"--json=1"}, "numora-cli eval: option '--json' takes no value"},
        {eval_like, {"--bogus=1"}, "numora-cli eval: unknown option '--bogus'"},
        {eval_like, {"-x"}, "numora-cli eval: unknown option '-x'"},
        {convert_like, {"-e", "1"}, "numora-cli convert: unknown option '-e'"},
        {convert_like, {"--table"}, "numora-cli convert: unknown option '--table'"},
        {convert_like, {"a", "b", "c"}, "numora-cli convert: VALUE is missing"},
        {convert_like, {"a", "b", "c", "d", "e"}, "numora-cli convert: unexpected operand 'e'"},
        {eval_like, {"a", "b"}, "numora-cli eval: unexpected operand 'b'"},
    };
    for (const Case& c : cases) {
        const Parsed parsed = parse(c.spec, c.arguments);
        EXPECT_EQ(parsed.outcome, ParseOutcome::usage_error) << c.message;
        EXPECT_EQ(parsed.errors, c.message);
    }
}

TEST(CommandLine, EachParseReadsItsOwnArgumentsFromTheFirst) {
    // A parse that stopped in the middle of a cluster of short options leaves nothing behind.
    EXPECT_EQ(parse(eval_like, {"-xyz"}).outcome, ParseOutcome::usage_error);
    const Parsed parsed = parse(eval_like, {"-e", "2", "--radians"});
    ASSERT_EQ(parsed.outcome, ParseOutcome::run) << parsed.errors;
    EXPECT_EQ(parsed.line.common.trig_mode, TrigMode::radians);
    EXPECT_EQ(texts(parsed.line.expressions), std::vector<std::string>{"2"});
}

TEST(CommandLine, HelpIsShownWhereverItStands) {
    // Help goes to standard output, which parse() does not capture, so the capture is set up
    // around the call here.
    testing::internal::CaptureStdout();
    const Parsed parsed = parse(eval_like, {"-e", "1", "--help", "--bogus"});
    const std::string shown = testing::internal::GetCapturedStdout();
    // The valid "-e 1" before "--help" does not make this a run, and the unknown option after it
    // does not make it a usage error.
    EXPECT_EQ(parsed.outcome, ParseOutcome::help_shown);
    EXPECT_EQ(shown.substr(0, shown.find('\n')), "usage: numora-cli eval [-e EXPR]... [FILE]");
    EXPECT_NE(shown.find("--precision N"), std::string::npos);
}

}  // namespace
}  // namespace numora::cli
